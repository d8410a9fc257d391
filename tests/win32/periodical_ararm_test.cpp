// The periodic alarms dialog run by its command: what it shows, the day spins
// that change the table at once, the rows stored on OK and the file it writes.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/fixed_alarm.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/side_files.h"

namespace {

// Rows count from 1 here and in the helpers below, so each IDC_PA_ base is one less than the id of
// its first row's control, and the ids of a column must be consecutive.
int CheckOf(int row) { return IDC_PA_CHECK + row; }
int HourOf(int row) { return IDC_PA_HOUR + row; }
int MinuteOf(int row) { return IDC_PA_MINUTE + row; }
int DayOf(int row) { return IDC_PA_DAY + row; }
int CommentOf(int row) { return IDC_PA_COMMENT + row; }
int SpinOf(int row) { return IDC_PA_DAYSPIN + row; }

class PeriodicalArarmTest : public MainWindowFixture {
 protected:
  // Turns the row number into the array's index: row 1 is Entries[0]. It refers to the shared
  // table itself, so a change made before RunDialog is what the dialog shows.
  FixedAlarmEntry& Entry(int row) { return TheFixedAlarmTable.Entries[row - 1]; }
  // The step is queued before the command because the command returns only when the dialog has
  // ended. The script has therefore run by the time RunDialog returns, and may capture the test's
  // locals by reference.
  void RunDialog(std::function<void(HWND)> script) {
    driver.Then(script);
    Command(CM_PERIODICALARMS);
  }
  FixedAlarmTable FromFile() {
    std::vector<unsigned char> bytes = ReadWholeFile(data.File("FixedAlarm"));
    // Five rows of 64 bytes. EXPECT and not ASSERT, since ASSERT can't be used in a function that
    // returns a value.
    EXPECT_EQ(bytes.size(), 320u);
    return ParseFixedAlarmTable(bytes.data(), bytes.size());
  }
};

TEST_F(PeriodicalArarmTest, ShowsTheTableWithDayNames) {
  Start();
  Entry(1).SetOn(true), Entry(1).SetHour(7), Entry(1).SetMinute(5), Entry(1).SetComment("起床");
  // Day codes run from 0, every day, down through -1 for Monday to -7 for Sunday. So -3 shows 水
  // and -7 shows 日, while 5 and -12 lie outside the range and show 毎 like 0.
  Entry(2).SetDayCode(-3);
  Entry(3).SetDayCode(-7);
  Entry(4).SetDayCode(5);    // only a damaged file holds it
  Entry(5).SetDayCode(-12);
  RunDialog([&](HWND d) {
    char caption[64] = "";
    ::GetWindowTextA(d, caption, sizeof caption);
    EXPECT_STREQ(caption, "定期アラーム");
    EXPECT_EQ(::IsDlgButtonChecked(d, CheckOf(1)), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(::IsDlgButtonChecked(d, CheckOf(2)), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(ItemText(d, HourOf(1)), "07");
    EXPECT_EQ(ItemText(d, MinuteOf(1)), "05");
    EXPECT_EQ(ItemText(d, HourOf(2)), "00");
    EXPECT_EQ(ItemText(d, CommentOf(1)), "起床");
    const char* names[] = {"毎", "水", "日", "毎", "毎"};
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(ItemText(d, DayOf(row)), names[row - 1]) << row;
    Click(d, IDC_PA_HELP);
    Click(d, IDCANCEL);
  });
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].File, data.File("yavmor.hlp"));
  // The help keyword says 定時 where the dialog's caption says 定期; the two strings are not
  // interchangeable.
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "定時アラーム");
  EXPECT_FALSE(FileExists(data.File("FixedAlarm")));
}

