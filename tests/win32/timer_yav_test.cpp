// The 90-minute timer dialog: the slider from F7_SLD, the refusal of 0 minutes,
// the stored length on the gauge and in the next countdown, and its command greyed
// while a countdown runs.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/toolbar_base.h"
#include "winkit/gauge.h"

namespace {

int SliderPosition(HWND d) {
  return static_cast<int>(::SendDlgItemMessageA(d, IDC_TIMER_SLIDER, TBM_GETPOS, 0, 0));
}
void MoveSlider(HWND d, int position) { ::SendDlgItemMessageA(d, IDC_TIMER_SLIDER, TBM_SETPOS, TRUE, position); }

class TimerYavTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Start();
  }
  // Changes the registry value alone; the gauge on the main window keeps what it showed.
  void SetMinutes(DWORD minutes) { ProductKey->WriteDword("F7_SLD", minutes); }
};

TEST_F(TimerYavTest, TheSliderOpensAtTheStoredMinutesWithinItsRange) {
  struct {
    DWORD stored;
    // The stored 120 lies above the slider's range and shows as 90, yet cancelling must leave 120
    // in the registry.
    int shown;
  } cases[] = {{45, 45}, {90, 90}, {120, 90}, {1, 1}};
  for (const auto& c : cases) {
    SetMinutes(c.stored);
    // No slider position is -1, so a step that did not run fails the checks below.
    int shown = -1, low = -1, high = -1;
    driver.Then([&](HWND d) {
      shown = SliderPosition(d);
      low = static_cast<int>(::SendDlgItemMessageA(d, IDC_TIMER_SLIDER, TBM_GETRANGEMIN, 0, 0));
      high = static_cast<int>(::SendDlgItemMessageA(d, IDC_TIMER_SLIDER, TBM_GETRANGEMAX, 0, 0));
      Click(d, IDCANCEL);
    });
    Command(CM_NINETYMINUTETIMER);
    EXPECT_EQ(shown, c.shown) << c.stored;
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 90);
    EXPECT_EQ(RegDword("F7_SLD"), c.stored) << "CAN writes nothing";
  }
}

TEST_F(TimerYavTest, ZeroMinutesAreRefusedUntilTheSliderMoves) {
  HKEY key;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kProductKeyPath, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  ::RegDeleteValueA(key, "F7_SLD");
  ::RegCloseKey(key);
  int opened = -1;
  bool stayed = false;
  driver.Then([&](HWND d) {
    opened = SliderPosition(d);
    Click(d, IDOK);
    // The seam answers the warning at once, so control is back here with the dialog still open.
    // The slider then moves and the second OK closes it.
    stayed = ::IsWindowVisible(d);
    MoveSlider(d, 45);
    Click(d, IDOK);
  });
  Command(CM_NINETYMINUTETIMER);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(stayed);
  // One box for two presses of OK: 0 was refused and 45 went through without a warning.
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "０分の設定はできません");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_EQ(seam.Boxes[0].Type, static_cast<UINT>(MB_ICONEXCLAMATION | MB_OK));
  EXPECT_EQ(RegDword("F7_SLD"), 45u);
  ASSERT_NE(TimerGauge, nullptr);
  // OK also brings the gauge up to date, without waiting for a countdown to start.
  EXPECT_EQ(TimerGauge->GetText(), "45分");
}

TEST_F(TimerYavTest, TheChosenLengthIsTheNextCountdown) {
  driver.Then([&](HWND d) {
    MoveSlider(d, 30);
    Click(d, IDOK);
  });
  Command(CM_NINETYMINUTETIMER);
  EXPECT_EQ(RegDword("F7_SLD"), 30u);
  EXPECT_EQ(TimerGauge->GetValue(), 30);
  ToolbarBase* bar = TheSettings->FunctionBar;
  ASSERT_NE(bar, nullptr);
  bar->SendMessage(WM_COMMAND, IDB_NINETYSTART, 0);
  // The end is kept as a time in seconds: 30 minutes put it 1800 after CurrentTime.
  EXPECT_EQ(NinetyTimerEnd, static_cast<int32_t>(CurrentTime) + 30 * 60);
  // Stops the countdown so that it does not run on after the test; a running one greys the timer
  // command.
  bar->SendMessage(WM_COMMAND, IDB_NINETYSTOP, 0);
}

TEST_F(TimerYavTest, CancelLeavesTheValueAndTheGauge) {
  SetMinutes(20);
  // SetMinutes does not touch the gauge, so it is set to the same 20 by hand. A change to 70 by
  // the cancelled dialog would then show in either place.
  TimerGauge->SetValue(20);
  driver.Then([&](HWND d) {
    MoveSlider(d, 70);
    Click(d, IDCANCEL);
  });
  Command(CM_NINETYMINUTETIMER);
  EXPECT_EQ(RegDword("F7_SLD"), 20u);
  EXPECT_EQ(TimerGauge->GetValue(), 20);
}

TEST_F(TimerYavTest, TheCommandIsGreyedAndRefusedWhileACountdownRuns) {
  EXPECT_FALSE(Greyed(CM_NINETYMINUTETIMER));
  ToolbarBase* bar = TheSettings->FunctionBar;
  ASSERT_NE(bar, nullptr);
  bar->SendMessage(WM_COMMAND, IDB_NINETYSTART, 0);
  EXPECT_TRUE(Greyed(CM_NINETYMINUTETIMER));
  // A way out in case the dialog does open: nobody would close it otherwise and the test would
  // hang. The empty Titles below show that the step was not needed.
  driver.Then([](HWND d) { Click(d, IDCANCEL); });
  // A function key reaches the handler even while the menu item is greyed.
  Command(CM_NINETYMINUTETIMER);
  EXPECT_TRUE(driver.Titles.empty());
  bar->SendMessage(WM_COMMAND, IDB_NINETYSTOP, 0);
  // The greying follows the countdown and must lift again once it stops.
  EXPECT_FALSE(Greyed(CM_NINETYMINUTETIMER));
}

TEST_F(TimerYavTest, HelpOpensTheTimerTopic) {
  driver.Then([&](HWND d) {
    Click(d, IDC_TIMER_HELP);
    Click(d, IDCANCEL);
  });
  Command(CM_NINETYMINUTETIMER);
  EXPECT_EQ(driver.Titles, std::vector<std::string>{"９０分タイマー"});
  // Asserted before the indexing below, which needs one recorded call.
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].File, data.File("yavmor.hlp"));
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "９０分タイマー");
}

}  // namespace
