#include "dialogs/calendar_pro.h"

#include <cstdio>

#include "shell/dialog_help.h"
#include "shell/on_screen.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/user_messages.h"
#include "winkit/button.h"

namespace {

constexpr size_t kDayFileNameSize = 256;
constexpr const char* kHelpKeyword = "カレンダの説明";
// Besides BN_KILLFOCUS (sent only by cell 1, the one with the notify style),
// this notification of a day button repaints its neighbours.
constexpr UINT kCellRepaintCode = 8;

// The rectangle the window has when it is neither minimised nor maximised, in
// screen coordinates.
RECT NormalWindowRect(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  ::GetWindowPlacement(window, &placement);
  RECT rect = placement.rcNormalPosition;
  // The placement counts from the work area of the window's monitor.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
    ::OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
  return rect;
}

}  // namespace

uint8_t CalendarPro::SwitchState = 0;

DEFINE_RESPONSE_TABLE1(CalendarPro, TDialog)
  EV_MESSAGE(WM_DRAWITEM, EvDrawItem),
  EV_MESSAGE(UM_NEXTDAY, EvNextDay),
  EV_MESSAGE(UM_PREVDAY, EvPrevDay),
  EV_MESSAGE(UM_TODAY, EvToday),
  EV_MESSAGE(UM_JUMPTOFOUND, EvJumpToFound),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_YEARSPIN, EvYearScroll),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_MONTHSPIN, EvMonthScroll),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_DAYSPIN, EvDayScroll),
  EV_CHILD_NOTIFY_RANGE(IDC_CELL_FIRST, IDC_CELL_LAST, BN_CLICKED, BNClicked_Cell),
  EV_CHILD_NOTIFY(IDC_CALHELP, BN_CLICKED, BNClicked_IDHELP),
  EV_CHILD_NOTIFY(IDC_SWITCH, BN_CLICKED, BNClicked_Switch),
  EV_MESSAGE(WM_SETFOCUS, EvSetFocus),
  EV_MESSAGE(WM_KILLFOCUS, EvKillFocus),
  EV_MESSAGE(WM_KEYDOWN, EvKeyDown),
  EV_MESSAGE(WM_SYSKEYDOWN, EvSysKeyDown),
  EV_MESSAGE(WM_CLOSE, EvClose),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_CHILD_NOTIFY_RANGE_ALL_CODES(IDC_CELL_FIRST, IDC_CELL_LAST, EvCellNotify),
END_RESPONSE_TABLE;

CalendarPro::CalendarPro(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId), YearEdit(this, IDC_YEAR), MonthEdit(this, IDC_MONTH), DayEdit(this, IDC_DAY) {
  // Read once per run; the colour page changes the settings itself later.
  TheSettings->CalendarBackColor = ProductKey->ReadColour("CLDBAKCLR", "CLDBAKCLG", "CLDBAKCLB");
  TheSettings->CalendarButtonColor = ProductKey->ReadColour("CLDBTNCLR", "CLDBTNCLG", "CLDBTNCLB");
}

