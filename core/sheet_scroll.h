// The sheet's vertical scrolling: one line, one page or to a thumb position, with
// the caret kept on a visible line. The counters change here; the window moves the
// pixels and snaps the caret onto its new line when asked.
#pragma once
#include <cstdint>

#include "core/sheet_selection.h"

struct ViewCounters;

struct ScrollResult {
  bool Moved = false;        // the visible lines changed
  bool CaretMoved = false;   // the caret was put onto another line; snap its column
};

// One line back up; at the top nothing moves.
ScrollResult ScrollLineUp(ViewCounters& view, SheetSelection& sel, int32_t lineHeight);
// One line further down, while the last line is not visible yet.
ScrollResult ScrollLineDown(ViewCounters& view, SheetSelection& sel, int32_t lastLine, int32_t lineHeight);
// A page back up, not past line 0.
ScrollResult ScrollPageUp(ViewCounters& view, SheetSelection& sel, int32_t lineHeight);
// A page further down, only while a whole page remains below the first visible line.
ScrollResult ScrollPageDown(ViewCounters& view, SheetSelection& sel, int32_t lastLine, int32_t lineHeight);
// The thumb at line position: the caret keeps its column and x on that line.
void ScrollToThumb(ViewCounters& view, SheetSelection& sel, int32_t position, int32_t lineHeight);
// The last page of the view: its last line in the last row, line 0 at the top when
// the view is shorter than a page.
void ScrollToLastPage(ViewCounters& view, int32_t lastLine);
// A newly loaded day starts at its top: line 0 in the first row, the caret at the
// start of line 0.
void ResetView(ViewCounters& view, SheetSelection& sel);
// After the lines were rebuilt: a view left beyond its last line (the lines got
// fewer) shows its last page, the caret not below the last line.
ScrollResult KeepViewOnLines(ViewCounters& view, SheetSelection& sel, int32_t lastLine, int32_t lineHeight);
