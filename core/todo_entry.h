// Decisions of the TO-DO entry: which TO-DO of the day an edit changes, whether a
// deadline time is possible and whether another TO-DO of the day has it already.
#pragma once
#include <cstdint>

#include "core/day_record.h"

// The first of the day's count TO-DOs whose time is time, or -1 when none is.
int FindTodoByTime(const TodoItem (&todos)[kDayItemCount], int count, int32_t time);

// True when a TO-DO other than slot except among the first count has the time.
bool TodoTimeTaken(const TodoItem (&todos)[kDayItemCount], int count, int except, int32_t time);

enum class TodoTimeCheck {
  Ok,
  BadHour,    // below 0 or above 24
  BadMinute,  // below 0 or above 60
  Midnight,   // 00:00, which the user confirms
};

// The deadline checks in the order the user meets them. Only values above 24 and
// 60 are refused (24:00 and hh:60 pass, as they always did), and negative ones.
TodoTimeCheck CheckTodoTime(long hour, long minute);
