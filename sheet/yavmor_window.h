// The main window: the client of the frame that shows the day sheet of the
// selected date. It loads and saves the day, the side files and the holidays, owns
// the month calendar and answers the calendar's messages.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>

#include <memory>
#include <vector>

#include "core/clip_position.h"
#include "core/line_buffer.h"
#include "core/mrd_document.h"
#include "core/overview_view.h"
#include "core/sheet_layout.h"
#include "core/sheet_selection.h"
#include "core/view_state.h"
#include "core/week_todo_table.h"
#include "libdialogs/quorvelp.h"
#include "sheet/caret_position2.h"
#include "sheet/clip_copy.h"
#include "sheet/clip_draw2.h"
#include "sheet/text_scroll.h"
#include "sheet/textwrite2.h"
#include "winkit/popup_menu.h"
#include "winkit/window.h"

class AlarmWindow;
class TDialog;
class CalendarPro;
class TCommandEnabler;

// 1 while the tool bar or the function bar is taken out of the harbor by its toggle.
extern uint8_t ToolbarRemoved;
extern uint8_t FunctionBarRemoved;

class TYavmorWindow : public TWindow {
 public:
  TYavmorWindow(TWindow* parent, const char* title);
  ~TYavmorWindow() override;
  // The frame's client: the main window made for it.
  static TWindow* MakeForFrame(TWindow* frame) { return new TYavmorWindow(frame, nullptr); }

  void SetupWindow() override;
  bool CanClose() override;

  // The selected date's day: loaded from and saved to the current library.
  void ScheOpen();
  void ScheClose();
  // Whether the loaded day can take a change: there is a library to save it into
  // and its file was readable. Otherwise the user is told and false returned.
  bool CanEditDay();
  // After a day dialog the sheet is repainted whole, or left to the dialog, which
  // invalidates its parent when it closes.
  enum class SheetRepaint { ByDialog, Whole };
  // Runs a dialog that edits the loaded day, made on the heap for this run, when
  // the day can take a change, and deletes it; after OK the day is written and
  // read back, and the sheet repainted as asked. True after OK.
  bool RunDayDialog(std::unique_ptr<TDialog> dialog, SheetRepaint repaint);
  // The fixed timetable, the holiday table and the day note.
  void FixedOpen();
  void FixedClose();
  void CelebrateOpen();
  void CelebrateClose();
  void DayInfomation();
  // The selected date in the tool bar's date text, when there is one.
  void ShowDateStatus();

  CalendarPro* GetCalendar() const { return Calendar; }

  // The sheet's lines and what part of them shows. Handlers that change what the
  // sheet shows store View.PaintRequest and View.ExtraLineRequest before they
  // invalidate; every paint reads and clears them.
  LineBuffer& Lines() { return *Buffer; }
  ViewCounters View;
  // Runs the renderer of the current display mode into the buffer.
  void RegenerateLines();
  // Collects the selected week's TO-DO table from the day files (no paint needed:
  // the export of the table calls it too).
  void ScheDisplay3();
  const WeekTodoTable& GetWeekTodoTable() const { return TodoTable; }
  // Paints the week TO-DO table; screen false for a printed page, which keeps its font.
  void DrawTodoTable(HDC dc, const RECT& paint, bool screen);

  // Draws the sheet: on the screen, or one page while the application prints (the
  // page's rectangle and the print dialog's page numbers).
  void Paint(TDC& dc, bool erase, RECT& rect) override;
  LRESULT EvGetMinMaxInfo(WPARAM, LPARAM);
  LRESULT EvSize(WPARAM, LPARAM);
  SheetSelection Selection{};
  uint8_t PrintingPage = 0;  // 1 while a page is drawn

  // The mouse on the sheet: a click into the time band, or a selection by dragging;
  // the scroll bar; the caret while the window has the focus.
  LRESULT EvLButtonDown(WPARAM, LPARAM);
  LRESULT EvMouseMove(WPARAM, LPARAM);
  LRESULT EvLButtonUp(WPARAM, LPARAM);
  LRESULT EvVScroll(WPARAM, LPARAM);
  LRESULT EvSetFocus(WPARAM, LPARAM);
  LRESULT EvKillFocus(WPARAM, LPARAM);
  // Paging and function keys, F10, the popup menu and the double click.
  LRESULT EvKeyDown(WPARAM, LPARAM);
  LRESULT EvSysKeyDown(WPARAM, LPARAM);
  LRESULT EvRButtonDown(WPARAM, LPARAM);
  LRESULT EvLButtonDblClk(WPARAM, LPARAM);
  // Copy of the selection and select all, with their enablers.
  void CmEditCopy();
  void CeEditCopy(TCommandEnabler& ce);
  void CmSelectAll();
  void CeSelectAll(TCommandEnabler& ce);
  // The sheet's popup menu.
  HMENU GetSheetMenu() const { return SheetMenu ? SheetMenu->GetHandle() : nullptr; }

