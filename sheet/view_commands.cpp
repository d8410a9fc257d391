// The six view switches. Each sets the display mode and invalidates the whole
// sheet; the next paint renders the lines of the new mode.
#include "core/view_state.h"
#include "sheet/yavmor_window.h"
#include "winkit/command_enabler.h"

void TYavmorWindow::SwitchView(uint8_t mode, bool saveFirst) {
  // A function key reaches a greyed view command too: the enabler's test again.
  if (View.DisplayMode == mode) return;
  // The week views read the day files, so the loaded day goes to its file first.
  if (saveFirst) ScheClose();
  View.DisplayMode = mode;
  // Every view, the TO-DO table too, starts at its first line: rows scrolled away
  // before the switch could otherwise never be reached.
  View.FirstVisibleLine = 0;
  View.LastVisibleLine = View.LinesPerPage - 1;
  Invalidate(true);
}

void TYavmorWindow::CmDailySheet() { SwitchView(kModeDay, false); }
void TYavmorWindow::CmWeekSchedule() { SwitchView(kModeWeek, true); }
void TYavmorWindow::CmWeekUndecided() { SwitchView(kModeWeekUndecided, true); }
void TYavmorWindow::CmTodoTable() { SwitchView(kModeWeekTodoTable, false); }
void TYavmorWindow::CmMonthSchedule() { SwitchView(kModeMonth, false); }
void TYavmorWindow::CmMonthTodoList() { SwitchView(kModeMonthTodo, false); }

void TYavmorWindow::CeDailySheet(TCommandEnabler& ce) { ce.Enable(View.DisplayMode != kModeDay); }
void TYavmorWindow::CeWeekSchedule(TCommandEnabler& ce) { ce.Enable(View.DisplayMode != kModeWeek); }
void TYavmorWindow::CeWeekUndecided(TCommandEnabler& ce) { ce.Enable(View.DisplayMode != kModeWeekUndecided); }
void TYavmorWindow::CeTodoTable(TCommandEnabler& ce) { ce.Enable(View.DisplayMode != kModeWeekTodoTable); }
void TYavmorWindow::CeMonthSchedule(TCommandEnabler& ce) { ce.Enable(View.DisplayMode != kModeMonth); }
void TYavmorWindow::CeMonthTodoList(TCommandEnabler& ce) { ce.Enable(View.DisplayMode != kModeMonthTodo); }
