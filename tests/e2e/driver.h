// Drives a yavmor.exe process from outside: start, find its windows, answer its
// message boxes, close it.
#pragma once
#include <windows.h>

#include <string>

class TProgram {
 public:
  // Starts exe with the arguments in dir.
  TProgram(const std::string& exe, const std::string& args, const std::string& dir);
  // Ends the process if it still runs (a failed test leaves nothing behind).
  ~TProgram();

  // Waits for the process to end; its exit code, or -1 on time-out.
  int WaitExit(DWORD ms = 30000);
  bool Running() const;
  // Waits until the program's message loop runs and has nothing left to do.
  bool WaitIdle(DWORD ms = 30000) const;
  DWORD Pid() const { return Info.dwProcessId; }

 private:
  PROCESS_INFORMATION Info{};
};

// The frame titled "Yavmor" of class "OWL_Window" once it is visible, or nullptr.
HWND WaitForFrame(DWORD ms = 30000);
// A shown top-level dialog of the process with that caption, or nullptr.
HWND WaitForBox(DWORD pid, const char* caption, DWORD ms = 30000);
// The static texts of a dialog, joined.
std::string BoxText(HWND box);
// Presses the box's OK button.
void PressOk(HWND box);
// Polls every `every` milliseconds until pred() holds or ms pass.
template <class P>
bool WaitUntil(P pred, DWORD ms = 30000, DWORD every = 50) {
  for (DWORD t = 0; t < ms; t += every) {
    if (pred()) return true;
    ::Sleep(every);
  }
  return pred();
}
// A path of the build as CMake gives it ("Z:/..."), with the backslashes a
// Windows program expects.
std::string WindowsPath(std::string path);
