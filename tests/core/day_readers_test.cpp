// Every reader of day files takes the same lines for structure: the loaded day,
// the overview views, the month TO-DO list, the week TO-DO table and the week
// export agree on a file as the editor may leave it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/day_file_reader.h"
#include "core/day_line.h"
#include "core/html_lines.h"
#include "core/line_buffer.h"
#include "core/overview_view.h"
#include "core/todo_month.h"
#include "core/week_html.h"
#include "core/week_todo_table.h"
#include "tests/shared/day_file_builder.h"

namespace {

const char kSeparator[] = "－－－　区切り　－－－";

// One 256-byte record of a day file. LineEnd 1 closes the line; 0 means the next record carries on
// the same line, which is how a body line longer than one piece is stored.
struct Record {
  std::string Text;
  int LineEnd = 1;
};

// Builds the raw bytes: 256 zero bytes for the header, then one 256-byte record per entry, with
// the text from byte 0, its length in byte 254 and the line-end flag in byte 255. The length byte
// takes the uncut size, so a text has to stay within 253 bytes for length and content to agree.
std::vector<unsigned char> File(const std::vector<Record>& records) {
  std::vector<unsigned char> bytes(256, 0);
  for (const Record& r : records) {
    std::vector<unsigned char> rec(256, 0);
    std::memcpy(rec.data(), r.Text.data(), std::min<size_t>(r.Text.size(), 253));
    rec[254] = static_cast<unsigned char>(r.Text.size());
    rec[255] = static_cast<unsigned char>(r.LineEnd);
    bytes.insert(bytes.end(), rec.begin(), rec.end());
  }
  return bytes;
}

// One item with its body records between the two empty lines.
void Item(std::vector<Record>& file, const std::string& start, const std::string& title,
          const std::vector<Record>& body, const std::string& flag, const std::string& level, bool alarm) {
  // Start and end get the same time, which is why the views show 0900～0900 and 1200：1200.
  file.push_back({"＠" + start});
  file.push_back({"＠" + start});
  file.push_back({"TITLE=" + title});
  file.push_back({""});
  file.insert(file.end(), body.begin(), body.end());
  file.push_back({""});
  if (alarm) file.push_back({"ALM=0"});
  // Flag and level come in as whole lines, key included, so an item can carry blanks or full-width
  // digits after the equals sign.
  file.push_back({flag});
  file.push_back({level});
}

// Hand-edited fields, a body whose first full piece reads "ALM=" and digits, a
// body line beginning with the separator's text, then the TO-DO part.
std::vector<unsigned char> EditedDay() {
  std::vector<Record> f;
  // The first body piece is 76 bytes (8 + 68) with no line end, so "tail" continues it. It begins
  // like an alarm field but lies between the two empty lines, so it has to stay body text.
  Item(f, "0900", "one", {{"ALM=0022" + std::string(68, '0'), 0}, {"tail"}}, "FLG=１", "LVL=2 ", true);
  Item(f, "1000", "two", {{std::string(kSeparator) + "の書き方を決める"}}, "FLG= 0", "LVL=　３", true);
  Item(f, "1100", "three", {}, "FLG=0", "LVL=1", true);
  // Only a line that is the separator and nothing more starts the TO-DO part; the body line of
  // "two" has text after it.
  f.push_back({kSeparator});
  // The level comes from the full-width ２ after the second empty line, not from the 9 in the body.
  Item(f, "1200", "todo", {{"LVL=9 件"}}, "FLG=1", "LVL=２", false);
  return File(f);
}

// Finish comes before the lines are read. LastLine is an index and not a count, hence the <=, and
// each text is taken by its stored length.
std::vector<std::string> Texts(LineBuffer& lines) {
  lines.Finish();
  std::vector<std::string> texts;
  for (int i = 0; i <= lines.LastLine; ++i) texts.emplace_back(lines.Text(i), lines.Length(i));
  return texts;
}

TEST(DayReaders, AgreeOnHandEditedLines) {
  const std::vector<unsigned char> bytes = EditedDay();

  struct Day {
    MrdHeader Header{};
    DayRecord Record{};
    ScheduleItem Schedules[kDayItemCount]{};
    TodoItem Todos[kDayItemCount]{};
  };
  auto day = std::make_unique<Day>();
  EXPECT_TRUE(ReadDayFile(bytes.data(), bytes.size(), day->Header, day->Record, day->Schedules, day->Todos));
  // Had the body line of "two" been taken for the separator, "three" would be counted as a TO-DO
  // and these counts would fail.
  ASSERT_EQ(day->Record.ScheduleCount, 3);
  ASSERT_EQ(day->Record.TodoCount, 1);
  EXPECT_EQ(day->Schedules[0].Decided, 1);
  EXPECT_EQ(day->Schedules[0].Level, 2);
  // The two pieces join with no CR LF between them, because the first record has LineEnd 0.
  EXPECT_EQ(std::string(day->Schedules[0].Body), "ALM=0022" + std::string(68, '0') + "tail");
  EXPECT_EQ(day->Schedules[1].Level, 3);
  EXPECT_EQ(std::string(day->Schedules[1].Body), std::string(kSeparator) + "の書き方を決める");
  EXPECT_STREQ(day->Schedules[2].Title, "three");
  EXPECT_STREQ(day->Todos[0].Body, "LVL=9 件");
  EXPECT_EQ(day->Todos[0].Done, 1);
  EXPECT_EQ(day->Todos[0].Level, 2);

  auto week = std::make_unique<LineBuffer>();
  // 270104 is 4 January 2027 as YYMMDD, and the 1 is the weekday, printed as 月曜日.
  OverviewRenderer(*week, OverviewKind::Week).AddDay({270104, 1}, bytes.data(), bytes.size());
  EXPECT_EQ(Texts(*week), (std::vector<std::string>{" 1 月  4 日　月曜日", "　0900～0900 : one",
                                                    "　1000～1000 : two", "　1100～1100 : three"}));
  auto undecided = std::make_unique<LineBuffer>();
  OverviewRenderer(*undecided, OverviewKind::WeekUndecided).AddDay({270104, 1}, bytes.data(), bytes.size());
  EXPECT_EQ(Texts(*undecided).size(), 3u) << "the first item is decided";
  auto monthTodo = std::make_unique<LineBuffer>();
  OverviewRenderer(*monthTodo, OverviewKind::MonthTodo).AddDay({270104, 1}, bytes.data(), bytes.size());
  EXPECT_EQ(Texts(*monthTodo), (std::vector<std::string>{" 1 月  4 日　月曜日", "　1200：1200 : todo"}));

  TodoListEntry entries[kTodoListSize] = {};
  int count = 0;
  ScanTodoDay(bytes.data(), bytes.size(), 4, false, entries, count);
  ASSERT_EQ(count, 1);
  EXPECT_STREQ(entries[0].Title, "todo");
  EXPECT_EQ(entries[0].Done, 1);
  // This list keeps the level as the file's own text, where ReadDayFile turns the same field into
  // the number 2.
  EXPECT_STREQ(entries[0].Level, "２");

  WeekTodoDay table;
  StartWeekTodoDay(table, 270104);
  CollectWeekTodoDay(table, bytes.data(), bytes.size());
  // The level index counts from 0, so level 2 is found at index 1.
  EXPECT_STREQ(table.Levels[1].Titles[0], "todo");
  EXPECT_EQ(table.Levels[1].Done[0], 1);

  HtmlLines page;
  AppendWeekDayRow(page, 1, 270104, bytes.data(), bytes.size());
  const std::string html = page.Bytes();
  for (const char* title : {"one", "two", "three"}) EXPECT_NE(html.find(title), std::string::npos) << title;
  EXPECT_EQ(html.find("todo"), std::string::npos) << "the export stops at the TO-DO part";
}

}  // namespace

