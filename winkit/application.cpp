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
  if (ModalWindow) ModalWindow->IdleAction();
  if (!MainWindow) return;
  // The queue is empty: the window system's own restacking has been taken in.
  MainWindow->KeepOwnedWindowsAbove();
  MainWindow->IdleAction();
}

void TApplication::AddModeless(HWND dialog) { Modeless.push_back(dialog); }

void TApplication::RemoveModeless(HWND dialog) {
  Modeless.erase(std::remove(Modeless.begin(), Modeless.end(), dialog), Modeless.end());
}

bool TApplication::PreProcessMessage(TFrameWindow* frame, MSG& msg) {
  if (frame && frame->PreProcessMessage(msg)) return true;
  for (HWND dialog : Modeless)
    if (::IsDialogMessageA(dialog, &msg)) return true;
  return false;
}

int TApplication::MessageLoop() {
  MSG msg;
  for (;;) {
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      if (!PreProcessMessage(MainWindow, msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
    }
    IdleAction();
    ::WaitMessage();
  }
}

int TApplication::BeginModal(TFrameWindow* window) {
  TFrameWindow* outer = ModalWindow;
  ModalWindow = window;
  ModalEnded = false;
  ModalResult = IDCANCEL;
  MSG msg;
  while (!ModalEnded) {
    if (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (!PreProcessMessage(window, msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      continue;
    }
    IdleAction();
    if (!ModalEnded) ::WaitMessage();
  }
  ModalWindow = outer;
  ModalEnded = false;
  return ModalResult;
}

void TApplication::EndModal(int result) {
  ModalResult = result;
  ModalEnded = true;
}
