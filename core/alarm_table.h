// Today's alarms, built from the loaded day whenever today is loaded.
#pragma once
#include <cstdint>

#include "core/day_record.h"

constexpr int kAlarmCount = 16;

struct AlarmTable {
  int32_t Time[kAlarmCount];   // hhmm
  uint8_t Level[kAlarmCount];  // chooses the sound
  uint8_t Fired[kAlarmCount];  // 1 once the alarm went off
  uint8_t Count;
  char Title[kAlarmCount][kItemTitleSize];  // shown by the alarm pop-up
};

// Rebuilds the table: the schedule items whose Alarm is 1, in slot order, then,
// when todoSetting (the registry value E2_TODO) is 0, every TO-DO in slot order;
// at most 16 entries, none fired yet.
void BuildAlarmTable(AlarmTable& table, const DayRecord& day,
                     const ScheduleItem (&schedules)[kDayItemCount],
                     const TodoItem (&todos)[kDayItemCount], uint32_t todoSetting);
