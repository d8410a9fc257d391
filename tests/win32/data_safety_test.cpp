// Nothing the user wrote is lost: a file held by another program is never written
// over, a damaged or overfull file keeps its old bytes beside it before the first
// save replaces it, a failed or refused write leaves the old file and is told, and
// what an ended write left behind is cleared at the next start.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/calendar_dates.h"
#include "core/fixed_data.h"
#include "core/library_list.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/side_files.h"
#include "tests/shared/day_file_builder.h"

namespace {

// A day file of count schedule items (titles "s0", "s1", ...), as a writer that
// holds more than 16 items would leave it.
std::vector<unsigned char> DayOfItems(const std::string& stem, int count) {
  DayFileBuilder day;
  day.Stem(stem);
  for (int i = 0; i < count; ++i) day.Schedule(800 + i, 900, ("s" + std::to_string(i)).c_str());
  return day.Bytes();
}

// Holds a file open as another program may: no sharing at all.
class HeldFile {
 public:
  explicit HeldFile(const std::string& path)
      : Handle(::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~HeldFile() { Release(); }
  bool Held() const { return Handle != INVALID_HANDLE_VALUE; }
  void Release() {
    if (Held()) ::CloseHandle(Handle);
    Handle = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE Handle;
};

class DataSafetyTest : public MainWindowFixture {
 protected:
  // Tomorrow's day file, holding bytes, and its path.
  std::string WriteTomorrow(const std::vector<unsigned char>& bytes) {
    CalendarDates dates;
    ReadClock();
    EXPECT_TRUE(dates.ShowNextDay(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday));
    std::string path = DayPath(dates.Year(), dates.Month(), dates.Day());
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return path;
  }
  std::string TomorrowStem() {
    CalendarDates dates;
    ReadClock();
    dates.ShowNextDay(TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday);
    return Stem(dates.Year(), dates.Month(), dates.Day());
  }
  void ExpectKeptBesideAtSave(const std::vector<unsigned char>& bytes, int loaded);
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : seam.Boxes) texts.push_back(box.Caption + ":" + box.Text);
    return texts;
  }
};

TEST_F(DataSafetyTest, DayFileHeldByAnotherProgramIsToldOnceAndNeverWrittenOver) {
  FirstRun();
  const std::vector<unsigned char> before = DayOfItems(TomorrowStem(), 3);
  const std::string path = WriteTomorrow(before);
  Start();
  HeldFile held(path);
  ASSERT_TRUE(held.Held());

  Command(CM_NEXTDAY);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"警告:予定ファイルを読めませんでした。\n" + path});
  EXPECT_EQ(TheDayRecord->ScheduleCount, 0);
  // An edit of the day is refused before any dialog opens.
  EXPECT_FALSE(Window()->CanEditDay());
  ASSERT_EQ(seam.Boxes.size(), 2u);
  EXPECT_EQ(seam.Boxes[1].Text, "予定ファイルを読めませんでしたので、変更できません。\n" + path);
  // Leaving the day and coming back writes nothing and tells no more.
  Command(CM_PREVDAY);
  Command(CM_NEXTDAY);
  Command(CM_PREVDAY);
  EXPECT_EQ(seam.Boxes.size(), 2u);

  held.Release();
  EXPECT_EQ(ReadWholeFile(path), before);
  Command(CM_NEXTDAY);
  ASSERT_EQ(TheDayRecord->ScheduleCount, 3);
  EXPECT_STREQ(DaySchedules[2].Title, "s2");
  EXPECT_TRUE(Window()->CanEditDay());
}

TEST_F(DataSafetyTest, SideFileHeldAtStartIsNeitherEditedNorWrittenAtTheEnd) {
  FirstRun();
  FixedDataRecord record{};
  record.StartTime[1] = 700;
  record.EndTime[1] = 730;
  const std::vector<unsigned char> before = SerializeFixedData(record);
  ASSERT_TRUE(WriteWholeFile(data.File("FixedData"), before));
  HeldFile held(data.File("FixedData"));
  ASSERT_TRUE(held.Held());
  Start();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"警告:固定項目ファイルを読めませんでした。\n" + data.File("FixedData")});
  // The timetable dialog is refused while the file cannot be read.
  Command(CM_FIXEDSCHEDULE);
  ASSERT_EQ(seam.Boxes.size(), 2u);
  EXPECT_EQ(seam.Boxes[1].Text, "固定項目ファイルを読めませんでしたので、変更できません。\n" + data.File("FixedData"));
  Stop();
  held.Release();
  EXPECT_EQ(ReadWholeFile(data.File("FixedData")), before);
}

