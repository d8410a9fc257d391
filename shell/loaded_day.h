// The loaded day: the items of the selected date in memory, the path they are
// saved to, what the read of its file found, and today's alarms.
#pragma once
#include "core/alarm_table.h"
#include "core/day_record.h"
#include "shell/kept_file.h"

extern ScheduleItem DaySchedules[kDayItemCount];
extern TodoItem DayTodos[kDayItemCount];
extern TodoItem TodoClipboard;           // one TO-DO kept for cut and paste
extern char CurrentDayPath[2560];        // the file the loaded day is saved to; empty: none
extern KeptFile LoadedDayFile;           // the read of that file, which decides what a save may do
extern AlarmTable TheAlarmTable;         // today's alarms
