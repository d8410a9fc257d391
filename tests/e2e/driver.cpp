/*
 * Starts a program for the end-to-end tests, waits for its windows and answers its message boxes.
 * TProgram owns the process and its handles, while the free functions find windows by class,
 * caption and process and work through window messages. The waits poll until a condition holds or
 * the time runs out, so callers must expect a null window.
 */
#include "driver.h"

#include <vector>

TProgram::TProgram(const std::string& exe, const std::string& args, const std::string& dir) {
  // The quotes keep a path with blanks together, as the program is taken from the command line.
  std::string command = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
  // CreateProcessA wants a writable command line, hence the copy with its own terminator.
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  ::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &Info);
}

TProgram::~TProgram() {
  // TerminateProcess does not wait for the process to end, so a wait of up to 5 seconds follows.
  if (Running()) {
    ::TerminateProcess(Info.hProcess, 99);
    ::WaitForSingleObject(Info.hProcess, 5000);
  }
  if (Info.hProcess) ::CloseHandle(Info.hProcess);
  if (Info.hThread) ::CloseHandle(Info.hThread);
}

bool TProgram::Running() const {
  // With a timeout of 0 this only asks: WAIT_TIMEOUT means that the process has not ended.
  return Info.hProcess && ::WaitForSingleObject(Info.hProcess, 0) == WAIT_TIMEOUT;
}

bool TProgram::WaitIdle(DWORD ms) const {
  return Info.hProcess && ::WaitForInputIdle(Info.hProcess, ms) == 0;
}

int TProgram::WaitExit(DWORD ms) {
  // -1 stands for a process that never started or is still running after ms.
  if (!Info.hProcess || ::WaitForSingleObject(Info.hProcess, ms) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  ::GetExitCodeProcess(Info.hProcess, &code);
  return static_cast<int>(code);
}

HWND WaitForFrame(DWORD ms) {
  HWND frame = nullptr;
  WaitUntil([&] {
    frame = ::FindWindowA("OWL_Window", "Yavmor");
    return frame && ::IsWindowVisible(frame);
  }, ms);
  // Time may have run out with a frame found but still hidden, so visibility is tested again.
  return frame && ::IsWindowVisible(frame) ? frame : nullptr;
}

namespace {
struct BoxSearch {
  DWORD pid;
  const char* caption;
  HWND found;
};

BOOL CALLBACK FindBox(HWND h, LPARAM l) {
  auto* s = reinterpret_cast<BoxSearch*>(l);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(h, &pid);
  char cls[32] = "", title[256] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  ::GetWindowTextA(h, title, sizeof title);
  // A dialog is there for the user once it shows: before, its set-up may still
  // overwrite what a test puts into its controls.
  if (pid == s->pid && lstrcmpA(cls, "#32770") == 0 && lstrcmpA(title, s->caption) == 0 && ::IsWindowVisible(h)) {
    s->found = h;
    // FALSE ends the enumeration at the first match.
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK CollectStatic(HWND h, LPARAM l) {
  char cls[32] = "", text[1024] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  if (lstrcmpiA(cls, "Static") == 0 && ::GetWindowTextA(h, text, sizeof text) > 0)
    *reinterpret_cast<std::string*>(l) += text;
  return TRUE;
}
}  // namespace

HWND WaitForBox(DWORD pid, const char* caption, DWORD ms) {
  BoxSearch s{pid, caption, nullptr};
  WaitUntil([&] {
    ::EnumWindows(FindBox, reinterpret_cast<LPARAM>(&s));
    return s.found != nullptr;
  }, ms);
  return s.found;
}

std::string BoxText(HWND box) {
  std::string text;
  ::EnumChildWindows(box, CollectStatic, reinterpret_cast<LPARAM>(&text));
  return text;
}

void PressOk(HWND box) {
  HWND ok = ::GetDlgItem(box, IDOK);
  // Posting returns at once, so the caller is not held up while the box handles the click. Without
  // an OK button the box gets the command directly.
  if (ok)
    ::PostMessageA(ok, BM_CLICK, 0, 0);
  else
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
}

std::string WindowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}
