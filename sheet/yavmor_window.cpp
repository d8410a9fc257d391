/*
 * Builds the main window, opens and closes the data it shows, and answers messages that change the
 * day or the view. SetupWindow opens the timetable, the selected day and the holidays before it
 * makes the calendar and starts the timers; the destructor closes them again. SelectedDate and
 * TheDayRecord are shared state: ScheOpen loads the selected date's day and ScheClose saves it, so
 * a change of date needs ScheClose first. RegenerateLines then turns the current view's data into
 * sheet lines.
 */
#include "sheet/yavmor_window.h"

#include <cstdio>
#include <cstring>

#include "addressbook/person_store.h"
#include "core/alarm_tick.h"
#include "core/calendar_dates.h"
#include "core/day_view.h"
#include "core/library_list.h"
#include "core/pattern_library.h"
#include "core/sheet_scroll.h"
#include "dialogs/calendar_pro.h"
#include "resources/yavmor_ids.h"
#include "sheet/alarm_window.h"
#include "shell/loaded_day.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/user_messages.h"
#include "winkit/record_file.h"
#include "winkit/status_bar.h"


TYavmorWindow::TYavmorWindow(TWindow* parent, const char* title) : TWindow(parent, title) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
  TheSettings->BandHeight = 35;
  TheSettings->TextGap = 5;
  TheSettings->LeftMargin = 10;
  std::memset(&TodoClipboard, 0, sizeof TodoClipboard);

  // The first day shown is today, and the cursor time is the time of the start.
  ReadClock();
  SelectedDate = TodayDate;

  ReadAdvanceAlarm();
  TheSettings->TextColor = ProductKey->ReadColour("COLORCHRR", "COLORCHRG", "COLORCHRB");
  TheSettings->SelectColor = ProductKey->ReadColour("COLORSLTR", "COLORSLTG", "COLORSLTB");
  BuildSheetMenu();
}

TYavmorWindow::~TYavmorWindow() {
  // The window goes first, so that no timer tick or paint reaches a handler while the objects it
  // uses are being deleted.
  Destroy();
  delete AlarmPopup;
  AlarmPopup = nullptr;
  if (TheDayRecord->MediaFile[0]) {
    SendMediaCommand("stop", TheDayRecord->MediaFile);
    SendMediaCommand("close", TheDayRecord->MediaFile);
  }
  ScheClose();
  delete Calendar;
  Calendar = nullptr;
  FixedClose();
  CelebrateClose();
}

void TYavmorWindow::SetupWindow() {
  TWindow::SetupWindow();
  FixedOpen();
  ScheOpen();
  RemoveLeftoverWrites();
  ShowDateStatus();
  CelebrateOpen();
  Calendar = new CalendarPro(this);
  // The calendar's window and the tray icon wait until the sheet has been painted
  // once. Posted before anything else of the start, so every later message finds them.
  PostMessage(UM_FINISHSTART);
  // Today counts as the date of the last tick before any tick runs, so the start itself is not
  // taken for a change of date.
  LastTickDate = TickDate(TodayDate);
  ClockTick();
  // A timer that cannot be set is only logged; the start goes on without its ticks.
  if (!SetTimer(kTimerClock, 5000)) TraceLog->Write("TYavmorWindow::SetupWindow:2:タイマ設定に失敗しました:1");
  if (!SetTimer(kTimerAlarm, 30000)) TraceLog->Write("TYavmorWindow::SetupWindow:3:タイマ設定に失敗しました:1");
  StartResidentMode();
  RemoveBarsAtStart();
  ReadFixedAlarms();
}

void TYavmorWindow::RemoveLeftoverWrites() {
  char dir[kPathSize];
  ProductKey->ReadString("DIR", dir, sizeof dir);
  for (const char* sub : {"", kPatternDirName, kAddressDirName}) {
    char path[kPathSize];
    int n = std::snprintf(path, sizeof path, sub[0] ? "%s\\%s" : "%s%s", dir, sub);
    // snprintf returns the length the whole path needs, so a path that was cut short is skipped
    // instead of naming some other directory. An empty DIR is skipped too, as "%s\\%s" would then
    // point at the root of the drive.
    if (dir[0] && n > 0 && static_cast<size_t>(n) < sizeof path) RemoveLeftoverTempFiles(path);
  }
  char library[kPathSize];
  // Reads the path and library of the loaded day, which is why SetupWindow calls this after
  // ScheOpen.
  if (CurrentDayPath[0] && LibraryDirectory(TheLoadedDay.Library, library, sizeof library))
    RemoveLeftoverTempFiles(library);
}

void TYavmorWindow::ShowDateStatus() {
  if (!TheSettings->DateGadget) return;
  char weekday[16] = "";
  CalendarDates::WeekdayName(SelectedDate.tm_wday, weekday, sizeof weekday);
  char text[64];
  // tm_mon counts from 0, so a stored 3 is shown as month 4.
  std::snprintf(text, sizeof text, "%2d年%2d月%2d日 %6s", SelectedDate.tm_year, SelectedDate.tm_mon + 1,
                SelectedDate.tm_mday, weekday);
  TheSettings->DateGadget->SetText(text);
}

LRESULT TYavmorWindow::EvDateChanged(WPARAM, LPARAM) {
  ScheClose();
  ScheOpen();
  // Another day is shown from its top.
  ResetView(View, Selection);
  ShowDateStatus();
  return 0;
}

LRESULT TYavmorWindow::EvCalendarClosed(WPARAM, LPARAM) { return 0; }

LRESULT TYavmorWindow::EvSaveOrReopen(WPARAM w, LPARAM) {
  // A sender uses 0 to have the day written out and 1 to have it read again; other values do
  // nothing.
  if (w == 0) ScheClose();
  if (w == 1) ScheOpen();
  return 0;
}

LRESULT TYavmorWindow::EvShowFrame(WPARAM w, LPARAM) {
  if (Parent) Parent->Show(w ? SW_SHOW : SW_HIDE);
  return 0;
}

LRESULT TYavmorWindow::EvFinishStart(WPARAM, LPARAM) {
  // The IsWindow test keeps a repeated message from creating the calendar's window twice.
  if (Calendar && !Calendar->IsWindow()) Calendar->Create();
  AddTrayIcon();
  return 0;
}

LRESULT TYavmorWindow::EvShowCalendar(WPARAM, LPARAM) {
  if (Calendar && Calendar->IsWindow()) Calendar->Show(SW_SHOW);
  return 0;
}
void TYavmorWindow::RegenerateLines() {
  // The day view renders the day held in memory, while the week and month views read the day files
  // and so show what was last saved. An unknown mode leaves the lines as they are.
  switch (View.DisplayMode) {
    case kModeDay:
      ScheDisplay1(*Buffer, View, *TheDayRecord, DaySchedules, DayTodos);
      break;
    case kModeWeek:
      ScheDisplay2(false);
      break;
    case kModeWeekUndecided:
      ScheDisplay2(true);
      break;
    case kModeWeekTodoTable:
      ScheDisplay3();
      break;
    case kModeMonth:
      ScheDisplay4();
      break;
    case kModeMonthTodo:
      ScheDisplay5();
      break;
    default:
      break;
  }
}
