#include "winkit/control.h"

#include "winkit/window.h"

HWND TControl::GetHandle() const {
  HWND parent = Parent ? Parent->GetHandle() : nullptr;
  if (!parent) return nullptr;
  if (!Found || !::IsWindow(Found) || ::GetParent(Found) != parent || ::GetDlgCtrlID(Found) != Id)
    Found = ::GetDlgItem(parent, Id);
  return Found;
}

std::string TControl::GetText() const {
  HWND h = GetHandle();
  if (!h) return std::string();
  int len = ::GetWindowTextLengthA(h);
  std::string text(static_cast<size_t>(len) + 1, '\0');
  int got = ::GetWindowTextA(h, &text[0], len + 1);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

void TControl::SetText(const char* text) const {
  if (HWND h = GetHandle()) ::SetWindowTextA(h, text);
}

void TControl::Invalidate(bool erase) const {
  if (HWND h = GetHandle()) ::InvalidateRect(h, nullptr, erase);
}

void TControl::SetRedraw(bool redraw) const {
  HWND h = GetHandle();
  if (!h) return;
  ::SendMessageA(h, WM_SETREDRAW, redraw, 0);
  if (redraw) ::InvalidateRect(h, nullptr, TRUE);
}

LRESULT TControl::Send(UINT msg, WPARAM w, LPARAM l) const {
  HWND h = GetHandle();
  return h ? ::SendMessageA(h, msg, w, l) : 0;
}
