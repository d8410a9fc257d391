// Days with alarms for the tests of the timers: a local moment and the bytes of a
// day file whose schedule items carry alarms.
#pragma once
#include <ctime>
#include <vector>

#include "tests/shared/day_file_builder.h"

inline time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  struct tm t {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

struct AlarmItem {
  int Start;
  int Alarm;
  int Level;
  const char* Title;
};

// A day file named stem with one schedule item of an hour for each item.
inline std::vector<unsigned char> DayWith(const char* stem, std::vector<AlarmItem> items) {
  DayFileBuilder day;
  day.Stem(stem);
  for (const AlarmItem& i : items) day.Schedule(i.Start, i.Start + 100, i.Title, i.Level).Alarm(i.Alarm);
  return day.Bytes();
}
