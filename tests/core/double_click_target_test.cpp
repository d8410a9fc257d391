/*
 * Checks how a double click is turned into what it points at. In the day view the caret's line
 * picks the item and the clicked row only decides whether the click was inside the text. In the
 * week's TO-DO table the point gives a day, a level and a row. Such a cell holds no slot number,
 * only a title cut to 20 bytes, so MatchingTodoSlot finds the item again by comparing titles.
 * ClickedYear supplies the year when the clicked day belongs to a neighbouring month.
 */
#include "core/double_click_target.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Pixel measures: the line height, the character width and the top of the first text row.
constexpr int32_t kH = 16, kCx = 16, kTop = 40;

TEST(DoubleClickTarget, DayViewItemOfTheCaretsLine) {
  // Two schedule items and one TO-DO: lines 0-14, LastLine 14.
  struct Case {
    const char* what;
    int32_t caretLine, clickRow;
    DayClickKind kind;
    int slot;
  } cases[] = {
      {"second schedule item", 6, 6, DayClickKind::Schedule, 1},
      {"first item's second line", 1, 1, DayClickKind::Schedule, 0},
      {"first item's first line", 0, 0, DayClickKind::Nothing, -1},
      {"the TO-DO", 12, 12, DayClickKind::Todo, 0},
      {"below the last line", 14, 15, DayClickKind::Outside, -1},
      {"last line", 14, 14, DayClickKind::Todo, 0},
  };
  for (const Case& c : cases) {
    // The 3 extra pixels put the point inside the row and not on its upper edge.
    int32_t y = kTop + c.clickRow * kH + 3;
    // The last four arguments are the first visible line, the last line and the counts of schedule
    // items and TO-DOs.
    DayClick d = DayViewDoubleClick(c.caretLine, c.caretLine * kH, y, kTop, kH, 0, 14, 2, 1);
    EXPECT_EQ(d.Kind, c.kind) << c.what;
    EXPECT_EQ(d.Slot, c.slot) << c.what;
  }
  // Scrolled: the rows count from the first visible line.
  EXPECT_EQ(DayViewDoubleClick(12, 12 * kH, kTop + 5 * kH, kTop, kH, 10, 14, 2, 1).Kind, DayClickKind::Outside);
  // More items than lines: nothing, but repainted.
  EXPECT_EQ(DayViewDoubleClick(20, 20 * kH, kTop, kTop, kH, 0, 24, 2, 1).Kind, DayClickKind::Nothing);
}

std::unique_ptr<WeekTodoTable> Table() {
  auto t = std::make_unique<WeekTodoTable>();
  std::memset(t.get(), 0, sizeof *t);
  // Every day has one row except Monday with three, nine in all. Monday covers rows 1 to 3 and
  // Saturday is row 8, which the y values in the cell test rely on.
  for (int d = 0; d < kTodoTableDays; ++d) t->Days[d].RowCount = 1;
  t->Days[1].RowCount = 3;
  std::strcpy(t->Days[1].Levels[1].Titles[2], "third of level 2");
  std::strcpy(t->Days[0].Levels[0].Titles[0], "sunday");
  return t;
}

TEST(DoubleClickTarget, TodoTableCellUnderThePoint) {
  auto t = Table();
  // A table row is the line height and 2 pixels, 18 here, and the first one starts at y = 65.
  const int32_t row = kH + 2;
  struct Case {
    const char* what;
    // The date column is 8 characters wide and each level column 10, so the levels start at 8, 18
    // and 28. The strip from 38 up to 48 is reported as level 4.
    int32_t x, y;
    bool found;
    TodoTableCell cell;
    const char* title;
  } cases[] = {
      {"date column", 8 * kCx - 1, 70, false, {}, ""},
      {"above the rows", 10 * kCx, 64, false, {}, ""},
      {"first cell", 8 * kCx, 65, true, {0, 1, 0}, "sunday"},
      {"monday's third row, level 2", 18 * kCx, 65 + 3 * row, true, {1, 2, 2}, "third of level 2"},
      {"the strip right of level 3", 38 * kCx, 65, true, {0, 4, 0}, ""},
      {"right of the strip", 48 * kCx, 65, false, {}, ""},
      {"below the last day's rows", 10 * kCx, 65 + 9 * row, false, {}, ""},
      {"saturday", 10 * kCx, 65 + 8 * row + 1, true, {6, 1, 0}, ""},
  };
  for (const Case& c : cases) {
    TodoTableCell cell{-1, -1, -1};
    EXPECT_EQ(TodoTableCellAt(*t, c.x, c.y, kCx, kH, cell), c.found) << c.what;
    if (!c.found) continue;
    EXPECT_EQ(cell.Day, c.cell.Day) << c.what;
    EXPECT_EQ(cell.Level, c.cell.Level) << c.what;
    EXPECT_EQ(cell.Row, c.cell.Row) << c.what;
    // Level counts from 1 and 4 is only the strip, so its title has to come back empty and not be
    // looked up among the three levels.
    EXPECT_STREQ(TodoTableCellTitle(*t, cell), c.title) << c.what;
  }
}

