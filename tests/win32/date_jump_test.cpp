// The jump to a time: the proposed hour and minute, the spins, the checks on OK,
// and command 5001 going on to the schedule entry at the chosen time.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "dialogs/date_jump.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"

namespace {

// Each test begins with the main window running and the cursor time at 07:07. No case here
// proposes or picks that time, so a cursor time that was written by mistake shows up, and one that
// was left alone still reads 7 and 7.
class DateJumpTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Start();
    // Set after Start, so the tests do not depend on what start-up leaves in the cursor time.
    SelectedDate.tm_hour = 7;
    SelectedDate.tm_min = 7;
  }
  // The dialog alone, from the given transfer texts.
  INT_PTR Run(const char* hour, const char* minute) {
    // These shared texts are both the input and the output of the dialog: it opens showing them,
    // and its close stores the shown texts there again. Filling them directly passes by the
    // command's own proposal, so a case can open on a time such as 25:30. The result is 1 after OK
    // and 0 after Cancel.
    std::strcpy(DateJumpXfer.Hour, hour);
    std::strcpy(DateJumpXfer.Minute, minute);
    std::unique_ptr<DateJump> dialog(new DateJump(Window()));
    return dialog->Execute();
  }
};

TEST_F(DateJumpTest, OkStoresTheTimeAsTheCursorTime) {
  std::string shown;
  bool readOnly = false;
  driver.Then([&](HWND d) {
    shown = ItemText(d, IDC_JUMP_HOUR) + ":" + ItemText(d, IDC_JUMP_MINUTE);
    // Both edit fields must carry the style, which leaves the spins as the user's way to change
    // the time.
    readOnly = (::GetWindowLongA(::GetDlgItem(d, IDC_JUMP_HOUR), GWL_STYLE) & ES_READONLY) &&
               (::GetWindowLongA(::GetDlgItem(d, IDC_JUMP_MINUTE), GWL_STYLE) & ES_READONLY);
    Click(d, IDC_JUMP_OK);
  });
  EXPECT_EQ(Run("09", "30"), 1);
  EXPECT_EQ(driver.Titles, std::vector<std::string>{"指定時間へジャンプ"});
  EXPECT_EQ(shown, "09:30");
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(SelectedDate.tm_hour, 9);
  EXPECT_EQ(SelectedDate.tm_min, 30);
}

// Hour and minute wrap separately, with no carry: 12:59 with the minute up gives 12:00, not 13:00,
// and 00:00 with the hour down gives 23:00. A scroll code other than the two line steps, here
// SB_THUMBTRACK, changes nothing.
TEST_F(DateJumpTest, SpinsWrapAtTheEndsOfTheDay) {
  struct {
    const char* hour;
    const char* minute;
    int bar;
    UINT code;
    const char* expect;
  } cases[] = {
      {"23", "00", IDC_JUMP_HOURSPIN, SB_LINEUP, "00:00"},
      {"00", "00", IDC_JUMP_HOURSPIN, SB_LINEDOWN, "23:00"},
      {"12", "59", IDC_JUMP_MINUTESPIN, SB_LINEUP, "12:00"},
      {"12", "00", IDC_JUMP_MINUTESPIN, SB_LINEDOWN, "12:59"},
      {"12", "30", IDC_JUMP_MINUTESPIN, SB_THUMBTRACK, "12:30"},
      // A proposal past the day: up starts again at 0, down goes one back.
      {"25", "30", IDC_JUMP_HOURSPIN, SB_LINEUP, "00:30"},
      {"25", "30", IDC_JUMP_HOURSPIN, SB_LINEDOWN, "24:30"},
  };
  for (const auto& c : cases) {
    std::string shown;
    driver.Then([&](HWND d) {
      Scroll(d, c.bar, c.code);
      shown = ItemText(d, IDC_JUMP_HOUR) + ":" + ItemText(d, IDC_JUMP_MINUTE);
      Click(d, IDC_JUMP_CANCEL);
    });
    EXPECT_EQ(Run(c.hour, c.minute), 0);
    EXPECT_EQ(shown, c.expect) << c.hour << ":" << c.minute << " " << c.code;
    // The close copies the texts back.
    EXPECT_EQ(std::string(DateJumpXfer.Hour) + ":" + DateJumpXfer.Minute, c.expect);
    EXPECT_EQ(SelectedDate.tm_hour, 7) << "the spins leave the cursor time";
  }
}