// Loads tomorrow's file of those bytes and leaves the day: the old bytes must be
// beside the new file, the user told where, and the items read kept.
void DataSafetyTest::ExpectKeptBesideAtSave(const std::vector<unsigned char>& bytes, int loaded) {
  FirstRun();
  const std::string path = WriteTomorrow(bytes);
  Start();
  Command(CM_NEXTDAY);
  EXPECT_EQ(TheDayRecord->ScheduleCount, loaded);
  EXPECT_TRUE(seam.Boxes.empty());
  Command(CM_PREVDAY);
  EXPECT_EQ(ReadWholeFile(path + ".bak"), bytes);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "警告:予定ファイルの一部しか読めなかったため、元の内容を次のファイルに残しました。\n" + path +
                            ".bak"});
  // The day now holds its whole file: later saves keep no further copy.
  Command(CM_NEXTDAY);
  EXPECT_EQ(TheDayRecord->ScheduleCount, loaded);
  Command(CM_PREVDAY);
  EXPECT_EQ(seam.Boxes.size(), 1u);
  EXPECT_FALSE(FileExists(path + ".bak2"));
}

TEST_F(DataSafetyTest, DayOfTwentyItemsKeepsItsOldBytesBesideItBeforeTheFirstSave) {
  ExpectKeptBesideAtSave(DayOfItems(TomorrowStem(), 20), 16);
}

TEST_F(DataSafetyTest, DayCutInsideARecordKeepsItsOldBytesAndItsWholeItems) {
  // Cut inside the third item's flag record: its level record is gone.
  const std::vector<unsigned char> full = DayOfItems(TomorrowStem(), 3);
  ExpectKeptBesideAtSave(std::vector<unsigned char>(full.begin(), full.end() - 356), 2);
}

TEST_F(DataSafetyTest, OlderCopyIsNeverOverwritten) {
  FirstRun();
  const std::vector<unsigned char> full = DayOfItems(TomorrowStem(), 3);
  const std::vector<unsigned char> cut(full.begin(), full.end() - 100);
  const std::string path = WriteTomorrow(cut);
  const std::vector<unsigned char> older = {'o', 'l', 'd'};
  ASSERT_TRUE(WriteWholeFile(path + ".bak", older));
  Start();
  Command(CM_NEXTDAY);
  Command(CM_PREVDAY);
  EXPECT_EQ(ReadWholeFile(path + ".bak"), older);
  EXPECT_EQ(ReadWholeFile(path + ".bak2"), cut);
}

TEST_F(DataSafetyTest, FailedReplaceKeepsTheOldFileTellsAndLeavesNoTemporaryFile) {
  FirstRun();
  const std::vector<unsigned char> before = DayOfItems(TomorrowStem(), 2);
  const std::string path = WriteTomorrow(before);
  seam.RefusedTargets = {TomorrowStem() + ".mrd"};
  Start();
  Command(CM_NEXTDAY);
  std::strcpy(DaySchedules[0].Title, "変更");
  Command(CM_PREVDAY);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"警告:予定ファイルを保存できませんでした。\n" + path});
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_FALSE(FileExists(path + ".yavtmp"));
}

