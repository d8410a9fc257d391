/*
 * Turns the bytes of day files into text lines in a line buffer, one day at a time. AddDay writes
 * the day's header, resets the state kept per file and walks the records, handing the ones of the
 * wanted part to AddRecord. Times, title and flag are only remembered there; the level record is
 * what emits an item's line, so whatever the line shows has to come before it in the file. The
 * free functions supply the dates and file stems, and the caller brings the file's bytes.
 */
#include "core/overview_view.h"

#include <cstdio>
#include <cstring>

#include "core/day_line.h"
#include "core/day_records.h"
#include "core/line_buffer.h"
#include "core/line_colour.h"
#include "core/mrd_document.h"
#include "core/sjis.h"

namespace {

constexpr size_t kWorkSize = 2560;

const char* const kWeekdayNames[kWeekDays] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};

// 250307 % 10000 is 307, and 307 / 100 gives month 3.
int Month(int32_t yymmdd) { return yymmdd % 10000 / 100; }
int Day(int32_t yymmdd) { return yymmdd % 100; }

}  // namespace

void WeekViewDays(const int32_t (&weekDates)[kWeekDays], OverviewDay (&days)[kWeekDays]) {
  for (int i = 0; i < kWeekDays; ++i) days[i] = {weekDates[i], i};
}

int MonthViewDays(int year, int month0, int firstWeekday, int length, OverviewDay (&days)[kMonthDaysMax]) {
  if (length < 0) length = 0;
  if (length > kMonthDaysMax) length = kMonthDaysMax;
  // Year 25, month0 2 and d 0 give 250000 + 300 + 1 = 250301. A month starting on weekday 6 runs
  // 6, 0, 1 and so on. Entries from length onward are left untouched.
  for (int d = 0; d < length; ++d) days[d] = {year * 10000 + (month0 + 1) * 100 + (d + 1), (firstWeekday + d) % 7};
  return length;
}

bool OverviewDayFileStem(char (&stem)[kDayFileStemSize], int32_t yymmdd) {
  if (yymmdd < 0 || yymmdd > 999999) {
    stem[0] = 0;
    return false;
  }
  // The padding to six digits keeps the zeros of early years: 50107 becomes YAV20050107, while
  // 991231 becomes YAV19991231.
  std::snprintf(stem, sizeof stem, "YAV%s%06d", yymmdd >= 950000 ? "19" : "20", static_cast<int>(yymmdd));
  return true;
}

void FormatDayHeader(char* out, size_t cap, const OverviewDay& day) {
  // A weekday outside the table gives an empty name instead of an index past its ends.
  const char* name = day.Weekday >= 0 && day.Weekday < kWeekDays ? kWeekdayNames[day.Weekday] : "";
  std::snprintf(out, cap, "%2d 月 %2d 日　%s", Month(day.Date), Day(day.Date), name);
}

void OverviewRenderer::AddDay(const OverviewDay& day, const unsigned char* data, size_t size) {
  char work[kWorkSize] = {};
  FormatDayHeader(work, sizeof work, day);
  Lines.AppendLine(work, kColourPlain);
  // A file may end in the middle of an item. Without this reset a leftover SecondTime would put
  // the next file's first time into the end slot.
  InTodoPart = false;
  SecondTime = false;
  Times[0] = Times[1] = 0;
  Flag = 0;
  Items = 0;
  DayRecordWalker walker(data, size);
  DayFileLine record;
  while (walker.Next(record)) {
    // Just the first separator switches parts; a later one in the TO-DO part reaches AddRecord,
    // which ignores it.
    if (record.Line.Kind == DayLineKind::Separator && !InTodoPart) {
      // The schedule views stop at the TO-DO part; the TO-DO view starts there.
      if (Kind != OverviewKind::MonthTodo) return;
      InTodoPart = true;
      continue;
    }
    if (Kind == OverviewKind::MonthTodo && !InTodoPart) continue;
    AddRecord(record.Line);
    // A foreign or damaged file may go on; the rest is not read.
    if (Items == kDayItemCount) return;
  }
}

void OverviewRenderer::AddRecord(const DayLine& line) {
  switch (line.Kind) {
    case DayLineKind::Time:
      Times[SecondTime ? 1 : 0] = DayLineNumber(line);
      SecondTime = !SecondTime;
      break;
    case DayLineKind::Title:
      CopyToField(Title, sizeof Title, line.Value, line.ValueLength);
      break;
    case DayLineKind::Decided:
      Flag = DayLineNumber(line);
      break;
    case DayLineKind::Level: {
      int32_t level = DayLineNumber(line);
      // Counted before the undecided filter, so that the limit in AddDay applies to the items read
      // and not to the lines written.
      ++Items;
      if (Kind == OverviewKind::WeekUndecided && Flag == 1) break;
      char work[kWorkSize] = {};
      const char* format = Kind == OverviewKind::MonthTodo ? "　%04d：%04d : %s" : "　%04d～%04d : %s";
      // Times are plain numbers, so 930 needs the four-digit format to show as 0930.
      std::snprintf(work, sizeof work, format, static_cast<int>(Times[0]), static_cast<int>(Times[1]), Title);
      Lines.AppendLine(work, ItemColourCode(level, Flag));
      break;
    }
    default:
      break;
  }
}
