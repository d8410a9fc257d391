#include "core/double_click_target.h"

#include <cstring>

namespace {
// Must equal kDayViewLinesPerItem in core/day_view.h, or clicks would name the wrong item.
constexpr int kLinesPerItem = 5;
constexpr int32_t kTableTop = 65;       // the first row of the table
constexpr int kDateColumnChars = 8;     // full-width characters of the date column
constexpr int kLevelColumnChars = 10;   // of each level column
constexpr int kTableRows = 35;
constexpr size_t kCellTitleBytes = kTodoTableTitleSize - 1;
}  // namespace

DayClick DayViewDoubleClick(int32_t caretLine, int32_t caretY, int32_t y, int32_t textTop, int32_t h,
                            int32_t firstVisible, int32_t lastLine, int scheduleCount, int todoCount) {
  const int k = caretLine / kLinesPerItem + 1;
  const int32_t row = (y - textTop) / (h > 0 ? h : 1);
  if (row > lastLine - firstVisible) return DayClick{DayClickKind::Outside, -1};
  if (caretY > 0 && k <= scheduleCount) return DayClick{DayClickKind::Schedule, k - 1};
  if (k > scheduleCount && k <= scheduleCount + todoCount)
    return DayClick{DayClickKind::Todo, k - scheduleCount - 1};
  return DayClick{DayClickKind::Nothing, -1};
}

bool TodoTableCellAt(const WeekTodoTable& table, int32_t x, int32_t y, int32_t cx, int32_t h, TodoTableCell& cell) {
  if (x < kDateColumnChars * cx || y < kTableTop) return false;
  int level = 0;
  for (int l = 1; l <= kTodoTableLevels + 1 && level == 0; ++l)
    if (x < (kLevelColumnChars * l + kDateColumnChars) * cx) level = l;
  if (level == 0) return false;
  int row = 0;
  // With h 16 a row is 18 pixels high, so y = 100 falls in row 2 (83 to 100).
  for (int r = 1; r <= kTableRows && row == 0; ++r)
    if (y < kTableTop + (h + 2) * r) row = r;
  if (row == 0) return false;
  int before = 0;
  for (int d = 0; d < kTodoTableDays; ++d) {
    const int rows = table.Days[d].RowCount;
    // With row counts 3 and 2, row 4 is day 1, row 0. A day without rows is passed over.
    if (row <= before + rows) {
      cell = TodoTableCell{d, level, row - before - 1};
      return true;
    }
    before += rows;
  }
  return false;
}

const char* TodoTableCellTitle(const WeekTodoTable& table, const TodoTableCell& cell) {
  if (cell.Level < 1 || cell.Level > kTodoTableLevels || cell.Row < 0 || cell.Row >= kTodoTableSlots) return "";
  return table.Days[cell.Day].Levels[cell.Level - 1].Titles[cell.Row];
}

int ClickedYear(int selectedYear, int selectedMonth, int clickedMonth) {
  if (selectedMonth == 12 && clickedMonth == 1) return (selectedYear + 1) % 100;
  // Adding 99 steps back a year without going negative: 0 gives 99.
  if (selectedMonth == 1 && clickedMonth == 12) return (selectedYear + 99) % 100;
  return selectedYear;
}

int MatchingTodoSlot(const TodoItem (&todos)[kDayItemCount], const char* cellTitle) {
  int found = -1;
  for (int i = 0; i < kDayItemCount; ++i) {
    // The cell holds the title cut at a character boundary, 19 bytes when the 20th
    // would split a character: the slot's title is cut the same way.
    char cut[kTodoTableTitleSize];
    CutCellTitle(cut, todos[i].Title, sizeof todos[i].Title);
    // The loop runs on after a match, so among equal cut titles the highest slot is returned.
    if (std::strncmp(cut, cellTitle, kCellTitleBytes) == 0) found = i;
  }
  return found;
}
