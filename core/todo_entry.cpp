/*
 * Searches the first count slots for an exact time and checks typed times, with count held to the
 * table's size so that no loop leaves it.
 */
#include "core/todo_entry.h"

namespace {
int Bounded(int count) { return count < 0 ? 0 : count > kDayItemCount ? kDayItemCount : count; }
}  // namespace

int FindTodoByTime(const TodoItem (&todos)[kDayItemCount], int count, int32_t time) {
  for (int i = 0; i < Bounded(count); ++i)
    if (todos[i].Time == time) return i;
  return -1;
}

// An except of -1 matches no slot, so every counted TO-DO is compared.
bool TodoTimeTaken(const TodoItem (&todos)[kDayItemCount], int count, int except, int32_t time) {
  for (int i = 0; i < Bounded(count); ++i)
    if (i != except && todos[i].Time == time) return true;
  return false;
}

TodoTimeCheck CheckTodoTime(long hour, long minute) {
  if (hour < 0 || hour > 24) return TodoTimeCheck::BadHour;
  if (minute < 0 || minute > 60) return TodoTimeCheck::BadMinute;
  // Only 0:00 counts as midnight; 24:00 gives Ok.
  if (hour == 0 && minute == 0) return TodoTimeCheck::Midnight;
  return TodoTimeCheck::Ok;
}
