#include "shell/loaded_day.h"

ScheduleItem DaySchedules[kDayItemCount];
TodoItem DayTodos[kDayItemCount];
TodoItem TodoClipboard;
char CurrentDayPath[2560];
KeptFile LoadedDayFile("予定ファイル");
AlarmTable TheAlarmTable;
