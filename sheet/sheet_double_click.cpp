// The double click on the sheet: in the day view it opens the item whose lines hold
// the caret, in the week TO-DO table the TO-DO of the cell under the pointer.
#include <windowsx.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/double_click_target.h"
#include "dialogs/sce_input.h"
#include "dialogs/todo_input.h"
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/loaded_day.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"

namespace {

// The month counts from 1 here. The memset empties the fields that are not filled below, so
// nothing of an earlier TO-DO stays in the dialog. Time holds hour and minute as one number: 930
// gives "09" and "30".
void FillTodoTransfer(int month, int day, const TodoItem& todo) {
  std::memset(&TodoInputXfer, 0, sizeof TodoInputXfer);
  std::snprintf(TodoInputXfer.Month, sizeof TodoInputXfer.Month, "%02d", month);
  std::snprintf(TodoInputXfer.Day, sizeof TodoInputXfer.Day, "%02d", day);
  std::snprintf(TodoInputXfer.Hour, sizeof TodoInputXfer.Hour, "%02d", static_cast<int>(todo.Time / 100));
  std::snprintf(TodoInputXfer.Minute, sizeof TodoInputXfer.Minute, "%02d", static_cast<int>(todo.Time % 100));
  std::snprintf(TodoInputXfer.Title, sizeof TodoInputXfer.Title, "%s", todo.Title);
}

}  // namespace

LRESULT TYavmorWindow::EvLButtonDblClk(WPARAM, LPARAM l) {
  DefaultProcessing();
  const int x = GET_X_LPARAM(l), y = GET_Y_LPARAM(l);
  if (View.DisplayMode == kModeDay)
    OpenDayViewItem(y);
  else if (View.DisplayMode == kModeWeekTodoTable)
    OpenTableTodo(x, y);
  return 0;
}

void TYavmorWindow::OpenDayViewItem(int y) {
  const SheetLayout& g = Geometry();
  DayClick click = DayViewDoubleClick(Selection.CaretPos.Line, Selection.CaretPoint.y, y, g.TextTop, g.H(),
                                      View.FirstVisibleLine, Lines().LastLine, TheDayRecord->ScheduleCount,
                                      TheDayRecord->TodoCount);
  if (click.Kind == DayClickKind::Outside) return;
  if (click.Kind == DayClickKind::Schedule) {
    // The minute after the start finds the item in the entry dialog.
    const int32_t start = DaySchedules[click.Slot].Start;
    SelectedDate.tm_hour = start / 100;
    SelectedDate.tm_min = start % 100 + 1;
    RunDayDialog(std::make_unique<SceInput>(this), SheetRepaint::Whole);
  } else if (click.Kind == DayClickKind::Todo) {
    // The slot is noted before the dialog runs, and tm_mon, which counts from 0, is raised by one
    // for the transfer.
    TheDayRecord->TodoCursor = static_cast<uint8_t>(click.Slot);
    FillTodoTransfer(SelectedDate.tm_mon + 1, SelectedDate.tm_mday, DayTodos[click.Slot]);
    // A changed TO-DO is written and read back like an item, so that today's
    // alarms and the view's order follow it.
    RunDayDialog(std::make_unique<TodoInput>(this, IDD_TODOINPUT), SheetRepaint::Whole);
  }
}

// Makes the clicked day the loaded day for as long as the dialog runs, then brings back the
// selected one. A click that hits no cell returns before anything is closed; after the date is
// switched there must be no early return, or the sheet would stay on the clicked day.
void TYavmorWindow::OpenTableTodo(int x, int y) {
  const SheetLayout& g = Geometry();
  TodoTableCell cell{};
  if (!TodoTableCellAt(TodoTable, x, y, g.CharWidth, g.H(), cell)) return;
  // The date is yymmdd: 991231 % 10000 is 1231, which gives month 12 and day 31.
  const int32_t date = WeekDates[cell.Day];
  const int month = date % 10000 / 100, day = date % 100;
  const char* title = TodoTableCellTitle(TodoTable, cell);

  // The loaded day is closed while SelectedDate still names it; only then may the date change.
  ScheClose();
  const int savedYear = SelectedDate.tm_year, savedMonth = SelectedDate.tm_mon, savedDay = SelectedDate.tm_mday;
  // A week can run over New Year, so the year is worked out from both months: with 30 December
  // selected, a click on 2 January means the following year.
  SelectedDate.tm_year = ClickedYear(savedYear, savedMonth + 1, month);
  SelectedDate.tm_mon = month - 1;
  SelectedDate.tm_mday = day;
  ScheOpen();
  // The table cell is matched to a slot of the newly loaded day by its title. No match gives -1,
  // and a slot with an empty title does not count as found either.
  const int slot = TheDayRecord->TodoCount > 0 && cell.Level <= kTodoTableLevels ? MatchingTodoSlot(DayTodos, title) : -1;
  const bool found = slot >= 0 && DayTodos[slot].Title[0] != 0;
  if (found && CanEditDay()) {
    TheDayRecord->TodoCursor = static_cast<uint8_t>(slot);
    FillTodoTransfer(month, day, DayTodos[slot]);
    ExecuteDialog(std::make_unique<TodoInput>(this, IDD_TODOINPUT));
    // Closed before the date is put back, for the same reason as above.
    ScheClose();
  }
  SelectedDate.tm_year = savedYear;
  SelectedDate.tm_mon = savedMonth;
  SelectedDate.tm_mday = savedDay;
  ScheOpen();
  if (found) Invalidate(true);
}
