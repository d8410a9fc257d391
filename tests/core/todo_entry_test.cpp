/*
 * Checks the rules for the time of a to-do: which hours and minutes are accepted, which slot a
 * time finds, and whether another slot already has that time.
 */
#include "core/todo_entry.h"

#include <gtest/gtest.h>

namespace {

TEST(TodoEntry, TimeChecksInTheirOrder) {
  // The hour is judged before the minute, so 25:99 is BadHour. 24 and 60 still pass, and 0:00 has
  // a result of its own.
  const struct {
    long Hour, Minute;
    TodoTimeCheck Result;
  } cases[] = {
      {9, 30, TodoTimeCheck::Ok},         {24, 60, TodoTimeCheck::Ok},
      {25, 0, TodoTimeCheck::BadHour},    {25, 99, TodoTimeCheck::BadHour},
      {-1, 0, TodoTimeCheck::BadHour},    {12, 61, TodoTimeCheck::BadMinute},
      {12, -5, TodoTimeCheck::BadMinute}, {0, 0, TodoTimeCheck::Midnight},
      {0, 1, TodoTimeCheck::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckTodoTime(c.Hour, c.Minute), c.Result) << c.Hour << ":" << c.Minute;
}

TEST(TodoEntry, EditFindsTheFirstTodoOfTheTimeAndTheDuplicateTestSkipsIt) {
  TodoItem todos[kDayItemCount] = {};
  todos[0].Time = 900;
  todos[1].Time = 1700;
  todos[2].Time = 1700;
  todos[5].Time = 2000;  // beyond the count: not a TO-DO of the day
  EXPECT_EQ(FindTodoByTime(todos, 3, 1700), 1);
  EXPECT_EQ(FindTodoByTime(todos, 3, 2000), -1);
  EXPECT_EQ(FindTodoByTime(todos, 99, 2000), 5) << "a count past the table stops at its end";
  // The third argument is the slot being edited. Only slot 0 holds 900, so for that slot the time
  // is still free.
  EXPECT_FALSE(TodoTimeTaken(todos, 3, 0, 900)) << "its own time";
  EXPECT_TRUE(TodoTimeTaken(todos, 3, 0, 1700));
  EXPECT_TRUE(TodoTimeTaken(todos, 3, 1, 1700)) << "the other TO-DO at 17:00";
  EXPECT_TRUE(TodoTimeTaken(todos, 3, 4, 900)) << "a new TO-DO skips no slot";
  EXPECT_FALSE(TodoTimeTaken(todos, 3, 4, 2000));
}

}  // namespace
