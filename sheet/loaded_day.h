// The loaded day: the items of the selected date in memory, the path they are
// saved to, and today's alarms.
#pragma once
#include "core/alarm_table.h"
#include "core/day_record.h"

extern ScheduleItem DaySchedules[kDayItemCount];
extern TodoItem DayTodos[kDayItemCount];
extern TodoItem TodoClipboard;           // one TO-DO kept for cut and paste
extern char CurrentDayPath[2560];        // the file the loaded day is saved to; empty: none
extern AlarmTable TheAlarmTable;         // today's alarms
