/*
 * Builds the pieces of a week page from seven yymmdd dates: names, labels, the table head and a
 * row per day. The head opens the table, the rows follow, and kHtmlTail closes it.
 * AppendWeekDayRow gathers an item's values from separate lines of the day file and writes the
 * item when its level line arrives.
 */
#include "core/week_html.h"

#include <cstdio>
#include <cstring>

#include "core/day_line.h"
#include "core/day_record.h"
#include "core/day_records.h"
#include "core/sjis.h"

namespace {

const char* const kWeekdays[7] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};

// Indexed by level minus 1, then by the flag, where 1 strikes the text through. Each string is
// used as a format with one argument, so it must keep exactly one %s.
const char* const kLevelLines[3][2] = {
    {"<FONT COLOR=\"#ff0000\">%s</FONT><BR>", "<FONT COLOR=\"#ff0000\"><S>%s</S></FONT><BR>"},
    {"<FONT COLOR=\"#00ff00\">%s</FONT><BR>", "<FONT COLOR=\"#00ff00\"><S>%s</S></FONT><BR>"},
    {"<FONT COLOR=\"#0000ff\">%s</FONT><BR>", "<FONT COLOR=\"#0000ff\"><S>%s</S></FONT><BR>"},
};

}  // namespace

WeekSpan WeekSpanOf(const int32_t (&week)[7]) {
  // A week from 991226 to 000101 gives year 99, month 12, first day 26 and last day 1. Saturday's
  // month is not carried, so the span names only Sunday's.
  return {week[0] / 10000, (week[0] % 10000) / 100, week[0] % 100, week[6] % 100};
}

std::string WeekHtmlFileName(const int32_t (&week)[7], const char* suffix) {
  WeekSpan w = WeekSpanOf(week);
  char name[96];
  std::snprintf(name, sizeof name, "%02d年%02d月%02d日～%02d日%s.htm", w.Year, w.Month, w.FirstDay, w.LastDay,
                suffix);
  return name;
}

void WeekDayFileStem(char (&stem)[kDayFileStemSize], int32_t date) {
  char text[32];
  // The padding restores leading zeros that a number cannot hold: 50307 gives YAV20050307, and
  // 991226 gives YAV19991226.
  std::snprintf(text, sizeof text, "%s%06d", date >= 950000 ? "YAV19" : "YAV20", static_cast<int>(date));
  CopyToField(stem, sizeof stem, text);
}

std::string WeekDayLabel(int weekday, int32_t date) {
  char label[64];
  std::snprintf(label, sizeof label, "%2d 月 %2d 日　%s", static_cast<int>((date % 10000) / 100),
                static_cast<int>(date % 100), kWeekdays[weekday]);
  return label;
}

void AppendWeekHtmlHead(HtmlLines& page, const int32_t (&week)[7], const char* headCells) {
  WeekSpan w = WeekSpanOf(week);
  page.Line("<HTML><TITLE> %2d 年 %2d 月 %2d 日 ～ %2d 日 </TITLE>", w.Year, w.Month, w.FirstDay, w.LastDay);
  page.Text("<TABLE BORDER=\"2\">");
  page.Line("<CAPTION ALIGN=\"top\"> %2d 年 %2d 月 %2d 日 ～ %2d 日<BR></CAPTION>\n", w.Year, w.Month, w.FirstDay,
            w.LastDay);
  page.Line("<TR><TH>日付</TH>%s</TR>", headCells);
}

const char* LevelLineFormat(int level, bool struck) {
  return level >= 1 && level <= 3 ? kLevelLines[level - 1][struck] : "%s<BR>";
}

void AppendWeekDayRow(HtmlLines& page, int weekday, int32_t date, const unsigned char* file, size_t size) {
  page.Line("<TR><TD>%s</TD><TD>", WeekDayLabel(weekday, date).c_str());
  if (!file || size == 0) return;
  // Each item's first two time lines are its start and end; any later one (a
  // piece of its body) changes neither. The level line ends the item.
  int32_t start = 0, end = 0, decided = 0;
  char title[kMrdTextSize] = "";
  int times = 0, items = 0;
  DayRecordWalker walker(file, size);
  DayFileLine record;
  bool more = true;
  while (more && walker.Next(record)) {
    const DayLine& line = record.Line;
    switch (line.Kind) {
      // The separator ends the schedule items; the TO-DO part behind it is what CollectWeekTodoDay
      // reads. A flag is needed because break leaves only the switch.
      case DayLineKind::Separator:
        more = false;
        break;
      case DayLineKind::Time:
        // The first time line finds times at 0 and fills start, the second fills end. The count
        // then stays at 2 until a level line resets it.
        if (times < 2) (times++ == 0 ? start : end) = DayLineNumber(line);
        break;
      case DayLineKind::Title:
        CopyToField(title, sizeof title, line.Value, line.ValueLength);
        break;
      case DayLineKind::Decided:
        decided = DayLineNumber(line);
        break;
      case DayLineKind::Level: {
        // The 32 extra bytes leave room for the two times and the signs around a title of full
        // length.
        char text[sizeof title + 32];
        std::snprintf(text, sizeof text, "　%04d～%04d : %s", static_cast<int>(start), static_cast<int>(end), title);
        // Start 900, end 1030 and level 1 give a red line beginning with 0900～1030; a decided
        // value other than 0 also strikes it through.
        page.Line(LevelLineFormat(DayLineNumber(line), decided != 0), text);
        times = 0;
        // A day holds sixteen items; a foreign or damaged file's further ones are not shown.
        if (++items == kDayItemCount) more = false;
        break;
      }
      default:
        break;
    }
  }
  page.Text("</TD></TR>");
}
