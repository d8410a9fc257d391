/*
 * Checks the monthly to-do list from the day files up to the text and colours of a row. Most scans
 * build day files in memory, hand them out by day number through a callback, and then look at the
 * entries, count and preselected index that the scan filled in. The later tests start from a
 * single entry, a damaged file or a day's to-do table instead. Literals and expected strings are
 * Shift_JIS, so widths are counted in bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/todo_month.h"
#include "tests/shared/day_file_builder.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Todo {
  int time, due;
  const char* title;
  int done, level;
};

// A day file written by the program's own writer, with a schedule item before
// the TO-DO part.
Bytes DayFile(const std::vector<Todo>& todos) {
  DayFileBuilder day;
  day.Schedule(900, 1000, "会議");
  for (const Todo& t : todos)
    day.Todo(t.time, t.due, t.title, t.level, t.done).Key(0, "鍵").Body("本文の一行目\r\nFLGではない");
  return day.Bytes();
}

// Count and selection are updated in place by the scan, so they need these start values; -1 means
// that nothing is selected yet.
struct Scan {
  TodoListEntry entries[kTodoListSize];
  int count = 0;
  int selection = -1;
};

void RunScan(Scan& s, const std::map<int, Bytes>& month, bool undoneOnly, TodoListDates dates) {
  // Returning false tells the scan that the day has no file, and it goes on to the next day.
  ScanTodoMonth(dates, undoneOnly, [&](int day, Bytes& data) {
    auto it = month.find(day);
    if (it == month.end()) return false;
    data = it->second;
    return true;
  }, s.entries, s.count, s.selection);
}

// Selected year and month come first, then today's year, month and day: May 2024 is shown and
// today is the 12th.
const TodoListDates kMay24 = {24, 5, 24, 5, 12};

TEST(TodoMonth, EntriesComeFromTheTodoPartOfEachDay) {
  std::map<int, Bytes> month = {
      {3, DayFile({{930, 504, "請求書", 0, 1}, {1400, 510, "見積", 1, 2}})},
      {12, DayFile({{800, 1231, "年末", 0, 3}})},
  };
  auto s = std::make_unique<Scan>();
  RunScan(*s, month, false, kMay24);
  ASSERT_EQ(s->count, 3);
  const TodoListEntry& e = s->entries[0];
  EXPECT_STREQ(e.Time, "09:30");
  EXPECT_STREQ(e.EndDate, "05/04");
  EXPECT_STREQ(e.Title, "請求書");
  EXPECT_EQ(e.Day, 3);
  EXPECT_EQ(e.Done, 0);
  EXPECT_STREQ(e.Level, "１");
  EXPECT_EQ(s->entries[1].Done, 1);
  EXPECT_STREQ(s->entries[1].Level, "２");
  EXPECT_EQ(s->entries[2].Day, 12);
  EXPECT_STREQ(s->entries[2].Level, "３");
  EXPECT_EQ(TodoEntryTime(s->entries[1]), 1400);
  EXPECT_EQ(s->selection, 2) << "the first entry on or after today's day";
}

TEST(TodoMonth, UndoneOnlyLeavesOutDoneTodos) {
  std::map<int, Bytes> month = {{3, DayFile({{930, 504, "a", 1, 1}, {1000, 504, "b", 0, 1}, {1100, 504, "c", 1, 1}})},
                                {4, DayFile({{700, 504, "d", 0, 1}})}};
  // make_unique value-initialises Scan, so entries that the scan leaves alone read as empty
  // strings. The check of entries[2] below depends on that.
  auto s = std::make_unique<Scan>();
  RunScan(*s, month, true, kMay24);
  ASSERT_EQ(s->count, 2);
  EXPECT_STREQ(s->entries[0].Title, "b");
  EXPECT_STREQ(s->entries[1].Title, "d");
  EXPECT_EQ(s->entries[2].Title[0], 0) << "a skipped TO-DO leaves nothing behind";
}

TEST(TodoMonth, PreselectionComparesTheMonthOnly) {
  // The entries are on days 1 and 20. With today the 12th, day 20 is the first that is not
  // earlier, hence index 1.
  std::map<int, Bytes> month = {{1, DayFile({{900, 101, "a", 0, 1}})}, {20, DayFile({{900, 101, "b", 0, 1}})}};
  struct Case {
    TodoListDates dates;
    int selection;
  } cases[] = {
      {{24, 5, 24, 5, 12}, 1},
      {{20, 5, 24, 5, 12}, 1},   // another year, same month
      {{24, 6, 24, 5, 12}, -1},  // another month
      {{24, 5, 24, 5, 25}, -1},  // no day file from today on
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<Scan>();
    RunScan(*s, month, false, c.dates);
    EXPECT_EQ(s->selection, c.selection);
  }
  // A kept selection is not reset by a new scan.
  auto s = std::make_unique<Scan>();
  s->selection = 0;
  RunScan(*s, month, false, kMay24);
  EXPECT_EQ(s->selection, 0);
}

TEST(TodoMonth, TheTableStopsAt256Entries) {
  std::vector<Todo> sixteen;
  for (int i = 0; i < 16; ++i) sixteen.push_back({i * 100, 101, "t", 0, 1});
  std::map<int, Bytes> month;
  for (int day = 1; day <= 31; ++day) month[day] = DayFile(sixteen);
  auto s = std::make_unique<Scan>();
  RunScan(*s, month, false, kMay24);
  EXPECT_EQ(s->count, 256);
  // 15 whole days, then day 16 stops at 255 and day 17 gives the 256th.
  EXPECT_EQ(s->entries[254].Day, 16);
  // Days 1 to 15 give 15 * 16 = 240 entries and day 16 fills indexes 240 to 254. Index 255 is the
  // first to-do of day 17, whose time is 0.
  EXPECT_EQ(s->entries[255].Day, 17);
  EXPECT_EQ(s->entries[255].Time[0], '0');
}

TEST(TodoMonth, FileNamesSwitchCenturyAbove95) {
  // In file names, two-digit years up to 95 belong to 20xx and those from 96 on to 19xx.
  EXPECT_EQ(TodoListFileName(95, 1, 2), "YAV20950102.mrd");
  EXPECT_EQ(TodoListFileName(96, 12, 31), "YAV19961231.mrd");
  EXPECT_EQ(TodoListFileName(5, 7, 8), "YAV20050708.mrd");
}

TEST(TodoMonth, DeadlinesAndColours) {
  struct Case {
    TodoListDates dates;
    int day;
    TodoDeadline deadline;
  } cases[] = {
      {{24, 5, 24, 5, 12}, 11, TodoDeadline::Past},
      {{24, 5, 24, 5, 12}, 12, TodoDeadline::Today},
      {{24, 5, 24, 5, 12}, 13, TodoDeadline::Future},
      {{24, 4, 24, 5, 12}, 30, TodoDeadline::Past},
      {{99, 12, 24, 5, 12}, 31, TodoDeadline::Past},   // 1999 before 2024
      {{94, 1, 99, 12, 31}, 1, TodoDeadline::Future},  // 2094 after 1999
      {{95, 1, 99, 12, 31}, 1, TodoDeadline::Past},    // 95 is 1995 here
  };
  for (const Case& c : cases) EXPECT_EQ(TodoDeadlineOf(c.dates, c.day), c.deadline) << c.dates.SelectedYear;

  TodoListEntry e{};
  std::strcpy(e.Level, "１");
  TodoRowColours past = TodoRowColoursOf(e, TodoDeadline::Past);
  EXPECT_EQ(past.Deadline, 0x6149E4u);
  EXPECT_EQ(past.EndDate, 0x6149E4u);
  EXPECT_EQ(past.Level, 0x6149E4u);
  TodoRowColours today = TodoRowColoursOf(e, TodoDeadline::Today);
  EXPECT_EQ(today.Title, 0x45AC42u);
  EXPECT_EQ(today.EndDate, 0u);
  // The end date follows the deadline even when the to-do is done: it keeps 0x6149E4 while the
  // title changes to 0xEA765E.
  e.Done = 1;
  std::strcpy(e.Level, "３");
  TodoRowColours done = TodoRowColoursOf(e, TodoDeadline::Past);
  EXPECT_EQ(done.Title, 0xEA765Eu);
  EXPECT_EQ(done.EndDate, 0x6149E4u);
  EXPECT_EQ(done.Level, 0xEA765Eu);
}

TEST(TodoMonth, RowPiecesPadTheTitle) {
  TodoListEntry e{};
  std::strcpy(e.Time, "09:30");
  std::strcpy(e.EndDate, "05/20");
  std::strcpy(e.Title, "請求書");
  std::strcpy(e.Level, "２");
  e.Day = 12;
  // An entry holds only its day, so the month, 5, is passed in.
  std::vector<std::string> pieces = TodoRowPieces(e, 5);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0], "05/12 09:30 ");
  EXPECT_EQ(pieces[1], "05/20 ");
  // 請求書 takes 6 bytes, and 34 blanks fill the title up to 40, which keeps the level in its column.
  EXPECT_EQ(pieces[2], "請求書" + std::string(34, ' '));
  EXPECT_EQ(pieces[3], "２");
}

TEST(TodoMonth, ShortOrOddTimeLinesStayWithinTheirFields) {
  // A damaged file: time lines shorter than their digits and a title longer than the field.
  std::string file(256, '\0');
  auto rec = [&](const std::string& text) {
    std::string r(256, '\0');
    // As many bytes are replaced as are put in, so the record stays 256 bytes long. Text ends at
    // byte 253 at the latest, and the last byte is set to 1.
    r.replace(0, std::min<size_t>(text.size(), 253), text.substr(0, 253));
    r[255] = 1;
    file += r;
  };
  rec("－－－　区切り　－－－");
  // The first ＠ record is the time and the second the due date. Colon and slash are written even
  // where digits are missing.
  rec("＠9");
  rec("＠");
  // With its prefix the title has 246 bytes and fits the record whole, so the cut to 127 happens
  // in the scan.
  rec("TITLE=" + std::string(240, 'x'));
  rec("LVL=1");
  TodoListEntry entries[kTodoListSize] = {};
  int count = 0;
  ScanTodoDay(file.data(), file.size(), 1, false, entries, count);
  ASSERT_EQ(count, 1);
  EXPECT_STREQ(entries[0].Time, "9:");
  EXPECT_STREQ(entries[0].EndDate, "/");
  EXPECT_EQ(std::strlen(entries[0].Title), 127u);
  // Hour 9 without minutes counts as 9 * 100 + 0.
  EXPECT_EQ(TodoEntryTime(entries[0]), 900);
  EXPECT_EQ(TodoEntryHour(entries[0]), "9");
  EXPECT_EQ(TodoEntryMinute(entries[0]), "");
}

TEST(TodoMonth, EntryTakesAnEditedTodo) {
  TodoListEntry e{};
  e.Day = 7;
  std::strcpy(e.Title, "a much longer old title");
  TodoItem item{};
  item.Time = 1745;
  item.Due = 1203;
  std::strcpy(item.Title, "new");
  item.Done = 1;
  item.Level = 2;
  TodoListEntryFromItem(item, e);
  EXPECT_STREQ(e.Time, "17:45");
  EXPECT_STREQ(e.EndDate, "12/03");
  EXPECT_STREQ(e.Title, "new");
  // STREQ stops at the first zero; comparing 7 bytes also covers the four after "new", where the
  // old title had letters.
  EXPECT_EQ(std::memcmp(e.Title, "new\0\0\0\0", 7), 0) << "nothing of the old title is left";
  EXPECT_EQ(e.Done, 1);
  EXPECT_STREQ(e.Level, "２");
  EXPECT_EQ(e.Day, 7);
}

TEST(TodoMonth, CutMovesTheMatchingTodoOnly) {
  DayRecord day{};
  TodoItem todos[kDayItemCount] = {};
  for (int i = 0; i < 3; ++i) {
    todos[i].Time = 900 + i * 100;
    std::snprintf(todos[i].Title, sizeof todos[i].Title, "t%d", i);
  }
  day.TodoCount = 3;
  TodoItem clip{};
  EXPECT_FALSE(CutTodoAt(day, todos, 1234, clip)) << "no TO-DO at that time: nothing is cut";
  EXPECT_EQ(day.TodoCount, 3);
  EXPECT_EQ(clip.Title[0], 0);

  // The times are 900, 1000 and 1100, so this takes slot 1. Slot 2 moves down into the gap and the
  // slot it leaves is blanked.
  EXPECT_TRUE(CutTodoAt(day, todos, 1000, clip));
  EXPECT_STREQ(clip.Title, "t1");
  EXPECT_EQ(day.TodoCount, 2);
  EXPECT_STREQ(todos[0].Title, "t0");
  EXPECT_STREQ(todos[1].Title, "t2");
  EXPECT_EQ(todos[2].Title[0], 0);

  EXPECT_TRUE(CutTodoAt(day, todos, 1100, clip)) << "the last TO-DO is compared too";
  EXPECT_STREQ(clip.Title, "t2");
  DayRecord empty{};
  EXPECT_FALSE(CutTodoAt(empty, todos, 900, clip));
}

}  // namespace
