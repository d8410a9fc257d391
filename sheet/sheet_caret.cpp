// The caret of the sheet: there while the window has the focus, placed by the paint.
#include "sheet/yavmor_window.h"
#include "shell/settings_record.h"

LRESULT TYavmorWindow::EvSetFocus(WPARAM, LPARAM) {
  DefaultProcessing();
  MakeCaret();
  return 0;
}

void TYavmorWindow::MakeCaret() {
  // As high as a character: the line gap stays free.
  ::CreateCaret(Handle, nullptr, 0, TheSettings->CharCell.cy - TheSettings->LineGap);
  ::ShowCaret(Handle);
}

LRESULT TYavmorWindow::EvKillFocus(WPARAM, LPARAM) {
  DefaultProcessing();
  ::DestroyCaret();
  return 0;
}

void TYavmorWindow::PlaceCaret() {
  SheetPoint at = Selection.CaretPoint;
  CaretPlacer.SetCaretPosition(Handle, Geometry(), View, Lines().LastLine, at);
  ::SetCaretPos(at.x, at.y);
}
