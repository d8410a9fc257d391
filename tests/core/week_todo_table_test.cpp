/*
 * Checks the table that shows a week's to-dos by day and level. For each day StartWeekTodoDay sets
 * the label from the date, and then CollectWeekTodoDay fills the levels from the bytes of a day
 * file. Levels 1 to 3 are found at Levels[0] to Levels[2], each with up to five titles. The row
 * counts of the days add up to the height of the table.
 */
#include "core/week_todo_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shared/day_file_builder.h"

namespace {

TEST(WeekTodoTable, LabelOfTheDate) {
  WeekTodoDay day;
  StartWeekTodoDay(day, 991231);
  EXPECT_STREQ(day.Label, "　12月31日　");
  EXPECT_EQ(std::string(day.Label).size(), 12u);
  // The date is a number in the form yymmdd, so 101 is 000101, the first of January. One-digit
  // months and days get a blank in front, which keeps the label at 12 bytes.
  StartWeekTodoDay(day, 101);
  EXPECT_STREQ(day.Label, "　 1月 1日　");
}

TEST(WeekTodoTable, DayWithoutFileOrTodosHasOneEmptyRow) {
  auto noTodos = DayFileBuilder().Schedule(900, 1000, "会議").Body("本文").Bytes();
  std::vector<unsigned char> empty;
  const struct {
    const unsigned char* Data;
    size_t Size;
  } cases[] = {{nullptr, 0}, {empty.data(), 0}, {noTodos.data(), noTodos.size()}};
  for (const auto& c : cases) {
    WeekTodoDay day;
    StartWeekTodoDay(day, 270104);
    CollectWeekTodoDay(day, c.Data, c.Size);
    // A day keeps one row even with nothing to show, whether the data is null, empty or without
    // to-dos.
    EXPECT_EQ(day.RowCount, 1);
    for (const auto& level : day.Levels) EXPECT_EQ(level.Titles[0][0], 0);
  }
}

TEST(WeekTodoTable, FirstFiveOfALevelInFileOrderWithTheirDoneFlags) {
  DayFileBuilder b;
  // Seven to-dos compete for five places; i % 2 makes the done flags 0, 1, 0, 1, 0, so a flag
  // stored beside the wrong title would show.
  for (int i = 0; i < 7; ++i) {
    char title[16];
    std::snprintf(title, sizeof title, "一の%d", i);
    b.Todo(800 + i, 0, title, 1, i % 2);
  }
  b.Todo(1900, 0, "三の0", 3, 0);
  b.Schedule(900, 1000, "予定は数えない", 2, 0).Body("本文");
  auto bytes = b.Bytes();
  WeekTodoDay day;
  StartWeekTodoDay(day, 270104);
  CollectWeekTodoDay(day, bytes.data(), bytes.size());
  // The fullest level decides the row count: five at level 1 against one at level 3.
  EXPECT_EQ(day.RowCount, 5);
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(std::string(day.Levels[0].Titles[j]), "一の" + std::to_string(j));
    EXPECT_EQ(day.Levels[0].Done[j], j % 2) << j;
  }
  EXPECT_STREQ(day.Levels[2].Titles[0], "三の0");
  EXPECT_EQ(day.Levels[2].Titles[1][0], 0);
  EXPECT_EQ(day.Levels[1].Titles[0][0], 0) << "schedule items are not in the table";
}

TEST(WeekTodoTable, TitlesAreCutAtACharacterBoundaryToTwentyBytes) {
  // After "a", nine double-byte characters end at byte 19 and a tenth would need byte 21, so 19
  // bytes are shown. The third title is double-byte throughout and fills exactly 20.
  const struct {
    std::string Title, Shown;
  } cases[] = {
      {"abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrst"},
      {"a" + std::string("漢漢漢漢漢漢漢漢漢漢漢"), "a漢漢漢漢漢漢漢漢漢"},  // byte 20 would split a character
      {"漢字だけの長い題名です", "漢字だけの長い題名で"},
  };
  for (const auto& c : cases) {
    auto bytes = DayFileBuilder().Todo(900, 0, c.Title.c_str(), 2).Bytes();
    WeekTodoDay day;
    StartWeekTodoDay(day, 270104);
    CollectWeekTodoDay(day, bytes.data(), bytes.size());
    EXPECT_EQ(std::string(day.Levels[1].Titles[0]), c.Shown);
  }
}

TEST(WeekTodoTable, OtherLevelsTakeNoSlot) {
  // The to-dos at levels 0 and 4 are read but shown nowhere; only the one at level 2 gets a place.
  auto bytes = RawDayFile({"－－－　区切り　－－－", "＠0900", "＠0000", "TITLE=零", "FLG=0", "LVL=0", "＠1000",
                           "＠0000", "TITLE=四", "FLG=0", "LVL=4", "＠1100", "＠0000", "TITLE=二", "FLG=1", "LVL=2"});
  WeekTodoDay day;
  StartWeekTodoDay(day, 270104);
  CollectWeekTodoDay(day, bytes.data(), bytes.size());
  EXPECT_EQ(day.RowCount, 1);
  EXPECT_STREQ(day.Levels[1].Titles[0], "二");
  EXPECT_EQ(day.Levels[1].Done[0], 1);
  EXPECT_EQ(day.Levels[0].Titles[0][0], 0);
  EXPECT_EQ(day.Levels[2].Titles[0][0], 0);
}

TEST(WeekTodoTable, OnlyTheSixteenTodosADayHoldsAreCollected) {
  // Twelve of level 0 first, then eight of level 3: only four of those are among
  // the first sixteen.
  std::vector<std::string> texts = {"－－－　区切り　－－－"};
  for (int i = 0; i < 20; ++i) {
    texts.push_back("＠0900");
    texts.push_back("＠0000");
    texts.push_back("TITLE=用" + std::to_string(i));
    texts.push_back(i < 12 ? "LVL=0" : "LVL=3");
  }
  auto bytes = RawDayFile(texts);
  WeekTodoDay day;
  StartWeekTodoDay(day, 270104);
  CollectWeekTodoDay(day, bytes.data(), bytes.size());
  EXPECT_EQ(day.RowCount, 4);
  // 用12 to 用15 fill the four rows. To-dos at level 0 get no row but still use up places among the
  // sixteen.
  EXPECT_STREQ(day.Levels[2].Titles[3], "用15");
  EXPECT_EQ(day.Levels[2].Titles[4][0], 0);
}

TEST(WeekTodoTable, WeekAcrossTheYearEndCountsItsRows) {
  const int32_t week[kTodoTableDays] = {991226, 991227, 991228, 991229, 991230, 991231, 101};
  auto busy = DayFileBuilder().Todo(900, 0, "a", 1).Todo(1000, 0, "b", 1).Todo(1100, 0, "c", 3).Bytes();
  WeekTodoTable table;
  for (int i = 0; i < kTodoTableDays; ++i) {
    StartWeekTodoDay(table.Days[i], week[i]);
    bool has = i == 5 || i == 6;
    CollectWeekTodoDay(table.Days[i], has ? busy.data() : nullptr, has ? busy.size() : 0);
  }
  EXPECT_STREQ(table.Days[5].Label, "　12月31日　");
  EXPECT_STREQ(table.Days[6].Label, "　 1月 1日　");
  // a and b need two rows at level 1; c is at level 3 and shares the first.
  EXPECT_EQ(table.Days[6].RowCount, 2);
  // Five days without a file count one row each, the two busy days two each: 9 in all.
  EXPECT_EQ(WeekTodoTableRows(table), 5 + 2 + 2);
}

}  // namespace
