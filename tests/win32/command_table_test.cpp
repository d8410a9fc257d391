// The main window's command table: the menu reaches the handlers, greying follows
// the enablers, and the commands without a dialog of their own do what they say.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/calendar_dates.h"
#include "core/view_state.h"
#include "dialogs/calendar_pro.h"
#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/toolbar_base.h"
#include "winkit/control_bar.h"
#include "winkit/status_bar.h"

namespace {

using CommandTableTest = MainWindowFixture;

// Checks the menu resource and then sends commands to a started main window, judging them by what
// they leave behind: menu state read through Greyed and Checked, calls recorded in seam, files in
// the data directory, and shared state such as CurrentDayPath, TheSettings and TheDayRecord. Start
// comes before the commands, while a setting that is to act at start is written before Start. The
// view tests share the table kViews, which gives the mode of each view command and whether it
// saves the day first.
TEST(CommandMenu, PopupsHoldTheirCommandsInOrder) {
  // 0 stands for a separator.
  const std::vector<std::vector<UINT>> popups = {
      {24340, 24337, 24338, 0, 1501, 0, 24310},
      {24323, 24329, 0, 2005, 2000, 0, 2001, 2002, 2003},
      {4005, 4003, 0, 6008, 6007, 6003, 3001, 0, 4002, 4001, 4000, 3003, 0, 3002, 0, 4004},
      {5004, 5003, 5002, 5001},
      {1102, 1101},
      {6005, 0, 6001, 6002, 6004, 6011, 0, 6009, 6010, 5005},
      {7004, 0, 7003, 7002, 7000, 7001},
      {1103, 2009, 1110},
  };
  // The menu comes from the test program's own resources and belongs to no window, so the test
  // destroys it itself; its popups go with it.
  HMENU menu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDM_YAVMOR));
  ASSERT_NE(menu, nullptr);
  // The counts are compared as well as the ids, so an item added to the resource fails here until
  // it is entered at its place in the table.
  ASSERT_EQ(::GetMenuItemCount(menu), static_cast<int>(popups.size()));
  for (size_t i = 0; i < popups.size(); ++i) {
    HMENU popup = ::GetSubMenu(menu, static_cast<int>(i));
    ASSERT_EQ(::GetMenuItemCount(popup), static_cast<int>(popups[i].size())) << "popup " << i;
    for (size_t k = 0; k < popups[i].size(); ++k)
      EXPECT_EQ(::GetMenuItemID(popup, static_cast<int>(k)), popups[i][k]) << "popup " << i << " item " << k;
  }
  ::DestroyMenu(menu);
}

// Commands whose dialog, exporter or bar is not part of the program yet: the
// enabler rule greys them. Take a command out of this list when it is connected.
const UINT kNotConnectedYet[] = {
    CM_PRINTPREVIEW, CM_PRINT, CM_PRINTSETUP,
};

// These are checked right after Start, with nothing else set up. The view commands are left out
// because each is greyed in its own mode, and the day view is already shown at start.
const UINT kAlwaysEnabled[] = {CM_EXIT,      CM_PREVDAY,     CM_NEXTDAY, CM_TODAY,      CM_HELPCONTENTS,
                               CM_HOMEPAGE,  CM_STOPMEDIA,   CM_CDPLAY,  CM_CDPREVTRACK, CM_CDNEXTTRACK,
                               CM_CDPAUSE,     CM_TODOINPUT,   CM_TIMETABLEINPUT, CM_DETAILTOHTML, CM_SUMMARYTOHTML,
                               CM_TODOTABLETOHTML, CM_ADDRESSBOOK, CM_IMPORTADDRESSES, CM_FIXEDSCHEDULE, CM_HOLIDAYS,
                               CM_JUMPTOTIME,  CM_ALARMSOUND,  CM_NINETYMINUTETIMER, CM_ABOUT,
                               CM_PERIODICALARMS, CM_TODOLIST, CM_KEYSEARCH,
                               CM_LIBRARYLIST, CM_STARTMIRN, CM_SCREENFONT, CM_CUSTOMIZE};

TEST_F(CommandTableTest, CommandsWithoutAHandlerAreGreyedTheOthersEnabled) {
  Start();
  for (UINT id : kNotConnectedYet) EXPECT_TRUE(Greyed(id)) << id;
  for (UINT id : kAlwaysEnabled) EXPECT_FALSE(Greyed(id)) << id;
}

TEST_F(CommandTableTest, HelpContentsOpensTheTopicsOfTheDataDirectorysHelpFile) {
  Start();
  Command(CM_HELPCONTENTS);
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].File, data.File("yavmor.hlp"));
  EXPECT_EQ(seam.HelpCalls[0].Command, static_cast<UINT>(HELP_FINDER));
}

