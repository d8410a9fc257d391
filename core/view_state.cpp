/*
 * Sets up the buffer and line window for rendering, and decides whether a paint rebuilds the
 * lines.
 */
#include "core/view_state.h"

#include "core/line_buffer.h"

void DispFlush(LineBuffer& lines, ViewCounters& view) {
  lines.Clear();
  view.LastVisibleLine = view.FirstVisibleLine + view.LinesPerPage - 1;
}

bool RegenerationDue(int selectionPhase, uint8_t paintRequest) {
  return (selectionPhase == 0 || selectionPhase == 3) && paintRequest != kPaintNothing;
}