TEST_F(PeriodicalArarmTest, DaySpinsChangeTheTableAtOnceAndCancelKeepsThem) {
  Start();
  RunDialog([&](HWND d) {
    std::vector<std::string> up;
    // Eight presses go once round: from 0 through -1 to -7, then back to 0, which is why row 1
    // ends at code 0 below.
    for (int i = 0; i < 8; ++i) {
      Scroll(d, SpinOf(1), SB_LINEUP);
      up.push_back(ItemText(d, DayOf(1)));
    }
    EXPECT_EQ(up, (std::vector<std::string>{"月", "火", "水", "木", "金", "土", "日", "毎"}));
    // One press down from 0 wraps to the other end, -7.
    Scroll(d, SpinOf(2), SB_LINEDOWN);
    EXPECT_EQ(ItemText(d, DayOf(2)), "日");
    EXPECT_EQ(Entry(2).DayCode(), -7) << "the table takes the code at once";
    // Only the line codes turn a spin; other scroll codes leave the day as it was.
    Scroll(d, SpinOf(3), SB_THUMBTRACK);
    Scroll(d, SpinOf(3), SB_PAGEUP);
    EXPECT_EQ(ItemText(d, DayOf(3)), "毎");
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(Entry(1).DayCode(), 0);
  EXPECT_EQ(Entry(2).DayCode(), -7) << "cancel keeps the spun code";
  EXPECT_EQ(Entry(3).DayCode(), 0);
  EXPECT_FALSE(FileExists(data.File("FixedAlarm"))) << "cancel writes no file";
}

TEST_F(PeriodicalArarmTest, ARefusedRowKeepsTheDialogOpenAndWhatCameBefore) {
  Start();
  struct Case {
    const char* hour;
    const char* minute;
    const char* message;
  };
  // The number in each message is the row's, counted from 1 and written as a full-width digit.
  const Case cases[] = {
      {"24", "00", "３番目の時間設定が間違っています"},
      {"12", "60", "３番目の分設定が間違っています"},
      {"-1", "00", "３番目の時間設定が間違っています"},
      {"12", "-5", "３番目の分設定が間違っています"},
  };
  RunDialog([&](HWND d) {
    ::CheckDlgButton(d, CheckOf(1), BST_CHECKED);
    SetItemText(d, HourOf(1), "6");
    SetItemText(d, HourOf(2), "21");
    SetItemText(d, MinuteOf(2), "30");
    ::CheckDlgButton(d, CheckOf(3), BST_CHECKED);
    // OK stores the rows in order and stops at the first refused one, so rows 1 and 2 reach the
    // table although the dialog is then cancelled. Within row 3 the order is flag, hour, minute:
    // "12", "60" stores hour 12 before the minute is refused.
    for (const Case& c : cases) {
      SetItemText(d, HourOf(3), c.hour);
      SetItemText(d, MinuteOf(3), c.minute);
      Click(d, IDOK);
      EXPECT_TRUE(::IsWindowVisible(d)) << c.hour << ":" << c.minute;
    }
    Click(d, IDCANCEL);
  });
  ASSERT_EQ(seam.Boxes.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seam.Boxes[i].Text, cases[i].message) << i;
    EXPECT_EQ(seam.Boxes[i].Caption, "警告");
    EXPECT_EQ(seam.Boxes[i].Type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  }
  EXPECT_TRUE(Entry(1).On());
  EXPECT_EQ(Entry(1).Hour(), 6);
  EXPECT_EQ(Entry(2).Hour(), 21);
  EXPECT_EQ(Entry(2).Minute(), 30);
  EXPECT_TRUE(Entry(3).On()) << "the on flag of the refused row is stored";
  EXPECT_EQ(Entry(3).Hour(), 12) << "so is the hour before a refused minute";
  EXPECT_FALSE(FileExists(data.File("FixedAlarm")));
}

TEST_F(PeriodicalArarmTest, OkStoresEveryRowAndWritesTheFile) {
  Start();
  // The dialog has no control for this flag; it must come through OK unchanged.
  Entry(4).SetFired(true);
  RunDialog([&](HWND d) {
    ::CheckDlgButton(d, CheckOf(5), BST_CHECKED);
    SetItemText(d, HourOf(5), "23");
    SetItemText(d, MinuteOf(5), "59");
    SetItemText(d, HourOf(4), "");  // an empty edit reads 0
    // Forty characters typed, of which the first 31 are kept.
    SetItemText(d, CommentOf(5), "1234567890123456789012345678901234567890");
    SetItemText(d, CommentOf(2), "薬を飲む");
    Scroll(d, SpinOf(5), SB_LINEUP);
    Click(d, IDOK);
  });
  EXPECT_TRUE(seam.Boxes.empty());
  FixedAlarmTable file = FromFile();
  const FixedAlarmEntry& five = file.Entries[4];
  EXPECT_TRUE(five.On());
  EXPECT_EQ(five.Hour(), 23);
  EXPECT_EQ(five.Minute(), 59);
  // One press up from 0 gives -1, Monday.
  EXPECT_EQ(five.DayCode(), -1);
  EXPECT_STREQ(five.Comment(), "1234567890123456789012345678901");
  EXPECT_STREQ(file.Entries[1].Comment(), "薬を飲む");
  EXPECT_EQ(file.Entries[3].Hour(), 0);
  std::vector<unsigned char> bytes = ReadWholeFile(data.File("FixedAlarm"));
  EXPECT_EQ(bytes, SerializeFixedAlarmTable(TheFixedAlarmTable)) << "the table as it stands, fired bytes too";
  EXPECT_TRUE(TheFixedAlarmTable.Entries[3].Fired());
}

TEST_F(PeriodicalArarmTest, ADamagedFileShowsOnlyValuesInRangeAndOkTakesThem) {
  FirstRun();
  std::vector<unsigned char> bytes(320);
  // A fixed start value makes the noise the same in every run; the unsigned product wraps, and its
  // top byte is taken.
  uint32_t noise = 22;
  for (unsigned char& b : bytes) b = static_cast<unsigned char>((noise = noise * 1103515245u + 12345u) >> 24);
  // Copied bytewise, because the numbers lie at odd offsets such as 1, 5 and 9.
  auto put = [&](size_t at, int32_t value) { std::memcpy(&bytes[at], &value, sizeof value); };
  // A row holds its on flag at 0, hour at 1, minute at 5 and day code at 9; row 2 starts at 64, so
  // its minute is at 69. Rows 3 to 5 stay noise.
  bytes[0] = 1;
  put(1, 1147914654);  // hour
  put(5, 30);
  put(9, -3);
  bytes[64] = 1;
  put(65, 7);
  put(69, -2122219257);  // minute
  put(73, 99);           // day code
  ASSERT_TRUE(WriteWholeFile(data.File("FixedAlarm"), bytes));
  // The file must be in place before Start: the command shows the table in memory and does not
  // read the file again, as the tests that change entries after Start rely on.
  Start();
  RunDialog([&](HWND d) {
    // Each value is judged by itself: the hour out of range becomes 00 while the minute 30 and day
    // code -3 beside it are kept.
    EXPECT_EQ(ItemText(d, HourOf(1)), "00");
    EXPECT_EQ(ItemText(d, MinuteOf(1)), "30");
    EXPECT_EQ(ItemText(d, DayOf(1)), "水");
    EXPECT_EQ(ItemText(d, HourOf(2)), "07");
    EXPECT_EQ(ItemText(d, MinuteOf(2)), "00");
    EXPECT_EQ(ItemText(d, DayOf(2)), "毎");
    for (int row = 1; row <= 5; ++row) {
      EXPECT_EQ(ItemText(d, HourOf(row)).size(), 2u) << row;
      EXPECT_LE(std::stoi(ItemText(d, HourOf(row))), 23) << row;
      EXPECT_EQ(ItemText(d, MinuteOf(row)).size(), 2u) << row;
      EXPECT_LE(std::stoi(ItemText(d, MinuteOf(row))), 59) << row;
    }
    Click(d, IDOK);
  });
  // Every row shown passes its checks; the damaged file's bytes are kept beside it.
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "定期アラームファイルの一部しか読めなかったため、元の内容を次のファイルに残しました。\n" +
                                    data.File("FixedAlarm.bak"));
  EXPECT_EQ(ReadWholeFile(data.File("FixedAlarm.bak")), bytes);
  FixedAlarmTable file = FromFile();
  // OK has put the values shown in place of the damaged ones: hour 0 in row 1, minute 0 and day
  // code 0 in row 2.
  EXPECT_EQ(file.Entries[0].Hour(), 0);
  EXPECT_EQ(file.Entries[0].DayCode(), -3);
  EXPECT_EQ(file.Entries[1].Minute(), 0);
  EXPECT_EQ(file.Entries[1].DayCode(), 0);
}

}  // namespace
