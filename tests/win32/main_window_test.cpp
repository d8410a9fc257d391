// The main window in-process: the day of the selected date is loaded from the
// current library and saved back at every date change, with the side files.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/calendar_dates.h"
#include "core/day_file_reader.h"
#include "core/day_record.h"
#include "core/fixed_data.h"
#include "core/holiday_table.h"
#include "dialogs/calendar_pro.h"
#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/user_messages.h"
#include "shell/yavmor_app.h"
#include "tests/shared/day_file_builder.h"
#include "winkit/frame_window.h"
#include "winkit/status_bar.h"

namespace {

// A day file with one schedule item and one TO-DO, written by the program's writer.
std::vector<unsigned char> SampleDay(const std::string& stem) {
  // The stem goes into the bytes, so callers pass the one that also names the file. 1700 is the
  // time at which the TO-DO rings and 1224 its due date, 24 December.
  return DayFileBuilder()
      .Stem(stem)
      .Schedule(930, 1030, "会議", 2)
      .Body("議題\r\n予算")
      .Todo(1700, 1224, "報告書", 1)
      .Bytes();
}

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, OpensOnTodayFromTheCurrentLibrary) {
  Start();
  // Brings TodayDate up to the clock, so the date the start selected is compared with a fresh
  // reading.
  ReadClock();
  EXPECT_EQ(SelectedDate.tm_mday, TodayDate.tm_mday);
  EXPECT_EQ(SelectedDate.tm_mon, TodayDate.tm_mon);
  EXPECT_EQ(SelectedDate.tm_year, TodayDate.tm_year);
  EXPECT_EQ(std::string(CurrentDayPath), DayPath(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
  ASSERT_NE(Window()->GetCalendar(), nullptr);
  EXPECT_TRUE(Window()->GetCalendar()->IsWindowVisible());
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(MainWindowTest, DateChangeLoadsTheNewDayAndSavesItBackUnchanged) {
  FirstRun();
  // Tomorrow's file, made with the program's own writer.
  CalendarDates dates;
  ReadClock();
  // Lets the calendar work out tomorrow, so the test also holds on the last day of a month or
  // year.
  ASSERT_TRUE(dates.ShowNextDay(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
  std::string tomorrow = DayPath(dates.Year(), dates.Month(), dates.Day());
  auto before = SampleDay(Stem(dates.Year(), dates.Month(), dates.Day()));
  // Written before the program moves to that day, because the day is read from its file on the
  // date change.
  ASSERT_TRUE(WriteWholeFile(tomorrow, before));

  Start();
  Command(CM_NEXTDAY);
  EXPECT_EQ(std::string(CurrentDayPath), tomorrow);
  ASSERT_EQ(TheDayRecord->ScheduleCount, 1);
  EXPECT_STREQ(DaySchedules[0].Title, "会議");
  EXPECT_STREQ(DaySchedules[0].Body, "議題\r\n予算");
  ASSERT_EQ(TheDayRecord->TodoCount, 1);
  EXPECT_EQ(DayTodos[0].Due, 1224);

  Command(CM_PREVDAY);  // leaving tomorrow saves it
  auto after = ReadWholeFile(tomorrow);
  ASSERT_EQ(after.size(), before.size());
  // The file begins with two stamps of 12 bytes: creation at 0 and modification at 12. The records
  // follow from byte 24 and must come back byte for byte.
  EXPECT_EQ(0, std::memcmp(after.data(), before.data(), 12)) << "creation stamp kept";
  EXPECT_NE(0, std::memcmp(after.data() + 12, before.data() + 12, 12)) << "modification stamp renewed";
  EXPECT_EQ(0, std::memcmp(after.data() + 24, before.data() + 24, before.size() - 24)) << "same records";
  // An empty day that had no file gets none.
  ReadClock();
  // The program left today once by the date change, which saves, but with no items there was
  // nothing to make a file for.
  EXPECT_FALSE(FileExists(DayPath(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday)));
}

TEST_F(MainWindowTest, AlarmTableFollowsTodayOnly) {
  FirstRun();
  ReadClock();
  auto today = SampleDay(Stem(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
  ASSERT_TRUE(WriteWholeFile(DayPath(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday), today));
  CalendarDates dates;
  ASSERT_TRUE(dates.ShowNextDay(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
  ASSERT_TRUE(WriteWholeFile(DayPath(dates.Year(), dates.Month(), dates.Day()),
                             SampleDay(Stem(dates.Year(), dates.Month(), dates.Day()))));
  Start();
  // Today: the TO-DO rings (E2_TODO is 0); the schedule item has no alarm.
  ASSERT_EQ(TheAlarmTable.Count, 1);
  EXPECT_EQ(TheAlarmTable.Time[0], 1700);
  // Fired is set by hand as a marker. Tomorrow's file has the same TO-DO at 1700, so count and
  // time would look alike after a wrong rebuild; a rebuilt table has Fired back at 0.
  TheAlarmTable.Fired[0] = 1;
  Command(CM_NEXTDAY);  // another date leaves today's table alone
  EXPECT_EQ(TheAlarmTable.Fired[0], 1);
  Command(CM_TODAY);  // loading today again rebuilds it
  ASSERT_EQ(TheAlarmTable.Count, 1);
  EXPECT_EQ(TheAlarmTable.Fired[0], 0);
}

TEST_F(MainWindowTest, ClickOnThePreviousMonthsCellLoadsThatDay) {
  Start();
  CalendarPro* calendar = Window()->GetCalendar();
  ASSERT_TRUE(calendar && calendar->IsWindow());
  CalendarDates dates;
  ASSERT_TRUE(dates.ShowDate(SelectedDate.tm_year, SelectedDate.tm_mon + 1, SelectedDate.tm_mday));
  // The expected date comes from the calendar calculation, separate from the window: cell 1 there
  // is the button IDC_CELL_FIRST.
  ASSERT_TRUE(dates.ClickCell(1));
  HWND cell = ::GetDlgItem(calendar->GetHandle(), IDC_CELL_FIRST);
  ::SendMessageA(calendar->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_CELL_FIRST, BN_CLICKED),
                 reinterpret_cast<LPARAM>(cell));
  Pump();
  EXPECT_EQ(SelectedDate.tm_mday, dates.Day());
  EXPECT_EQ(SelectedDate.tm_mon + 1, dates.Month());
  EXPECT_EQ(std::string(CurrentDayPath), DayPath(dates.Year(), dates.Month(), dates.Day()));
}

TEST_F(MainWindowTest, MissingLibraryListIsReportedAndNothingIsSaved) {
  FirstRun();
  ::DeleteFileA(data.File("MIRNLIBN32").c_str());
  Start();
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "YAV(MIRN)ライブラリは未登録です。");
  EXPECT_EQ(seam.Boxes[0].Caption, "通告");
  // An empty path stands for having no library to save in.
  EXPECT_STREQ(CurrentDayPath, "");
  DaySchedules[0].Start = 800;
  std::strcpy(DaySchedules[0].Title, "x");
  TheDayRecord->ScheduleCount = 1;
  // The item would be worth saving, but without a path the save is passed over, and silently: the
  // count stays at the one box from the start.
  Window()->ScheClose();
  EXPECT_EQ(seam.Boxes.size(), 1u);
}

TEST_F(MainWindowTest, LibraryIndexPastTheListIsTreatedAsNoLibrary) {
  FirstRun();
  // Preset writes while the program is stopped, so the next start finds the value. Index 3 is the
  // first one past the end.
  Preset([] { ProductKey->WriteDword("D1_LIBNUM", 3); });  // the list holds records 0 to 2
  Start();
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "YAV(MIRN)ライブラリは未登録です。");
  EXPECT_STREQ(CurrentDayPath, "");
}

TEST_F(MainWindowTest, FailedSaveKeepsTheOldFileAndWarns) {
  Start();
  // Copied into a string because CurrentDayPath is shared and filled again by the next start.
  // RemoveDirectoryA removes empty directories alone, which works here since an empty day leaves
  // no file.
  std::string path = CurrentDayPath;
  // The library directory vanished: nothing can be written there.
  Stop();
  ::RemoveDirectoryA(Library().c_str());
  Start();
  // The path is made from the list and the date without asking whether the directory exists, so
  // the failure comes at the save.
  EXPECT_EQ(std::string(CurrentDayPath), path);
  std::strcpy(DaySchedules[0].Title, "消えない予定");
  DaySchedules[0].Level = 1;
  TheDayRecord->ScheduleCount = 1;
  Window()->ScheClose();
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_FALSE(FileExists(path));
}

TEST_F(MainWindowTest, DayNoteOfTheDateIsShownAndClearedForADateWithout) {
  FirstRun();
  ReadClock();
  char record[64] = {};
  // A record is 64 bytes: month and day as four digits, then the text from byte 6. 3 July gives
  // "0703"; the size 5 leaves room for the closing zero.
  std::snprintf(record, 5, "%02d%02d", TodayDate.tm_mon + 1, TodayDate.tm_mday);
  std::strcpy(record + 6, "結婚記念日");
  ASSERT_TRUE(WriteWholeFile(data.File("dayInfo"), std::vector<unsigned char>(record, record + 64)));
  Start();
  EXPECT_EQ(TheSettings->StatusBar->GetText(), "結婚記念日");
  Command(CM_NEXTDAY);
  // Tomorrow has no record, so the bar must be emptied and not keep today's note.
  EXPECT_EQ(TheSettings->StatusBar->GetText(), "");
}

TEST_F(MainWindowTest, SideFilesAreReadAtStartAndWrittenAtTheEnd) {
  FirstRun();
  EXPECT_TRUE(FileExists(data.File("FixedData")));
  EXPECT_EQ(ReadWholeFile(data.File("FixedData")).size(), 352u);
  HolidayEntry table[kHolidayCount] = {};
  // A key is month * 100 + day: 101 is 1 January, 211 is 11 February.
  table[0].Key = 101;
  std::strcpy(table[0].Name, "元日");
  table[1].Key = 211;
  std::strcpy(table[1].Name, "建国記念の日");
  ASSERT_TRUE(WriteWholeFile(data.File("祝日ﾌｧｲﾙ"), SerializeHolidayTable(table)));
  Start();
  EXPECT_EQ(TheDayRecord->Holidays[1].Key, 211);
  // Changed in the shared record alone; the write at the end has to pick it up from there.
  TheDayRecord->Holidays[2].Key = 429;
  std::strcpy(TheDayRecord->Holidays[2].Name, "昭和の日");
  Stop();
  // Three used entries of 68 bytes each make 204; the unused rest of the table is not written.
  EXPECT_EQ(ReadWholeFile(data.File("祝日ﾌｧｲﾙ")).size(), 3u * 68u);
}

TEST_F(MainWindowTest, SaveOrReopenOnlyKnowsZeroAndOne) {
  Start();
  std::strcpy(DaySchedules[0].Title, "保存");
  DaySchedules[0].Level = 1;
  TheDayRecord->ScheduleCount = 1;
  // An unknown value must do nothing. 0 saves the day and 1 reads it again from its file.
  Window()->SendMessage(UM_SAVEORREOPEN, 2);
  EXPECT_FALSE(FileExists(CurrentDayPath));
  Window()->SendMessage(UM_SAVEORREOPEN, 0);
  EXPECT_TRUE(FileExists(CurrentDayPath));
  // Emptied in memory alone, so a count of 1 after the message can come just from the file.
  TheDayRecord->ScheduleCount = 0;
  Window()->SendMessage(UM_SAVEORREOPEN, 1);
  EXPECT_EQ(TheDayRecord->ScheduleCount, 1);
}

TEST_F(MainWindowTest, ClosedCalendarCanBeShownAgain) {
  Start();
  CalendarPro* calendar = Window()->GetCalendar();
  // The command is greyed while the calendar is open and becomes usable once it is closed.
  EXPECT_TRUE(Greyed(CM_SHOWCALENDAR));
  calendar->SendMessage(WM_CLOSE);
  Pump();
  // Closing destroys the window but not the object, so the same pointer stays usable and gets a
  // new window below.
  EXPECT_FALSE(calendar->IsWindow());
  EXPECT_FALSE(Greyed(CM_SHOWCALENDAR));
  Command(CM_SHOWCALENDAR);
  EXPECT_TRUE(calendar->IsWindow());
}

}  // namespace
