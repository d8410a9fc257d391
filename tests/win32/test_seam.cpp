/*
 * Takes the program's calls to the system and answers them from fields a test sets beforehand.
 * Calls are recorded in order before they are answered, except file moves, which are just refused
 * or passed on to TSeam. Null text is recorded as empty, because a std::string cannot be built
 * from a null pointer.
 */
#include "test_seam.h"

int TTestSeam::MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  Boxes.push_back({text ? text : "", caption ? caption : "", type, owner});
  return Answer;
}

BOOL TTestSeam::WinHelp(HWND, const char* file, UINT command, ULONG_PTR data) {
  HelpFiles.push_back(file ? file : "");
  HelpCalls.push_back({file ? file : "", command, data});
  return TRUE;
}

HINSTANCE TTestSeam::ShellOpen(HWND, const char* file, const char* directory, int show) {
  Opens.push_back({file ? file : "", directory ? directory : "", show});
  // The shell reports success with a value above 32.
  return reinterpret_cast<HINSTANCE>(33);
}

MCIERROR TTestSeam::MciSendString(const char* command) {
  Sounds.push_back(command ? command : "");
  // The command must match a key of MciErrors exactly, or the answer is 0.
  auto it = MciErrors.find(Sounds.back());
  return it == MciErrors.end() ? 0 : it->second;
}

BOOL TTestSeam::MessageBeep(UINT) {
  Sounds.push_back("beep");
  return TRUE;
}

BOOL TTestSeam::MoveFileEx(const char* from, const char* to, DWORD flags) {
  const std::string target = to;
  for (const std::string& end : RefusedTargets)
    if (target.size() >= end.size() && target.compare(target.size() - end.size(), end.size(), end) == 0) {
      ::SetLastError(ERROR_DISK_FULL);
      return FALSE;
    }
  return TSeam::MoveFileEx(from, to, flags);
}

DWORD TTestSeam::StartProgram(const char* application, const char* commandLine, int show) {
  Starts.push_back({application ? application : "", commandLine ? commandLine : "", show});
  return RunPrograms ? TSeam::StartProgram(application, commandLine, show) : 0;
}

BOOL TTestSeam::ChooseFont(CHOOSEFONTA* choose) {
  // The font is copied before the answer overwrites the same structure.
  FontDialogs.push_back({*choose->lpLogFont, choose->Flags, choose->hwndOwner});
  if (!AnswerFont) return FALSE;
  *choose->lpLogFont = FontAnswer;
  return TRUE;
}
