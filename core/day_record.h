// The loaded day: its record and the items of its two tables.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/holiday_entry.h"

constexpr int kDayItemCount = 16;  // slots of each kind
constexpr int kItemKeyCount = 4;
constexpr size_t kItemTitleSize = 128;
constexpr size_t kItemKeySize = 64;
constexpr size_t kItemBodySize = 2560;
constexpr size_t kMediaFileSize = 2560;

struct ScheduleItem {
  char Title[kItemTitleSize];
  int32_t Start;  // hhmm
  int32_t End;    // hhmm
  char Keys[kItemKeyCount][kItemKeySize];
  char Body[kItemBodySize];  // CR LF line breaks
  uint8_t Decided;  // 1 decided, 0 undecided
  uint8_t Level;    // 1 to 3
  uint8_t Alarm;    // 1: sound an alarm at the start time
};

struct TodoItem {
  char Title[kItemTitleSize];
  int32_t Time;  // hhmm, the alarm time
  int32_t Due;   // mmdd
  char Keys[kItemKeyCount][kItemKeySize];
  char Body[kItemBodySize];
  uint8_t Done;   // 1 done
  uint8_t Level;  // 1 to 3
};

struct DayRecord {
  char ItemMark[3];  // "＠", the start of time lines
  char KeyMark[3];   // "☆", the start of key lines
  uint8_t ScheduleCount;   // 0-16
  uint8_t ScheduleCursor;  // current schedule slot
  uint8_t TodoCount;       // 0-16
  uint8_t TodoCursor;      // current TO-DO slot
  char MediaFile[kMediaFileSize];  // open MIDI or WAVE file, empty when none
  HolidayEntry Holidays[kHolidayCount];
};