TEST_F(DataSafetyTest, ReadOnlyDayFileIsRefusedAndKeepsItsMark) {
  FirstRun();
  const std::vector<unsigned char> before = DayOfItems(TomorrowStem(), 2);
  const std::string path = WriteTomorrow(before);
  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  Start();
  Command(CM_NEXTDAY);
  ASSERT_EQ(TheDayRecord->ScheduleCount, 2);
  std::strcpy(DaySchedules[0].Title, "変更");
  Command(CM_PREVDAY);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"警告:予定ファイルは読み取り専用のため、保存できませんでした。\n" + path});
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_NE(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(DataSafetyTest, DayFileLargerThanADayCanBeIsReadInPartAndToldOnce) {
  FirstRun();
  const std::string path = WriteTomorrow(DayOfItems(TomorrowStem(), 3));
  {
    // Far past anything a day can hold: 8 MB, the rest zero records.
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = 8 << 20;
    ASSERT_TRUE(::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file));
    ::CloseHandle(file);
  }
  Start();
  Command(CM_NEXTDAY);
  EXPECT_EQ(TheDayRecord->ScheduleCount, 3);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"警告:予定ファイルが大きすぎるため、先頭の部分だけを読みました。\n" + path});
  // The save keeps the old bytes beside the new file, which the day now holds whole.
  Command(CM_PREVDAY);
  EXPECT_EQ(ReadWholeFile(path + ".bak").size(), 8u << 20);
  Command(CM_NEXTDAY);
  EXPECT_EQ(TheDayRecord->ScheduleCount, 3);
  EXPECT_EQ(seam.Boxes.size(), 2u) << "told once, not at every read";
}

TEST_F(DataSafetyTest, WhatAnEndedWriteLeftIsRemovedAtStartAndNothingElse) {
  FirstRun();
  const std::vector<std::string> leftovers = {
      Library() + "\\" + TomorrowStem() + ".mrd.yavtmp",
      data.File("FixedData.yavtmp"),
      data.File("パターンライブラリ\\会議.mrd.yavtmp"),
  };
  const std::vector<std::string> kept = {Library() + "\\メモ.tmp", Library() + "\\yav1A2.tmp",
                                         data.File("FixedData.yavtmp.txt")};
  ::CreateDirectoryA(data.File("パターンライブラリ").c_str(), nullptr);
  for (const auto& path : leftovers) ASSERT_TRUE(WriteWholeFile(path, {1, 2, 3})) << path;
  for (const auto& path : kept) ASSERT_TRUE(WriteWholeFile(path, {1, 2, 3})) << path;
  Start();
  for (const auto& path : leftovers) EXPECT_FALSE(FileExists(path)) << path;
  for (const auto& path : kept) EXPECT_TRUE(FileExists(path)) << path;
}

TEST_F(DataSafetyTest, EntryWithoutALibraryIsRefusedBeforeItsDialog) {
  FirstRun();
  ::DeleteFileA(data.File("MIRNLIBN32").c_str());
  Start();
  seam.Boxes.clear();
  for (UINT command : {CM_TIMETABLEINPUT, CM_TODOINPUT}) {
    bool opened = false;
    driver.Then([&](HWND d) {
      opened = true;
      Click(d, IDCANCEL);
    });
    Command(command);
    driver.Drop();
    EXPECT_FALSE(opened) << command << ": an item entered here would go nowhere";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"通告:YAV(MIRN)ライブラリは未登録です。"}) << command;
    seam.Boxes.clear();
  }
}

TEST_F(DataSafetyTest, DamagedLibraryRecordIsToldAsAMissingLibrary) {
  FirstRun();
  std::vector<unsigned char> list = ReadWholeFile(data.File("MIRNLIBN32"));
  ASSERT_GE(list.size(), kLibraryRecordSize);
  std::fill(list.begin() + kLibraryParentSize, list.begin() + kLibraryRecordSize, 'x');  // a name without its end
  ASSERT_TRUE(WriteWholeFile(data.File("MIRNLIBN32"), list));
  Start();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"通告:YAV(MIRN)ライブラリは未登録です。"});
  EXPECT_STREQ(CurrentDayPath, "");
}

TEST_F(DataSafetyTest, TraceLogLinesReachTheFileAtOnce) {
  Start();  // no dayInfo: its read fails and is logged
  // Read beside the running log, which holds the file open for writing.
  HANDLE file = ::CreateFileA(data.File("YAVMORLOG").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char text[4096] = "";
  DWORD got = 0;
  ::ReadFile(file, text, sizeof text - 1, &got, nullptr);
  ::CloseHandle(file);
  EXPECT_NE(std::string(text, got).find("dayInfoファイルオープン失敗"), std::string::npos);
}

}  // namespace
