#include "winkit/control.h"

#include "winkit/window.h"

HWND TControl::GetHandle() const {
  return Parent && Parent->GetHandle() ? ::GetDlgItem(Parent->GetHandle(), Id) : nullptr;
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

LRESULT TControl::Send(UINT msg, WPARAM w, LPARAM l) const {
  HWND h = GetHandle();
  return h ? ::SendMessageA(h, msg, w, l) : 0;
}