void CalendarPro::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  if (ProductKey->ReadDword("E2_KEEP2") != 1) return;
  KeptRect kept{static_cast<int32_t>(ProductKey->ReadDword("E2_KEEP2X")),
                static_cast<int32_t>(ProductKey->ReadDword("E2_KEEP2Y")),
                static_cast<int32_t>(ProductKey->ReadDword("E2_KEEP2W")),
                static_cast<int32_t>(ProductKey->ReadDword("E2_KEEP2H"))};
  // A rectangle never kept (or kept empty) would make an invisible calendar; one
  // off every monitor is brought onto the nearest one.
  if (kept.W <= 0 || kept.H <= 0) return;
  KeptRect placed = KeptRectOnScreen(kept);
  ::SetWindowPos(Handle, nullptr, placed.X, placed.Y, placed.W, placed.H, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CalendarPro::EvInitDialog(HWND focus) {
  bool result = TDialog::EvInitDialog(focus);
  SetBkgndColor(TheSettings->CalendarBackColor);
  // The year edit stands out in white; the month and day take the calendar's colour.
  SetControlBkgndColor(IDC_YEAR, RGB(255, 255, 255));
  YearEdit.SetReadOnly(true);
  MonthEdit.SetReadOnly(true);
  DayEdit.SetReadOnly(true);
  // A new window shows the selected day as it is: nothing to commit.
  if (Dates.ShowDate(SelectedDate.tm_year, SelectedDate.tm_mon + 1, SelectedDate.tm_mday)) {
    ShowGrid();
    Dates.BuildWeekDates(WeekDates);
  }
  return result;
}

bool CalendarPro::CanClose() {
  bool answer = TDialog::CanClose();
  KeepPlacement();
  return answer;
}

void CalendarPro::CommitDate() {
  SelectedDate.tm_year = Dates.Year();
  SelectedDate.tm_mon = Dates.Month() - 1;
  SelectedDate.tm_mday = Dates.Day();
  SelectedDate.tm_wday = Dates.DisplayedWeekday();
  Dates.BuildWeekDates(WeekDates);
  PostToParent(UM_DATECHANGED);
  // The posted message comes first: the main window paints the day it loaded.
  if (Parent) Parent->Invalidate(true);
}

void CalendarPro::ShowGrid() {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", Dates.Year());
  YearEdit.SetText(text);
  std::snprintf(text, sizeof text, "%02d", Dates.Month());
  MonthEdit.SetText(text);
  std::snprintf(text, sizeof text, "%02d", Dates.Day());
  DayEdit.SetText(text);
  MonthFirstWeekday = static_cast<uint8_t>(Dates.FirstWeekday());
  MonthLength = static_cast<uint8_t>(Dates.MonthLength());
  Invalidate(true);
}

void CalendarPro::ShowAndCommit(bool moved) {
  if (!moved) return;
  ShowGrid();
  CommitDate();
}

LRESULT CalendarPro::EvNextDay(WPARAM, LPARAM) {
  ShowAndCommit(Dates.ShowNextDay(SelectedDate.tm_year, SelectedDate.tm_mon + 1, SelectedDate.tm_mday));
  return 0;
}

LRESULT CalendarPro::EvPrevDay(WPARAM, LPARAM) {
  ShowAndCommit(Dates.ShowPreviousDay(SelectedDate.tm_year, SelectedDate.tm_mon + 1, SelectedDate.tm_mday));
  return 0;
}

LRESULT CalendarPro::EvToday(WPARAM, LPARAM) {
  ShowAndCommit(Dates.ShowDate(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
  return 0;
}

LRESULT CalendarPro::EvJumpToFound(WPARAM, LPARAM) {
  // The key search lists every document of the library: a name that is not a
  // day file's leaves the calendar where it is.
  char name[kDayFileNameSize];
  ProductKey->ReadString("MRDFILE", name, sizeof name);
  ShowAndCommit(Dates.ShowDayFile(name, sizeof name));
  return 0;
}

void CalendarPro::EvYearScroll(UINT code) { ShowAndCommit(Dates.SpinYear(static_cast<int>(code))); }

void CalendarPro::EvMonthScroll(UINT code) { ShowAndCommit(Dates.SpinMonth(static_cast<int>(code))); }

void CalendarPro::EvDayScroll(UINT code) { ShowAndCommit(Dates.SpinDay(static_cast<int>(code))); }

void CalendarPro::BNClicked_Cell(UINT id) {
  ShowAndCommit(Dates.ClickCell(static_cast<int>(id) - IDC_CELL_FIRST + 1));
}

void CalendarPro::EvCellNotify(UINT id, UINT code) {
  if (code != BN_KILLFOCUS && code != kCellRepaintCode) return;
  // The neighbours in the run of cells, across the ends of rows.
  if (id > IDC_CELL_FIRST) TButton(this, static_cast<int>(id) - 1).Invalidate(true);
  if (id < IDC_CELL_LAST) TButton(this, static_cast<int>(id) + 1).Invalidate(true);
}

void CalendarPro::BNClicked_IDHELP() { ShowDialogHelp(Handle, kHelpKeyword); }

void CalendarPro::BNClicked_Switch() {
  // Not compared with the frame's real state: after the tray or an alarm showed
  // or hid it, a press may repeat what it already is.
  PostToParent(UM_SHOWFRAME, SwitchState == 0 ? 0 : 1);
  SwitchState = SwitchState == 0 ? 1 : 0;
}

LRESULT CalendarPro::EvSetFocus(WPARAM, LPARAM) {
  DefaultProcessing();
  if (Parent && Parent->GetHandle()) ::HideCaret(Parent->GetHandle());
  return 0;
}

LRESULT CalendarPro::EvKillFocus(WPARAM, LPARAM) {
  DefaultProcessing();
  if (Parent && Parent->GetHandle()) ::ShowCaret(Parent->GetHandle());
  return 0;
}

LRESULT CalendarPro::EvKeyDown(WPARAM key, LPARAM) {
  DefaultProcessing();
  if (key >= VK_F1 && key <= VK_F12) PostToParent(WM_KEYDOWN, key);
  return 0;
}

LRESULT CalendarPro::EvSysKeyDown(WPARAM key, LPARAM) {
  // Alt+F4 and the rest stay with the dialog manager.
  DefaultProcessing();
  if (key == VK_F10) PostToParent(WM_SYSKEYDOWN, key);
  return 0;
}

LRESULT CalendarPro::EvClose(WPARAM, LPARAM) {
  KeepPlacement();
  // While the frame is hidden (switch, tray) the calendar is all the user has.
  if (Parent && Parent->IsWindowVisible()) CloseWindow(IDCANCEL);
  PostToParent(UM_CALENDARCLOSED);
  return 0;
}

void CalendarPro::CmCancel() { EvClose(0, 0); }

void CalendarPro::KeepPlacement() {
  if (!Handle) return;
  // The normal rectangle, so that a minimised calendar comes back where it was.
  RECT r = NormalWindowRect(Handle);
  ProductKey->WriteDword("E2_KEEP2X", static_cast<DWORD>(r.left));
  ProductKey->WriteDword("E2_KEEP2Y", static_cast<DWORD>(r.top));
  ProductKey->WriteDword("E2_KEEP2W", static_cast<DWORD>(r.right - r.left));
  ProductKey->WriteDword("E2_KEEP2H", static_cast<DWORD>(r.bottom - r.top));
}

void CalendarPro::PostToParent(UINT msg, WPARAM w) {
  if (Parent) Parent->PostMessage(msg, w, 0);
}
