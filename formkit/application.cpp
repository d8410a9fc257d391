#include "formkit/application.h"

#include <cstdio>

#include "winkit/seam.h"

namespace formkit {

namespace {
TApplication theApplication;
}  // namespace

TApplication* Application = &theApplication;

HINSTANCE TApplication::Module() const {
  HMODULE module = nullptr;
  ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&theApplication), &module);
  return module;
}

void TApplication::ReportIoError(HWND owner, DWORD error) const {
  char text[512];
  int n = std::snprintf(text, sizeof text, "I/O エラー %lu\n", static_cast<unsigned long>(error));
  if (n > 0 && static_cast<size_t>(n) < sizeof text)
    ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text + n,
                     static_cast<DWORD>(sizeof text - n), nullptr);
  Seam().MessageBox(owner, text, "エラー", MB_OK | MB_ICONSTOP);
}

}  // namespace formkit