TEST_F(DateJumpTest, ATimeOutsideTheDayIsRefusedAndTheDialogStays) {
  struct {
    const char* hour;
    // The limits are tried one by one: an hour too large beside a good minute, 24 as the first
    // hour past 23, 60 as the first minute past 59, and both wrong together.
    const char* minute;
  } cases[] = {{"25", "30"}, {"24", "00"}, {"12", "60"}, {"99", "99"}};
  for (const auto& c : cases) {
    // Emptied for each case, so that the count of one below means this case's own warning and not
    // the sum over the loop.
    seam.Boxes.clear();
    bool stayed = false;
    driver.Then([&](HWND d) {
      Click(d, IDC_JUMP_OK);
      // Read between OK and Cancel. EndDialog hides a dialog at once, so a dialog that OK had
      // ended would no longer be visible here.
      stayed = ::IsWindowVisible(d);
      Click(d, IDC_JUMP_CANCEL);
    });
    EXPECT_EQ(Run(c.hour, c.minute), 0);
    EXPECT_TRUE(stayed) << c.hour << ":" << c.minute;
    ASSERT_EQ(seam.Boxes.size(), 1u);
    EXPECT_EQ(seam.Boxes[0].Caption, "警告");
    EXPECT_EQ(SelectedDate.tm_hour, 7);
    EXPECT_EQ(SelectedDate.tm_min, 7);
  }
}

TEST_F(DateJumpTest, HelpOpensTheScheduleEntryTopic) {
  driver.Then([&](HWND d) {
    Click(d, IDC_JUMP_HELP);
    Click(d, IDC_JUMP_CANCEL);
  });
  Run("10", "00");
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].File, data.File("yavmor.hlp"));
  EXPECT_EQ(seam.HelpCalls[0].Command, static_cast<UINT>(HELP_KEY));
  // With HELP_KEY the data argument of WinHelp is the address of a keyword string, hence the cast
  // back to text.
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "予定入力");
}

TEST_F(DateJumpTest, CommandProposesTheClockAndOpensTheEntryAtTheChosenTime) {
  // The clock is set apart from the 07:07 cursor time, so the proposal of 09:05 can only have come
  // from the clock.
  TodayDate.tm_hour = 9;
  TodayDate.tm_min = 5;
  std::string proposed, entryStart;
  // Both steps are queued before the command, because the two dialogs run one after the other
  // inside it and the test gets no turn between them. This step turns 09:05 into 10:04, one hour
  // up and one minute down, and the second step must then find 1004 as the start of the entry.
  driver.Then([&](HWND d) {
    proposed = ItemText(d, IDC_JUMP_HOUR) + ":" + ItemText(d, IDC_JUMP_MINUTE);
    Scroll(d, IDC_JUMP_HOURSPIN, SB_LINEUP);
    Scroll(d, IDC_JUMP_MINUTESPIN, SB_LINEDOWN);
    Click(d, IDC_JUMP_OK);
  });
  driver.Then([&](HWND d) {
    entryStart = ItemText(d, IDC_SCE_STARTHOUR) + ItemText(d, IDC_SCE_STARTMINUTE);
    Scroll(d, IDC_SCE_ENDHOURSPIN, SB_LINEUP);
    SetItemText(d, IDC_SCE_TITLE, "面談");
    Click(d, IDOK);
  });
  Command(CM_JUMPTOTIME);
  ASSERT_EQ(driver.Titles, (std::vector<std::string>{"指定時間へジャンプ", "時間割り入力"}));
  EXPECT_EQ(proposed, "09:05");
  EXPECT_EQ(entryStart, "1004");
  // Written and read back: the item is in the day file of the selected date.
  ASSERT_EQ(TheDayRecord->ScheduleCount, 1);
  EXPECT_EQ(DaySchedules[0].Start, 1004);
  EXPECT_STREQ(DaySchedules[0].Title, "面談");
  // tm_mon counts months from 0, while DayPath is given them from 1.
  EXPECT_TRUE(FileExists(DayPath(SelectedDate.tm_year, SelectedDate.tm_mon + 1, SelectedDate.tm_mday)));
}

