#include "winkit/seam.h"

int TSeam::MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  return ::MessageBoxA(owner, text, caption, type);
}

BOOL TSeam::WinHelp(HWND owner, const char* file, UINT command, ULONG_PTR data) {
  return ::WinHelpA(owner, file, command, data);
}

time_t TSeam::Now() { return std::time(nullptr); }

namespace {
TSeam systemSeam;
TSeam* current = &systemSeam;
}  // namespace

TSeam& Seam() { return *current; }

void SetSeam(TSeam* seam) { current = seam ? seam : &systemSeam; }
