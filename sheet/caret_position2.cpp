/*
 * Converts the caret's point in place, so the caller gets client coordinates back in pt, then
 * brings the scroll bar and composition window into line.
 */
#include "sheet/caret_position2.h"

#include "core/sheet_layout.h"
#include "core/view_state.h"
#include "winkit/input_context.h"

void Caretposition2::SetCaretPosition(HWND window, const SheetLayout& layout, const ViewCounters& view,
                                      int32_t lastLine, SheetPoint& pt) {
  pt = CaretClientPoint(layout, view, pt);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  // The range includes nMax: a lastLine of 40 gives 41 positions, 0 to 40.
  info.nMax = lastLine;
  info.nPage = view.LinesPerPage;
  info.nPos = view.FirstVisibleLine;
  if (window != BarWindow || info.nMax != BarSet.nMax || info.nPage != BarSet.nPage || info.nPos != BarSet.nPos) {
    ::SetScrollInfo(window, SB_VERT, &info, TRUE);
    // Remembered together, so another window handle gets its bar set even with equal values.
    BarWindow = window;
    BarSet = info;
  }
  TInputContext(window).SetCompositionPoint(POINT{pt.x, pt.y});
}
