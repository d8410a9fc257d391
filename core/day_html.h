// The HTML page of one day: a table of the schedule items (time range, title,
// memo) in time order, then the TO-DO items.
#pragma once
#include <string>

#include "core/day_record.h"
#include "core/html_lines.h"

// "yy年mm月dd日.htm" (two-digit year, month 1-12).
std::string DayHtmlFileName(int year, int month, int day);

// The memo lines of an item's body: pieces of 76 bytes (77 when the 76th byte
// starts a double-byte character), each as "  piece<BR>"; at most eleven pieces,
// and the shorter last piece only when fewer than ten came before it.
void AppendMemoLines(HtmlLines& page, const char* body, size_t cap);

// The whole page of the day, CR LF line ends, Shift-JIS as stored.
std::string DayHtml(const DayRecord& record, const ScheduleItem (&schedules)[kDayItemCount],
                    const TodoItem (&todos)[kDayItemCount], int year, int month, int day);
