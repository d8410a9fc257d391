/*
 * Holds the date values the windows share and refreshes the clock reading among them.
 */
#include "shell/shared_dates.h"

#include "winkit/seam.h"

int32_t CurrentTime = 0;
struct tm TodayDate = {};
struct tm SelectedDate = {};
int32_t WeekDates[7] = {};
uint8_t MonthFirstWeekday = 0;
uint8_t MonthLength = 0;

void ReadClock() {
  time_t now = Seam().Now();
  CurrentTime = static_cast<int32_t>(now);
  if (const struct tm* local = std::localtime(&now)) TodayDate = *local;
  // tm_year counts from 1900: 2024 arrives as 124 and is kept as 24, while 1999 stays 99. If
  // localtime fails, the earlier date, already reduced, passes through unchanged.
  if (TodayDate.tm_year >= 100) TodayDate.tm_year -= 100;
}
