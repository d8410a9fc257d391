#include "winkit/application.h"

#include <commctrl.h>

#include <algorithm>

#include "winkit/frame_window.h"

TApplication::TApplication(const char* name) : Name(name) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  ::GetStartupInfoA(&si);
  nCmdShow = (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWNORMAL;
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&icc);
  TWindow::App = this;
}

TApplication::~TApplication() {
  DeleteMainWindow();
  if (TWindow::App == this) TWindow::App = nullptr;
}

void TApplication::DeleteMainWindow() {
  delete MainWindow;
  MainWindow = nullptr;
}

int TApplication::Run() {
  InitMainWindow();
  if (!MainWindow || !MainWindow->Create()) return 1;
  MainWindow->Show(nCmdShow);
  ::UpdateWindow(MainWindow->GetHandle());
  int result = MessageLoop();
  DeleteMainWindow();
  return result;
}

bool TApplication::CanClose() { return !MainWindow || MainWindow->CanClose(); }

void TApplication::IdleAction() {
  if (!MainWindow) return;
  // The queue is empty: the window system's own restacking has been taken in.
  MainWindow->KeepOwnedWindowsAbove();
  MainWindow->IdleAction();
}

void TApplication::AddModeless(HWND dialog) { Modeless.push_back(dialog); }

void TApplication::RemoveModeless(HWND dialog) {
  Modeless.erase(std::remove(Modeless.begin(), Modeless.end(), dialog), Modeless.end());
}

bool TApplication::PreProcessMessage(MSG& msg) {
  if (MainWindow && MainWindow->PreProcessMessage(msg)) return true;
  for (HWND dialog : Modeless)
    if (::IsDialogMessageA(dialog, &msg)) return true;
  return false;
}

int TApplication::MessageLoop() {
  MSG msg;
  for (;;) {
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      if (!PreProcessMessage(msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
    }
    IdleAction();
    ::WaitMessage();
  }
}