TEST(DoubleClickTarget, YearOfAClickedDayAcrossNewYear) {
  // Years have two digits and wrap: December to January turns 99 into 0, and January to December
  // turns 0 into 99. Other moves keep the year.
  struct Case {
    int year, month, clicked, result;
  } cases[] = {{26, 12, 1, 27}, {99, 12, 1, 0}, {27, 1, 12, 26}, {0, 1, 12, 99}, {26, 6, 6, 26}, {26, 12, 12, 26}};
  for (const Case& c : cases) EXPECT_EQ(ClickedYear(c.year, c.month, c.clicked), c.result);
}

TEST(DoubleClickTarget, LastTodoAgreeingOverTwentyBytes) {
  auto todos = std::make_unique<TodoItem[]>(kDayItemCount);
  // Views the heap array as an array of known length, so that the slot count is part of the type
  // handed to MatchingTodoSlot.
  TodoItem (&slots)[kDayItemCount] = *reinterpret_cast<TodoItem(*)[kDayItemCount]>(todos.get());
  std::memset(todos.get(), 0, sizeof(TodoItem) * kDayItemCount);
  std::strcpy(slots[0].Title, "12345678901234567890 first");
  std::strcpy(slots[1].Title, "other");
  std::strcpy(slots[2].Title, "12345678901234567890 second");
  // Slots 0 and 2 agree in their first 20 bytes; the later one wins.
  EXPECT_EQ(MatchingTodoSlot(slots, "12345678901234567890"), 2);
  EXPECT_EQ(MatchingTodoSlot(slots, "other"), 1);
  EXPECT_EQ(MatchingTodoSlot(slots, "none"), -1);
  EXPECT_EQ(MatchingTodoSlot(slots, ""), 15);  // an empty cell matches a free slot
}

TEST(DoubleClickTarget, TitleCutBeforeASplitCharacterStillMatches) {
  auto todos = std::make_unique<TodoItem[]>(kDayItemCount);
  TodoItem (&slots)[kDayItemCount] = *reinterpret_cast<TodoItem(*)[kDayItemCount]>(todos.get());
  std::memset(todos.get(), 0, sizeof(TodoItem) * kDayItemCount);
  // The 20th byte would be the lead byte of 認: the cell keeps 19 bytes.
  std::strcpy(slots[0].Title, "A会議資料の作成と確認をする");
  std::strcpy(slots[1].Title, "A会議資料の作成と確X");  // 20 bytes: a cell of its own
  std::strcpy(slots[2].Title, "会議資料の作成と確認をする");
  char cell[kTodoTableTitleSize];
  CutCellTitle(cell, slots[0].Title, sizeof slots[0].Title);
  ASSERT_STREQ(cell, "A会議資料の作成と確");
  // The text has to equal the whole cut title. The last case is a mere beginning of slot 0's
  // title, 17 bytes of 19, and finds nothing.
  struct Case {
    const char* cell;
    int slot;
  } cases[] = {
      {"A会議資料の作成と確", 0},
      {"A会議資料の作成と確X", 1},
      {"会議資料の作成と確認", 2},
      {"A会議資料の作成と", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchingTodoSlot(slots, c.cell), c.slot) << c.cell;
}

}  // namespace
