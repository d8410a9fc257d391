// One entry of the holiday table: the file 祝日ﾌｧｲﾙ and DayRecord::Holidays share it.
#pragma once
#include <cstdint>

constexpr int kHolidayCount = 32;

struct HolidayEntry {
  int32_t Key;   // month * 100 + day; 0 ends the table
  char Name[64];
};
static_assert(sizeof(HolidayEntry) == 68, "holiday entries are 68 bytes on file");
