// The month calendar belongs above its frame, as every owned window above its
// owner: at start, after the frame is activated and after the calendar is reopened.
#include <windows.h>

#include <gtest/gtest.h>

#include "dialogs/calendar_pro.h"
#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"

namespace {

// True when a lies above b among the top-level windows.
bool Above(HWND a, HWND b) {
  for (HWND h = ::GetWindow(b, GW_HWNDPREV); h; h = ::GetWindow(h, GW_HWNDPREV))
    if (h == a) return true;
  return false;
}

class CalendarZOrderTest : public MainWindowFixture {
 protected:
  HWND Calendar() { return Window()->GetCalendar()->GetHandle(); }
  // As the message loop runs: the queue, then the idle work.
  void Settle() {
    Pump();
    app->IdleAction();
    Pump();
  }
};

TEST_F(CalendarZOrderTest, CalendarStaysAboveItsFrame) {
  FirstRun();
  Start();
  Settle();
  ASSERT_TRUE(::IsWindowVisible(Calendar()));
  EXPECT_EQ(::GetWindow(Calendar(), GW_OWNER), Frame());
  EXPECT_TRUE(Above(Calendar(), Frame())) << "at start";

  ::SetActiveWindow(Calendar());
  Settle();
  ::SetActiveWindow(Frame());
  Settle();
  EXPECT_TRUE(Above(Calendar(), Frame())) << "after the frame was activated";

  ::SendMessageA(Calendar(), WM_CLOSE, 0, 0);
  Pump();
  Command(CM_SHOWCALENDAR);
  ASSERT_TRUE(Window()->GetCalendar()->IsWindowVisible());
  ::SetActiveWindow(Frame());
  Settle();
  EXPECT_TRUE(Above(Calendar(), Frame())) << "after it was reopened";
}

}  // namespace
