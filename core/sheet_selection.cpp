/*
 * Carries a mouse selection from button down to button up. Start sets the anchor, Drag moves the
 * end and says whether to scroll, ChangedLines yields the lines to repaint, and Release ends the
 * gesture. SelPrevEndPos links the steps: Drag compares the end with it, and ChangedLines advances
 * it once the span is known. Neither Start nor Drag sets the phase, so the caller must, or Drag
 * and Release do nothing.
 */
#include "core/sheet_selection.h"

#include <algorithm>

#include "core/view_state.h"

namespace {
constexpr uint8_t kAfterAnchor = 1;
constexpr uint8_t kBeforeAnchor = 2;
}  // namespace

void SheetSelection::Start(SheetPoint anchorPoint, TextPosition anchorPos) {
  ResetPairs(0);
  SelAnchorPoint = anchorPoint;
  SelAnchorPos = anchorPos;
  CaretPoint = anchorPoint;
  CaretPos = anchorPos;
}

DragStep SheetSelection::Drag(SheetPoint endPoint, TextPosition endPos, DragZone zone, ViewCounters& view,
                              int32_t lastLine) {
  if (!Dragging()) return DragStep::Unchanged;
  SelectionShown = 1;
  SelEndPoint = endPoint;
  SelEndPos = endPos;
  // Outside the rows the step goes on even with an unmoved end, so that repeated ticks keep
  // scrolling.
  if (zone == DragZone::Inside && SelEndPos == SelPrevEndPos) return DragStep::Unchanged;
  // Dragging up on the anchor's own line collapses the selection onto the anchor.
  if (zone == DragZone::Above && SelEndPos.Line == SelAnchorPos.Line) {
    SelEndPos = SelAnchorPos;
    SelEndPoint = SelAnchorPoint;
  }
  DragStep step = DragStep::Redraw;
  if (zone == DragZone::Below && view.LastVisibleLine < lastLine) {
    ++view.FirstVisibleLine;
    ++view.LastVisibleLine;
    step = DragStep::ScrollDown;
  } else if (zone == DragZone::Above && SelEndPos.Line <= view.FirstVisibleLine && view.FirstVisibleLine > 0) {
    step = DragStep::ScrollUp;
  }
  return step;
}

bool SheetSelection::Release(SheetPoint endPoint, TextPosition endPos) {
  if (!Dragging()) return false;
  SelEndPoint = endPoint;
  SelEndPos = endPos;
  if (SelEndPos == SelAnchorPos) {
    // The caret is not written here; it stays where Start put it, on the anchor.
    SelectionPhase = kSelectionNone;
    SelectionShown = 0;
  } else {
    SelectionPhase = kSelectionFinished;
    SelectionShown = 1;
    CaretPoint = SelEndPoint;
    CaretPos = SelEndPos;
  }
  return true;
}

void SheetSelection::DropAfterCopy() {
  ResetPairs(-1);
  SelectionShown = 0;
}

LineSpan ChangedLines(SheetSelection& sel, const ViewCounters& view, uint8_t& direction) {
  const uint8_t now = sel.Forward() ? kAfterAnchor : kBeforeAnchor;
  LineSpan span{};
  // In this phase no end has been drawn yet, so the span starts from the anchor and direction is
  // not read.
  if (sel.SelectionPhase == kSelectionPressed) {
    span = LineSpan{std::min(sel.SelAnchorPos.Line, sel.SelEndPos.Line),
                    std::max(sel.SelAnchorPos.Line, sel.SelEndPos.Line)};
  } else if (now != direction) {
    // The end crossed the anchor: the old side loses its highlighting.
    span = LineSpan{view.FirstVisibleLine, view.LastVisibleLine + 1};
  } else {
    span = LineSpan{std::min(sel.SelPrevEndPos.Line, sel.SelEndPos.Line),
                    std::max(sel.SelPrevEndPos.Line, sel.SelEndPos.Line)};
  }
  direction = now;
  sel.SelPrevEndPos = sel.SelEndPos;
  return span;
}