TEST_F(CommandTableTest, HomePageWritesTheLinkPageAndOpensIt) {
  Start();
  Command(CM_HOMEPAGE);
  std::vector<unsigned char> bytes = ReadWholeFile(data.File("KYVLINK.html"));
  std::string page(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  // Only a full CR LF ends a line. Text after the last one would not get into lines, which is why
  // the page size is checked separately below.
  for (size_t at = 0, end; (end = page.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(page.substr(at, end - at));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "<HTML>");
  EXPECT_EQ(lines[1], "<BODY>");
  EXPECT_EQ(lines[2], "ちょっとお待ち下さい。");
  // rfind with position 0 matches only at the start of the line. The address is checked no further
  // than its "http", so it can change without touching this test.
  EXPECT_EQ(lines[3].rfind("<META HTTP-EQUIV=\"Refresh\" CONTENT=\"0;URL=http", 0), 0u) << lines[3];
  EXPECT_EQ(lines[3].substr(lines[3].size() - 2), "\">");
  EXPECT_EQ(lines[4], "</BODY>");
  EXPECT_EQ(lines[5], "</HTML>");
  // 9 is the length of "</HTML>" with its CR LF, 7 + 2.
  EXPECT_EQ(page.size(), page.find("</HTML>\r\n") + 9) << "nothing after the six lines";
  ASSERT_EQ(seam.Opens.size(), 1u);
  EXPECT_EQ(seam.Opens[0].File, data.File("KYVLINK.html"));
  EXPECT_EQ(seam.Opens[0].Directory, data.Path());
  EXPECT_EQ(seam.Opens[0].Show, SW_SHOW);
}

TEST_F(CommandTableTest, NextPreviousAndTodayMoveTheLoadedDayThroughTheCalendar) {
  Start();
  ReadClock();
  CalendarDates dates;
  // Works out tomorrow independently of the window. The year is passed as tm_year holds it, while
  // the month counts from 1, hence the + 1.
  ASSERT_TRUE(dates.ShowNextDay(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
  Command(CM_NEXTDAY);
  EXPECT_EQ(std::string(CurrentDayPath), DayPath(dates.Year(), dates.Month(), dates.Day()));
  // Goes on to the day after tomorrow and back, so the path has to be tomorrow's again; this shows
  // that both commands move by one day.
  Command(CM_NEXTDAY);
  Command(CM_PREVDAY);
  EXPECT_EQ(std::string(CurrentDayPath), DayPath(dates.Year(), dates.Month(), dates.Day()));
  Command(CM_TODAY);
  EXPECT_EQ(std::string(CurrentDayPath), DayPath(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
}

TEST_F(CommandTableTest, TodayFromTheTrayBringsBackFrameAndCalendar) {
  Start();
  // Leaves today first, so that CM_TODAY has to load a day as well as show the windows.
  Command(CM_NEXTDAY);
  CalendarPro* calendar = Window()->GetCalendar();
  app->GetMainWindow()->Show(SW_HIDE);
  calendar->Show(SW_HIDE);
  // The tray state is set up by hand: both windows hidden and ResidentState at 2, which the
  // command has to turn into 1.
  TheSettings->ResidentState = 2;
  Command(CM_TODAY);
  EXPECT_EQ(TheSettings->ResidentState, 1);
  EXPECT_TRUE(::IsWindowVisible(Frame()));
  EXPECT_TRUE(calendar->IsWindowVisible());
  ReadClock();
  EXPECT_EQ(std::string(CurrentDayPath), DayPath(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
  TheSettings->ResidentState = 0;
}

TEST_F(CommandTableTest, DayCommandsDoNothingWhileTheCalendarIsClosed) {
  Start();
  std::string before = CurrentDayPath;
  // Closing destroys the window but GetCalendar still returns the object, so IsWindow, not a null
  // pointer, tells that the calendar is closed.
  Window()->GetCalendar()->SendMessage(WM_CLOSE);
  Pump();
  for (UINT id : {CM_NEXTDAY, CM_PREVDAY, CM_TODAY}) Command(id);
  EXPECT_EQ(std::string(CurrentDayPath), before);
  EXPECT_FALSE(Window()->GetCalendar()->IsWindow()) << "today does not bring a closed calendar back";
}

TEST_F(CommandTableTest, BarTogglesTakeTheBarsOutAndPutThemBackWithTheCheckMark) {
  Start();
  const struct {
    UINT Id;
    TDockableControlBar* Bar;
    bool Top;
  } bars[] = {{CM_TOGGLETOOLBAR, TheSettings->ToolBar, true},
              {CM_TOGGLEFUNCTIONBAR, TheSettings->FunctionBar, false}};
  RECT frame;
  ::GetClientRect(Frame(), &frame);
  for (const auto& b : bars) {
    ASSERT_NE(b.Bar, nullptr);
    EXPECT_TRUE(b.Bar->IsWindowVisible());
    EXPECT_TRUE(Checked(b.Id));
    Command(b.Id);
    EXPECT_FALSE(b.Bar->IsWindowVisible());
    EXPECT_FALSE(Checked(b.Id));
    // The command has to stay enabled while the bar is out, or the menu could not bring the bar
    // back.
    EXPECT_FALSE(Greyed(b.Id));
    Command(b.Id);
    EXPECT_TRUE(b.Bar->IsWindowVisible());
    EXPECT_TRUE(Checked(b.Id));
    // GetWindowRect answers in screen coordinates. Mapping the two corners into the frame's client
    // area makes them comparable with frame.top and with the status bar's rectangle.
    RECT r;
    ::GetWindowRect(b.Bar->GetHandle(), &r);
    ::MapWindowPoints(nullptr, Frame(), reinterpret_cast<POINT*>(&r), 2);
    RECT status;
    ::GetWindowRect(TheSettings->StatusBar->GetHandle(), &status);
    ::MapWindowPoints(nullptr, Frame(), reinterpret_cast<POINT*>(&status), 2);
    if (b.Top)
      EXPECT_EQ(r.top, frame.top) << "docked at the top";
    else
      EXPECT_EQ(r.bottom, status.top) << "docked above the status bar";
  }
}

TEST_F(CommandTableTest, BarsTheSettingsRemoveAreTakenOutAtStart) {
  FirstRun();
  {
    // The value has to be in place before Start. It says that the bar is removed, so 1 means
    // hidden, and the function bar without such a value stays visible.
    TRegistWork key(kProductKeyPath);
    key.WriteDword("F6_TLB", 1);
  }
  Start();
  EXPECT_FALSE(TheSettings->ToolBar->IsWindowVisible());
  EXPECT_TRUE(TheSettings->FunctionBar->IsWindowVisible());
  EXPECT_EQ(ToolbarRemoved, 1);
  Command(CM_TOGGLETOOLBAR);
  EXPECT_TRUE(TheSettings->ToolBar->IsWindowVisible());
}

// One view command, the display mode it leads to, and whether the day file is written before the
// switch.
struct ViewCase {
  UINT Id;
  uint8_t Mode;
  bool SavesFirst;
};
// The day view comes last because it is the mode at start: a command sent in its own mode does
// nothing, so each entry has to be reached from another view.
const ViewCase kViews[] = {
    {CM_WEEKSCHEDULE, kModeWeek, true},         {CM_WEEKUNDECIDED, kModeWeekUndecided, true},
    {CM_TODOTABLE, kModeWeekTodoTable, false},  {CM_MONTHSCHEDULE, kModeMonth, false},
    {CM_MONTHTODOLIST, kModeMonthTodo, false},  {CM_DAILYSHEET, kModeDay, false},
};

TEST_F(CommandTableTest, EachViewCommandGreysItselfInItsOwnMode) {
  Start();
  EXPECT_TRUE(Greyed(CM_DAILYSHEET)) << "the day view is shown at start";
  for (const ViewCase& v : kViews) {
    Command(v.Id);
    EXPECT_EQ(Window()->View.DisplayMode, v.Mode) << v.Id;
    // Compares every pair of commands, so exactly one of the six may be greyed after each switch.
    for (const ViewCase& other : kViews) EXPECT_EQ(Greyed(other.Id), other.Id == v.Id) << v.Id << " " << other.Id;
  }
}

TEST_F(CommandTableTest, ViewSwitchStartsAtTheFirstLineAndSavesTheDayForTheWeekViews) {
  Start();
  for (const ViewCase& v : kViews) {
    // Switching to the week view saves the day too. It therefore comes before the file is deleted,
    // so that a file found at the end can only come from v.Id.
    if (v.Mode == kModeDay) Command(CM_WEEKSCHEDULE);
    ::DeleteFileA(CurrentDayPath);
    std::strcpy(DaySchedules[0].Title, "保存");
    DaySchedules[0].Level = 1;
    TheDayRecord->ScheduleCount = 1;
    // Any line but 0 would do; it makes the reset visible.
    Window()->View.FirstVisibleLine = 7;
    Command(v.Id);
    EXPECT_EQ(Window()->View.FirstVisibleLine, 0) << v.Id;
    // Both ends are counted from 0 and included: with 20 lines to a page, the first page runs from
    // 0 to 19.
    EXPECT_EQ(Window()->View.LastVisibleLine, Window()->View.LinesPerPage - 1) << v.Id;
    EXPECT_EQ(FileExists(CurrentDayPath), v.SavesFirst) << v.Id;
  }
}

TEST_F(CommandTableTest, ViewCommandArrivingInItsOwnModeChangesNothing) {
  Start();
  Command(CM_WEEKSCHEDULE);
  // A real switch would set this back to 0 and, for the week view, write the deleted file again.
  // The test looks for both traces.
  Window()->View.FirstVisibleLine = 4;
  std::strcpy(DaySchedules[0].Title, "保存");
  DaySchedules[0].Level = 1;
  TheDayRecord->ScheduleCount = 1;
  ::DeleteFileA(CurrentDayPath);
  Command(CM_WEEKSCHEDULE);  // as a function key would post it, with the menu item greyed
  EXPECT_EQ(Window()->View.FirstVisibleLine, 4);
  EXPECT_FALSE(FileExists(CurrentDayPath));
}

}  // namespace
