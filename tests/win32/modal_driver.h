// Drives a modal dialog from inside its own message loop: a timer of the thread
// finds the dialog once it runs and hands it to a script, which must end it.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace modal_driver {

inline std::function<void(HWND)>& Pending() {
  static std::function<void(HWND)> script;
  return script;
}

// The dialogs that were there when the script was armed (the calendar, an outer
// modal dialog): the one to drive is the first other.
inline std::vector<HWND>& Existing() {
  static std::vector<HWND> windows;
  return windows;
}

inline BOOL CALLBACK CollectDialog(HWND h, LPARAM out) {
  char cls[16] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  if (std::string(cls) == "#32770" && ::IsWindowVisible(h)) reinterpret_cast<std::vector<HWND>*>(out)->push_back(h);
  return TRUE;
}

inline std::vector<HWND> Dialogs() {
  std::vector<HWND> found;
  ::EnumThreadWindows(::GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

inline void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
  // A script taken back by its test, or run by another timer: this one stops.
  if (!Pending()) {
    ::KillTimer(nullptr, id);
    return;
  }
  HWND dialog = nullptr;
  for (HWND h : Dialogs())
    if (std::find(Existing().begin(), Existing().end(), h) == Existing().end()) dialog = h;
  if (!dialog) return;
  ::KillTimer(nullptr, id);
  std::function<void(HWND)> script = std::move(Pending());
  Pending() = nullptr;
  script(dialog);
  if (::IsWindow(dialog) && ::IsWindowVisible(dialog) && ::IsWindowEnabled(dialog)) {
    ADD_FAILURE() << "the script left the dialog open";
    ::EndDialog(dialog, IDCANCEL);
  }
}

}  // namespace modal_driver

// Arms the script for the next modal dialog of this thread, then runs open.
inline void WhileModal(const std::function<void()>& open, std::function<void(HWND)> script) {
  modal_driver::Existing() = modal_driver::Dialogs();
  modal_driver::Pending() = std::move(script);
  ::SetTimer(nullptr, 0, 20, modal_driver::Tick);
  open();
}

// Arms the script for the dialog that the next call opens (from inside a script).
inline void NextModal(std::function<void(HWND)> script) {
  modal_driver::Existing() = modal_driver::Dialogs();
  modal_driver::Pending() = std::move(script);
  ::SetTimer(nullptr, 0, 20, modal_driver::Tick);
}

inline void Click(HWND dialog, int id) {
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

inline void Scroll(HWND dialog, int id, int code) {
  ::SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

inline std::string ItemText(HWND dialog, int id) {
  char text[1024] = "";
  ::GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

inline void SetItemText(HWND dialog, int id, const std::string& text) { ::SetDlgItemTextA(dialog, id, text.c_str()); }
