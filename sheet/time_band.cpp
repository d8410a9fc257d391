/*
 * Paints the band in layers, each over the one before: the grey ground, the white framed scale,
 * the fixed timetable, and the day's items with their level lines. The hour ruler is a separate
 * call that has to follow, or the bars would cover its ticks. Bars and frame get their x positions
 * from BandX, while the ruler counts its own steps of 12 pixels. The loaded day, the selected date
 * and the timetable are read from shared records, which must be filled beforehand.
 */
#include "sheet/time_band.h"

#include <cstdio>
#include <cstring>

#include "core/band_x.h"
#include "resources/yavmor_ids.h"
#include "sheet/sheet_colours.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"

namespace {

constexpr int kBandTop = 5;
constexpr int kBandBottom = 30;
constexpr int kBarTop = 7;
constexpr int kBackgroundBottom = 35;

// A bar from time a to time b in the brush the context holds, without outline.
void DrawBar(TDC& dc, int a, int b) {
  TPen none = TPen::Stock(NULL_PEN);
  TSelection pen(dc, none);
  // Without a pen, Rectangle fills one pixel less to the right and below than its corners say.
  dc.Rectangle(BandX(a) + 1, kBarTop, BandX(b), kBandBottom);
}

COLORREF LevelColour(int level) {
  if (level == 1) return kLevel1Colour;
  if (level == 2) return kLevel2Colour;
  // Any level other than 1 and 2 ends up here, zero included.
  return kLevel3Colour;
}

}  // namespace

void DrawTimeBand(TDC& dc, int clientWidth) {
  TBitmap pattern(::GetModuleHandleA(nullptr), IDB_BANDITEM);
  TBrush bars(pattern);
  {
    TBrush grey = TBrush::Stock(LTGRAY_BRUSH);
    TPen none = TPen::Stock(NULL_PEN);
    TSelection brush(dc, grey), pen(dc, none);
    // The added pixel makes up for the one a rectangle without an outline loses at its right edge.
    dc.Rectangle(0, 0, clientWidth + 1, kBackgroundBottom);
  }
  {
    TBrush white = TBrush::Stock(WHITE_BRUSH);
    TPen black = TPen::Stock(BLACK_PEN);
    TSelection brush(dc, white), pen(dc, black);
    dc.Rectangle(BandX(0), kBandTop, BandX(2400), kBandBottom);
  }
  DrawFixedSchedule(dc);

  TSelection brush(dc, bars);
  // The count comes from the record, so the loop is also held to the size of the item table.
  for (int i = 0; i < TheDayRecord->ScheduleCount && i < kDayItemCount; ++i) {
    const ScheduleItem& item = DaySchedules[i];
    // Neighbouring items get their level lines at different heights, 20 for items 0 and 2, 25 for
    // items 1 and 3, so the lines stay apart where two items overlap.
    int y = i % 2 == 0 ? 20 : 25;
    // Drawing the bar leaves the current position alone, so the line still starts here; it is
    // drawn after the bar because the bar would cover it.
    dc.MoveTo(BandX(item.Start), y);
    DrawBar(dc, item.Start, item.End);
    TPen level(LevelColour(item.Level));
    TSelection pen(dc, level);
    dc.LineTo(BandX(item.End), y);
  }
}

void DrawFixedSchedule(TDC& dc) {
  TBitmap pattern(::GetModuleHandleA(nullptr), IDB_BANDFIXED);
  TBrush bars(pattern);
  // The weekday flags run from Monday to Sunday.
  int weekday = SelectedDate.tm_wday;
  // Counted from Sunday as 0, Monday (1) becomes flag 0, Saturday (6) flag 5 and Sunday flag 6.
  int flag = weekday >= 1 && weekday <= 6 ? weekday - 1 : 6;
  const FixedDataRecord& fixed = *TheFixedDataRecord;
  if (fixed.WeekdayOff[flag] == 1) return;
  TSelection brush(dc, bars);
  for (int s = 0; s < kFixedSlotCount; ++s) {
    // A slot with both times zero is empty. A start of 0 with a later end is a real bar from the
    // beginning of the day.
    if (fixed.StartTime[s] != 0 || fixed.EndTime[s] != 0) DrawBar(dc, fixed.StartTime[s], fixed.EndTime[s]);
  }
}

void DrawHourRuler(TDC& dc) {
  LOGFONTA lf{};
  lf.lfHeight = 11;
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = FIXED_PITCH;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::strcpy(lf.lfFaceName, "Small Fonts");
  TFont small(lf);
  TSelection font(dc, small);
  dc.SetBkColor(RGB(255, 255, 255));
  dc.SetTextColor(RGB(0, 0, 0));
  // One step is half an hour and 12 pixels: step 19 is 9:30, a short tick 228 pixels from the left
  // end. Even steps are full hours with a label and a tick over the whole height. The ticks use
  // the pen the caller selected.
  for (int i = 0; i < 48; ++i) {
    int x = kBandLeft + 12 * i;
    if (i % 2 == 0) {
      char label[8];
      int len = std::snprintf(label, sizeof label, "%d", i / 2);
      dc.TextOut(12 + 12 * i, kBarTop, label, len);
      dc.MoveTo(x, kBandTop);
    } else {
      dc.MoveTo(x, 25);
    }
    dc.LineTo(x, kBandBottom);
  }
}
