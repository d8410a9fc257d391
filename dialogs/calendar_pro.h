// The month calendar: a modeless dialog beside the main window that selects the
// day the whole program works on. Every change of the day it makes goes through
// CommitDate, which writes the shared date values and tells the main window.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/calendar_dates.h"
#include "resources/yavmor_ids.h"
#include "winkit/edit.h"
#include "winkit/dialog.h"

class TDC;

class CalendarPro : public TDialog {
 public:
  // Reads the calendar's colours into the settings; the window is made by Create.
  CalendarPro(TWindow* parent, UINT resourceId = IDD_CALENDAR);

  // Shows SelectedDate without committing it.
  bool EvInitDialog(HWND focus) override;
  // Class icon and the kept placement.
  void SetupWindow() override;
  // Keeps the window's place; answers as the library does.
  bool CanClose() override;

  // Makes the displayed date the selected one and tells the main window.
  void CommitDate();

  // The day buttons and the weekday button are owner-drawn.
  LRESULT EvDrawItem(WPARAM, LPARAM);
  // Moves asked for by the main window.
  LRESULT EvNextDay(WPARAM, LPARAM);
  LRESULT EvPrevDay(WPARAM, LPARAM);
  LRESULT EvToday(WPARAM, LPARAM);
  LRESULT EvJumpToFound(WPARAM, LPARAM);
  // The three spins, by the scroll bar's notification code.
  void EvYearScroll(UINT code);
  void EvMonthScroll(UINT code);
  void EvDayScroll(UINT code);
  // A day button: its click selects its date, its other notifications may
  // repaint the buttons beside it.
  void BNClicked_Cell(UINT id);
  void EvCellNotify(UINT id, UINT code);
  void BNClicked_IDHELP();
  // Hides the frame at the first press, shows it at the next, and so on.
  void BNClicked_Switch();
  // The main window's caret is hidden while the calendar has the focus.
  LRESULT EvSetFocus(WPARAM, LPARAM);
  LRESULT EvKillFocus(WPARAM, LPARAM);
  // Function keys go on to the main window.
  LRESULT EvKeyDown(WPARAM, LPARAM);
  LRESULT EvSysKeyDown(WPARAM, LPARAM);
  // Keeps the place; destroys the window only while the main window is visible.
  LRESULT EvClose(WPARAM, LPARAM);
  // Esc in the calendar: the same as its close box.
  void CmCancel();

  DECLARE_RESPONSE_TABLE(CalendarPro);

 private:
  // After every grid build: the edits, the month values of the views, a repaint.
  void ShowGrid();
  // A move of the displayed date, when it succeeded: shown and committed.
  void ShowAndCommit(bool moved);
  void KeepPlacement();
  void DrawCell(const DRAWITEMSTRUCT& item);
  void DrawWeekday(const DRAWITEMSTRUCT& item);
  // Fills the today or selection mark of a cell of the displayed month.
  void PaintMarkBackground(const TDC& dc, const RECT& rect, int cell);
  void PostToParent(UINT msg, WPARAM w = 0);

  TEdit YearEdit;
  TEdit MonthEdit;
  TEdit DayEdit;
  CalendarDates Dates;

  // The frame switch: 0 while the next press hides the frame. One for the run,
  // not one per calendar.
  static uint8_t SwitchState;
};
