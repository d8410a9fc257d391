#include "winkit/seam.h"

#include <shellapi.h>

int TSeam::MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  return ::MessageBoxA(owner, text, caption, type);
}

BOOL TSeam::WinHelp(HWND owner, const char* file, UINT command, ULONG_PTR data) {
  return ::WinHelpA(owner, file, command, data);
}

HINSTANCE TSeam::ShellOpen(HWND owner, const char* file, const char* directory, int show) {
  return ::ShellExecuteA(owner, "open", file, nullptr, directory, show);
}

UINT TSeam::StartProgram(const char* commandLine, UINT show) { return ::WinExec(commandLine, show); }

time_t TSeam::Now() { return std::time(nullptr); }

MCIERROR TSeam::MciSendString(const char* command) { return ::mciSendStringA(command, nullptr, 0, nullptr); }

BOOL TSeam::MessageBeep(UINT type) { return ::MessageBeep(type); }

DWORD TSeam::Sleep(DWORD ms) { return ::SleepEx(ms, TRUE); }

namespace {
TSeam systemSeam;
TSeam* current = &systemSeam;
}  // namespace

TSeam& Seam() { return *current; }

void SetSeam(TSeam* seam) { current = seam ? seam : &systemSeam; }
