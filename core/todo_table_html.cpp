#include "core/todo_table_html.h"

#include "core/html_lines.h"
#include "core/sjis.h"
#include "core/week_html.h"

namespace {

constexpr size_t kTitleBytes = 20;  // what a cell shows of a title

// A level's cell: "<TD>", a line per title, " - " when there is none, and
// "</TD>" at the first empty slot after the first; five titles leave it open.
void AppendLevel(HtmlLines& page, int level, const WeekTodoDay::Level& cell) {
  page.Text("<TD>");
  for (int slot = 0; slot < kTodoTableSlots; ++slot) {
    const char* title = cell.Titles[slot];
    if (title[0]) {
      std::string text(title, BoundedLength(title, kTitleBytes));
      page.Line(LevelLineFormat(level, cell.Done[slot] != 0), text.c_str());
    } else if (slot == 0) {
      page.Text(" - ");
    } else {
      page.Text("</TD>");
      return;
    }
  }
}

}  // namespace

std::string TodoTableHtml(const int32_t (&week)[7], const WeekTodoTable& table) {
  HtmlLines page;
  AppendWeekHtmlHead(page, week, "<TH>レベル１</TH><TH>レベル２</TH><TH>レベル３</TH>");
  for (int day = 0; day < kTodoTableDays; ++day) {
    page.Line("<TR><TD>%s</TD>", WeekDayLabel(day, week[day]).c_str());
    for (int level = 0; level < kTodoTableLevels; ++level) AppendLevel(page, level + 1, table.Days[day].Levels[level]);
    page.Text("</TR>");
  }
  page.Text(kHtmlTail);
  return page.Bytes();
}
