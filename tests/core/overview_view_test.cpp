/*
 * Checks the text and colour of the lines that week and month overviews produce from day files.
 * Tests build day-file bytes in memory, pass them through OverviewRenderer::AddDay one day at a
 * time, then call Rendered::Take to finish the buffer and copy its lines out for comparison. A day
 * without bytes still gives its header line, so the index of a line follows from the days and
 * items before it. Lengths and offsets count bytes of a double-byte encoding, where a kanji takes
 * two.
 */
#include "core/overview_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_buffer.h"
#include "core/line_colour.h"
#include "tests/shared/day_file_builder.h"

namespace {

// Snapshot of one rendering. The renderer writes into Lines, so Take comes after the last AddDay;
// it appends to Texts and Colours, and a second call would add the same lines again.
struct Rendered {
  LineBuffer Lines;
  std::vector<std::string> Texts;
  std::vector<int> Colours;
  void Take() {
    Lines.Finish();
    // LastLine is an index, not a count, so the loop includes it: the month test ends with
    // LastLine 31 and 32 texts.
    for (int i = 0; i <= Lines.LastLine; ++i) {
      Texts.emplace_back(Lines.Text(i), Lines.Length(i));
      Colours.push_back(Lines.Colour(i));
    }
  }
};

// Dates are yymmdd integers without their leading zeros: 101 is 00-01-01 and lies below 950000, so
// it gives 20000101. The pivot itself already counts as 19yy and is not refused for naming no real
// day.
TEST(OverviewView, DayFileStemsFollowThe950000Pivot) {
  const struct {
    int32_t Date;
    const char* Stem;
  } cases[] = {
      {941231, "YAV20941231"},  // 1994 is not 19yy here, unlike the day-file reader
      {950000, "YAV19950000"},  {950101, "YAV19950101"}, {991231, "YAV19991231"},
      {101, "YAV20000101"},     {10101, "YAV20010101"},  {261231, "YAV20261231"},
  };
  for (const auto& c : cases) {
    char stem[kDayFileStemSize];
    ASSERT_TRUE(OverviewDayFileStem(stem, c.Date));
    EXPECT_STREQ(stem, c.Stem) << c.Date;
  }
  char stem[kDayFileStemSize];
  // Seven digits or a negative number do not fit yymmdd, so no stem is made.
  EXPECT_FALSE(OverviewDayFileStem(stem, 1000000));
  EXPECT_FALSE(OverviewDayFileStem(stem, -1));
}

// The days keep their position in the week, not their numeric order: 101 follows 991231. Null
// bytes with size 0 stand for a day without a file and leave just its header.
TEST(OverviewView, WeekAcrossTheYearEndHasSevenHeadersAndOnlySundayStartsWithNichi) {
  const int32_t week[kWeekDays] = {991226, 991227, 991228, 991229, 991230, 991231, 101};
  OverviewDay days[kWeekDays];
  WeekViewDays(week, days);
  Rendered r;
  OverviewRenderer view(r.Lines, OverviewKind::Week);
  for (const OverviewDay& d : days) view.AddDay(d, nullptr, 0);
  r.Take();
  const std::vector<std::string> expected = {
      "12 月 26 日　日曜日", "12 月 27 日　月曜日", "12 月 28 日　火曜日", "12 月 29 日　水曜日",
      "12 月 30 日　木曜日", "12 月 31 日　金曜日", " 1 月  1 日　土曜日",
  };
  EXPECT_EQ(r.Texts, expected);
  // Two digits, a space, 月, a space, two digits, a space, 日 and the wide space take 13 bytes, so
  // the weekday starts at offset 13. The position matters because 日 also occurs in the other
  // headers, after the day number and at the end of the weekday.
  for (size_t i = 0; i < r.Texts.size(); ++i) {
    // Painting draws the Sunday separator by these two bytes.
    EXPECT_EQ(r.Texts[i].substr(13, 2) == "日", i == 0) << i;
    EXPECT_EQ(r.Colours[i], kColourPlain);
  }
  // The date kept for the Saturday must still lead to its file across the change of century.
  char stem[kDayFileStemSize];
  OverviewDayFileStem(stem, days[6].Date);
  EXPECT_STREQ(stem, "YAV20000101");
}

// One file with two schedules and two to-dos goes through each kind. Schedule kinds stop at the
// separator record and join the times with ～; the to-do kind begins after it and joins them with
// ：. A zero time is printed as 0000.
TEST(OverviewView, SeparatorEndsTheScheduleViewsAndStartsTheTodoView) {
  auto bytes = DayFileBuilder()
                   .Schedule(930, 1030, "会議", 2, 1)
                   .Body("本文")
                   .Schedule(1300, 1400, "来客", 3, 0)
                   .Body("本文")
                   .Todo(1700, 1224, "報告書", 1, 1)
                   .Todo(1800, 0, "電話", 3, 0)
                   .Bytes();
  // The second member is the weekday counted from Sunday as 0, so 1 prints 月曜日.
  const OverviewDay day{270104, 1};
  // Colour 0 is the header. An item's colour combines level and flag: level 2 with flag 1 gives 6,
  // level 3 with flag 0 gives 4, level 1 with flag 1 gives 5. The to-do 報告書 has flag 1 and is
  // still listed, as the undecided filter belongs to WeekUndecided.
  struct {
    OverviewKind Kind;
    std::vector<std::string> Texts;
    std::vector<int> Colours;
  } cases[] = {
      {OverviewKind::Week, {" 1 月  4 日　月曜日", "　0930～1030 : 会議", "　1300～1400 : 来客"}, {0, 6, 4}},
      {OverviewKind::Month, {" 1 月  4 日　月曜日", "　0930～1030 : 会議", "　1300～1400 : 来客"}, {0, 6, 4}},
      {OverviewKind::WeekUndecided, {" 1 月  4 日　月曜日", "　1300～1400 : 来客"}, {0, 4}},
      {OverviewKind::MonthTodo, {" 1 月  4 日　月曜日", "　1700：1224 : 報告書", "　1800：0000 : 電話"}, {0, 5, 4}},
  };
  for (const auto& c : cases) {
    Rendered r;
    OverviewRenderer(r.Lines, c.Kind).AddDay(day, bytes.data(), bytes.size());
    r.Take();
    EXPECT_EQ(r.Texts, c.Texts) << static_cast<int>(c.Kind);
    EXPECT_EQ(r.Colours, c.Colours) << static_cast<int>(c.Kind);
  }
}

// The filter tests for flag 1 exactly, not for any nonzero flag: of the flags 1, 0 and 2 it drops
// the first item and keeps the other two.
TEST(OverviewView, UndecidedFilterSkipsOnlyFlagOne) {
  auto bytes = RawDayFile({"＠0900", "＠1000", "TITLE=決定", "FLG=1", "LVL=1", "＠1100", "＠1200", "TITLE=未定",
                           "FLG=0", "LVL=1", "＠1300", "＠1400", "TITLE=二", "FLG=2", "LVL=1"});
  Rendered all, undecided;
  OverviewRenderer(all.Lines, OverviewKind::Week).AddDay({270104, 1}, bytes.data(), bytes.size());
  OverviewRenderer(undecided.Lines, OverviewKind::WeekUndecided).AddDay({270104, 1}, bytes.data(), bytes.size());
  all.Take();
  undecided.Take();
  ASSERT_EQ(all.Texts.size(), 4u);
  ASSERT_EQ(undecided.Texts.size(), 3u);
  EXPECT_EQ(undecided.Texts[1], all.Texts[2]);
  EXPECT_EQ(undecided.Colours[1], all.Colours[2]);
  EXPECT_EQ(undecided.Texts[2], "　1300～1400 : 二");
}

// A level outside the range costs the item its colour, not its line: there are still two lines,
// and the second has colour 0 whatever the flag.
TEST(OverviewView, LevelsOutsideOneToThreeArePlainLines) {
  const struct {
    const char* Level;
    const char* Flag;
    int Colour;
  } cases[] = {{"LVL=1", "FLG=0", 2}, {"LVL=2", "FLG=1", 6}, {"LVL=3", "FLG=1", 7},
               {"LVL=0", "FLG=1", 0}, {"LVL=4", "FLG=0", 0}, {"LVL=-1", "FLG=1", 0}};
  for (const auto& c : cases) {
    auto bytes = RawDayFile({"＠0900", "＠1000", "TITLE=x", c.Flag, c.Level});
    Rendered r;
    OverviewRenderer(r.Lines, OverviewKind::Month).AddDay({270104, 1}, bytes.data(), bytes.size());
    r.Take();
    ASSERT_EQ(r.Colours.size(), 2u);
    EXPECT_EQ(r.Colours[1], c.Colour) << c.Level << " " << c.Flag;
  }
}

TEST(OverviewView, MonthOfThirtyOneDaysWithMissingFilesCyclesTheWeekdays) {
  OverviewDay days[kMonthDaysMax];
  // The month argument counts from 0, so 11 is December, and 2 is the weekday of the first day.
  int n = MonthViewDays(26, 11, 2, 31, days);  // December 2026 starts on a Tuesday
  ASSERT_EQ(n, 31);
  EXPECT_EQ(days[0].Date, 261201);
  EXPECT_EQ(days[30].Date, 261231);
  auto bytes = DayFileBuilder().Schedule(800, 900, "朝会").Body("本文").Bytes();
  Rendered r;
  OverviewRenderer view(r.Lines, OverviewKind::Month);
  for (int d = 0; d < n; ++d) {
    bool hasFile = d == 14;
    view.AddDay(days[d], hasFile ? bytes.data() : nullptr, hasFile ? bytes.size() : 0);
  }
  r.Take();
  ASSERT_EQ(r.Texts.size(), 32u);
  EXPECT_EQ(r.Texts[0], "12 月  1 日　火曜日");
  EXPECT_EQ(r.Texts[5], "12 月  6 日　日曜日");
  EXPECT_EQ(r.Texts[14], "12 月 15 日　火曜日");
  EXPECT_EQ(r.Texts[15], "　0800～0900 : 朝会");
  EXPECT_EQ(r.Texts[31], "12 月 31 日　木曜日");
  EXPECT_EQ(r.Lines.LastLine, 31);
}

// The first file leaves flag 1 and a trailing time of 1100 behind. The second has neither times
// nor flag, so anything carried over would show in its line instead of 0000～0000 and the colour
// for flag 0.
TEST(OverviewView, TimesAndFlagStartAgainInEveryFile) {
  auto first = RawDayFile({"＠0900", "＠1000", "TITLE=一", "FLG=1", "LVL=1", "＠1100"});
  auto second = RawDayFile({"TITLE=二", "LVL=2"});
  Rendered r;
  OverviewRenderer view(r.Lines, OverviewKind::Week);
  view.AddDay({270103, 0}, first.data(), first.size());
  view.AddDay({270104, 1}, second.data(), second.size());
  r.Take();
  ASSERT_EQ(r.Texts.size(), 4u);
  EXPECT_EQ(r.Texts[3], "　0000～0000 : 二");
  EXPECT_EQ(r.Colours[3], ItemColourCode(2, 0));
}

TEST(OverviewView, RecordsWithoutEndAndOverlongTitlesStayBounded) {
  // The first record is a zeroed header; the items start in the record after it.
  std::vector<unsigned char> bytes(kMrdRecordSize, 0);
  // Pads a record with the given byte. With 0xFF there is no terminator to stop at, so the reader
  // has to respect the record size. The text must not be longer than a record.
  auto add = [&](const std::string& text, unsigned char fill) {
    std::vector<unsigned char> rec(kMrdRecordSize, fill);
    std::memcpy(rec.data(), text.data(), text.size());
    bytes.insert(bytes.end(), rec.begin(), rec.end());
  };
  std::string title = "TITLE=";
  for (int i = 0; i < 124; ++i) title += "予";  // 248 bytes: no NUL in the whole record
  add(title, 0xFF);
  add("LVL=1", 0);
  // The cut falls in the zero padding, so LVL=1 itself is still there and the item is shown.
  bytes.resize(bytes.size() - 100);  // the last record is cut short
  Rendered r;
  OverviewRenderer(r.Lines, OverviewKind::Week).AddDay({270104, 1}, bytes.data(), bytes.size());
  r.Take();
  ASSERT_EQ(r.Texts.size(), 2u);
  const std::string prefix = "　0000～0000 : ";
  ASSERT_EQ(r.Texts[1].compare(0, prefix.size(), prefix), 0);
  std::string shown = r.Texts[1].substr(prefix.size());
  EXPECT_EQ(shown.size(), 126u) << "the 127-byte title field holds 63 whole characters";
  EXPECT_EQ(shown, title.substr(6, 126));
}

// A file as another program may leave it: more items of each kind than a day holds.
std::vector<unsigned char> CrowdedDay(int schedules, int todos) {
  std::vector<std::string> texts;
  // Appends the five records of item i: start 0600 plus i, a zero second time, a numbered title,
  // flag 1 for odd i, and level 1. The number in the title tells which item was the last one
  // shown.
  auto item = [&](int i, const char* kind) {
    char text[64];
    std::snprintf(text, sizeof text, "＠%04d", 600 + i);
    texts.push_back(text);
    texts.push_back("＠0000");
    std::snprintf(text, sizeof text, "TITLE=%s%02d", kind, i);
    texts.push_back(text);
    texts.push_back(i % 2 ? "FLG=1" : "FLG=0");
    texts.push_back("LVL=1");
  };
  for (int i = 0; i < schedules; ++i) item(i, "予定");
  texts.push_back("－－－　区切り　－－－");
  for (int i = 0; i < todos; ++i) item(i, "用事");
  return RawDayFile(texts);
}

// The limit of 16 counts items before the undecided filter: of the items 0 to 15 the eight even
// ones remain, ending with 14, instead of 16 lines ending with 30. Schedules do not use up the
// limit of the to-dos, as 40 schedules still leave room for 16 to-dos.
TEST(OverviewView, EachViewShowsTheSixteenItemsADayHolds) {
  const struct {
    OverviewKind Kind;
    int Schedules, Todos;
    int Lines;  // after the day's header
    const char* Last;
  } cases[] = {
      {OverviewKind::Week, 40, 3, 16, "　0615～0000 : 予定15"},
      {OverviewKind::Month, 17, 0, 16, "　0615～0000 : 予定15"},
      {OverviewKind::WeekUndecided, 40, 0, 8, "　0614～0000 : 予定14"},
      {OverviewKind::MonthTodo, 40, 25, 16, "　0615：0000 : 用事15"},
      {OverviewKind::Week, 16, 30, 16, "　0615～0000 : 予定15"},
      {OverviewKind::Week, 15, 0, 15, "　0614～0000 : 予定14"},
      {OverviewKind::MonthTodo, 0, 16, 16, "　0615：0000 : 用事15"},
  };
  for (const auto& c : cases) {
    auto bytes = CrowdedDay(c.Schedules, c.Todos);
    Rendered r;
    OverviewRenderer view(r.Lines, c.Kind);
    view.AddDay({270104, 1}, bytes.data(), bytes.size());
    view.AddDay({270105, 2}, nullptr, 0);
    r.Take();
    // The two extra lines are this day's header and the header of the next day. With the first
    // header at index 0, the last item stands at index c.Lines.
    ASSERT_EQ(r.Texts.size(), static_cast<size_t>(c.Lines + 2)) << static_cast<int>(c.Kind) << " " << c.Schedules;
    EXPECT_EQ(r.Texts[c.Lines], c.Last) << static_cast<int>(c.Kind) << " " << c.Schedules;
    EXPECT_EQ(r.Texts[c.Lines + 1], " 1 月  5 日　火曜日") << "the next day follows";
  }
}

}  // namespace
