#include "core/alarm_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

struct Day {
  DayRecord Record{};
  ScheduleItem Schedules[kDayItemCount]{};
  TodoItem Todos[kDayItemCount]{};
  AlarmTable Table{};

  // Appends at the current count; the caller keeps to kDayItemCount items and to titles that fit
  // their field with the NUL.
  void Schedule(int start, int alarm, int level, const char* title) {
    ScheduleItem& s = Schedules[Record.ScheduleCount++];
    s.Start = start;
    s.Alarm = static_cast<uint8_t>(alarm);
    s.Level = static_cast<uint8_t>(level);
    std::strcpy(s.Title, title);
  }
  void Todo(int time, int level, const char* title) {
    TodoItem& t = Todos[Record.TodoCount++];
    t.Time = time;
    t.Level = static_cast<uint8_t>(level);
    std::strcpy(t.Title, title);
  }
  void Build(uint32_t todoSetting) { BuildAlarmTable(Table, Record, Schedules, Todos, todoSetting); }
};

}  // namespace

TEST(AlarmTable, ScheduleAlarmsInSlotOrderThenEveryTodo) {
  auto day = std::make_unique<Day>();
  // The times run backwards on purpose: sorting would put 800 before 1500, slot order keeps 1500
  // first. Alarm values 0 and 2 drop out, which leaves three of the five items.
  day->Schedule(1500, 1, 2, "late");
  day->Schedule(900, 0, 1, "silent");
  day->Schedule(800, 1, 3, "early");
  day->Schedule(700, 2, 1, "flag 2 is no alarm");
  day->Todo(1700, 1, "todo");
  // Marks set beforehand show that the build itself clears Fired for the entries it fills.
  std::memset(day->Table.Fired, 1, sizeof day->Table.Fired);
  day->Build(0);

  ASSERT_EQ(day->Table.Count, 3);
  struct { int time, level; const char* title; } expect[] = {
      {1500, 2, "late"}, {800, 3, "early"}, {1700, 1, "todo"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(day->Table.Time[i], expect[i].time);
    EXPECT_EQ(day->Table.Level[i], expect[i].level);
    EXPECT_EQ(day->Table.Fired[i], 0);
    EXPECT_STREQ(day->Table.Title[i], expect[i].title);
  }
}

TEST(AlarmTable, TodosAreLeftOutUnlessTheSettingIsZero) {
  // Trying 2 as well as 1 tells a check for zero from a check for the value 1.
  for (uint32_t setting : {1u, 2u}) {
    auto day = std::make_unique<Day>();
    day->Schedule(900, 1, 1, "s");
    day->Todo(1000, 1, "t");
    day->Build(setting);
    EXPECT_EQ(day->Table.Count, 1) << setting;
  }
}

TEST(AlarmTable, SixteenScheduleAlarmsLeaveNoRoomForTodos) {
  auto day = std::make_unique<Day>();
  // The times 800 to 815 identify the schedules; a to-do that had taken a place would show 1200 or
  // more.
  for (int i = 0; i < kDayItemCount; ++i) day->Schedule(800 + i, 1, 1, "s");
  for (int i = 0; i < kDayItemCount; ++i) day->Todo(1200 + i, 2, "t");
  day->Build(0);
  ASSERT_EQ(day->Table.Count, kAlarmCount);
  for (int i = 0; i < kAlarmCount; ++i) EXPECT_EQ(day->Table.Time[i], 800 + i);
}

TEST(AlarmTable, OnlyLoadedSlotsCountAndTitlesAreBounded) {
  auto day = std::make_unique<Day>();
  day->Schedule(900, 1, 1, "");
  // Fills the whole field, so the copy finds no terminator and has to stop by itself, at 127
  // characters and a NUL.
  std::memset(day->Schedules[0].Title, 'x', kItemTitleSize);  // no NUL
  day->Schedules[1].Alarm = 1;  // beyond the count
  day->Todos[0].Time = 1000;    // beyond the count
  day->Build(0);
  ASSERT_EQ(day->Table.Count, 1);
  EXPECT_EQ(std::string(day->Table.Title[0]), std::string(127, 'x'));
}
