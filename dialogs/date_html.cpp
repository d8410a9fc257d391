/*
 * Writes the loaded day as one HTML page, to a file asked for under the directory kept in B4_DIR.
 */
#include "dialogs/date_html.h"

#include <string>

#include "core/day_html.h"
#include "dialogs/html_save.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"

void DateHtml::HtmlMake(HWND parent) {
  // tm_mon counts from 0, so December is stored as 11 and becomes 12.
  int year = SelectedDate.tm_year, month = SelectedDate.tm_mon + 1, day = SelectedDate.tm_mday;
  std::string path;
  if (!AskHtmlFile(parent, "B4_DIR", DayHtmlFileName(year, month, day), path)) return;
  WriteHtmlFile(parent, "DateHtml::HtmlMake", path, DayHtml(*TheDayRecord, DaySchedules, DayTodos, year, month, day));
}
