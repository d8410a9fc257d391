// The functions of the system libraries that the program needs only for some
// commands or after its start (the spooler, the common dialogs, the shell): each
// library is loaded at the first call of one of its functions instead of with the
// program, whose start it would lengthen by several milliseconds. A library or
// function that cannot be found answers every call with 0, as a failed call.
#pragma once
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

template <class F>
class TLateFunction;

template <class R, class... A>
class TLateFunction<R(WINAPI*)(A...)> {
 public:
  TLateFunction(const char* library, const char* name) : Library(library), Name(name) {}

  R operator()(A... args) {
    if (!Looked) {
      Looked = true;
      if (HMODULE module = ::LoadLibraryA(Library))
        Function = reinterpret_cast<R(WINAPI*)(A...)>(reinterpret_cast<void*>(::GetProcAddress(module, Name)));
    }
    return Function ? Function(args...) : R();
  }

 private:
  const char* Library;
  const char* Name;
  bool Looked = false;
  R(WINAPI* Function)(A...) = nullptr;
};

namespace late {
// winspool.drv
extern TLateFunction<decltype(&::OpenPrinterA)> OpenPrinterA;
extern TLateFunction<decltype(&::DocumentPropertiesA)> DocumentPropertiesA;
extern TLateFunction<decltype(&::ClosePrinter)> ClosePrinter;
// comdlg32.dll
extern TLateFunction<decltype(&::PrintDlgA)> PrintDlgA;
extern TLateFunction<decltype(&::CommDlgExtendedError)> CommDlgExtendedError;
extern TLateFunction<decltype(&::ChooseColorA)> ChooseColorA;
extern TLateFunction<decltype(&::ChooseFontA)> ChooseFontA;
extern TLateFunction<decltype(&::GetOpenFileNameA)> GetOpenFileNameA;
extern TLateFunction<decltype(&::GetSaveFileNameA)> GetSaveFileNameA;
// shell32.dll
extern TLateFunction<decltype(&::ShellExecuteA)> ShellExecuteA;
extern TLateFunction<decltype(&::Shell_NotifyIconA)> Shell_NotifyIconA;
}  // namespace late
