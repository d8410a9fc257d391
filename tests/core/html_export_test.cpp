/*
 * Compares the exported pages byte for byte with the expected HTML: the page of one day, the rows
 * of a week and the week's TO-DO table. The day page is made straight from the items in memory.
 * The week rows read the bytes of a day file, so those tests first run a Day through WriteDayFile.
 * The TO-DO table is made from a filled WeekTodoTable. Since the comparisons are exact, a changed
 * blank or line end in the export fails here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/day_file_writer.h"
#include "core/day_html.h"
#include "core/todo_table_html.h"
#include "core/week_html.h"

namespace {

// A day in memory. The counts in the record are also the next free slot, so items go in through
// Add and AddTodo, and the order of those calls decides ties between equal times.
struct Day {
  DayRecord record{};
  ScheduleItem schedules[kDayItemCount]{};
  TodoItem todos[kDayItemCount]{};

  ScheduleItem& Add(int start, int end, const char* title, int level, int decided = 0, const char* body = "") {
    ScheduleItem& item = schedules[record.ScheduleCount++];
    item.Start = start;
    item.End = end;
    std::strcpy(item.Title, title);
    std::strcpy(item.Body, body);
    item.Level = static_cast<uint8_t>(level);
    item.Decided = static_cast<uint8_t>(decided);
    return item;
  }
  TodoItem& AddTodo(int time, const char* title, int level, int done = 0) {
    TodoItem& item = todos[record.TodoCount++];
    item.Time = time;
    std::strcpy(item.Title, title);
    item.Level = static_cast<uint8_t>(level);
    item.Done = static_cast<uint8_t>(done);
    return item;
  }
  std::string Html() const { return DayHtml(record, schedules, todos, 1, 3, 5); }
};

// The caption line ends in LF CR LF, unlike the lines around it, and the blanks come from padding
// the numbers to fixed widths.
const char kDayHead[] =
    "<HTML><TITLE>  1 年  3 月  5 日 </TITLE>\r\n"
    "<TABLE BORDER=\"2\">\r\n"
    "<CAPTION ALIGN=\"top\">  1 年  3 月  5 日 <BR></CAPTION>\n\r\n"
    "<TR><TH>時間</TH><TH>設定内容</TH></TR>\r\n";

// The size passed is that of a field, terminator included, hence the + 1.
std::string Memo(const std::string& body) {
  HtmlLines page;
  AppendMemoLines(page, body.c_str(), body.size() + 1);
  return page.Bytes();
}

}  // namespace

TEST(DayHtml, EmptyDayHasHeadSingleRowEndAndTail) {
  Day day;
  EXPECT_EQ(day.Html(), std::string(kDayHead) + "</TD></TR>\r\n</TABLE></BODY></HTML>\r\n");
  EXPECT_EQ(DayHtmlFileName(1, 3, 5), "01年03月05日.htm");
}

TEST(DayHtml, ItemsInTimeOrderWithLevelAndDecidedFormats) {
  Day day;
  day.Add(2359, 2359, "late", 3);
  day.Add(900, 1030, "会議", 2, 1, "議題");
  day.Add(0, 100, "midnight", 1);
  // Level 7 has no colour, so the time is expected as plain text without a font. It starts at 0900
  // like 会議 and follows it because it was added later.
  day.Add(900, 905, "same start", 7);
  day.AddTodo(1200, "買い物", 1, 1);
  day.AddTodo(800, "電話", 9);
  std::string expect = std::string(kDayHead) +
                       "<TR><TD><FONT COLOR=\"#ff0000\">0000～0100</FONT></TD>\r\n<TD><U>midnight</U><BR>\r\n\r\n"
                       "  <BR>\r\n"
                       "<TR><TD><FONT COLOR=\"#00ff00\"><S>0900～1030</S></FONT></TD>\r\n<TD><U>会議</U><BR>\r\n\r\n"
                       "  議題<BR>\r\n"
                       "0900～0905\r\n<TD><U>same start</U><BR>\r\n\r\n  <BR>\r\n"
                       "<TR><TD><FONT COLOR=\"#0000ff\">2359～2359</FONT></TD>\r\n<TD><U>late</U><BR>\r\n\r\n"
                       "  <BR>\r\n"
                       "</TD></TR>\r\n"
                       "TODO : 0800 \r\n<TD><U>電話</U><BR>\r\n  <BR>\r\n"
                       "<TR><TD><FONT COLOR=\"#ff0000\"><S>TODO:1200</S></FONT></TD>\r\n<TD><U>買い物</U><BR>\r\n"
                       "  <BR>\r\n"
                       "</TABLE></BODY></HTML>\r\n";
  EXPECT_EQ(day.Html(), expect);
}

TEST(DayHtml, MemoPiecesOf76BytesAtMostEleven) {
  std::string x76(76, 'x');
  EXPECT_EQ(Memo(std::string(80, 'x')), "  " + x76 + "<BR>\r\n  xxxx<BR>\r\n");
  // The 76th byte starts a double-byte character: the piece takes 77 bytes.
  std::string dbcs = std::string(75, 'a') + "表" + "b";
  EXPECT_EQ(Memo(dbcs), "  " + std::string(75, 'a') + "表<BR>\r\n  b<BR>\r\n");
  // The body's own CR LF stays inside a piece.
  EXPECT_EQ(Memo("a\r\nb"), "  a\r\nb<BR>\r\n");

  // Counts the lines by their ending; the step of 6 is the length of that ending, four characters
  // and CR LF.
  auto lines = [](const std::string& memo) {
    size_t n = 0;
    for (size_t at = 0; (at = memo.find("<BR>\r\n", at)) != std::string::npos; at += 6) ++n;
    return n;
  };
  EXPECT_EQ(lines(Memo(std::string(76 * 9 + 3, 'x'))), 10u);   // nine and the rest
  EXPECT_EQ(lines(Memo(std::string(76 * 10 + 3, 'x'))), 10u);  // ten: the rest is dropped
  // Eleven pieces are the limit, 11 × 76 = 836 bytes. Of 839 bytes the last 3 are lost, and of
  // 1520 bytes the last 684.
  EXPECT_EQ(lines(Memo(std::string(76 * 11 + 3, 'x'))), 11u);
  EXPECT_EQ(lines(Memo(std::string(76 * 20, 'x'))), 11u);
  // A lead byte at the very end has no second byte to take: the walk stops there.
  EXPECT_EQ(Memo("ab\x95"), "  ab\x95<BR>\r\n");
}

namespace {

// Seven days as YYMMDD, from 28 December 1998 to 3 January 1999. The drop from 981231 to 990101
// crosses both a month and a year.
const int32_t kYearEndWeek[7] = {981228, 981229, 981230, 981231, 990101, 990102, 990103};

// Works on a copy of the day, so that the caller's items stay as they were whatever the writer
// does with its arguments.
std::vector<unsigned char> DayFile(const Day& source) {
  Day day = source;
  MrdHeader header{};
  return WriteDayFile(header, day.record, day.schedules, day.todos, StampTime{98, 12, 28, 0, 0, 0});
}

// A null file stands for a day without a file and is passed on as a null pointer with size 0.
std::string Row(int weekday, int32_t date, const std::vector<unsigned char>* file) {
  HtmlLines page;
  AppendWeekDayRow(page, weekday, date, file ? file->data() : nullptr, file ? file->size() : 0);
  return page.Bytes();
}

}  // namespace

TEST(WeekHtml, HeadNameAndFileStemsAcrossAYearEnd) {
  // The name has the full first date but only the day of the last one, so the year and month it
  // ends in do not show. An optional suffix goes before the extension.
  EXPECT_EQ(WeekHtmlFileName(kYearEndWeek), "98年12月28日～03日.htm");
  EXPECT_EQ(WeekHtmlFileName(kYearEndWeek, "TBL"), "98年12月28日～03日TBL.htm");
  HtmlLines page;
  AppendWeekHtmlHead(page, kYearEndWeek, "<TH>タイトル</TH>");
  EXPECT_EQ(page.Bytes(),
            "<HTML><TITLE> 98 年 12 月 28 日 ～  3 日 </TITLE>\r\n"
            "<TABLE BORDER=\"2\">\r\n"
            "<CAPTION ALIGN=\"top\"> 98 年 12 月 28 日 ～  3 日<BR></CAPTION>\n\r\n"
            "<TR><TH>日付</TH><TH>タイトル</TH></TR>\r\n");

  // The two-digit year becomes four digits: 95 and up belong to the 1900s, 94 and below to the
  // 2000s. The integer has lost its leading zeros, so 10203 is 01-02-03 and 101 is 00-01-01.
  struct Case {
    int32_t date;
    const char* stem;
  } cases[] = {{990103, "YAV19990103"}, {950101, "YAV19950101"}, {941231, "YAV20941231"},
               {10203, "YAV20010203"},  {101, "YAV20000101"}};
  for (const Case& c : cases) {
    char stem[kDayFileStemSize];
    WeekDayFileStem(stem, c.date);
    EXPECT_STREQ(stem, c.stem);
  }
}

TEST(WeekHtml, DayRowsFromDayFiles) {
  Day day;
  // Added out of time order on purpose for the check: the row lists 0900 first, strikes out the
  // decided item and leaves the TO-DO out.
  day.Add(1300, 1400, "会議", 1, 1);
  day.Add(900, 930, "朝礼", 2);
  day.AddTodo(1000, "todo", 3);
  std::vector<unsigned char> file = DayFile(day);
  // The weekday printed comes from the first argument and not from the date: 0 gives 日曜日 for
  // 981228.
  EXPECT_EQ(Row(0, 981228, &file),
            "<TR><TD>12 月 28 日　日曜日</TD><TD>\r\n"
            "<FONT COLOR=\"#00ff00\">　0900～0930 : 朝礼</FONT><BR>\r\n"
            "<FONT COLOR=\"#ff0000\"><S>　1300～1400 : 会議</S></FONT><BR>\r\n"
            "</TD></TR>\r\n");
  // A missing file and a file of no bytes: the label only.
  std::vector<unsigned char> empty;
  EXPECT_EQ(Row(6, 990103, nullptr), "<TR><TD> 1 月  3 日　土曜日</TD><TD>\r\n");
  EXPECT_EQ(Row(6, 990103, &empty), "<TR><TD> 1 月  3 日　土曜日</TD><TD>\r\n");
  // TO-DO items only: no item line.
  Day todos;
  todos.AddTodo(1000, "todo", 3);
  std::vector<unsigned char> todoFile = DayFile(todos);
  // The file has bytes, so the row is closed although it lists nothing, unlike the two rows
  // without content above.
  EXPECT_EQ(Row(3, 981231, &todoFile), "<TR><TD>12 月 31 日　水曜日</TD><TD>\r\n</TD></TR>\r\n");
}

TEST(WeekHtml, BodyPieceStartingWithTheTimeMarkShiftsNoTimes) {
  Day day;
  // The body starts just like a time line of the file. If it were read as one, 1111 would be taken
  // for a time and the times of "second" would move by one place.
  day.Add(800, 900, "first", 3, 0, "＠1111 in the body");
  day.Add(1000, 1100, "second", 3);
  std::vector<unsigned char> file = DayFile(day);
  std::string row = Row(1, 981229, &file);
  EXPECT_NE(row.find("　0800～0900 : first"), std::string::npos) << row;
  EXPECT_NE(row.find("　1000～1100 : second"), std::string::npos) << row;
}

namespace {

// Takes the level from 1 to 3 and stores it at index level - 1. The copy stops one byte short of
// the field and may write no terminator, so the table has to be zeroed beforehand, as table{}
// does.
void Todo(WeekTodoTable& table, int day, int level, int slot, const char* title, int done = 0) {
  std::strncpy(table.Days[day].Levels[level - 1].Titles[slot], title, kTodoTableTitleSize - 1);
  table.Days[day].Levels[level - 1].Done[slot] = static_cast<uint8_t>(done);
}

}  // namespace

TEST(TodoTableHtml, CellsEmptyPartlyAndFullyFilled) {
  WeekTodoTable table{};
  Todo(table, 0, 1, 0, "買い物");
  Todo(table, 0, 1, 1, "電話", 1);
  // Five titles fill a cell. The expected text of a full cell has no closing TD before the next
  // cell opens, while partly filled and empty cells have one.
  for (int slot = 0; slot < 5; ++slot) Todo(table, 0, 2, slot, "t");
  Todo(table, 0, 3, 0, "12345678901234567890");  // a cell shows 20 bytes
  std::string page = TodoTableHtml(kYearEndWeek, table);
  const std::string head =
      "<HTML><TITLE> 98 年 12 月 28 日 ～  3 日 </TITLE>\r\n"
      "<TABLE BORDER=\"2\">\r\n"
      "<CAPTION ALIGN=\"top\"> 98 年 12 月 28 日 ～  3 日<BR></CAPTION>\n\r\n"
      "<TR><TH>日付</TH><TH>レベル１</TH><TH>レベル２</TH><TH>レベル３</TH></TR>\r\n";
  const std::string t = "<FONT COLOR=\"#00ff00\">t</FONT><BR>\r\n";
  const std::string sunday =
      "<TR><TD>12 月 28 日　日曜日</TD>\r\n"
      "<TD>\r\n<FONT COLOR=\"#ff0000\">買い物</FONT><BR>\r\n"
      "<FONT COLOR=\"#ff0000\"><S>電話</S></FONT><BR>\r\n</TD>\r\n"
      "<TD>\r\n" + t + t + t + t + t +
      "<TD>\r\n<FONT COLOR=\"#0000ff\">12345678901234567890</FONT><BR>\r\n</TD>\r\n"
      "</TR>\r\n";
  // A level without a title shows a dash, so its column is still present in the row.
  const std::string empty = "<TD>\r\n - \r\n</TD>\r\n";
  std::string monday = "<TR><TD>12 月 29 日　月曜日</TD>\r\n" + empty + empty + empty + "</TR>\r\n";
  // Only the head and the first two days are compared in full; the other five are covered by the
  // row count at the end.
  ASSERT_EQ(page.substr(0, head.size() + sunday.size() + monday.size()), head + sunday + monday);
  // 24 is the length of the closing line with its CR LF.
  EXPECT_EQ(page.substr(page.size() - 24), "</TABLE></BODY></HTML>\r\n");
  size_t rows = 0;
  for (size_t at = 0; (at = page.find("</TR>\r\n", at)) != std::string::npos; at += 7) ++rows;
  EXPECT_EQ(rows, 8u);  // the head and the seven days
}