TEST_F(DateJumpTest, ASelectedNumberProposesItsTimeWhicheverWayItWasDragged) {
  // The item goes straight into the loaded day, with no file behind it. Times are kept as hhmm
  // numbers, so 1330 is 13:30, and the count must be raised to 1 for the item to belong to the
  // day.
  DaySchedules[0] = ScheduleItem{};
  DaySchedules[0].Start = 1330;
  DaySchedules[0].End = 1400;
  std::strcpy(DaySchedules[0].Title, "打合せ");
  TheDayRecord->ScheduleCount = 1;
  // The repaint has to be finished before the lines are searched, or the search could run over
  // text from before the item was added.
  Window()->Invalidate(true);
  ::UpdateWindow(Window()->GetHandle());
  Pump();
  int line = -1;
  size_t column = std::string::npos;
  // The test on line ends the loop right after the first hit, so column keeps the position of that
  // hit and is not overwritten by the search of the next line.
  for (int i = 0; i <= Window()->Lines().LastLine && line < 0; ++i) {
    column = std::string(Window()->Lines().Text(i)).find("1330");
    if (column != std::string::npos) line = i;
  }
  ASSERT_GE(line, 0) << "the day view shows the item's start";
  // The number has four digits, so to lies one past the last of them: a hit at column 6 gives 6
  // and 10.
  const int32_t from = static_cast<int32_t>(column), to = from + 4;
  for (bool leftward : {false, true}) {
    SheetSelection& sel = Window()->Selection;
    sel.SelectionShown = 1;
    // A leftward drag has its anchor at the right end. The same four digits are covered either
    // way, so the command must put the two ends in order before it reads the text.
    sel.SelAnchorPos = TextPosition{leftward ? to : from, line};
    sel.SelEndPos = TextPosition{leftward ? from : to, line};
    std::string proposed;
    driver.Then([&](HWND d) {
      proposed = ItemText(d, IDC_JUMP_HOUR) + ":" + ItemText(d, IDC_JUMP_MINUTE);
      Click(d, IDC_JUMP_CANCEL);
    });
    Command(CM_JUMPTOTIME);
    EXPECT_EQ(proposed, "13:30") << leftward;
  }
}

TEST_F(DateJumpTest, ASelectionOverTwoLinesIsRefused) {
  SheetSelection& sel = Window()->Selection;
  sel.SelectionShown = 1;
  sel.SelAnchorPos = TextPosition{2, 0};
  sel.SelEndPos = TextPosition{1, 1};
  // Queued only as a way out: a dialog opened in spite of the refusal would be closed by this step
  // and leave its title, which the next check would report.
  driver.Then([](HWND d) { Click(d, IDC_JUMP_CANCEL); });
  Command(CM_JUMPTOTIME);
  EXPECT_TRUE(driver.Titles.empty());
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "複数行選択されています");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_EQ(seam.Boxes[0].Type, static_cast<UINT>(MB_ICONEXCLAMATION | MB_OK));
}

TEST_F(DateJumpTest, CancelOpensNoEntryAndKeepsTheCursorTime) {
  driver.Then([](HWND d) { Click(d, IDC_JUMP_CANCEL); });
  driver.Then([](HWND d) { Click(d, IDCANCEL); });
  Command(CM_JUMPTOTIME);
  EXPECT_EQ(driver.Titles, std::vector<std::string>{"指定時間へジャンプ"});
  // The step for the entry dialog must still be waiting. Had the entry opened after the cancelled
  // jump, the step would have run and the count would be 0.
  EXPECT_EQ(driver.Pending(), 1u);
  EXPECT_EQ(SelectedDate.tm_hour, 7);
  EXPECT_EQ(SelectedDate.tm_min, 7);
}

}  // namespace
