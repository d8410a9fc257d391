// The month calendar's dates: weekday and leap year, the 37-cell grid of the
// displayed month, the selected week, and every move of the displayed date.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kCalendarCells = 37;

// Notification codes of a spin's scroll bar that step it.
constexpr int kSpinUp = 0;    // line up
constexpr int kSpinDown = 1;  // line down

// The calendar's four-digit year of a two-digit year: 90 or less is 20yy, 91 or
// more 19yy, so the calendar spans 1991 to 2090.
int CalendarFullYear(int yy);

// The displayed date (two-digit year, month 1-12, day) with its grid. Every move
// that succeeds rebuilds the grid, so the cells always show the displayed month;
// a move that fails leaves everything as it was.
class CalendarDates {
 public:
  // Weekday (0 = Sunday) of Y-m-d, Y four-digit; records whether Y is a leap year.
  int DayOfWeek(int Y, int m, int d);
  // Length of month m (1-12); February follows the leap flag of the last DayOfWeek.
  int DaysInMonth(int m) const;
  // Copies the name of weekday w (0 = Sunday) into buffer; any other w leaves it.
  static void WeekdayName(int w, char* buffer, size_t size);

  // Shows the date when it is a real date of the calendar (yy 0-99); else false.
  bool ShowDate(int yy, int month, int day);
  // Shows the day after / before the given date, across month and year ends.
  bool ShowNextDay(int yy, int month, int day);
  bool ShowPreviousDay(int yy, int month, int day);
  // Shows the date of a day-file name "YAVyyyymmdd.mrd" (at most max bytes are
  // looked at); false for any other name or a date that does not exist.
  bool ShowDayFile(const char* name, size_t max);
  // One step of the year, month or day spin for kSpinUp or kSpinDown; false for
  // any other code. Year and month steps cut the day to the new month's length.
  bool SpinYear(int code);
  bool SpinMonth(int code);
  bool SpinDay(int code);
  // Shows the day of cell 1-37, in the neighbouring month for a cell outside the
  // displayed one; false for another index.
  bool ClickCell(int cell);

  // -1 when cell 1-37 shows a day of the previous month, 1 of the next, else 0.
  int CellMonthOffset(int cell) const;
  // The seven yymmdd dates, Sunday first, of the grid row of the displayed day.
  void BuildWeekDates(int32_t (&weekDates)[7]) const;
  // Weekday of the displayed date (this also sets the leap flag for its year).
  int DisplayedWeekday();

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  bool Leap() const { return leap_ != 0; }
  // Weekday of the 1st and length of the displayed month, as of the last grid.
  int FirstWeekday() const { return firstWeekday_; }
  int MonthLength() const { return monthLength_; }
  // Day number of cell 1-37; 0 for another index.
  int Cell(int cell) const;

 private:
  // Length of the month in the calendar's year of yy, leaving the leap flag alone.
  int LengthOf(int yy, int month);
  bool IsDate(int yy, int month, int day);
  int PreviousMonthLength() const;
  // Cells, first weekday, month length and leap flag of the displayed date.
  void BuildMonthGrid();

  int32_t cells_[kCalendarCells] = {};
  int firstWeekday_ = 0;
  int monthLength_ = 0;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int leap_ = 0;
};