  LRESULT EvDateChanged(WPARAM, LPARAM);
  LRESULT EvCalendarClosed(WPARAM, LPARAM);
  LRESULT EvSaveOrReopen(WPARAM, LPARAM);
  LRESULT EvShowFrame(WPARAM, LPARAM);
  LRESULT EvShowCalendar(WPARAM, LPARAM);
  // The calendar's window and the tray icon, once the sheet has been painted.
  LRESULT EvFinishStart(WPARAM, LPARAM);
  void CmShowCalendar();
  void CeShowCalendar(TCommandEnabler& ce);
  void CmToday();
  void CmNextDay();
  void CmPrevDay();
  void CmTimetableInput();
  // The jump to a time, then the schedule entry at that time.
  void CmJumpToTime();
  void CmHelpContents();
  // The day tool dialogs.
  void CmFixedSchedule();
  void CmHolidays();
  void CmPeriodicAlarms();
  // The month TO-DO list; the loaded day is saved and reopened after it.
  void CmTodoList();
  // The key search; a document chosen moves the calendar to its day.
  void CmKeySearch();
  void CmHomePage();
  void CmAbout();
  // The sound settings and the 90-minute timer; the timer only while no countdown runs.
  void CmAlarmSound();
  void CmNinetyMinuteTimer();
  void CeNinetyMinuteTimer(TCommandEnabler& ce);
  // The view switches, each greyed while its mode is shown.
  void CmDailySheet();
  void CmWeekSchedule();
  void CmWeekUndecided();
  void CmTodoTable();
  void CmMonthSchedule();
  void CmMonthTodoList();
  void CeDailySheet(TCommandEnabler& ce);
  void CeWeekSchedule(TCommandEnabler& ce);
  void CeWeekUndecided(TCommandEnabler& ce);
  void CeTodoTable(TCommandEnabler& ce);
  void CeMonthSchedule(TCommandEnabler& ce);
  void CeMonthTodoList(TCommandEnabler& ce);
  // A new TO-DO on the selected day, refused when the day holds 16.
  void CmTodoInput();
  // The bar toggles; the check mark shows whether the bar is visible.
  void CmToggleToolbar();
  void CmToggleFunctionBar();
  void CeToggleToolbar(TCommandEnabler& ce);
  void CeToggleFunctionBar(TCommandEnabler& ce);
  // The customise sheet with its five pages.
  void CmCustomize();

  // The timers: the clock (2), the alarms (3), the selection's scrolling (1) and
  // the beeps of an alarm (4).
  LRESULT EvTimer(WPARAM id, LPARAM);
  static constexpr UINT kTimerDragScroll = 1;
  static constexpr UINT kTimerClock = 2;
  static constexpr UINT kTimerAlarm = 3;
  static constexpr UINT kTimerBeep = 4;
  // Five beeps a second apart, one at each tick of the beep timer, so that the
  // window paints and answers while they sound; beeps asked for meanwhile follow.
  void BeepAlarm();
  // The beeps still to sound.
  int BeepsLeft() const { return PendingBeeps; }
  // Plays the file of sound level 1-3, or 4 (periodic alarms and countdown).
  void PlayAlarmSound(int kind);
  AlarmWindow* GetAlarmPopup() const { return AlarmPopup; }

  // The CD player and the stop of every medium.
  void CmCdPrevTrack();
  void CmCdPause();
  void CmCdPlay();
  void CmCdNextTrack();
  void CmStopMedia();
  // The address book and the HTML exports.
  void CmAddressBook();
  void CmImportAddresses();
  void CmDetailToHtml();
  void CmSummaryToHtml();
  void CmTodoTableToHtml();
  // The person named by the text selected on one line; only while a selection exists.
  void CmLookUpAddress();
  void CeLookUpAddress(TCommandEnabler& ce);

  // Ends the program from the tray menu, also in resident mode (command 8166).
  void CmExitResident();
  // Windows is ending the session: the day and the side files are saved.
  void SaveAtEndSession() override;
  // The library list edited by quorvelp.dll, the current library chosen there.
  void D_Menu_Dir_Action();
  // Starts the editor Mirn.
  void F_Menu_Mirn();
  // The screen font from the font dialog, kept in logftyav.
  void F_Menu_Font_Action();

  DECLARE_RESPONSE_TABLE(TYavmorWindow);

