// The HTML page of a week: one row per day, Sunday to Saturday, holding the day's
// schedule items as coloured lines of start, end and title, read from the day files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/day_file_name.h"
#include "core/html_lines.h"

// Two-digit year and month of Sunday, day of month of Sunday and of Saturday.
struct WeekSpan {
  int Year, Month, FirstDay, LastDay;
};
WeekSpan WeekSpanOf(const int32_t (&week)[7]);

// "yy年mm月dd日～dd日<suffix>.htm" of the week (the TO-DO table adds "TBL").
std::string WeekHtmlFileName(const int32_t (&week)[7], const char* suffix = "");

// The stem of a week day's file: "YAV19yymmdd" from 950000 on, else "YAV20yymmdd".
void WeekDayFileStem(char (&stem)[kDayFileStemSize], int32_t date);

// The label of day `weekday` (0 Sunday) of date yymmdd: " m 月 d 日　日曜日".
std::string WeekDayLabel(int weekday, int32_t date);

// The title and caption lines and the table head of a week page whose header
// cells follow the date column.
void AppendWeekHtmlHead(HtmlLines& page, const int32_t (&week)[7], const char* headCells);

// One day's row: the label cell, then, when the day file has a header, one line
// per schedule item and the closing "</TD></TR>". file is null when the file did
// not open.
void AppendWeekDayRow(HtmlLines& page, int weekday, int32_t date, const unsigned char* file, size_t size);

// The format of an item line by level 1-3 and done or decided flag: "%s" inside
// the colour, struck through when the flag is set. Other levels: "%s<BR>".
const char* LevelLineFormat(int level, bool struck);

inline constexpr char kHtmlTail[] = "</TABLE></BODY></HTML>";
