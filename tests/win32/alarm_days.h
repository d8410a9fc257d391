// Days with alarms for the tests of the timers: a local moment and the bytes of a
// day file whose schedule items carry alarms.
#pragma once
#include <cstring>
#include <ctime>
#include <vector>

#include "core/day_file_writer.h"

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
  MrdHeader header{};
  std::strcpy(header.Name, stem);
  DayRecord day{};
  static ScheduleItem schedules[kDayItemCount];
  static TodoItem todos[kDayItemCount];
  std::memset(schedules, 0, sizeof schedules);
  std::memset(todos, 0, sizeof todos);
  for (const AlarmItem& i : items) {
    ScheduleItem& s = schedules[day.ScheduleCount++];
    s.Start = i.Start;
    s.End = i.Start + 100;
    s.Alarm = static_cast<uint8_t>(i.Alarm);
    s.Level = static_cast<uint8_t>(i.Level);
    std::strcpy(s.Title, i.Title);
  }
  return WriteDayFile(header, day, schedules, todos, StampTime{1, 2, 3, 4, 5, 6});
}