 private:
  // The advance alarm's switch (F3_CHK) and its lead minutes (F3_SLD, 0 when off).
  void ReadAdvanceAlarm();
  void ReadFixedAlarms();
  // Removes what writes left behind when the program was ended in the middle of
  // them, in the data directory, its pattern and address directories and the
  // current library.
  void RemoveLeftoverWrites();
  // The overview views: the library, then each day's file, rendered into the lines.
  void ScheDisplay2(bool undecidedOnly);
  void ScheDisplay4();
  void ScheDisplay5();
  void RenderOverview(const char* where, OverviewKind kind, const OverviewDay* days, int count);
  // The current library for a view; a missing one is reported once until it is back.
  bool ReadViewLibrary(const char* where);
  // The bytes of a day's file of the current library by the views' year rule;
  // false (logged) when it cannot be read.
  bool ReadViewDay(const char* where, int32_t yymmdd, std::vector<unsigned char>& data);
  void PostToCalendar(unsigned msg);
  // Takes out at start the bars the settings say to remove.
  void RemoveBarsAtStart();
  // Shows another view: the loaded day saved first when asked, scrolled to the top.
  void SwitchView(uint8_t mode, bool saveFirst);
  // The resident state and the option "/T".
  void StartResidentMode();
  void AddTrayIcon();
  void RemoveTrayIcon();
  // The schedule entry at CursorTime; after OK the day is written and read back.
  void RunScheduleEntry();
  void ClockTick();
  void AlarmTick();
  // A new date: today's day is loaded and the periodic alarms may ring again.
  void RollOverDay();
  void FireItemAlarm(int slot);
  // One tick of the beep timer: the next beep; the timer stops after the last.
  void BeepTick();
  // The beeps still to sound are dropped (the stop of every sound).
  void StopBeeps();
  // The sound chosen for a level: beeps, its file or nothing.
  void SoundLevel(int soundLevel);
  // "verb \"path\"" to MCI.
  MCIERROR SendMediaCommand(const char* verb, const char* path);
  // Plays one CD track from the start.
  void PlayCdTrack();

  bool SelectionExists() const;
  // The text of a selection on one line, from the smaller column to the larger,
  // copied into text (cap bytes, cut at a character boundary); its length.
  size_t SelectedLineText(char* text, size_t cap) const;
  void PaintScreen(TDC& dc, RECT& rect);
  void PaintPage(TDC& dc, RECT& rect, PRINTDLGA& print);
  void DrawLines(TDC& dc, const RECT& rect, bool screen);
  void DrawLineWithSelection(TDC& dc, const SheetText& s, int32_t line);
  void DrawDailyFrame(TDC& dc, bool print, const RECT& rect);
  void DrawDaySeparators(TDC& dc, bool print, const RECT& rect);
  void PageHeader(TDC& dc, int page, int pages);
  // Where the frame lines end: the rectangle's right edge on a page, else the
  // client area's.
  int RightEnd(bool print, const RECT& rect) const;

  // The sheet's geometry with the character cell of the settings.
  SheetLayout& Geometry();
  static RECT RectOf(const SheetRect& r);
  // Paints the text area at once, after storing the two requests.
  void RepaintText(uint8_t paintRequest, uint8_t extraLineRequest);
  // Snaps a sheet point to the character under it, measured in the screen font.
  void Snap(SheetPoint& pt, TextPosition& pos);
  // Moves the caret, the scroll bar and the composition window to the caret point.
  void PlaceCaret();
  // A new caret as high as a character of the screen font, shown.
  void MakeCaret();
  void BandClick(int x);
  void BeginSelection(int x, int y);
  void ExtendSelection();
  void EndSelection(int x, int y);
  void OpenDayViewItem(int y);
  void OpenTableTodo(int x, int y);
  // The loaded day holds an item: select all has something to select.
  bool HasItems() const;
  void BuildSheetMenu();

  CalendarPro* Calendar = nullptr;
  Textwrite2 TextWriter;
  SheetLayout Layout;
  Clipposition HitTester;
  ClipDraw2 SelectionPainter;
  Caretposition2 CaretPlacer;
  TextScroll Scroller;
  ClipCopy Copier;
  std::unique_ptr<TPopupMenu> SheetMenu;
  uint8_t ThumbTracking = 0;  // 1 while a thumb-track scroll is handled
  uint8_t KeyDownBusy = 0;    // 1 while a key-down is handled
  // quorvelp.dll and its editor, while command 4004 runs.
  HMODULE QuorvelModule = nullptr;
  QuorvelMirnlibProc QuorvelMirnlibEntry = nullptr;
  std::unique_ptr<LineBuffer> Buffer = std::make_unique<LineBuffer>();
  uint8_t AdvanceAlarmOn = 0;
  int32_t AdvanceMinutes = 0;
  AlarmWindow* AlarmPopup = nullptr;
  int PendingBeeps = 0;
  int32_t LastTickDate = 0;  // yymmdd of the last alarm tick
  uint8_t CdTrack = 0;       // 0-based
  uint8_t CdState = 0;       // 0 stopped, 1 playing, 2 paused
  // The missing library list was reported by a view; the next paints stay quiet.
  bool ViewLibraryReported = false;
  WeekTodoTable TodoTable{};
};
