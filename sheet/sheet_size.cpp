// The sheet follows the size of the window: the text area and its whole rows.
#include "core/sheet_layout.h"
#include "sheet/yavmor_window.h"
#include "shell/settings_record.h"
#include "winkit/device_contexts.h"

LRESULT TYavmorWindow::EvSize(WPARAM, LPARAM l) {
  DefaultProcessing();
  // The printout sizes the window to its pages; the sheet keeps its own rows.
  if (PrintingPage == 1) return 0;
  View.LinesPerPage = SizeSheet(Geometry(), LOWORD(l), HIWORD(l));
  View.PaintRequest = kPaintAllAgain;
  View.ExtraLineRequest = kExtraNothing;
  Invalidate(true);
  // Sized before it is first shown (at the start): the scroll bar takes the day's
  // lines now, so that showing the window draws the bar once, and not once empty
  // and again at the first paint.
  if (!IsWindowVisible() && View.DisplayMode == kModeDay) {
    RegenerateLines();
    PlaceCaret();
  }
  return 0;
}

SheetLayout& TYavmorWindow::Geometry() {
  Layout.LineHeight = TheSettings->CharCell.cy;
  Layout.CharWidth = TheSettings->CharCell.cx;
  Layout.TextTop = TheSettings->BandHeight + TheSettings->TextGap;
  Layout.LeftMargin = TheSettings->LeftMargin;
  Layout.Proportional = TheSettings->ProportionalFont != 0;
  return Layout;
}

RECT TYavmorWindow::RectOf(const SheetRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

void TYavmorWindow::RepaintText(uint8_t paintRequest, uint8_t extraLineRequest) {
  View.PaintRequest = paintRequest;
  View.ExtraLineRequest = extraLineRequest;
  RECT text = RectOf(Layout.TextRect);
  TClientDC dc(Handle);
  // The caret is drawn inverted: it must not be painted over while it shows.
  ::HideCaret(Handle);
  Paint(dc, false, text);
  ::ShowCaret(Handle);
}
