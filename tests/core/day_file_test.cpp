/*
 * Checks day files end to end: file names, the parsing of single lines, the bytes the writer
 * gives, and what the reader makes of whole, odd or cut files. A file is a 256-byte header
 * followed by 256-byte line records, schedule items first, then a separator and the TO-DO items.
 * Some tests fill a Day, write it and read the bytes back into the same Day; others build records
 * by hand to reach input the writer does not produce. Writing also moves the cursors in the day's
 * record, and reading replaces the items held before.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/day_file_name.h"
#include "core/day_file_reader.h"
#include "core/day_file_writer.h"
#include "core/day_line.h"

namespace {

// Stamps carry two-digit years; this time becomes 240305090701, with which the writer tests
// compare.
const StampTime kNow = {24, 3, 5, 9, 7, 1};
const char kSeparator[] = "－－－　区切り　－－－";

// The loaded day as the main window holds it.
struct Day {
  // Everything starts as zero, which the byte comparisons of whole items rely on.
  MrdHeader Header{};
  DayRecord Record{};
  ScheduleItem Schedules[kDayItemCount]{};
  TodoItem Todos[kDayItemCount]{};

  // Takes the next free slot and hands it back for further fields. There is room for kDayItemCount
  // items of a kind, so a test must not add more.
  ScheduleItem& AddSchedule(int start, int end, const char* title) {
    ScheduleItem& item = Schedules[Record.ScheduleCount++];
    item.Start = start;
    item.End = end;
    std::strcpy(item.Title, title);
    item.Level = 1;
    return item;
  }
  // Level 2 here against 1 for schedule items lets a mix-up of the two kinds show.
  TodoItem& AddTodo(int time, int due, const char* title) {
    TodoItem& item = Todos[Record.TodoCount++];
    item.Time = time;
    item.Due = due;
    std::strcpy(item.Title, title);
    item.Level = 2;
    return item;
  }
  std::vector<unsigned char> Write() { return WriteDayFile(Header, Record, Schedules, Todos, kNow); }
  // False means that something in the file was cut off or not taken over; items may still have
  // been loaded.
  bool Read(const std::vector<unsigned char>& bytes) {
    return ReadDayFile(bytes.data(), bytes.size(), Header, Record, Schedules, Todos);
  }
  bool Read(const std::string& bytes) {
    return ReadDayFile(bytes.data(), bytes.size(), Header, Record, Schedules, Todos);
  }
};

// The 32 item slots have bodies of up to 2559 bytes each, about 80 KB in a Day, so it lives on the
// heap.
std::unique_ptr<Day> NewDay() { return std::make_unique<Day>(); }

// A line record built by hand: text, zero padding, length byte, line end.
std::string Rec(const std::string& text, int lineEnd = 1) {
  std::string r(256, '\0');
  // At most 254 bytes are laid over as many zeros, so the record stays 256 bytes long. A text of
  // the full 254 bytes leaves no NUL before the length byte.
  r.replace(0, std::min<size_t>(text.size(), 254), text.substr(0, 254));
  r[254] = static_cast<char>(text.size());
  r[255] = static_cast<char>(lineEnd);
  return r;
}

std::string Header() {
  std::string h(256, '\0');
  // The creation stamp stands at bytes 0 to 11 and the modification stamp at 12 to 23; they are
  // equal here, and no name is set.
  h.replace(0, 24, "010101000000010101000000");
  h[24] = 1;
  h[255] = 3;
  return h;
}

// The records of one schedule item as the format lays them out.
std::string ItemRecords(const std::string& start, const std::string& title, const std::string& level = "1") {
  // The start serves as end time too. The first empty record closes the keys and opens the body,
  // the second closes the body, which is empty here, and the level record completes the item.
  return Rec("＠" + start) + Rec("＠" + start) + Rec("TITLE=" + title) + Rec("") + Rec("") +
         Rec("ALM=0") + Rec("FLG=0") + Rec("LVL=" + level);
}

struct Line {
  std::string Text;
  int Length;
  int LineEnd;
  bool operator==(const Line& o) const { return Text == o.Text && Length == o.Length && LineEnd == o.LineEnd; }
};
std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << '"' << l.Text << "\" " << l.Length << ' ' << l.LineEnd;
}

// The line records after the header, each checked to be zero past its text.
std::vector<Line> Lines(const std::vector<unsigned char>& bytes) {
  std::vector<Line> lines;
  EXPECT_EQ(bytes.size() % 256, 0u);
  for (size_t at = 256; at + 256 <= bytes.size(); at += 256) {
    const char* r = reinterpret_cast<const char*>(bytes.data() + at);
    // A text may fill all 254 bytes without a NUL, so the search is bounded.
    size_t len = strnlen(r, 254);
    for (size_t i = len; i < 254; ++i) EXPECT_EQ(r[i], 0) << "record at " << at;
    lines.push_back({std::string(r, len), static_cast<unsigned char>(r[254]), static_cast<unsigned char>(r[255])});
  }
  return lines;
}

}  // namespace

// Two-digit years 94 to 99 fall in the 1900s and 0 to 93 in the 2000s: 94 gives 1994, but 93 gives
// 2093.
TEST(DayFileName, StemTakesYearsAbove93AsNineteenHundreds) {
  struct { int y, m, d; const char* stem; } cases[] = {
      {93, 12, 1, "YAV20931201"}, {94, 1, 1, "YAV19940101"}, {99, 12, 31, "YAV19991231"},
      {0, 1, 5, "YAV20000105"}, {24, 3, 5, "YAV20240305"},
  };
  for (const auto& c : cases) {
    char stem[kDayFileStemSize];
    MakeDayFileStem(stem, c.y, c.m, c.d);
    EXPECT_STREQ(stem, c.stem);
  }
}

TEST(DayFileName, PathIsRefusedRatherThanCut) {
  char path[kDayPathSize];
  // The second byte of 表 is 0x5C, the code of a backslash, so the parent folder ends in what looks
  // like a separator; the real one must still be added.
  ASSERT_TRUE(MakeDayFilePath(path, sizeof path, "C:\\データ表", "予定", "YAV20240305"));
  EXPECT_STREQ(path, "C:\\データ表\\予定\\YAV20240305.mrd");

  const std::string expect = "C:\\d\\lib\\YAV20240305.mrd";
  // The path has 24 characters: 25 bytes just hold it with its NUL, while 24 are refused and the
  // buffer is left as an empty string.
  std::vector<char> exact(expect.size() + 1, 'x');
  EXPECT_TRUE(MakeDayFilePath(exact.data(), exact.size(), "C:\\d", "lib", "YAV20240305"));
  EXPECT_EQ(std::string(exact.data()), expect);
  std::vector<char> shorter(expect.size(), 'x');
  EXPECT_FALSE(MakeDayFilePath(shorter.data(), shorter.size(), "C:\\d", "lib", "YAV20240305"));
  EXPECT_EQ(shorter[0], 0);

  // The parent alone is as long as the buffer. The path still holds the earlier result, so an
  // empty string proves that it was cleared.
  std::string longParent(kDayPathSize, 'p');
  EXPECT_FALSE(MakeDayFilePath(path, sizeof path, longParent.c_str(), "lib", "YAV20240305"));
  EXPECT_EQ(path[0], 0);
}

TEST(DayLine, LinesAreRecognisedByTheirStart) {
  // A recognised line gives the value after its mark, while other text comes back whole, as with
  // "LVL up". A number field may hold nothing but a number and blanks around it, or it counts as
  // other text.
  struct { std::string text; DayLineKind kind; std::string value; } cases[] = {
      {"＠0930", DayLineKind::Time, "0930"},
      {"TITLE=会議", DayLineKind::Title, "会議"},
      {"TITLE", DayLineKind::Other, "TITLE"},
      {"☆鍵", DayLineKind::Key, "鍵"},
      {"FLG=1", DayLineKind::Decided, "1"},
      {"LVL=3", DayLineKind::Level, "3"},
      {"ALM=1", DayLineKind::Alarm, "1"},
      {"LVL=+2", DayLineKind::Level, "+2"},
      {"ALM=-1", DayLineKind::Alarm, "-1"},
      // A number field as it may be typed by hand in the editor.
      {"LVL=2 ", DayLineKind::Level, "2 "},
      {"FLG= 1", DayLineKind::Decided, " 1"},
      {"FLG=１", DayLineKind::Decided, "１"},
      {"LVL=　２　", DayLineKind::Level, "　２　"},
      {"ALM= 5", DayLineKind::Alarm, " 5"},
      {"LVL=", DayLineKind::Level, ""},
      {"LVL=  ", DayLineKind::Level, "  "},
      // Anything else with those letters is text.
      {"LVL", DayLineKind::Other, "LVL"},
      {"LVL up", DayLineKind::Other, "LVL up"},
      {"LVL=9 件", DayLineKind::Other, "LVL=9 件"},
      {"ALMOST done", DayLineKind::Other, "ALMOST done"},
      {"FLG", DayLineKind::Other, "FLG"},
      {"FLGx2", DayLineKind::Other, "FLGx2"},
      {"ALM=-", DayLineKind::Other, "ALM=-"},
      {"ALM=- 1", DayLineKind::Other, "ALM=- 1"},
      {"LVL=1-2", DayLineKind::Other, "LVL=1-2"},
      {"LVL=1 2", DayLineKind::Other, "LVL=1 2"},
      {"ALM=x", DayLineKind::Other, "ALM=x"},
      // The separator only as its whole text.
      {kSeparator, DayLineKind::Separator, ""},
      {std::string(kSeparator) + "の書き方を決める", DayLineKind::Other,
       std::string(kSeparator) + "の書き方を決める"},
      {"－－－", DayLineKind::Other, "－－－"},
      {"", DayLineKind::Other, ""},
  };
  for (const auto& c : cases) {
    DayLine line = ParseDayLine(c.text.data(), c.text.size());
    EXPECT_EQ(line.Kind, c.kind) << c.text;
    EXPECT_EQ(std::string(line.Value, line.ValueLength), c.value) << c.text;
  }
}

TEST(DayLine, NumbersAreReadAsTyped) {
  // Numbers too large stop at the limits of a 32-bit integer. The lowest is written as -2147483647
  // - 1 because 2147483648 alone does not fit an int.
  struct { std::string text; int32_t value; } cases[] = {
      // Time lines are read as atoi reads them.
      {"＠0930", 930}, {"＠  -5", -5}, {"＠+7x", 7}, {"＠x1", 0}, {"＠", 0},
      {"＠99999999999", 2147483647}, {"＠-99999999999", -2147483647 - 1},
      // Number fields also in full-width digits, signs and blanks.
      {"FLG=1", 1}, {"LVL=-3", -3}, {"ALM=+1", 1}, {"FLG=0099", 99}, {"LVL=", 0}, {"LVL= ", 0},
      {"FLG=１", 1}, {"LVL=２ ", 2}, {"LVL=－１", -1}, {"LVL=＋３", 3}, {"ALM=１２", 12},
      {"FLG=99999999999", 2147483647}, {"FLG=-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayLineNumber(ParseDayLine(c.text.data(), c.text.size())), c.value) << c.text;
}

TEST(DayFileWriter, WritesTheRecordsOfEachItemByteForByte) {
  auto day = NewDay();
  ScheduleItem& item = day->AddSchedule(930, 1100, "会議");
  std::strcpy(item.Keys[0], "仕事");
  // Slots 1 and 3 stay empty and get no record, so two key lines are expected for this item.
  std::strcpy(item.Keys[2], "社内");
  std::strcpy(item.Body, "議題\r\n");
  item.Alarm = 1;
  item.Decided = 1;
  item.Level = 3;
  TodoItem& todo = day->AddTodo(1700, 1231, "報告");
  std::strcpy(todo.Keys[3], "月末");
  todo.Done = 1;

  std::vector<unsigned char> bytes = day->Write();
  // Eleven records for the schedule item, the separator, and eight for the TO-DO item, which has
  // no alarm line. Lengths count Shift-JIS bytes: TITLE= is 6 and 会議 is 4, together 10.
  std::vector<Line> expect = {
      {"＠0930", 6, 1}, {"＠1100", 6, 1}, {"TITLE=会議", 10, 1}, {"☆仕事", 6, 1}, {"☆社内", 6, 1},
      {"", 0, 1}, {"議題\r\n", 6, 1}, {"", 0, 1}, {"ALM=1", 5, 1}, {"FLG=1", 5, 1}, {"LVL=3", 5, 1},
      {kSeparator, 22, 1},
      {"＠1700", 6, 1}, {"＠1231", 6, 1}, {"TITLE=報告", 10, 1}, {"☆月末", 6, 1},
      {"", 0, 1}, {"", 0, 1}, {"FLG=1", 5, 1}, {"LVL=2", 5, 1},
  };
  EXPECT_EQ(Lines(bytes), expect);
}

TEST(DayFileWriter, NewHeaderIsStampedAndKeepsTheStem) {
  auto day = NewDay();
  SetMrdHeaderName(day->Header, "YAV20240305");
  day->AddSchedule(900, 1000, "a");
  std::vector<unsigned char> bytes = day->Write();

  // A new header gets the same time as both stamps; the name starts at byte 26 and takes 11 bytes.
  std::string expect(256, '\0');
  expect.replace(0, 24, "240305090701240305090701");
  expect[24] = 1;
  expect.replace(26, 11, "YAV20240305");
  expect[252] = 80;
  expect[255] = 3;
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 256), expect);
}

TEST(DayFileWriter, RewriteKeepsTheCreationStampAndRenewsTheModification) {
  auto day = NewDay();
  day->Read(Header() + ItemRecords("0900", "a"));
  ASSERT_EQ(day->Record.ScheduleCount, 1);
  // The count alone decides what is written; the slot still holds its old data.
  day->Record.ScheduleCount = 0;  // the last item deleted
  std::vector<unsigned char> bytes = day->Write();

  std::string expect = Header();
  // Just the 12 bytes of the modification stamp differ. Byte 252, set to 80 in a new header, keeps
  // the loaded zero.
  expect.replace(12, 12, "240305090701");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expect);  // the header alone
}

TEST(DayFileWriter, TodoOnlyDayHasTheSeparatorRightAfterTheHeader) {
  auto day = NewDay();
  day->AddTodo(800, 101, "t");
  std::vector<Line> lines = Lines(day->Write());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], (Line{kSeparator, 22, 1}));
  // The seven are two times, the title, two empty records, the flag and the level; no key is set.
  EXPECT_EQ(lines.size(), 8u);  // separator and the seven records of the TO-DO
}

TEST(DayFileWriter, ItemsAreWrittenInTimeOrderEqualTimesInSlotOrder) {
  auto day = NewDay();
  day->AddSchedule(1200, 1300, "noon-1");
  day->AddSchedule(2359, 2359, "late");
  day->AddSchedule(0, 30, "midnight");
  day->AddSchedule(2400, 2500, "after");
  day->AddSchedule(1200, 1230, "noon-2");
  day->AddTodo(1800, 101, "t-b");
  day->AddTodo(900, 101, "t-a");
  day->AddTodo(1800, 101, "t-c");
  std::vector<unsigned char> bytes = day->Write();
  // By start time the slots go out as 2, 0, 4, 1, 3, with slot 0 before slot 4 at 1200; the TO-DO
  // slots go 1, 0, 2.
  EXPECT_EQ(day->Record.ScheduleCursor, 3);  // the walk ends on the last slot written
  EXPECT_EQ(day->Record.TodoCursor, 2);

  day->Read(bytes);
  const char* schedules[] = {"midnight", "noon-1", "noon-2", "late", "after"};
  ASSERT_EQ(day->Record.ScheduleCount, 5);
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(day->Schedules[i].Title, schedules[i]);
  const char* todos[] = {"t-a", "t-b", "t-c"};
  ASSERT_EQ(day->Record.TodoCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(day->Todos[i].Title, todos[i]);
}

TEST(DayFileWriter, EmptyDayWithoutFileCreatesNone) {
  auto day = NewDay();
  EXPECT_FALSE(DayFileWanted(day->Record, false));
  // An existing file is still written when the day is empty, or the deleted items would stay on
  // disk.
  EXPECT_TRUE(DayFileWanted(day->Record, true));
  day->Record.TodoCount = 1;
  EXPECT_TRUE(DayFileWanted(day->Record, false));
  day->Record.TodoCount = 0;
  day->Record.ScheduleCount = 1;
  EXPECT_TRUE(DayFileWanted(day->Record, false));
}

TEST(DayFileRoundTrip, ItemsComeBackAsWritten) {
  auto day = NewDay();
  ScheduleItem& s = day->AddSchedule(1015, 1145, "打合せ");
  std::strcpy(s.Keys[0], "A");
  std::strcpy(s.Keys[1], "B");
  std::strcpy(s.Keys[2], "C");
  std::strcpy(s.Keys[3], "D");
  std::strcpy(s.Body, "一行目\r\n二行目");
  s.Alarm = 1;
  s.Decided = 1;
  s.Level = 2;
  TodoItem& t = day->AddTodo(1630, 415, "提出");
  std::strcpy(t.Keys[0], "E");
  std::strcpy(t.Body, "memo");
  t.Done = 1;
  t.Level = 3;
  auto original = NewDay();
  // A copy taken before reading, since the same Day is overwritten below.
  std::memcpy(original->Schedules, day->Schedules, sizeof day->Schedules);
  std::memcpy(original->Todos, day->Todos, sizeof day->Todos);

  day->Read(day->Write());
  ASSERT_EQ(day->Record.ScheduleCount, 1);
  ASSERT_EQ(day->Record.TodoCount, 1);
  // Compares all bytes of the slot, also those after each NUL, so reading must leave unused bytes
  // zero.
  EXPECT_EQ(std::memcmp(&day->Schedules[0], &original->Schedules[0], sizeof(ScheduleItem)), 0);
  EXPECT_EQ(std::memcmp(&day->Todos[0], &original->Todos[0], sizeof(TodoItem)), 0);
}

TEST(DayFileRoundTrip, BodiesSurviveEveryPieceBoundary) {
  // Bodies are split into pieces of up to 76 bytes; 75 letters put the byte under test at the end
  // of the first piece.
  const std::string a75(75, 'a');
  std::string longMixed;
  while (longMixed.size() < 2557) longMixed += (longMixed.size() % 7 == 3) ? "x" : "漢";
  // Seven bytes repeat as three double-byte characters and one x, so characters start at odd and
  // even offsets. The loop ends at 2558 bytes, and this single-byte katakana brings the body to
  // 2559, the longest that is kept.
  longMixed += "ｱ";
  ASSERT_EQ(longMixed.size(), 2559u);
  const std::string cases[] = {
      std::string(76, 'a'),
      std::string(77, 'a'),
      a75 + "\r\nnext line",        // CR at the 76th byte, LF in the next piece
      a75 + "漢字",                  // a lead byte at the 76th byte
      a75 + "ｱｲｳ",                  // half-width katakana there
      std::string(2559, 'b'),
      longMixed,
      // Pieces that begin like field lines or the separator stay body text.
      std::string(76, 'a') + "LVL=3",
      std::string(76, 'a') + "FLG=1",
      std::string(76, 'a') + "ALM=1",
      std::string(76, 'a') + kSeparator + "\r\n",
      a75 + "漢" + "LVL=2" + std::string(71, 'c') + "FLG=0",
      std::string(76, 'a') + "＠1200",
      std::string(76, 'a') + "☆key",
      std::string(76, 'a') + "TITLE=x",
  };
  for (const std::string& body : cases) {
    auto day = NewDay();
    std::strcpy(day->AddSchedule(900, 1000, "first").Body, body.c_str());
    // A body whose end was misread would swallow or alter the item after it, which is why each
    // kind gets a second one.
    day->AddSchedule(1000, 1100, "second").Alarm = 1;
    std::strcpy(day->AddTodo(1200, 101, "todo").Body, body.c_str());
    day->AddTodo(1300, 101, "todo2");

    day->Read(day->Write());
    ASSERT_EQ(day->Record.ScheduleCount, 2) << body;
    ASSERT_EQ(day->Record.TodoCount, 2) << body;
    EXPECT_EQ(std::string(day->Schedules[0].Body), body);
    EXPECT_EQ(day->Schedules[0].Level, 1);
    EXPECT_EQ(day->Schedules[0].Alarm, 0);
    EXPECT_STREQ(day->Schedules[1].Title, "second");
    EXPECT_EQ(day->Schedules[1].Alarm, 1);
    EXPECT_EQ(std::string(day->Todos[0].Body), body);
    EXPECT_STREQ(day->Todos[1].Title, "todo2");
  }
}

// The hardest body is ALM= with 72 zeros and 22: its first 76 bytes form a complete number field,
// and the line end 0 of a full piece is what tells it from the real alarm line.
TEST(DayFileRoundTrip, BodiesThatBeginLikeNumberFieldsStayBodies) {
  // A full piece has line end 0, so a first piece that reads like a field line is
  // body text too; the separator counts only as its whole text.
  const std::string bodies[] = {
      "ALMOST done", "LVL up\r\nnext", "FLG", "LVL=9 件", "ALM=" + std::string(72, '0') + "22",
      "ALM=x", "FLG=1\r\n", std::string(kSeparator) + "の書き方を決める",
      std::string(76, 'a') + "ALM=0022",
  };
  const int n = static_cast<int>(std::size(bodies));
  auto day = NewDay();
  for (int i = 0; i < n; ++i) {
    // Start times rise with i, so writing in time order keeps slot i for body i. Nine bodies and
    // one closing item stay below the 16 slots of a kind.
    ScheduleItem& s = day->AddSchedule(900 + i, 1000, ("s" + std::to_string(i)).c_str());
    std::strcpy(s.Body, bodies[i].c_str());
    s.Alarm = 1;
    s.Decided = 1;
    s.Level = 3;
    std::strcpy(day->AddTodo(800 + i, 101, ("t" + std::to_string(i)).c_str()).Body, bodies[i].c_str());
  }
  day->AddSchedule(2300, 2330, "after");

  EXPECT_TRUE(day->Read(day->Write()));
  ASSERT_EQ(day->Record.ScheduleCount, n + 1);
  ASSERT_EQ(day->Record.TodoCount, n);
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(std::string(day->Schedules[i].Title), "s" + std::to_string(i));
    EXPECT_EQ(std::string(day->Schedules[i].Body), bodies[i]);
    EXPECT_EQ(day->Schedules[i].Alarm, 1) << bodies[i];
    EXPECT_EQ(day->Schedules[i].Decided, 1) << bodies[i];
    EXPECT_EQ(day->Schedules[i].Level, 3) << bodies[i];
    EXPECT_EQ(std::string(day->Todos[i].Title), "t" + std::to_string(i));
    EXPECT_EQ(std::string(day->Todos[i].Body), bodies[i]);
    EXPECT_EQ(day->Todos[i].Level, 2) << bodies[i];
  }
  EXPECT_STREQ(day->Schedules[n].Title, "after");
}

TEST(DayFileReader, WholeNumberFieldsStillLoad) {
  auto day = NewDay();
  // Built by hand with the plain line end 1, so ALM=1, FLG=1 and LVL=2 after the body are fields,
  // and the plus sign in FLG=+1 is accepted.
  day->Read(Header() + Rec("＠0900") + Rec("＠1000") + Rec("TITLE=a") + Rec("") + Rec("本文") + Rec("") +
            Rec("ALM=1") + Rec("FLG=1") + Rec("LVL=2") + Rec(kSeparator) + Rec("＠1700") + Rec("＠0101") +
            Rec("TITLE=b") + Rec("") + Rec("") + Rec("FLG=+1") + Rec("LVL=3"));
  ASSERT_EQ(day->Record.ScheduleCount, 1);
  ASSERT_EQ(day->Record.TodoCount, 1);
  EXPECT_STREQ(day->Schedules[0].Body, "本文");
  EXPECT_EQ(day->Schedules[0].Alarm, 1);
  EXPECT_EQ(day->Schedules[0].Decided, 1);
  EXPECT_EQ(day->Schedules[0].Level, 2);
  EXPECT_EQ(day->Todos[0].Done, 1);
  EXPECT_EQ(day->Todos[0].Level, 3);
}

TEST(DayFileRoundTrip, KeysOneAndThreeComeBackAsOneAndTwo) {
  auto day = NewDay();
  ScheduleItem& item = day->AddSchedule(900, 1000, "k");
  std::strcpy(item.Keys[0], "first");
  std::strcpy(item.Keys[2], "third");
  day->Read(day->Write());
  // The file holds no slot numbers for keys, so the reader fills slots from 0 on and the gap
  // closes.
  EXPECT_STREQ(day->Schedules[0].Keys[0], "first");
  EXPECT_STREQ(day->Schedules[0].Keys[1], "third");
  EXPECT_STREQ(day->Schedules[0].Keys[2], "");
  EXPECT_STREQ(day->Schedules[0].Keys[3], "");
}

TEST(DayFileReader, EmptyOrShortFileGivesAnEmptyDayAndKeepsTheHeader) {
  for (size_t size : {0, 1, 255}) {
    auto day = NewDay();
    SetMrdHeaderName(day->Header, "YAV20240305");
    // Leftovers of an earlier day, planted so that the clearing can be seen.
    day->Record.ScheduleCount = 3;
    day->Record.TodoCursor = 2;
    day->Schedules[0].Start = 5;
    std::string bytes = (Header() + ItemRecords("0900", "a")).substr(0, size);
    day->Read(bytes);
    EXPECT_EQ(day->Record.ScheduleCount, 0);
    EXPECT_EQ(day->Record.TodoCursor, 0);
    EXPECT_EQ(day->Schedules[0].Start, 0);
    // The file's own header would begin with the character 0, so a zero byte shows that a partial
    // header is not taken over.
    EXPECT_EQ(day->Header.Created[0], 0) << size;
    EXPECT_STREQ(day->Header.Name, "YAV20240305");
  }
}

TEST(DayFileReader, HeaderOnlyFileGivesAnEmptyDayWithItsHeader) {
  auto day = NewDay();
  day->Read(Header());
  EXPECT_EQ(day->Record.ScheduleCount, 0);
  EXPECT_EQ(day->Record.TodoCount, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&day->Header), 256), Header());
}

TEST(DayFileReader, ClearLoadedDayKeepsMarksMediaAndHolidays) {
  auto day = NewDay();
  std::memcpy(day->Record.ItemMark, "＠", 3);
  std::strcpy(day->Record.MediaFile, "a.mid");
  day->Record.Holidays[0].Key = 101;
  day->Record.ScheduleCount = 2;
  day->Record.ScheduleCursor = 1;
  day->Todos[15].Level = 3;
  std::memset(&day->Header, 1, sizeof day->Header);
  ClearLoadedDay(day->Header, day->Record, day->Schedules, day->Todos);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&day->Header), 256), std::string(256, '\0'));
  EXPECT_EQ(day->Record.ScheduleCount, 0);
  EXPECT_EQ(day->Record.ScheduleCursor, 0);
  EXPECT_EQ(day->Todos[15].Level, 0);
  EXPECT_STREQ(day->Record.ItemMark, "＠");
  EXPECT_STREQ(day->Record.MediaFile, "a.mid");
  EXPECT_EQ(day->Record.Holidays[0].Key, 101);
}

TEST(DayFileReader, SeventeenthItemOfAKindIsDropped) {
  std::string file = Header();
  // All start at the same time, so the numbers in the titles tell which survive: the first 16 in
  // file order. The surplus schedule item must not disturb the TO-DO items after it.
  for (int i = 0; i < 17; ++i) file += ItemRecords("0900", "s" + std::to_string(i));
  file += Rec(kSeparator);
  for (int i = 0; i < 17; ++i) file += ItemRecords("1000", "t" + std::to_string(i), "2");
  auto day = NewDay();
  day->Read(file);
  ASSERT_EQ(day->Record.ScheduleCount, 16);
  ASSERT_EQ(day->Record.TodoCount, 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(std::string(day->Schedules[i].Title), "s" + std::to_string(i));
    EXPECT_EQ(std::string(day->Todos[i].Title), "t" + std::to_string(i));
    EXPECT_EQ(day->Todos[i].Level, 2);
  }
}

TEST(DayFileReader, FieldsAreCutToTheirSizeAlsoWithoutANul) {
  std::string title = "TITLE=" + std::string(248, 'x');  // 254 bytes: no NUL in the text
  std::string key = "☆" + std::string(252, 'k');
  std::string body(254, 'b');
  std::string file = Header() + Rec("＠0900") + Rec("＠1000") + Rec(title) + Rec(key) + Rec("") +
                     Rec(body, 1) + Rec("") + Rec("LVL=1");
  auto day = NewDay();
  day->Read(file);
  ASSERT_EQ(day->Record.ScheduleCount, 1);
  // The title keeps 127 bytes and the key 63, while the 254-byte body fits whole; the cut must not
  // depend on finding a NUL.
  EXPECT_EQ(std::string(day->Schedules[0].Title), std::string(127, 'x'));
  EXPECT_EQ(std::string(day->Schedules[0].Keys[0]), std::string(63, 'k'));
  EXPECT_EQ(std::string(day->Schedules[0].Body), body);
}

TEST(DayFileReader, BodyIsCutTo2559BytesOnACharacter) {
  std::string piece;
  for (int i = 0; i < 38; ++i) piece += "漢";  // 76 bytes
  std::string file = Header() + Rec("＠0900") + Rec("＠1000") + Rec("TITLE=t") + Rec("");
  // 40 pieces of 76 bytes make 3040, well past the 2559 that fit.
  for (int i = 0; i < 40; ++i) file += Rec(piece, 0);
  file += Rec("") + Rec("ALM=1") + Rec("FLG=1") + Rec("LVL=2");
  auto day = NewDay();
  day->Read(file);
  ASSERT_EQ(day->Record.ScheduleCount, 1);
  std::string body = day->Schedules[0].Body;
  EXPECT_EQ(body.size(), 2558u);  // the character at 2558-2559 does not fit
  for (size_t i = 0; i < body.size(); i += 2) EXPECT_EQ(body.compare(i, 2, "漢"), 0) << i;
  EXPECT_EQ(day->Schedules[0].Alarm, 1);
  EXPECT_EQ(day->Schedules[0].Decided, 1);
  EXPECT_EQ(day->Schedules[0].Level, 2);
}

TEST(DayFileReader, LengthByteIsIgnored) {
  std::string title = Rec("TITLE=abc");
  // This text is 9 bytes long and the time line below 6, against stored lengths of 1 and 200; the
  // reader goes by the NUL instead.
  title[254] = 1;
  std::string start = Rec("＠0900");
  start[254] = static_cast<char>(200);
  auto day = NewDay();
  day->Read(Header() + start + Rec("＠1000") + title + Rec("") + Rec("") + Rec("LVL=1"));
  ASSERT_EQ(day->Record.ScheduleCount, 1);
  EXPECT_EQ(day->Schedules[0].Start, 900);
  EXPECT_STREQ(day->Schedules[0].Title, "abc");
}

TEST(DayFileReader, FieldLineAtTheStartOfTheBodyIsReadAsThatField) {
  // The format has no escape: a body whose first line is a whole level line ends the item.
  auto day = NewDay();
  // LVL=2 completes the first item with an empty body, and ＠1200, meant as its second line, opens
  // another item that the last level line completes.
  day->Read(Header() + Rec("＠0900") + Rec("＠1000") + Rec("TITLE=t") + Rec("") + Rec("LVL=2") +
            Rec("＠1200") + Rec("") + Rec("ALM=0") + Rec("FLG=0") + Rec("LVL=1"));
  ASSERT_EQ(day->Record.ScheduleCount, 2);
  EXPECT_EQ(day->Schedules[0].Level, 2);
  EXPECT_STREQ(day->Schedules[0].Body, "");
}

TEST(DayFileReader, MarksInsideTheBodyAreBodyText) {
  auto day = NewDay();
  // After the empty record behind the title, time and key marks no longer start fields; the two
  // records join into one body.
  day->Read(Header() + Rec("＠0900") + Rec("＠1000") + Rec("TITLE=t") + Rec("") + Rec("＠x\r\n", 0) +
            Rec("☆y") + Rec("") + Rec("ALM=0") + Rec("FLG=0") + Rec("LVL=1"));
  ASSERT_EQ(day->Record.ScheduleCount, 1);
  EXPECT_STREQ(day->Schedules[0].Body, "＠x\r\n☆y");
}

TEST(DayFileReader, ShortLastRecordReadsAsZeroPadded) {
  std::string file = Header() + ItemRecords("0900", "a") + Rec(kSeparator) + Rec("＠1000") +
                     Rec("＠0101") + Rec("TITLE=t") + Rec("") + Rec("") + Rec("FLG=1") + Rec("LVL=3");
  // Cutting 250 bytes leaves 6 of the last record, just LVL=3 and its NUL.
  file.resize(file.size() - 250);
  auto day = NewDay();
  day->Read(file);
  EXPECT_EQ(day->Record.ScheduleCount, 1);
  ASSERT_EQ(day->Record.TodoCount, 1);
  EXPECT_EQ(day->Todos[0].Level, 3);
  EXPECT_EQ(day->Todos[0].Due, 101);
}

namespace {

TEST(DayFileReader, TellsWhetherTheDayHoldsTheWholeFile) {
  auto written = NewDay();
  std::strcpy(written->AddSchedule(900, 1000, "a").Body, std::string(300, 'b').c_str());
  written->AddTodo(1200, 101, "t");
  const std::vector<unsigned char> bytes = written->Write();
  const std::string file(bytes.begin(), bytes.end());
  std::string seventeen = Header();
  for (int i = 0; i < 17; ++i) seventeen += ItemRecords("0900", "s");
  // Fills the text area to its last byte, leaving no NUL; the reader then reports the file as not
  // wholly held.
  const std::string noNul = Rec(std::string(254, 'x'));
  const struct {
    const char* What;
    std::string File;
    bool Whole;
  } cases[] = {
      {"as the writer writes it", file, true},
      {"empty", "", true},
      {"a header only", Header(), true},
      {"empty lines between items", Header() + ItemRecords("0900", "a") + Rec("") + ItemRecords("1000", "b"), true},
      {"hand-typed fields", Header() + Rec("＠0900") + Rec("＠1000") + Rec("TITLE=a") + Rec("") + Rec("") +
                                Rec("FLG=１") + Rec("LVL=２ "), true},
      {"a header cut short", Header().substr(0, 100), false},
      {"cut inside a record", file.substr(0, file.size() - 3), false},
      {"an item left unfinished", Header() + ItemRecords("0900", "a") + Rec("＠1000") + Rec("＠1100"), false},
      {"a seventeenth item", seventeen, false},
      {"a title longer than its field", Header() + ItemRecords("0900", std::string(130, 't')), false},
      {"a text without its NUL", Header() + Rec("＠0900") + Rec("＠1000") + Rec("TITLE=a") + Rec("") + noNul +
                                     Rec("") + Rec("LVL=1"), false},
      {"text outside any item", Header() + Rec("メモ") + ItemRecords("0900", "a"), false},
      {"text after the flag", Header() + Rec("＠0900") + Rec("＠1000") + Rec("TITLE=a") + Rec("") + Rec("") +
                                  Rec("FLG=0") + Rec("余り") + Rec("LVL=1"), false},
  };
  for (const auto& c : cases) {
    auto day = NewDay();
    // In the case cut inside a record, the 3 bytes lost are a padding zero, the length and the
    // line end; no item text is missing, yet the result is false.
    EXPECT_EQ(day->Read(c.File), c.Whole) << c.What;
  }
}

TEST(DayFileReader, FileCutAnywhereKeepsEveryItemWhoseRecordsAreThere) {
  auto written = NewDay();
  for (int i = 0; i < 4; ++i) {
    ScheduleItem& s = written->AddSchedule(900 + 100 * i, 1000 + 100 * i, ("s" + std::to_string(i)).c_str());
    // The bodies have 0, 80, 160 and 240 bytes, and no line of b can be mistaken for a level
    // record or separator below.
    std::strcpy(s.Body, std::string(80 * i, 'b').c_str());  // bodies of 0 to 4 pieces
  }
  written->AddTodo(1200, 101, "t0");
  written->AddTodo(1300, 101, "t1");
  const std::vector<unsigned char> bytes = written->Write();
  const std::vector<Line> lines = Lines(bytes);
  for (size_t cut = 256; cut <= bytes.size(); ++cut) {
    // An item is there when its level record's text and NUL are inside the cut.
    int schedules = 0, todos = 0;
    bool inTodos = false;
    for (size_t r = 0; r < lines.size(); ++r) {
      // Header, the records before, the text and its NUL: for ＠0900 in record 0 that is 256 + 0 +
      // 6 + 1 = 263.
      const size_t textEnd = 256 + 256 * r + lines[r].Text.size() + 1;
      if (textEnd > cut) break;
      if (lines[r].Text == kSeparator) inTodos = true;
      if (lines[r].Text.compare(0, 4, "LVL=") == 0) ++(inTodos ? todos : schedules);
    }
    auto day = NewDay();
    const bool whole = day->Read(std::string(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    EXPECT_EQ(day->Record.ScheduleCount, schedules) << "cut at " << cut;
    EXPECT_EQ(day->Record.TodoCount, todos) << "cut at " << cut;
    for (int i = 0; i < day->Record.ScheduleCount; ++i)
      EXPECT_EQ(std::string(day->Schedules[i].Body), std::string(80 * i, 'b')) << "cut at " << cut;
    // A cut inside a record is never whole. At a record boundary nothing is claimed, since the cut
    // may fall between items or inside one.
    if (cut % 256 != 0) {
      EXPECT_FALSE(whole) << "cut at " << cut;
    }
  }
}

}  // namespace
