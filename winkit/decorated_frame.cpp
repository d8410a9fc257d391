#include "winkit/decorated_frame.h"

TDecoratedFrame::TDecoratedFrame(const char* title, TWindow* client, bool trackMenuSelection, TWindow* parent)
    : TFrameWindow(title, client, parent), TrackMenuSelection(trackMenuSelection) {}

TDecoratedFrame::~TDecoratedFrame() {
  // The client goes before the bars that it may still point to.
  Destroy();
  delete Client;
  Client = nullptr;
}

void TDecoratedFrame::InsertStatusBar(TStatusBar* bar) {
  StatusBar.reset(bar);
  if (Handle) {
    StatusBar->Create(Handle);
    Layout();
  }
}

void TDecoratedFrame::SetupWindow() {
  if (StatusBar) StatusBar->Create(Handle);
  if (Harbor) Harbor->Create();
  TFrameWindow::SetupWindow();
}

void TDecoratedFrame::Layout() {
  if (!Handle) return;
  RECT r;
  ::GetClientRect(Handle, &r);
  if (StatusBar) {
    StatusBar->Layout();
    r.bottom -= StatusBar->Height();
  }
  if (Harbor) r = Harbor->Layout(r);
  if (Client && Client->GetHandle())
    ::MoveWindow(Client->GetHandle(), r.left, r.top, r.right - r.left, r.bottom > r.top ? r.bottom - r.top : 0, TRUE);
}

void TDecoratedFrame::IdleAction() {
  if (StatusBar) StatusBar->UpdateIndicators();
  if (Harbor) Harbor->IdleAction();
}

void TDecoratedFrame::MenuSelect(UINT id, UINT flags, HMENU menu) {
  if (!StatusBar) return;
  if (flags == 0xFFFF && !menu) {
    // The menu closed: the text from before it comes back.
    if (InMenu) StatusBar->SetText(SavedMessage.c_str());
    InMenu = false;
    return;
  }
  if (!InMenu) SavedMessage = StatusBar->GetText();
  InMenu = true;
  char help[256] = "";
  if (!(flags & (MF_POPUP | MF_SEPARATOR)))
    ::LoadStringA(::GetModuleHandleA(nullptr), id, help, sizeof help);
  StatusBar->SetText(help);
}

LRESULT TDecoratedFrame::WindowProc(UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_MENUSELECT && TrackMenuSelection) {
    MenuSelect(LOWORD(w), HIWORD(w), reinterpret_cast<HMENU>(l));
    return 0;
  }
  return TFrameWindow::WindowProc(msg, w, l);
}
