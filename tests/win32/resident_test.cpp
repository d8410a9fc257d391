// The tray icon and resident mode in-process: close hides, the tray menu brings
// the program back or ends it, a second start shows it, midnight and a second
// start leave a minimised frame alone, a log-off saves the day.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "alarm_days.h"
#include "dialogs/calendar_pro.h"
#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/task_entry.h"
#include "shell/user_messages.h"
#include "shell/yavmor_app.h"
#include "test_env.h"
#include "test_seam.h"
#include "winkit/frame_window.h"

namespace {

// True while the frame has its icon in the tray (only an icon there can change).
bool TrayIconShown(HWND frame) {
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = frame;
  data.uID = kTrayIconId;
  data.uFlags = NIF_TIP;
  std::strcpy(data.szTip, kTrayTip);
  return ::Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

// What the tray menu showed, and the item a test chooses in it.
struct MenuDriver {
  std::vector<std::string> Items;
  int Downs = 0;  // arrow presses before Enter (the separator is skipped); 0: cancel
  HWND Foreground = nullptr;  // the foreground window while the menu was open
};
MenuDriver* driving = nullptr;

void CALLBACK DriveMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND menuWindow = ::FindWindowA("#32768", nullptr);
  if (!menuWindow || !::IsWindowVisible(menuWindow)) return;
  ::KillTimer(nullptr, timer);
  driving->Foreground = ::GetForegroundWindow();
  HMENU menu = reinterpret_cast<HMENU>(::SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    char text[64] = "";
    ::GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
    driving->Items.push_back(text);
  }
  if (driving->Downs == 0) {
    ::PostMessageA(menuWindow, WM_KEYDOWN, VK_ESCAPE, 0);
    return;
  }
  for (int i = 0; i < driving->Downs; ++i) ::PostMessageA(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
  ::PostMessageA(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
}

class ResidentTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    if (Other) ::DestroyWindow(Other);
    MainWindowFixture::TearDown();
  }
  // Starts with resident mode F6_ONM as given.
  void Start(DWORD resident) {
    Preset([&] { ProductKey->WriteDword("F6_ONM", resident); });
    MainWindowFixture::Start();
  }
  // Clicks the tray icon; the menu, when one opens, is answered by driver.
  void ClickTray(MenuDriver& driver, UINT mouse = WM_LBUTTONDOWN) {
    Pump();
    driving = &driver;
    UINT_PTR timer = ::SetTimer(nullptr, 0, 50, DriveMenu);
    ::SendMessageA(Frame(), UM_TRAYNOTIFY, kTrayIconId, mouse);
    ::KillTimer(nullptr, timer);
    Pump();
    driving = nullptr;
  }
  // Minimises the frame as its minimise button does: its calendar hides with it.
  static void Minimise(HWND frame) {
    ::SendMessageA(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
  }
  // The top-level window of another program that the user works in meanwhile.
  HWND OtherWindow() {
    Other = ::CreateWindowExA(0, "EDIT", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 100, 200, 100, nullptr,
                              nullptr, nullptr, nullptr);
    ::SetActiveWindow(Other);
    ::SetFocus(Other);
    Pump();
    return Other;
  }
  void CloseOtherWindow() {
    ::DestroyWindow(Other);
    Other = nullptr;
  }

  HWND Other = nullptr;
};

TEST_F(ResidentTest, TheIconIsThereWhileTheProgramRuns) {
  Start(0);
  HWND frame = Frame();
  EXPECT_TRUE(TrayIconShown(frame));
  EXPECT_EQ(TheSettings->ResidentState, 0);
  ::SendMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(frame)) << "state 0 closes";
  EXPECT_FALSE(TrayIconShown(frame));
}

TEST_F(ResidentTest, TheTrayMenuRunsInTheForegroundAndLetsItGoAfter) {
  Start(1);
  HWND frame = Frame();
  ::SendMessageA(frame, WM_CLOSE, 0, 0);
  ASSERT_FALSE(::IsWindowVisible(frame));
  Pump();
  MenuDriver driver;  // closed with Esc
  driving = &driver;
  UINT_PTR timer = ::SetTimer(nullptr, 0, 50, DriveMenu);
  ::SendMessageA(frame, UM_TRAYNOTIFY, kTrayIconId, WM_LBUTTONDOWN);
  ::KillTimer(nullptr, timer);
  driving = nullptr;
  ASSERT_EQ(driver.Items.size(), 3u);
  // Esc and a click elsewhere reach a menu of the foreground window only.
  EXPECT_EQ(driver.Foreground, frame);
  // A message to the frame follows the menu, so that the switch away from it is
  // done and the next click on the icon opens the menu again.
  bool posted = false;
  MSG msg;
  while (::PeekMessageA(&msg, frame, 0, 0, PM_REMOVE)) posted = posted || msg.message == WM_NULL;
  EXPECT_TRUE(posted);
}

TEST_F(ResidentTest, CloseHidesAndTheTrayMenuEndsTheProgram) {
  Start(1);
  HWND frame = Frame();
  ASSERT_EQ(TheSettings->ResidentState, 1);
  ::SendMessageA(frame, WM_CLOSE, 0, 0);
  ASSERT_TRUE(::IsWindow(frame));
  EXPECT_FALSE(::IsWindowVisible(frame));
  EXPECT_EQ(TheSettings->ResidentState, 2);
  // The exit command hides again instead of ending.
  ::SendMessageA(frame, WM_COMMAND, CM_EXIT, 0);
  EXPECT_TRUE(::IsWindow(frame));
  EXPECT_EQ(TheSettings->ResidentState, 2);

  MenuDriver driver;
  driver.Downs = 2;  // "常駐YAVの終了"
  ClickTray(driver);
  EXPECT_EQ(driver.Items, (std::vector<std::string>{"活性化", "", "常駐YAVの終了"}));
  EXPECT_FALSE(::IsWindow(frame)) << "ended";
  EXPECT_FALSE(TrayIconShown(frame));
}

TEST_F(ResidentTest, TheTrayMenuBringsTheProgramBack) {
  Start(1);
  HWND frame = Frame();
  MenuDriver idle;
  ClickTray(idle);
  EXPECT_TRUE(idle.Items.empty()) << "a shown program has no tray menu";
  ::SendMessageA(frame, WM_CLOSE, 0, 0);
  ASSERT_FALSE(::IsWindowVisible(frame));
  MenuDriver right;
  ClickTray(right, WM_RBUTTONDOWN);
  EXPECT_TRUE(right.Items.empty());

  MenuDriver driver;
  driver.Downs = 1;  // "活性化"
  ClickTray(driver);
  ASSERT_EQ(driver.Items.size(), 3u);
  EXPECT_TRUE(::IsWindowVisible(frame));
  EXPECT_EQ(TheSettings->ResidentState, 1);
}

// Only a program hidden in the tray has the tray menu: a frame hidden by the
// calendar's switch comes back through that switch.
TEST_F(ResidentTest, TheTrayMenuIsOnlyForAProgramHiddenInTheTray) {
  for (DWORD state : {0u, 1u}) {
    SCOPED_TRACE(state);
    Start(state);
    HWND frame = Frame();
    Window()->SendMessage(UM_SHOWFRAME, 0, 0);
    ASSERT_FALSE(::IsWindowVisible(frame));
    MenuDriver driver;
    driver.Downs = 1;
    ClickTray(driver);
    EXPECT_TRUE(driver.Items.empty());
    EXPECT_FALSE(::IsWindowVisible(frame));
    EXPECT_EQ(static_cast<DWORD>(TheSettings->ResidentState), state);
    Stop();
  }
}

TEST_F(ResidentTest, ASecondStartShowsTheHiddenProgramOnToday) {
  Start(1);
  HWND frame = Frame();
  Command(CM_NEXTDAY);
  ASSERT_NE(SelectedDate.tm_mday, TodayDate.tm_mday);
  ::SendMessageA(frame, WM_CLOSE, 0, 0);
  ASSERT_FALSE(::IsWindowVisible(frame));
  ::PostMessageA(frame, UM_ACTIVATEINSTANCE, 0, 0);
  Pump();
  EXPECT_TRUE(::IsWindowVisible(frame));
  EXPECT_EQ(TheSettings->ResidentState, 1);
  EXPECT_EQ(SelectedDate.tm_mday, TodayDate.tm_mday);
  EXPECT_TRUE(Window()->GetCalendar()->IsWindowVisible());
}

// In the states that show the frame, a second start brings a minimised frame back
// as the user left it: on the day it showed.
TEST_F(ResidentTest, ASecondStartRestoresAMinimisedFrameOnItsDay) {
  for (DWORD state : {0u, 1u}) {
    SCOPED_TRACE(state);
    Start(state);
    HWND frame = Frame();
    Command(CM_NEXTDAY);
    const std::string day = CurrentDayPath;
    const int selected = SelectedDate.tm_mday;
    ASSERT_NE(selected, TodayDate.tm_mday);
    Minimise(frame);
    ASSERT_TRUE(::IsIconic(frame));
    ::PostMessageA(frame, UM_ACTIVATEINSTANCE, 0, 0);
    Pump();
    EXPECT_FALSE(::IsIconic(frame));
    EXPECT_TRUE(::IsWindowVisible(frame));
    EXPECT_EQ(SelectedDate.tm_mday, selected);
    EXPECT_EQ(std::string(CurrentDayPath), day);
    EXPECT_EQ(static_cast<DWORD>(TheSettings->ResidentState), state);
    HWND focus = ::GetFocus();
    EXPECT_TRUE(focus == frame || ::IsChild(frame, focus)) << "the keyboard focus is the frame's";
    Stop();
  }
}

// Midnight moves the sheet to today in every state but brings the frame back
// only from the tray: a minimised frame stays minimised, and the window the user
// works in keeps the focus.
TEST_F(ResidentTest, MidnightBringsBackOnlyAFrameHiddenInTheTray) {
  for (DWORD state : {0u, 1u}) {
    SCOPED_TRACE(state);
    seam.FixedNow = LocalTime(2027, 3, 1, 23, 59, 40);
    Start(state);
    HWND frame = Frame();
    TickAt(seam.FixedNow);
    Minimise(frame);
    ASSERT_FALSE(Window()->GetCalendar()->IsWindowVisible()) << "hidden with its frame";
    HWND other = OtherWindow();
    ASSERT_EQ(::GetActiveWindow(), other);
    TickAt(LocalTime(2027, 3, 2, 0, 0, 5));
    EXPECT_EQ(SelectedDate.tm_mday, 2) << "today after midnight";
    EXPECT_TRUE(::IsIconic(frame));
    EXPECT_FALSE(Window()->GetCalendar()->IsWindowVisible()) << "the calendar stays with its frame";
    EXPECT_EQ(::GetActiveWindow(), other);
    EXPECT_EQ(::GetFocus(), other);
    // Restored by the user, the frame shows its calendar again.
    ::SendMessageA(frame, WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    EXPECT_TRUE(Window()->GetCalendar()->IsWindowVisible());
    CloseOtherWindow();
    Stop();
  }
  seam.FixedNow = LocalTime(2027, 3, 1, 23, 59, 40);
  Start(1);
  TickAt(seam.FixedNow);
  ::SendMessageA(Frame(), WM_CLOSE, 0, 0);
  ASSERT_EQ(TheSettings->ResidentState, 2);
  ASSERT_FALSE(Window()->GetCalendar()->IsWindowVisible());
  TickAt(LocalTime(2027, 3, 2, 0, 0, 5));
  EXPECT_EQ(SelectedDate.tm_mday, 2);
  EXPECT_TRUE(::IsWindowVisible(Frame()));
  EXPECT_EQ(TheSettings->ResidentState, 1);
  EXPECT_TRUE(Window()->GetCalendar()->IsWindowVisible());
}

TEST_F(ResidentTest, LogOffSavesTheDay) {
  Start(1);
  DaySchedules[0] = ScheduleItem{};
  std::strcpy(DaySchedules[0].Title, "ログオフ前");
  DaySchedules[0].Start = 900;
  DaySchedules[0].End = 1000;
  DaySchedules[0].Level = 1;
  TheDayRecord->ScheduleCount = 1;
  std::string day = CurrentDayPath;
  ASSERT_FALSE(day.empty());
  ASSERT_FALSE(FileExists(day));
  EXPECT_EQ(::SendMessageA(Frame(), WM_QUERYENDSESSION, 0, 0), TRUE) << "a hidden program lets Windows go on";
  EXPECT_FALSE(::IsWindowVisible(Frame()));
  ::SendMessageA(Frame(), WM_ENDSESSION, TRUE, 0);
  auto bytes = ReadWholeFile(day);
  std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("ログオフ前"), std::string::npos);
}

}  // namespace
