// The owner-drawn buttons of the month calendar: the day cells and the weekday
// name. What a cell shows is decided in core/calendar_cell; this only paints it.
#include <cstdio>

#include "core/calendar_cell.h"
#include "dialogs/calendar_pro.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "winkit/gdi.h"

namespace {
constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kPressedShift = 2;  // pixels right and down of a pressed cell's number
}  // namespace

LRESULT CalendarPro::EvDrawItem(WPARAM, LPARAM l) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
  if (item.CtlID >= IDC_CELL_FIRST && item.CtlID <= IDC_CELL_LAST)
    DrawCell(item);
  else if (item.CtlID == IDC_WEEKDAY)
    DrawWeekday(item);
  return TRUE;
}

void CalendarPro::DrawCell(const DRAWITEMSTRUCT& item) {
  // The whole cell at every action: a focus change that painted only the face
  // would leave the cell without its number.
  TDC dc(item.hDC);
  dc.SetBkMode(TRANSPARENT);
  int cell = static_cast<int>(item.CtlID) - IDC_CELL_FIRST + 1;
  bool pressed = (item.itemState & ODS_SELECTED) != 0;
  dc.FillRect(item.rcItem, TBrush(pressed ? kPressedFace : TheSettings->CalendarButtonColor));
  RECT text = item.rcItem;
  if (pressed) ::OffsetRect(&text, kPressedShift, kPressedShift);
  PaintMarkBackground(dc, text, cell);
  dc.SetTextColor(CellNumberColor(Dates, cell, TheDayRecord->Holidays));
  char number[12];
  std::snprintf(number, sizeof number, "%d", Dates.Cell(cell));
  dc.DrawText(number, text, kTextFormat);
}

void CalendarPro::PaintMarkBackground(const TDC& dc, const RECT& rect, int cell) {
  std::optional<uint32_t> mark =
      CellMarkColor(Dates, cell, TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday);
  if (mark) dc.FillRect(rect, TBrush(*mark));
}

void CalendarPro::DrawWeekday(const DRAWITEMSTRUCT& item) {
  // No face: the name stands on the button's background.
  TDC dc(item.hDC);
  dc.SetBkMode(TRANSPARENT);
  int weekday = Dates.DisplayedWeekday();
  char name[16] = "";
  CalendarDates::WeekdayName(weekday, name, sizeof name);
  dc.SetTextColor(WeekdayNameColor(weekday));
  RECT text = item.rcItem;
  dc.DrawText(name, text, kTextFormat);
}
