// The main window's response table: every command of the menu, the bars, the
// function keys, the popup menu and the tray menu, and the window messages.
//
// One place per command, in the order of the menu. A command whose handler is not
// written yet has no entry, so the frame greys it. To connect one: declare the
// handler (and its enabler, when it has a condition) in yavmor_window.h, write it
// in the file of its concept and add the entries at the command's place here. A
// handler whose command has an enabler tests the same condition itself, since a
// function key or an accelerator reaches it even when the menu item is greyed.
//
// Exit, print, printer set-up and print preview (24310, 24337, 24338, 24340) are
// the application's: a command the window does not answer goes on to it.
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/user_messages.h"

DEFINE_RESPONSE_TABLE1(TYavmorWindow, TWindow)
  // ﾌｧｲﾙ
  EV_COMMAND(CM_SHOWCALENDAR, CmShowCalendar),
  EV_COMMAND_ENABLE(CM_SHOWCALENDAR, CeShowCalendar),

  // 編集
  EV_COMMAND(CM_EDITCOPY, CmEditCopy),
  EV_COMMAND_ENABLE(CM_EDITCOPY, CeEditCopy),
  EV_COMMAND(CM_SELECTALL, CmSelectAll),
  EV_COMMAND_ENABLE(CM_SELECTALL, CeSelectAll),
  EV_COMMAND(CM_KEYSEARCH, CmKeySearch),
  EV_COMMAND(CM_LOOKUPADDRESS, CmLookUpAddress),
  EV_COMMAND_ENABLE(CM_LOOKUPADDRESS, CeLookUpAddress),
  // HTML of a day 2001, a week 2002, the TO-DO table 2003
  EV_COMMAND(CM_DETAILTOHTML, CmDetailToHtml),
  EV_COMMAND(CM_SUMMARYTOHTML, CmSummaryToHtml),
  EV_COMMAND(CM_TODOTABLETOHTML, CmTodoTableToHtml),

  // 予定
  EV_COMMAND(CM_TIMETABLEINPUT, CmTimetableInput),
  EV_COMMAND(CM_FIXEDSCHEDULE, CmFixedSchedule),
  EV_COMMAND(CM_DAILYSHEET, CmDailySheet),
  EV_COMMAND_ENABLE(CM_DAILYSHEET, CeDailySheet),
  EV_COMMAND(CM_WEEKSCHEDULE, CmWeekSchedule),
  EV_COMMAND_ENABLE(CM_WEEKSCHEDULE, CeWeekSchedule),
  EV_COMMAND(CM_WEEKUNDECIDED, CmWeekUndecided),
  EV_COMMAND_ENABLE(CM_WEEKUNDECIDED, CeWeekUndecided),
  EV_COMMAND(CM_MONTHSCHEDULE, CmMonthSchedule),
  EV_COMMAND_ENABLE(CM_MONTHSCHEDULE, CeMonthSchedule),
  EV_COMMAND(CM_TODOINPUT, CmTodoInput),
  EV_COMMAND(CM_TODOLIST, CmTodoList),
  EV_COMMAND(CM_TODOTABLE, CmTodoTable),
  EV_COMMAND_ENABLE(CM_TODOTABLE, CeTodoTable),
  EV_COMMAND(CM_MONTHTODOLIST, CmMonthTodoList),
  EV_COMMAND_ENABLE(CM_MONTHTODOLIST, CeMonthTodoList),
  EV_COMMAND(CM_PERIODICALARMS, CmPeriodicAlarms),
  EV_COMMAND(CM_LIBRARYLIST, D_Menu_Dir_Action),

  // 日付移動
  EV_COMMAND(CM_JUMPTOTIME, CmJumpToTime),
  EV_COMMAND(CM_PREVDAY, CmPrevDay),
  EV_COMMAND(CM_NEXTDAY, CmNextDay),
  EV_COMMAND(CM_TODAY, CmToday),

  // アドレス
  EV_COMMAND(CM_ADDRESSBOOK, CmAddressBook),
  EV_COMMAND(CM_IMPORTADDRESSES, CmImportAddresses),

  // 環境
  EV_COMMAND(CM_HOLIDAYS, CmHolidays),
  EV_COMMAND(CM_STARTMIRN, F_Menu_Mirn),
  EV_COMMAND(CM_ALARMSOUND, CmAlarmSound),
  EV_COMMAND(CM_SCREENFONT, F_Menu_Font_Action),
  EV_COMMAND(CM_NINETYMINUTETIMER, CmNinetyMinuteTimer),
  EV_COMMAND_ENABLE(CM_NINETYMINUTETIMER, CeNinetyMinuteTimer),
  EV_COMMAND(CM_TOGGLETOOLBAR, CmToggleToolbar),
  EV_COMMAND_ENABLE(CM_TOGGLETOOLBAR, CeToggleToolbar),
  EV_COMMAND(CM_TOGGLEFUNCTIONBAR, CmToggleFunctionBar),
  EV_COMMAND_ENABLE(CM_TOGGLEFUNCTIONBAR, CeToggleFunctionBar),
  EV_COMMAND(CM_CUSTOMIZE, CmCustomize),

  // ﾌﾟﾚｲﾔｰ
  EV_COMMAND(CM_STOPMEDIA, CmStopMedia),
  EV_COMMAND(CM_CDNEXTTRACK, CmCdNextTrack),
  EV_COMMAND(CM_CDPLAY, CmCdPlay),
  EV_COMMAND(CM_CDPREVTRACK, CmCdPrevTrack),
  EV_COMMAND(CM_CDPAUSE, CmCdPause),

  // ﾍﾙﾌﾟ
  EV_COMMAND(CM_HELPCONTENTS, CmHelpContents),
  EV_COMMAND(CM_ABOUT, CmAbout),
  EV_COMMAND(CM_HOMEPAGE, CmHomePage),

  // Tray menu
  EV_COMMAND(CM_EXITRESIDENT, CmExitResident),

  // Painting of the sheet.
  EV_MESSAGE(WM_PAINT, EvPaint),
  EV_MESSAGE(WM_GETMINMAXINFO, EvGetMinMaxInfo),
  EV_MESSAGE(WM_SIZE, EvSize),

  // The mouse, the keys, the scroll bar and the caret on the sheet.
  EV_MESSAGE(WM_LBUTTONDOWN, EvLButtonDown),
  EV_MESSAGE(WM_MOUSEMOVE, EvMouseMove),
  EV_MESSAGE(WM_LBUTTONUP, EvLButtonUp),
  EV_MESSAGE(WM_LBUTTONDBLCLK, EvLButtonDblClk),
  EV_MESSAGE(WM_RBUTTONDOWN, EvRButtonDown),
  EV_MESSAGE(WM_VSCROLL, EvVScroll),
  EV_MESSAGE(WM_KEYDOWN, EvKeyDown),
  EV_MESSAGE(WM_SYSKEYDOWN, EvSysKeyDown),
  EV_MESSAGE(WM_SETFOCUS, EvSetFocus),
  EV_MESSAGE(WM_KILLFOCUS, EvKillFocus),

  // Messages of the calendar and the other windows.
  EV_MESSAGE(UM_DATECHANGED, EvDateChanged),
  EV_MESSAGE(UM_CALENDARCLOSED, EvCalendarClosed),
  EV_MESSAGE(UM_SAVEORREOPEN, EvSaveOrReopen),
  EV_MESSAGE(UM_SHOWFRAME, EvShowFrame),
  EV_MESSAGE(UM_SHOWCALENDAR, EvShowCalendar),
  EV_MESSAGE(UM_FINISHSTART, EvFinishStart),
  EV_MESSAGE(WM_TIMER, EvTimer),
END_RESPONSE_TABLE;