namespace {

// Twenty schedule items and twenty TO-DOs, as a writer that holds more than a
// day's sixteen may leave them.
std::vector<unsigned char> TwentyOfEach() {
  // Times rise with the item number, so file order and time order agree and a title tells at once
  // which items were kept.
  DayFileBuilder day;
  for (int i = 0; i < 20; ++i) day.Schedule(1000 + i, 1000 + i, ("s" + std::to_string(i)).c_str());
  for (int i = 0; i < 20; ++i) day.Todo(1100 + i, 1100 + i, ("t" + std::to_string(i)).c_str(), 2);
  return day.Bytes();
}

TEST(DayReaders, ShowTheSixteenItemsOfEachKindThatADayHolds) {
  const std::vector<unsigned char> bytes = TwentyOfEach();
  auto week = std::make_unique<LineBuffer>();
  OverviewRenderer(*week, OverviewKind::Week).AddDay({270104, 1}, bytes.data(), bytes.size());
  // One heading and sixteen items; a reader without the limit would give 21 lines.
  EXPECT_EQ(Texts(*week).size(), 1u + 16u);
  auto monthTodo = std::make_unique<LineBuffer>();
  OverviewRenderer(*monthTodo, OverviewKind::MonthTodo).AddDay({270104, 1}, bytes.data(), bytes.size());
  EXPECT_EQ(Texts(*monthTodo).size(), 1u + 16u);

  TodoListEntry entries[kTodoListSize] = {};
  int count = 0;
  ScanTodoDay(bytes.data(), bytes.size(), 4, false, entries, count);
  ASSERT_EQ(count, 16);
  // The last entry is t15, so the first sixteen of the file are kept and t16 to t19 are left out.
  EXPECT_STREQ(entries[15].Title, "t15");

  HtmlLines page;
  AppendWeekDayRow(page, 1, 270104, bytes.data(), bytes.size());
  EXPECT_NE(page.Bytes().find(": s15<"), std::string::npos);
  EXPECT_EQ(page.Bytes().find(": s16"), std::string::npos);
}

}  // namespace
