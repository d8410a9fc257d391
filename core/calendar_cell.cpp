/*
 * Works out a day cell's colours from its column in the week, the month its number belongs to and
 * the holiday table. The grid's CellMonthOffset settles that month for both the holiday key and
 * the choice of strong or pale colours, so the two agree. Nothing is stored here.
 */
#include "core/calendar_cell.h"

#include "core/holiday_table.h"

namespace {

bool IsSundayCell(int cell) { return (cell - 1) % 7 == 0; }
bool IsMondayCell(int cell) { return (cell - 1) % 7 == 1; }

bool IsHolidayCell(const CalendarDates& grid, int cell,
                   const HolidayEntry (&holidays)[kHolidayCount]) {
  return IsHoliday(holidays, CellHolidayKey(grid, cell));
}

}  // namespace

bool CellInDisplayedMonth(const CalendarDates& grid, int cell) {
  return grid.CellMonthOffset(cell) == 0;
}

int32_t CellHolidayKey(const CalendarDates& grid, int cell) {
  // The + 12 keeps the remainder from going negative: for 31 December in January's grid, (1 - 1 -
  // 1 + 12) % 12 + 1 = 12, giving key 1231.
  int month = (grid.Month() - 1 + grid.CellMonthOffset(cell) + 12) % 12 + 1;
  return month * 100 + grid.Cell(cell);
}

uint32_t CellNumberColor(const CalendarDates& grid, int cell,
                         const HolidayEntry (&holidays)[kHolidayCount]) {
  bool red = IsSundayCell(cell) || IsHolidayCell(grid, cell, holidays) ||
             (IsMondayCell(cell) && IsHolidayCell(grid, cell - 1, holidays));
  if (CellInDisplayedMonth(grid, cell)) return red ? kCellRed : kCellBlack;
  return red ? kCellLightRed : kCellGrey;
}

std::optional<uint32_t> CellMarkColor(const CalendarDates& grid, int cell, int todayYear,
                                      int todayMonth, int todayDay) {
  if (!CellInDisplayedMonth(grid, cell)) return std::nullopt;
  int number = grid.Cell(cell);
  // Tested before the selection, so today keeps its own mark while it is also the displayed day.
  if (grid.Year() == todayYear && grid.Month() == todayMonth && number == todayDay) return kTodayMark;
  if (number == grid.Day()) return kSelectionMark;
  return std::nullopt;
}

uint32_t WeekdayNameColor(int weekday) { return weekday == 0 ? kCellRed : kCellBlack; }
