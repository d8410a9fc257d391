// The holiday dialog's side of the holiday table: the list lines it shows, the
// register step, the rebuild of the table from the list after a delete, and the
// month and day spins.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/holiday_entry.h"

// "%2d 月 %2d 日  %s" of (month, day, name): the month in characters 0-1, the day
// in 6-7, the name from 13 on. The blanks of "%2d" sort the lines by date.
std::string HolidayLine(int month, int day, const char* name);

// Entries before the first key 0, at most 32.
int CountHolidays(const HolidayEntry (&table)[kHolidayCount]);

enum class HolidayRegister { Added, Duplicate, Full };

// Puts (month * 100 + day, name) at index count unless an entry before the first
// key 0 has that key, or the table is full. The name is cut to its field on a
// character boundary. count grows by one when the entry was added.
HolidayRegister RegisterHoliday(HolidayEntry (&table)[kHolidayCount], int& count, int month, int day,
                                const char* name);

// Zeroes the table and refills it from the list lines in their order: month from
// character 0, day from character 6, name from character 13. Stops at a line
// whose month reads 0 and after 32 lines.
void RebuildHolidays(HolidayEntry (&table)[kHolidayCount], const std::vector<std::string>& lines);

// The last day the day spin offers in the month: 29 for February (there is no
// year), 30 for April, June, September and November, else 31.
int HolidayDayMaximum(int month);

// One step of a spin over 1..maximum, wrapping at both ends; code 0 steps up,
// code 1 down, other codes leave the value.
int StepHolidaySpin(int value, int maximum, unsigned code);
