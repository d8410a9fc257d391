// The HTML exports through the real save dialog, answered by the test: the page
// written, the kept directory, Cancel, and the week read from the day files.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/day_html.h"
#include "core/library_list.h"
#include "data_dir_fixture.h"
#include "dialogs/date_html.h"
#include "dialogs/html_save.h"
#include "dialogs/week_html.h"
#include "modal_driver.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "test_env.h"
#include "test_seam.h"
#include "tests/shared/day_file_builder.h"

namespace {

// Runs the day and week exports through the real save dialog and compares the file, the registry
// value and the message boxes with what is expected. A test fills the shared data (SelectedDate
// and the day record, or WeekDates and day files on disk), queues an answer in driver and calls
// HtmlMake. The answer has to be queued first, because the dialog is modal and HtmlMake returns
// only after it has closed. Pages go to the scratch directory out, and seam records the boxes.
class HtmlExportTest : public DataDirFixture {
 protected:
  HtmlExportTest() : DataDirFixture("html") {}
  void SetUp() override {
    DataDirFixture::SetUp();
    ::CreateDirectoryA(out.Path().c_str(), nullptr);
  }
  std::string Written(const std::string& path) {
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
  }

  TScratchDir out{"out"};
  TModalDriver driver;
};

}  // namespace

TEST_F(HtmlExportTest, DayExportWritesThePageAndKeepsTheDirectory) {
  // Months count from 0 here: the value 2 is March, so the proposed name says 03月 and DayHtml
  // below is given 3.
  SelectedDate.tm_year = 1;
  SelectedDate.tm_mon = 2;
  SelectedDate.tm_mday = 5;
  TheDayRecord->ScheduleCount = 1;
  // Times are hours * 100 + minutes, so the item runs from 9:00 to 10:30.
  DaySchedules[0].Start = 900;
  DaySchedules[0].End = 1030;
  DaySchedules[0].Level = 2;
  DaySchedules[0].Decided = 1;
  std::strcpy(DaySchedules[0].Title, "会議");
  std::string proposed, title;
  const std::string path = out.File("day.htm");
  driver.Then([&](HWND d) {
    // The proposed name is read before the dialog is answered, since the answer closes it. The
    // second control is asked only when the first yields no text.
    proposed = ItemText(d, 0x47c);
    if (proposed.empty()) proposed = ItemText(d, 0x480);
    AnswerFileDialog(d, path);
  });
  DateHtml exporter;
  exporter.HtmlMake(nullptr);
  ASSERT_EQ(driver.Titles.size(), 1u);
  EXPECT_EQ(driver.Titles[0], "HTMLファイル出力");
  EXPECT_EQ(proposed, "01年03月05日.htm");
  // The expected page comes from DayHtml itself, so this checks that the exporter passes on the
  // right records and date and writes the bytes unchanged. It does not check the layout.
  EXPECT_EQ(Written(path), DayHtml(*TheDayRecord, DaySchedules, DayTodos, 1, 3, 5));
  // Only the directory is kept, with a closing backslash and without the file name.
  EXPECT_EQ(RegString("B4_DIR"), out.Path() + "\\");
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(HtmlExportTest, APageThatCannotBeWrittenIsReportedAndLogged) {
  const std::string path = out.File("day.htm");
  ::CreateDirectoryA(path.c_str(), nullptr);  // a folder where the file would go
  EXPECT_FALSE(WriteHtmlFile(nullptr, "DateHtml::HtmlMake", path, "<html></html>"));
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "HTMLファイルを書き込めませんでした。");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  // The name passed as the second argument becomes the start of the log line, so the log tells
  // which export failed.
  EXPECT_EQ(LogText(), "DateHtml::HtmlMake:ファイル作成失敗=" + path + "\r\n");
}

TEST_F(HtmlExportTest, CancelWritesNothingAndKeepsTheValue) {
  // A value from an earlier export, so that a Cancel that overwrote or cleared it would show.
  ProductKey->WriteString("B4_DIR", "C:\\kept\\");
  driver.Then([](HWND d) { Click(d, IDCANCEL); });
  DateHtml exporter;
  exporter.HtmlMake(nullptr);
  EXPECT_EQ(RegString("B4_DIR"), "C:\\kept\\");
  EXPECT_EQ(driver.Titles.size(), 1u);
}

namespace {
// Dates as year, month and day in two digits each, 981228 to 990103, so the week crosses both a
// month and a year.
const int32_t kYearEndWeek[7] = {981228, 981229, 981230, 981231, 990101, 990102, 990103};
}  // namespace

