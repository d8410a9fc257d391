// The left button on the sheet: a click into the time band opens the schedule entry
// at that time; elsewhere a press, drag and release select text, scrolling a line
// per tick of the drag timer while the pointer is above or below the rows.
#include <windowsx.h>

#include <memory>

#include "core/band_x.h"
#include "core/sheet_layout.h"
#include "dialogs/sce_input.h"
#include "sheet/yavmor_window.h"
#include "shell/mirnowllog.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "winkit/device_contexts.h"

// A press in the band never starts a selection. For the others the caret is hidden, and since
// hides add up, EvLButtonUp has to show it again.
LRESULT TYavmorWindow::EvLButtonDown(WPARAM, LPARAM l) {
  DefaultProcessing();
  const int x = GET_X_LPARAM(l), y = GET_Y_LPARAM(l);
  if (InBandRows(y)) {
    BandClick(x);
    return 0;
  }
  BeginSelection(x, y);
  ::HideCaret(Handle);
  return 0;
}

LRESULT TYavmorWindow::EvMouseMove(WPARAM, LPARAM) {
  DefaultProcessing();
  ExtendSelection();
  return 0;
}

LRESULT TYavmorWindow::EvLButtonUp(WPARAM, LPARAM l) {
  DefaultProcessing();
  EndSelection(GET_X_LPARAM(l), GET_Y_LPARAM(l));
  ::ShowCaret(Handle);
  return 0;
}

void TYavmorWindow::BandClick(int x) {
  int hour = 0, minute = 0;
  // An x that stands for no time leaves the selected hour and minute as they were.
  if (!BandClickTime(x, hour, minute)) return;
  SelectedDate.tm_hour = hour;
  SelectedDate.tm_min = minute;
  RunDayDialog(std::make_unique<SceInput>(this), SheetRepaint::ByDialog);
}

// Takes the selection from none or finished to pressed; a press in any other phase is ignored, so
// a running drag keeps its anchor.
void TYavmorWindow::BeginSelection(int x, int y) {
  ::SetFocus(Handle);
  if (Selection.SelectionPhase != kSelectionNone && Selection.SelectionPhase != kSelectionFinished) return;
  ::SetCapture(Handle);
  // The capture is already held here, which is why EndSelection releases it even when no drag was
  // begun.
  if (!InTextArea(Geometry(), y)) return;
  if (Selection.SelectionPhase == kSelectionFinished) {
    // The old highlighting goes first.
    Selection.SelectionShown = 0;
    RepaintText(kPaintAllAgain, kExtraNothing);
    Selection.SelectionPhase = kSelectionNone;
  }
  SheetPoint pt = ClientToSheet(Geometry(), View, x, y);
  TextPosition pos{};
  Snap(pt, pos);
  Selection.Start(pt, pos);
  // Places the caret at the anchor without drawing a line.
  RepaintText(kPaintNothing, kExtraNothing);
  Selection.SelectionPhase = kSelectionPressed;
  // Without the timer the drag still follows mouse moves, so a failure is only logged.
  if (!SetTimer(kTimerDragScroll, 50)) TraceLog->Write("タイマ設定に失敗しました");
}

// Reads the pointer from the system instead of a message, so it needs no mouse move to be called.
void TYavmorWindow::ExtendSelection() {
  if (!Selection.Dragging()) return;
  POINT p{};
  ::GetCursorPos(&p);
  ::ScreenToClient(Handle, &p);
  DragTarget target = DragPoint(Geometry(), View, p.x, p.y);
  TextPosition pos{};
  Snap(target.Point, pos);
  switch (Selection.Drag(target.Point, pos, target.Zone, View, Lines().LastLine)) {
    case DragStep::Unchanged:
      return;
    case DragStep::ScrollDown:
      // The requests are set before the scroll, so that the paint it causes draws just the line
      // coming into view; the selection is repainted after the switch.
      View.PaintRequest = kPaintNothing;
      View.ExtraLineRequest = kExtraNewLastLine;
      Scroller.Scroll(Handle, Geometry(), -1, false);
      break;
    case DragStep::ScrollUp:
      View.PaintRequest = kPaintNothing;
      View.ExtraLineRequest = kExtraNewFirstLine;
      Scroller.Scroll(Handle, Geometry(), +1, false);
      break;
    case DragStep::Redraw:
      break;
  }
  RepaintText(kPaintSelection, kExtraNothing);
  Selection.SelectionPhase = kSelectionDragging;
}

void TYavmorWindow::EndSelection(int x, int y) {
  if (Selection.Dragging()) {
    SheetPoint pt = ReleasePoint(Geometry(), View, x, y);
    TextPosition pos{};
    Snap(pt, pos);
    // A release past the last line keeps the end reached by the drag.
    if (pos.Line <= Lines().LastLine) {
      Selection.SelEndPoint = pt;
      Selection.SelEndPos = pos;
      RepaintText(kPaintSelection, kExtraNothing);
    }
    Selection.Release(pt, pos);
    ::KillTimer(Handle, kTimerDragScroll);
  }
  ::ReleaseCapture();
  RepaintText(kPaintAllAgain, kExtraNothing);
}

// Moves the point and the position to a character column. Widths are measured in the font selected
// here, which must be the one the text is drawn with, or clicks would land on the wrong column.
void TYavmorWindow::Snap(SheetPoint& pt, TextPosition& pos) {
  TClientDC dc(Handle);
  TFont fixed = TFont::Stock(SYSTEM_FIXED_FONT);
  TSelection font(dc, TheSettings->ScreenFont ? *TheSettings->ScreenFont : fixed);
  // The function refers to the local device context and must not be kept beyond this call.
  TextWidth width = [&dc](const char* text, int len) { return ShownTextWidth(dc, text, len); };
  HitTester.PointToColumn(HitContext{Lines(), View, Geometry(), width}, pt, pos);
}
