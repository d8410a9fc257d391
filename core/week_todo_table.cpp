/*
 * Fills the days of the week's TO-DO table from the bytes of their files and adds up their rows.
 * StartWeekTodoDay must run before CollectWeekTodoDay, which writes only the slots it has titles
 * for. The row total needs each day collected first, because a day that was only started counts 0
 * rows.
 */
#include "core/week_todo_table.h"

#include <cstdio>
#include <cstring>

#include "core/day_line.h"
#include "core/day_record.h"
#include "core/day_records.h"
#include "core/mrd_document.h"
#include "core/sjis.h"

void CutCellTitle(char (&cell)[kTodoTableTitleSize], const char* title, size_t titleMax) {
  CopyToField(cell, kTodoTableTitleSize, title, titleMax);
}

void StartWeekTodoDay(WeekTodoDay& day, int32_t yymmdd) {
  std::memset(&day, 0, sizeof day);
  std::snprintf(day.Label, sizeof day.Label, "　%2d月%2d日　", static_cast<int>(yymmdd % 10000 / 100),
                static_cast<int>(yymmdd % 100));
}

void CollectWeekTodoDay(WeekTodoDay& day, const unsigned char* data, size_t size) {
  int counts[kTodoTableLevels] = {0, 0, 0};
  int todos = 0;
  char title[kItemTitleSize] = {};
  int32_t done = 0;
  bool inTodoPart = false;
  DayRecordWalker walker(data, size);
  DayFileLine record;
  while (walker.Next(record)) {
    const DayLine& line = record.Line;
    // Skips the schedule items, whose title and level lines have the same kinds, and the separator
    // itself.
    if (!inTodoPart) {
      inTodoPart = line.Kind == DayLineKind::Separator;
      continue;
    }
    if (line.Kind == DayLineKind::Title) {
      CopyToField(title, sizeof title, line.Value, line.ValueLength);
    } else if (line.Kind == DayLineKind::Decided) {
      done = DayLineNumber(line);
    } else if (line.Kind == DayLineKind::Level) {
      // A day holds 16 TO-DOs: the rest of a foreign or damaged file is not read.
      if (++todos > kDayItemCount) break;
      int32_t level = DayLineNumber(line);
      // A TO-DO dropped here or for a full column has already used up one of the day's 16.
      if (level < 1 || level > kTodoTableLevels) continue;
      int& n = counts[level - 1];
      // A sixth title of one level is passed over, but reading goes on because the other levels
      // may still have room.
      if (n >= kTodoTableSlots) continue;
      WeekTodoDay::Level& column = day.Levels[level - 1];
      CutCellTitle(column.Titles[n], title, sizeof title);
      column.Done[n] = static_cast<uint8_t>(done);
      ++n;
    }
  }
  // Starting at 1 keeps a row for a day without TO-DOs; counts of 0, 3 and 2 give 3 rows.
  int rows = 1;
  for (int n : counts)
    if (n > rows) rows = n;
  day.RowCount = static_cast<uint8_t>(rows);
}

int WeekTodoTableRows(const WeekTodoTable& table) {
  int rows = 0;
  for (const WeekTodoDay& d : table.Days) rows += d.RowCount;
  return rows;
}
