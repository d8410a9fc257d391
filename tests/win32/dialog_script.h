// Drives a modal dialog from inside its own message loop: once the dialog with
// the caption exists, the script runs on it; a dialog the script left open is
// ended with -1, so a test never hangs on it.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

class TDialogScript {
 public:
  TDialogScript(const char* caption, std::function<void(HWND)> script) : Caption(caption), Script(std::move(script)) {
    Current = this;
    Timer = ::SetTimer(nullptr, 0, 10, Tick);
  }
  ~TDialogScript() {
    if (Timer) ::KillTimer(nullptr, Timer);
    Current = nullptr;
  }
  bool Ran = false;

  // A click as the user's: a radio button also takes the check from its group.
  static void Click(HWND dialog, int id) { ::SendMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
  static void Scroll(HWND dialog, int barId, UINT code, int times = 1) {
    for (int i = 0; i < times; ++i)
      ::SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, barId)));
  }
  static std::string Text(HWND dialog, int id) {
    char text[3000] = "";
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  static bool Checked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    TDialogScript* self = Current;
    if (!self || self->Ran) return;
    HWND dialog = ::FindWindowA("#32770", self->Caption.c_str());
    if (!dialog) return;
    ::KillTimer(nullptr, id);
    self->Timer = 0;
    self->Ran = true;
    self->Script(dialog);
    // An ended dialog is hidden at once and destroyed when its loop returns.
    if (::IsWindow(dialog) && ::IsWindowVisible(dialog)) ::EndDialog(dialog, -1);
  }

  std::string Caption;
  std::function<void(HWND)> Script;
  UINT_PTR Timer = 0;
  static inline TDialogScript* Current = nullptr;
};
