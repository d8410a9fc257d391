#include "winkit/gdi.h"

void TDC::SelectObject(const TGdiObject& object) {
  HGDIOBJ old = ::SelectObject(Handle, object.GetHandle());
  if (old) Saved.push_back(old);
}

void TDC::RestoreObjects() {
  // The first object saved is the one the context came with.
  for (auto it = Saved.rbegin(); it != Saved.rend(); ++it) ::SelectObject(Handle, *it);
  Saved.clear();
}

SIZE TDC::GetTextExtent(const char* text, int len) const {
  SIZE s{0, 0};
  ::GetTextExtentPoint32A(Handle, text, len, &s);
  return s;
}
