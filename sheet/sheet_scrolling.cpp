// The sheet's vertical scroll bar: a line, a page or the thumb; the caret stays on a
// visible line. The sheet never scrolls sideways.
#include <algorithm>

#include "core/sheet_scroll.h"
#include "sheet/yavmor_window.h"

// A line step moves the pixels and leaves one row to the next paint, while a page or thumb step
// has the whole text drawn again. The TO-DO table takes no part in this and returns early.
LRESULT TYavmorWindow::EvVScroll(WPARAM w, LPARAM) {
  DefaultProcessing();
  if (View.DisplayMode == kModeWeekTodoTable) return 0;
  // Besides giving the line height, Geometry() copies the current settings into Layout, so it has
  // to run before Layout goes to the scroller.
  const int32_t h = Geometry().H();
  const int32_t last = Lines().LastLine;
  switch (LOWORD(w)) {
    case SB_LINEUP: {
      RECT first = RectOf(Layout.FirstLineRect);
      ScrollResult r = ScrollLineUp(View, Selection, h);
      // The view did not move, so the row is only marked for painting and the caret put back in
      // place.
      if (!r.Moved) {
        ::InvalidateRect(Handle, &first, FALSE);
        RepaintText(kPaintNothing, kExtraNothing);
        break;
      }
      // Both requests are set before the scroll, since the paint that fills the uncovered row
      // reads them. The update is deferred, so the caret is snapped before that paint runs.
      View.PaintRequest = kPaintFirstLine;
      View.ExtraLineRequest = kExtraNothing;
      Scroller.Scroll(Handle, Layout, +1, true);
      ::InvalidateRect(Handle, &first, FALSE);
      Snap(Selection.CaretPoint, Selection.CaretPos);
      break;
    }
    case SB_LINEDOWN: {
      RECT lastRow = RectOf(Layout.LastLineRect);
      ScrollResult r = ScrollLineDown(View, Selection, last, h);
      if (!r.Moved) {
        ::InvalidateRect(Handle, &lastRow, FALSE);
        RepaintText(kPaintNothing, kExtraNothing);
        break;
      }
      View.PaintRequest = kPaintLastLine;
      View.ExtraLineRequest = kExtraNothing;
      // Minus one moves the content up, which uncovers the last row, the one named in the request.
      Scroller.Scroll(Handle, Layout, -1, true);
      ::InvalidateRect(Handle, &lastRow, FALSE);
      Snap(Selection.CaretPoint, Selection.CaretPos);
      break;
    }
    case SB_PAGEUP: {
      if (View.FirstVisibleLine == 0) break;
      ScrollResult r = ScrollPageUp(View, Selection, h);
      RepaintText(kPaintAllAgain, kExtraNothing);
      // The caret is snapped onto its new line as the lines now are, then placed.
      if (r.CaretMoved) Snap(Selection.CaretPoint, Selection.CaretPos);
      RepaintText(kPaintNothing, kExtraNothing);
      break;
    }
    case SB_PAGEDOWN: {
      ScrollResult r = ScrollPageDown(View, Selection, last, h);
      if (r.Moved) View.PaintRequest = kPaintAllAgain;
      if (r.CaretMoved) Snap(Selection.CaretPoint, Selection.CaretPos);
      View.ExtraLineRequest = kExtraNothing;
      Invalidate(true);
      break;
    }
    case SB_THUMBTRACK:
      // A thumb message that arrives while an earlier one is still being drawn is dropped, so
      // repaints do not nest.
      if (ThumbTracking == 1) break;
      ThumbTracking = 1;
      // The thumb position is a line number. With a last line of 120, position 130 becomes 120;
      // with no lines the upper bound is raised to 0, because clamp needs its bounds in order.
      ScrollToThumb(View, Selection, std::clamp<int32_t>(HIWORD(w), 0, std::max(last, 0)), h);
      RepaintText(kPaintAllAgain, kExtraNothing);
      ThumbTracking = 0;
      break;
    default:
      break;
  }
  return 0;
}
