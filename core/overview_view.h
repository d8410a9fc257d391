// The overview views of the sheet, rendered from the day files of the current
// library rather than from the loaded day: the week (all items or only the
// undecided ones), the month's schedule items and the month's TO-DO items. Each
// day gets a header line and one line per item.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/day_file_name.h"
#include "core/day_record.h"

class LineBuffer;
struct DayLine;

enum class OverviewKind {
  Week,           // schedule items of the seven days of the selected week
  WeekUndecided,  // the same without the decided ones
  Month,          // schedule items of every day of the selected month
  MonthTodo,      // TO-DO items of every day of the selected month
};

// One day of a view: its date as yymmdd (two-digit year) and its weekday (0 Sunday).
struct OverviewDay {
  int32_t Date;
  int Weekday;
};

constexpr int kWeekDays = 7;
constexpr int kMonthDaysMax = 31;

// The days of the week view: the selected week's dates, Sunday first.
void WeekViewDays(const int32_t (&weekDates)[kWeekDays], OverviewDay (&days)[kWeekDays]);
// The days of the month views: the month (0-11) of the two-digit year, starting on
// firstWeekday; returns the number of days (length, at most 31).
int MonthViewDays(int year, int month0, int firstWeekday, int length, OverviewDay (&days)[kMonthDaysMax]);

// The stem of a day file as these views and the week TO-DO table name it: dates
// of 950000 and above are 19yy, the others 20yy. False (stem empty) for a number
// that is no yymmdd.
bool OverviewDayFileStem(char (&stem)[kDayFileStemSize], int32_t yymmdd);

// The header line of a day: "%2d 月 %2d 日　" and the weekday's name.
void FormatDayHeader(char* out, size_t cap, const OverviewDay& day);

// Renders one view day by day into the line buffer.
class OverviewRenderer {
 public:
  OverviewRenderer(LineBuffer& lines, OverviewKind kind) : Lines(lines), Kind(kind) {}

  // Appends the day's header, then a line for each item of its day file's bytes,
  // at most the 16 items of the kind shown that a day holds; data nullptr is a
  // day without a file.
  void AddDay(const OverviewDay& day, const unsigned char* data, size_t size);

 private:
  void AddRecord(const DayLine& line);

  LineBuffer& Lines;
  OverviewKind Kind;
  // Reading state of the current file.
  bool InTodoPart = false;
  bool SecondTime = false;
  int32_t Times[2] = {0, 0};
  int32_t Flag = 0;
  int Items = 0;  // items of the kind shown, listed or passed over
  // The last title read, kept across files as the views always did.
  char Title[kItemTitleSize] = {};
};
