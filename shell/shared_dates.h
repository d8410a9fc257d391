// The date values the whole program works on, owned by the month calendar.
#pragma once
#include <cstdint>
#include <ctime>

extern int32_t CurrentTime;        // the last reading of the clock, seconds since 1970
extern struct tm TodayDate;        // CurrentTime in local time, two-digit tm_year
extern struct tm SelectedDate;     // the day the sheet shows; tm_hour/tm_min are CursorTime
extern int32_t WeekDates[7];       // yymmdd of the selected week, Sunday first
extern uint8_t MonthFirstWeekday;  // weekday of the 1st of the displayed month (0 Sunday)
extern uint8_t MonthLength;        // days of the displayed month

// Reads the clock into CurrentTime and TodayDate (the year reduced by 100 once
// when it is 100 or more).
void ReadClock();
