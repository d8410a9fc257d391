// The frame lines of the day view (under each item and between its keys and body)
// and the separators above the day headers of the week and month views.
#include <algorithm>
#include <cstring>

#include "core/day_view.h"
#include "core/page_layout.h"
#include "sheet/yavmor_window.h"
#include "shell/settings_record.h"
#include "shell/shared_records.h"

namespace {

constexpr char kIndentBlank[] = "　";  // a line of an item, not a day header
constexpr char kSunday[] = "日";      // the first character of Sunday's name in a header
constexpr size_t kWeekdayOffset = 13;

void HorizontalLine(TDC& dc, int right, int y) {
  dc.MoveTo(0, y);
  dc.LineTo(right, y);
}

}  // namespace

void TYavmorWindow::DrawDailyFrame(TDC& dc, bool print, const RECT& rect) {
  const int n = TheDayRecord->ScheduleCount + TheDayRecord->TodoCount;
  const int right = RightEnd(print, rect);
  const int cy = TheSettings->CharCell.cy;
  const int32_t first = View.FirstVisibleLine;
  const int32_t last = View.LastVisibleLine;
  {
    TPen thick(RGB(0, 0, 0), 2);
    TSelection pen(dc, thick);
    for (int m = 1; m <= n; ++m) {
      int32_t fifth = kDayViewLinesPerItem * m - 1;
      if (fifth >= first && fifth <= last) HorizontalLine(dc, right, kSheetTextTop + (fifth + 1 - first) * cy - 1);
    }
  }
  // The gaps of a dotted line take the background colour: white, not that of the
  // last line drawn (a selected one among them).
  dc.SetBkColor(RGB(255, 255, 255));
  TPen dotted(RGB(0, 0, 0), 1, PS_DOT);
  TSelection pen(dc, dotted);
  for (int m = 1; m <= n; ++m) {
    int32_t keys = kDayViewLinesPerItem * m - 4;
    if (keys >= first && keys <= last) HorizontalLine(dc, right, kSheetTextTop + (keys + 1 - first) * cy - 1);
  }
}

void TYavmorWindow::DrawDaySeparators(TDC& dc, bool print, const RECT& rect) {
  const int right = RightEnd(print, rect);
  const int cy = TheSettings->CharCell.cy;
  TPen sunday(RGB(255, 0, 0), 2);
  TPen weekday(RGB(0, 0, 0), 1, PS_DOT);
  dc.SetBkColor(RGB(255, 255, 255));
  const int32_t end = std::min(View.LastVisibleLine + 1, Lines().LastLine);
  for (int32_t l = View.FirstVisibleLine + 1; l <= end; ++l) {
    const char* text = Lines().Text(l);
    if (std::memcmp(text, kIndentBlank, 2) == 0) continue;
    bool isSunday = std::memcmp(text + kWeekdayOffset, kSunday, 2) == 0;
    TSelection pen(dc, isSunday ? sunday : weekday);
    HorizontalLine(dc, right, kSheetTextTop + (l - View.FirstVisibleLine) * cy - 1);
  }
}
