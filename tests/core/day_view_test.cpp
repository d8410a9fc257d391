#include "core/day_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/line_buffer.h"
#include "core/view_state.h"

namespace {

// Holds what a render reads and writes. The counts in Record double as the next free slot, so
// items have to be added through the two Add methods, no more than kDayItemCount of each kind.
struct Day {
  DayRecord Record{};
  ScheduleItem Schedules[kDayItemCount]{};
  TodoItem Todos[kDayItemCount]{};
  LineBuffer Lines;
  ViewCounters View;

  ScheduleItem& AddSchedule(int start, int end, const char* title, int level = 1, int decided = 0) {
    // The old count is the slot and the increment makes the item visible to the render. The
    // returned reference lets a test set Alarm, Keys or Body before it calls Render.
    ScheduleItem& item = Schedules[Record.ScheduleCount++];
    item.Start = start;
    item.End = end;
    std::strcpy(item.Title, title);
    item.Level = static_cast<uint8_t>(level);
    item.Decided = static_cast<uint8_t>(decided);
    return item;
  }
  TodoItem& AddTodo(int time, const char* title, int level = 1, int done = 0) {
    TodoItem& item = Todos[Record.TodoCount++];
    item.Time = time;
    std::strcpy(item.Title, title);
    item.Level = static_cast<uint8_t>(level);
    item.Done = static_cast<uint8_t>(done);
    return item;
  }
  void Render() { ScheDisplay1(Lines, View, Record, Schedules, Todos); }
  std::string Line(int i) const { return std::string(Lines.Text(i), Lines.Length(i)); }
};

std::unique_ptr<Day> NewDay() { return std::make_unique<Day>(); }

TEST(DayView, EmptyDayHasNoLine) {
  auto d = NewDay();
  d->Render();
  // LastLine is the index of the last line, so -1 stands for an empty buffer.
  EXPECT_EQ(d->Lines.LastLine, -1);
}

TEST(DayView, TitleLineWithAndWithoutAlarmMark) {
  auto d = NewDay();
  d->AddSchedule(900, 1030, "会議").Alarm = 1;
  d->AddSchedule(1100, 1200, "昼食");
  d->Render();
  ASSERT_EQ(d->Lines.LastLine, 9);
  EXPECT_EQ(d->Line(0), "0900～1030:◎:会議");
  // Without an alarm a full-width blank takes the place of ◎, so the titles stay in one column.
  EXPECT_EQ(d->Line(5), "1100～1200:　:昼食");
  for (int i = 0; i <= 9; ++i) EXPECT_TRUE(d->Lines.HardEnd(i)) << i;
  // A line past the last one can be asked for its colour and gives 0.
  EXPECT_EQ(d->Lines.Colour(10), 0);
}

TEST(DayView, SchedulesBeforeTodosEachInTimeOrder) {
  auto d = NewDay();
  d->AddTodo(1500, "後のTODO");
  d->AddSchedule(1300, 1400, "後");
  d->AddTodo(0, "先のTODO", 3, 1);
  d->AddSchedule(800, 900, "先");
  d->AddSchedule(800, 830, "同時刻");
  // Slot 9 holds no item, so a cursor that the render failed to set would still read 9 below.
  d->Record.ScheduleCursor = d->Record.TodoCursor = 9;
  d->Render();
  ASSERT_EQ(d->Lines.LastLine, 24);
  EXPECT_EQ(d->Line(0), "0800～0900:　:先");
  // Both items start at 0800 and the one added first stays first, although it ends later: a tie is
  // settled by slot order and not by the end time.
  EXPECT_EQ(d->Line(5), "0800～0830:　:同時刻");
  EXPECT_EQ(d->Line(10), "1300～1400:　:後");
  EXPECT_EQ(d->Line(15), "TODO : 0000 : 先のTODO");
  EXPECT_EQ(d->Lines.Colour(15), 7);
  EXPECT_EQ(d->Line(20), "TODO : 1500 : 後のTODO");
  // The cursors are left on the last slot of each kind rendered.
  EXPECT_EQ(d->Record.ScheduleCursor, 0);
  // Slot 0 was added first but has the latest time, 1500 here and 1300 for the schedules, so it is
  // rendered last.
  EXPECT_EQ(d->Record.TodoCursor, 0);
}

TEST(DayView, ColourCodesByLevelAndFlag) {
  // For levels 1 to 3 the code is the level plus 1, and 3 more when the item is decided or done:
  // level 2 gives 3 or 6. Other levels give 0 whatever the flag.
  struct Case {
    int level, flag, code;
  } cases[] = {{1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {1, 1, 5}, {2, 1, 6}, {3, 1, 7},
               {0, 0, 0}, {0, 1, 0}, {4, 0, 0}, {4, 1, 0}, {255, 1, 0}};
  for (const Case& c : cases) {
    auto d = NewDay();
    d->AddSchedule(900, 1000, "a", c.level, c.flag);
    d->AddTodo(900, "b", c.level, c.flag);
    d->Render();
    EXPECT_EQ(d->Lines.Colour(0), c.code) << c.level << "/" << c.flag;
    EXPECT_EQ(d->Lines.Colour(5), c.code) << c.level << "/" << c.flag;
    // Only the title line of an item is coloured; its key and body lines stay at 0.
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_EQ(d->Lines.Colour(i), 0);
  }
}

// A column is 20 bytes: the two-byte ☆ and 18 bytes of key, padded with blanks. A key is cut to 18
// bytes only when another key follows, so a lone 30-byte key is shown whole. The first empty key
// ends the line, which leaves it blank when that is the first slot.
TEST(DayView, KeysIn20ByteColumnsWithOverflow) {
  const std::string k30(30, 'k');
  struct Case {
    const char* keys[4];
    std::string line;
  } cases[] = {
      {{"a", "bb", "", ""}, "☆a" + std::string(17, ' ') + "☆bb" + std::string(16, ' ')},
      {{"a", "", "c", ""}, "☆a" + std::string(17, ' ')},  // the line ends at the empty slot
      {{k30.c_str(), "", "", ""}, "☆" + k30},
      {{k30.c_str(), "x", "", ""}, "☆" + k30.substr(0, 18) + "☆x" + std::string(17, ' ')},
      {{"", "b", "", ""}, ""},
      {{"a", "b", "c", "ddd"}, "☆a" + std::string(17, ' ') + "☆b" + std::string(17, ' ') + "☆c" +
                                   std::string(17, ' ') + "☆ddd" + std::string(15, ' ')},
      // A double-byte character across the column edge is not split.
      {{"12345678901234567表", "x", "", ""}, "☆12345678901234567 ☆x" + std::string(17, ' ')},
  };
  for (const Case& c : cases) {
    auto d = NewDay();
    ScheduleItem& item = d->AddSchedule(900, 1000, "t");
    for (int k = 0; k < 4; ++k) std::strcpy(item.Keys[k], c.keys[k]);
    d->Render();
    EXPECT_EQ(d->Line(1), c.line) << c.keys[0] << "|" << c.keys[1];
  }
}

TEST(DayView, BodyCutIntoThreePiecesOf76Or77Bytes) {
  const std::string a76(76, 'a');
  // The lead byte of 表 is byte 76, so the first piece takes 77 bytes to keep the character whole
  // and "cc" starts the next one.
  std::string lead = std::string(75, 'b') + "表" + "cc";  // the 76th byte starts 表
  // A piece that has text is indented by two blanks, while an unused line stays empty. Of 300
  // bytes, 3 × 76 = 228 are shown and the last 72 are dropped.
  struct Case {
    std::string body;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {"", "", ""}},
      {"短い", {"  短い", "", ""}},
      {a76, {"  " + a76, "", ""}},
      {a76 + "z", {"  " + a76, "  z", ""}},
      {lead, {"  " + std::string(75, 'b') + "表", "  cc", ""}},
      {std::string(300, 'x'), {"  " + std::string(76, 'x'), "  " + std::string(76, 'x'), "  " + std::string(76, 'x')}},
      {"1行目\r\n2行目", {"  1行目\r\n2行目", "", ""}},
  };
  for (const Case& c : cases) {
    auto d = NewDay();
    std::strcpy(d->AddSchedule(900, 1000, "t").Body, c.body.c_str());
    d->Render();
    ASSERT_EQ(d->Lines.LastLine, 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->Line(2 + i), c.lines[i]) << c.body << " line " << i;
  }
}

// Fills the fields to their last byte with no terminator, so the render has to stop at the field
// size; running on would show bytes of the next field.
TEST(DayView, TextsWithoutTerminatorStayInsideTheirFields) {
  auto d = NewDay();
  ScheduleItem& item = d->AddSchedule(900, 1000, "");
  std::memset(item.Title, 'T', sizeof item.Title);
  for (auto& key : item.Keys) std::memset(key, 'K', sizeof key);
  std::memset(item.Body, 'B', sizeof item.Body);
  d->Render();
  EXPECT_EQ(d->Line(0), "0900～1000:　:" + std::string(kItemTitleSize, 'T'));
  // Three columns of 20 bytes, then the two-byte mark and the whole last key, which no key
  // follows.
  EXPECT_EQ(d->Lines.Length(1), 60 + 2 + kItemKeySize);
  EXPECT_EQ(d->Line(4), "  " + std::string(76, 'B'));
}

TEST(DayView, ARenderKeepsTheViewScrolled) {
  auto d = NewDay();
  d->View.FirstVisibleLine = 7;
  d->View.LinesPerPage = 20;
  d->AddSchedule(900, 1000, "t");
  d->Render();
  EXPECT_EQ(d->View.FirstVisibleLine, 7);
  EXPECT_EQ(d->View.LastVisibleLine, 26);
}

}  // namespace
