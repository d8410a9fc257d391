// A popup menu built item by item and tracked at a screen point. The owner window
// gets WM_INITMENUPOPUP (and with it the command enablers) and the chosen command.
#pragma once
#include <windows.h>

class TPopupMenu {
 public:
  TPopupMenu() : Handle(::CreatePopupMenu()) {}
  ~TPopupMenu() {
    if (Handle) ::DestroyMenu(Handle);
  }
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  HMENU GetHandle() const { return Handle; }
  // A plain enabled string item.
  void AppendItem(UINT id, const char* text) { ::AppendMenuA(Handle, MF_STRING, id, text); }
  void AppendSeparator() { ::AppendMenuA(Handle, MF_SEPARATOR, 0, nullptr); }
  // Shows the menu at the screen point, left-aligned, chosen with the left button;
  // the chosen command is posted to owner.
  void Track(HWND owner, POINT screen) { ::TrackPopupMenu(Handle, 0, screen.x, screen.y, 0, owner, nullptr); }

 private:
  HMENU Handle;
};
