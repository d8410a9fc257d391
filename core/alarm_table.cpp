/*
 * Flattens the loaded day into the one list that RunAlarmTick scans, with schedule items placed
 * ahead of TO-DOs so that a full table drops TO-DOs first.
 */
#include "core/alarm_table.h"

#include <algorithm>
#include <cstring>

#include "core/sjis.h"

namespace {

void Add(AlarmTable& table, int32_t time, uint8_t level, const char* title) {
  if (table.Count >= kAlarmCount) return;
  table.Time[table.Count] = time;
  table.Level[table.Count] = level;
  table.Fired[table.Count] = 0;
  CopyToField(table.Title[table.Count], kItemTitleSize, title, kItemTitleSize);
  ++table.Count;
}

}  // namespace

void BuildAlarmTable(AlarmTable& table, const DayRecord& day,
                     const ScheduleItem (&schedules)[kDayItemCount],
                     const TodoItem (&todos)[kDayItemCount], uint32_t todoSetting) {
  std::memset(&table, 0, sizeof table);
  // The stored count is capped at the array length, so a record claiming more items than there are
  // slots cannot lead the loop past the end.
  for (int i = 0; i < std::min<int>(day.ScheduleCount, kDayItemCount); ++i) {
    if (schedules[i].Alarm == 1) Add(table, schedules[i].Start, schedules[i].Level, schedules[i].Title);
  }
  if (todoSetting != 0) return;
  for (int i = 0; i < std::min<int>(day.TodoCount, kDayItemCount); ++i)
    Add(table, todos[i].Time, todos[i].Level, todos[i].Title);
}
