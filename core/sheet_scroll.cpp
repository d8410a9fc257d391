/*
 * Moves the first and last visible line together, then pulls a caret left outside the view onto
 * the nearest edge row. Scrolling up can only push a visible caret out below and scrolling down
 * only out above, so each direction calls just one of the two caret helpers. Apart from ResetView,
 * the caret's column and x stay as they were, which is why CaretMoved tells the caller to snap
 * them.
 */
#include "core/sheet_scroll.h"

#include <algorithm>

#include "core/view_state.h"

namespace {

void CaretToLine(SheetSelection& sel, int32_t line, int32_t h) {
  sel.CaretPos.Line = line;
  sel.CaretPoint.y = line * h;
}

// Keeps the caret at or above the last visible line.
bool CaretNotBelow(const ViewCounters& view, SheetSelection& sel, int32_t h) {
  if (view.LastVisibleLine >= sel.CaretPos.Line) return false;
  CaretToLine(sel, view.LastVisibleLine, h);
  return true;
}

// Keeps the caret at or below the first visible line.
bool CaretNotAbove(const ViewCounters& view, SheetSelection& sel, int32_t h) {
  if (view.FirstVisibleLine <= sel.CaretPos.Line) return false;
  CaretToLine(sel, view.FirstVisibleLine, h);
  return true;
}

}  // namespace

ScrollResult ScrollLineUp(ViewCounters& view, SheetSelection& sel, int32_t h) {
  ScrollResult r;
  if (view.FirstVisibleLine <= 0) return r;
  --view.FirstVisibleLine;
  --view.LastVisibleLine;
  r.Moved = true;
  r.CaretMoved = CaretNotBelow(view, sel, h);
  return r;
}

ScrollResult ScrollLineDown(ViewCounters& view, SheetSelection& sel, int32_t lastLine, int32_t h) {
  ScrollResult r;
  if (view.LastVisibleLine >= lastLine) return r;
  ++view.FirstVisibleLine;
  ++view.LastVisibleLine;
  r.Moved = true;
  r.CaretMoved = CaretNotAbove(view, sel, h);
  return r;
}

ScrollResult ScrollPageUp(ViewCounters& view, SheetSelection& sel, int32_t h) {
  ScrollResult r;
  if (view.FirstVisibleLine == 0) return r;
  view.FirstVisibleLine = std::max(0, view.FirstVisibleLine - view.LinesPerPage);
  view.LastVisibleLine = view.FirstVisibleLine + view.LinesPerPage - 1;
  r.Moved = true;
  r.CaretMoved = CaretNotBelow(view, sel, h);
  return r;
}

ScrollResult ScrollPageDown(ViewCounters& view, SheetSelection& sel, int32_t lastLine, int32_t h) {
  ScrollResult r;
  if (view.LinesPerPage <= lastLine - view.FirstVisibleLine) {
    view.FirstVisibleLine += view.LinesPerPage;
    view.LastVisibleLine += view.LinesPerPage;
    r.Moved = true;
  }
  // Runs even when the page did not move, so CaretMoved can be true while Moved is false.
  r.CaretMoved = CaretNotAbove(view, sel, h);
  return r;
}

void ScrollToThumb(ViewCounters& view, SheetSelection& sel, int32_t position, int32_t h) {
  view.FirstVisibleLine = position;
  view.LastVisibleLine = position + view.LinesPerPage - 1;
  CaretToLine(sel, position, h);
}

void ScrollToLastPage(ViewCounters& view, int32_t lastLine) {
  view.FirstVisibleLine = std::max(0, lastLine - view.LinesPerPage + 1);
  view.LastVisibleLine = view.FirstVisibleLine + view.LinesPerPage - 1;
}

void ResetView(ViewCounters& view, SheetSelection& sel) {
  view.FirstVisibleLine = 0;
  view.LastVisibleLine = view.LinesPerPage - 1;
  sel.CaretPos = TextPosition{0, 0};
  sel.CaretPoint = SheetPoint{0, 0};
}

ScrollResult KeepViewOnLines(ViewCounters& view, SheetSelection& sel, int32_t lastLine, int32_t h) {
  ScrollResult r;
  // An empty sheet may pass a negative lastLine; counting it as 0 leaves a view that is already at
  // the top alone.
  if (view.FirstVisibleLine <= std::max(lastLine, 0)) return r;
  ScrollToLastPage(view, lastLine);
  r.Moved = true;
  // The caret goes onto the last line when it was left below it.
  const int32_t lowest = std::min(view.LastVisibleLine, std::max(lastLine, 0));
  if (sel.CaretPos.Line > lowest) {
    CaretToLine(sel, lowest, h);
    r.CaretMoved = true;
  }
  return r;
}
