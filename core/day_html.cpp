/*
 * Builds the page of one day as a string. DayHtml takes the slots in time order, picks each item's
 * first line from a table of format strings by level and flag, and lets Title and AppendMemoLines
 * add the rest to the same HtmlLines. The day is only read: unlike the file writer and the day
 * view, this walk leaves the cursors alone.
 */
#include "core/day_html.h"

#include <cstdio>

#include "core/mrd_document.h"
#include "core/sjis.h"
#include "core/time_order.h"

namespace {

// First line of a schedule row by level 1-3 (index 0 for any other level) and
// decided flag.
const char* const kScheduleFirst[4][2] = {
    {"%04d～%04d", "%04d～%04d"},
    {"<TR><TD><FONT COLOR=\"#ff0000\">%04d～%04d</FONT></TD>",
     "<TR><TD><FONT COLOR=\"#ff0000\"><S>%04d～%04d</S></FONT></TD>"},
    {"<TR><TD><FONT COLOR=\"#00ff00\">%04d～%04d</FONT></TD>",
     "<TR><TD><FONT COLOR=\"#00ff00\"><S>%04d～%04d</S></FONT></TD>"},
    {"<TR><TD><FONT COLOR=\"#0000ff\">%04d～%04d</FONT></TD>",
     "<TR><TD><FONT COLOR=\"#0000ff\"><S>%04d～%04d</S></FONT></TD>"},
};

// Indexed like the schedule table, but each string takes exactly one int, the time; the due date
// is not on the page.
const char* const kTodoFirst[4][2] = {
    {"TODO : %04d ", "TODO : %04d "},
    {"<TR><TD><FONT COLOR=\"#ff0000\">TODO:%04d</FONT></TD>",
     "<TR><TD><FONT COLOR=\"#ff0000\"><S>TODO:%04d</S></FONT></TD>"},
    {"<TR><TD><FONT COLOR=\"#00ff00\">TODO:%04d</FONT></TD>",
     "<TR><TD><FONT COLOR=\"#00ff00\"><S>TODO:%04d</S></FONT></TD>"},
    {"<TR><TD><FONT COLOR=\"#0000ff\">TODO:%04d</FONT></TD>",
     "<TR><TD><FONT COLOR=\"#0000ff\"><S>TODO:%04d</S></FONT></TD>"},
};

// Keeps the index inside the four-row tables whatever byte the item holds: 2 stays 2, while 0 or
// 200 gives row 0.
int LevelIndex(uint8_t level) { return level >= 1 && level <= 3 ? level : 0; }

void Title(HtmlLines& page, const char* title) {
  page.Line("<TD><U>%.*s</U><BR>", static_cast<int>(BoundedLength(title, kItemTitleSize)), title);
}

void Piece(HtmlLines& page, const char* piece, size_t len) {
  page.Line("  %.*s<BR>", static_cast<int>(len), piece);
}

}  // namespace

std::string DayHtmlFileName(int year, int month, int day) {
  char name[64];
  // Year 5, month 3, day 9 gives "05年03月09日.htm".
  std::snprintf(name, sizeof name, "%02d年%02d月%02d日.htm", year, month, day);
  return name;
}

void AppendMemoLines(HtmlLines& page, const char* body, size_t cap) {
  const size_t len = BoundedLength(body, cap);
  size_t start = 0, at = 0;
  int written = 0;
  while (at < len && written < 11) {
    // A double-byte character goes into one piece whole; a lead byte at the end
    // of the text has no second byte to take along.
    at += IsSjisLead(static_cast<unsigned char>(body[at])) && at + 1 < len ? 2 : 1;
    // The test is >= because a double-byte character can take the length from 75 straight to 77.
    if (at - start >= kMrdPieceSize) {
      Piece(page, body + start, at - start);
      ++written;
      start = at;
    }
  }
  // An empty body still gives one blank "  <BR>" line, and so does the end of a body that fills
  // its pieces exactly, such as 152 ASCII bytes. Of 800 ASCII bytes, ten pieces take 760 and the
  // last 40 are left out.
  if (written < 10) Piece(page, body + start, at - start);
}

std::string DayHtml(const DayRecord& record, const ScheduleItem (&schedules)[kDayItemCount],
                    const TodoItem (&todos)[kDayItemCount], int year, int month, int day) {
  HtmlLines page;
  page.Line("<HTML><TITLE> %2d 年 %2d 月 %2d 日 </TITLE>", year, month, day);
  page.Text("<TABLE BORDER=\"2\">");
  page.Line("<CAPTION ALIGN=\"top\"> %2d 年 %2d 月 %2d 日 <BR></CAPTION>\n", year, month, day);
  page.Text("<TR><TH>時間</TH><TH>設定内容</TH></TR>");
  SlotOrder order = ScheduleTimeOrder(schedules, record.ScheduleCount);
  for (int i = 0; i < order.Count; ++i) {
    const ScheduleItem& item = schedules[order.Slots[i]];
    // Any nonzero flag selects the second column: level 2 and decided picks [2][1], the green
    // range struck through.
    page.Line(kScheduleFirst[LevelIndex(item.Level)][item.Decided != 0], static_cast<int>(item.Start),
              static_cast<int>(item.End));
    Title(page, item.Title);
    page.Text("");
    AppendMemoLines(page, item.Body, sizeof item.Body);
  }
  page.Text("</TD></TR>");
  order = TodoTimeOrder(todos, record.TodoCount);
  for (int i = 0; i < order.Count; ++i) {
    const TodoItem& item = todos[order.Slots[i]];
    page.Line(kTodoFirst[LevelIndex(item.Level)][item.Done != 0], static_cast<int>(item.Time));
    Title(page, item.Title);
    AppendMemoLines(page, item.Body, sizeof item.Body);
  }
  page.Text("</TABLE></BODY></HTML>");
  return page.Bytes();
}
