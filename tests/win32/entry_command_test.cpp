// The schedule entry command on the running main window: what the dialog enters
// reaches the day file; what it deletes is gone from the day written next.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"

namespace {

constexpr const char* kCaption = "時間割り入力";

class EntryCommandTest : public MainWindowFixture {
 protected:
  std::string TodayFile() {
    ReadClock();
    std::vector<unsigned char> bytes = ReadWholeFile(DayPath(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(EntryCommandTest, EnteredItemIsWrittenToTheDayFileAndReadBack) {
  Start();
  ASSERT_EQ(0, TheDayRecord->ScheduleCount);
  int hour = -1;
  {
    driver.Then(kCaption, [&](HWND d) {
      hour = std::atoi(ItemText(d, IDC_SCE_STARTHOUR).c_str());
      // Start at the current time, end one hour later (or, late at night, wrap
      // the start back instead).
      if (hour < 23)
        Scroll(d, IDC_SCE_ENDHOURSPIN, SB_LINEUP);
      else
        Scroll(d, IDC_SCE_STARTHOURSPIN, SB_LINEDOWN);
      ::SetDlgItemTextA(d, IDC_SCE_TITLE, "打合せ表");
      ::SetDlgItemTextA(d, IDC_SCE_KEY1, "仕事");
      Click(d, IDOK);
    });
    Command(CM_TIMETABLEINPUT);
    EXPECT_EQ(driver.Pending(), 0u);
  }
  EXPECT_TRUE(seam.Boxes.empty());
  std::string file = TodayFile();
  EXPECT_NE(std::string::npos, file.find("TITLE=打合せ表"));
  EXPECT_NE(std::string::npos, file.find("☆仕事"));
  // The day was read back from its file.
  ASSERT_EQ(1, TheDayRecord->ScheduleCount);
  EXPECT_STREQ("打合せ表", DaySchedules[0].Title);
  EXPECT_EQ(60 + 40, DaySchedules[0].End - DaySchedules[0].Start);  // one hour in hhmm
}

TEST_F(EntryCommandTest, DeletedItemIsGoneFromTheDayWrittenNext) {
  Start();
  // An item over the whole day holds every cursor time.
  ScheduleItem& item = DaySchedules[TheDayRecord->ScheduleCount++];
  item.Start = 0;
  item.End = 2359;
  std::strcpy(item.Title, "終日");
  item.Level = 1;
  Window()->ScheClose();
  ASSERT_NE(std::string::npos, TodayFile().find("TITLE=終日"));
  {
    driver.Then(kCaption, [&](HWND d) {
      EXPECT_EQ("終日", ItemText(d, IDC_SCE_TITLE));
      Click(d, IDC_SCE_DELETE);
    });
    Command(CM_TIMETABLEINPUT);
    EXPECT_EQ(driver.Pending(), 0u);
  }
  EXPECT_EQ(0, TheDayRecord->ScheduleCount);
  // Only the next save of the day writes the removal.
  EXPECT_NE(std::string::npos, TodayFile().find("TITLE=終日"));
  Window()->ScheClose();
  std::string file = TodayFile();
  EXPECT_EQ(std::string::npos, file.find("TITLE=終日"));
  EXPECT_EQ(256u, file.size());
}

}  // namespace
