// What a double click on the sheet opens: in the day view the item whose five lines
// hold the caret, in the week TO-DO table the TO-DO of the cell under the pointer.
#pragma once
#include <cstdint>

#include "core/day_record.h"
#include "core/week_todo_table.h"

// The day view's answer.
enum class DayClickKind {
  Outside,   // below the sheet's last line: nothing at all
  Nothing,   // no item there; the sheet is repainted
  Schedule,  // schedule slot Slot
  Todo,      // TO-DO slot Slot
};
struct DayClick {
  DayClickKind Kind;
  int Slot;
};

// The item of the caret's line (caretLine, caretY in sheet coordinates) for a double
// click at client y, with textTop and the line height h. A schedule item is not
// opened from the sheet's first line.
DayClick DayViewDoubleClick(int32_t caretLine, int32_t caretY, int32_t y, int32_t textTop, int32_t h,
                            int32_t firstVisible, int32_t lastLine, int scheduleCount, int todoCount);

// A cell of the week TO-DO table: day 0-6 (Sunday first), level 1-3 (4 is the strip
// right of the third column, which holds no cell) and the row within the day, from 0.
struct TodoTableCell {
  int Day;
  int Level;
  int Row;
};

// The cell under client (x, y); false left of the level columns, right of the
// strip, above the first row or below the last day's rows. cx is the full-width
// character width, h the line height.
bool TodoTableCellAt(const WeekTodoTable& table, int32_t x, int32_t y, int32_t cx, int32_t h, TodoTableCell& cell);

// The title shown in a cell (empty for the strip).
const char* TodoTableCellTitle(const WeekTodoTable& table, const TodoTableCell& cell);

// The two-digit year of a day of the selected week shown in clickedMonth, for the
// selected date's year and month (1-12): the week may reach into the next or the
// previous year.
int ClickedYear(int selectedYear, int selectedMonth, int clickedMonth);

// The last of the day's TO-DO slots whose title, cut as the table cuts it, is the
// cell's text, or -1.
int MatchingTodoSlot(const TodoItem (&todos)[kDayItemCount], const char* cellTitle);
