#include "sheet/clip_draw2.h"

#include <algorithm>

#include "core/sheet_selection.h"
#include "core/view_state.h"

void ClipDraw2::DrawSelection(SheetSelection& sel, const ViewCounters& view, int32_t lastLine,
                              const std::function<void(int32_t line)>& drawLine) {
  LineSpan span = ChangedLines(sel, view, Direction);
  // The row below the last whole one shows part of a line too.
  const int32_t first = std::max(span.First, view.FirstVisibleLine);
  const int32_t last = std::min({span.Last, view.LastVisibleLine + 1, lastLine});
  for (int32_t line = first; line <= last; ++line) drawLine(line);
}
