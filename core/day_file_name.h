// The name of a day's file in a schedule library, as the day-file reader and
// writer build it.
#pragma once
#include <cstddef>

constexpr size_t kDayFileStemSize = 12;  // "YAVyyyymmdd" and its NUL
constexpr size_t kDayPathSize = 2560;

// "YAV19yymmdd" when the two-digit year is above 93, else "YAV20yymmdd"
// (year 0-99, month 1-12, day 1-31).
void MakeDayFileStem(char (&stem)[kDayFileStemSize], int year, int month, int day);

// "<parent>\<library>\<stem>.mrd" into path of cap bytes. False, and path left
// empty, when it does not fit: a shortened path would name another file.
bool MakeDayFilePath(char* path, size_t cap, const char* parent, const char* library,
                     const char* stem);