TEST_F(HtmlExportTest, WeekExportReadsTheDayFilesOfTheCurrentLibrary) {
  std::memcpy(WeekDates, kYearEndWeek, sizeof WeekDates);
  ::CreateDirectoryA(data.File("lib").c_str(), nullptr);
  LibraryRecord lib = MakeLibraryRecord(data.Path().c_str(), "lib");
  // The library list is a plain sequence of LibraryRecord structures. One record makes index 0 the
  // only valid library.
  ASSERT_TRUE(WriteWholeFile(data.File("MIRNLIBN32"),
                             std::vector<unsigned char>(reinterpret_cast<unsigned char*>(&lib),
                                                        reinterpret_cast<unsigned char*>(&lib) + sizeof lib)));
  // Only the last day has a day file. The number 990103 has to lead to the file name with the full
  // year, YAV19990103.mrd, and the other six days have to get by without a file.
  ASSERT_TRUE(
      WriteWholeFile(data.File("lib\\YAV19990103.mrd"), DayFileBuilder().Schedule(1300, 1400, "会議", 1, 1).Bytes()));

  std::string proposed;
  const std::string path = out.File("week.htm");
  driver.Then([&](HWND d) {
    proposed = ItemText(d, 0x47c);
    if (proposed.empty()) proposed = ItemText(d, 0x480);
    AnswerFileDialog(d, path);
  });
  WeekHtml exporter;
  exporter.HtmlMake(nullptr);
  // The first day is named in full, the last one only by its day: 990103 gives 03日.
  EXPECT_EQ(proposed, "98年12月28日～03日.htm");
  std::string page = Written(path);
  // Position 0 means that the page begins with this text. The title pads the day with a blank,
  // where the file name uses a zero.
  EXPECT_EQ(page.find("<HTML><TITLE> 98 年 12 月 28 日 ～  3 日 </TITLE>\r\n"), 0u) << page;
  // A day without a file contributes just the start of its row, so the rows of the 28th and the
  // 29th follow each other directly.
  EXPECT_NE(page.find("<TR><TD>12 月 28 日　日曜日</TD><TD>\r\n<TR><TD>12 月 29 日　月曜日</TD><TD>\r\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<TR><TD> 1 月  3 日　土曜日</TD><TD>\r\n"
                      "<FONT COLOR=\"#ff0000\"><S>　1300～1400 : 会議</S></FONT><BR>\r\n</TD></TR>\r\n"
                      "</TABLE></BODY></HTML>\r\n"),
            std::string::npos)
      << page;
  EXPECT_EQ(RegString("B5_DIR"), out.Path() + "\\");
}

TEST_F(HtmlExportTest, WeekExportWithoutALibraryLeavesAnEmptyFileAndSaysSo) {
  std::memcpy(WeekDates, kYearEndWeek, sizeof WeekDates);
  LibraryRecord lib = MakeLibraryRecord(data.Path().c_str(), "lib");
  const std::vector<unsigned char> oneRecord(reinterpret_cast<unsigned char*>(&lib),
                                             reinterpret_cast<unsigned char*>(&lib) + sizeof lib);
  // No list at all, and a current index past the list's end.
  const struct {
    // The case without a list has to run first, because the list written for the second case stays
    // on disk. That list holds one record, so index 1 is the first one past its end.
    bool List;
    DWORD Index;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    if (c.List) {
      ASSERT_TRUE(WriteWholeFile(data.File("MIRNLIBN32"), oneRecord));
    }
    ProductKey->WriteDword("D1_LIBNUM", c.Index);
    // Boxes of the previous round would otherwise be counted in this one.
    seam.Boxes.clear();
    const std::string path = out.File("week" + std::to_string(c.Index) + ".htm");
    driver.Then([&](HWND d) { AnswerFileDialog(d, path); });
    WeekHtml exporter;
    exporter.HtmlMake(nullptr);
    EXPECT_TRUE(FileExists(path)) << c.Index;
    // The chosen file is created although no library is found, and it stays behind with no bytes
    // in it.
    EXPECT_TRUE(ReadWholeFile(path).empty()) << c.Index;
    ASSERT_EQ(seam.Boxes.size(), 1u) << c.Index;
    EXPECT_EQ(seam.Boxes[0].Text, "YAV(MIRN)ライブラリは未登録です。");
    EXPECT_EQ(seam.Boxes[0].Caption, "通告");
  }
}

TEST_F(HtmlExportTest, SaveDialogStartsInTheKeptDirectory) {
  // The week export needs dates and a registered library to write a page. The day export below
  // works without them.
  std::memcpy(WeekDates, kYearEndWeek, sizeof WeekDates);
  ::CreateDirectoryA(data.File("lib").c_str(), nullptr);
  LibraryRecord lib = MakeLibraryRecord(data.Path().c_str(), "lib");
  ASSERT_TRUE(WriteWholeFile(data.File("MIRNLIBN32"),
                             std::vector<unsigned char>(reinterpret_cast<unsigned char*>(&lib),
                                                        reinterpret_cast<unsigned char*>(&lib) + sizeof lib)));
  TScratchDir kept("kept");
  const struct {
    const char* Value;
    // Both exports take the same path through the loop. The lambdas capture nothing, so they fit a
    // plain function pointer, and each call uses a fresh exporter.
    void (*Export)();
  } cases[] = {
      {"B4_DIR", [] { DateHtml().HtmlMake(nullptr); }},
      {"B5_DIR", [] { WeekHtml().HtmlMake(nullptr); }},
  };
  for (const auto& c : cases) {
    // The value names a file of the last export; its drive and directory are kept.
    ProductKey->WriteString(c.Value, (kept.Path() + "\\").c_str());
    // A bare name lands in the directory the dialog started in.
    const std::string name = std::string(c.Value) + ".htm";
    driver.Then([&](HWND d) { AnswerFileDialog(d, name); });
    c.Export();
    EXPECT_TRUE(FileExists(kept.File(name))) << c.Value;
    EXPECT_EQ(RegString(c.Value), kept.Path() + "\\") << c.Value;
  }
}
