// The week and month views read the day files of the current library.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_buffer.h"
#include "core/overview_view.h"
#include "core/view_state.h"
#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"
#include "shell/shared_dates.h"
#include "tests/shared/day_file_builder.h"

namespace {

// Tests write their days, send the view's command and then call Lines, which rebuilds the buffer
// before copying it, so that no text of an earlier view is compared.
class OverviewViewsTest : public MainWindowFixture {
 protected:
  // A day file with one schedule item and one TO-DO, titled after the date.
  void WriteDay(int32_t yymmdd, int decided = 0) {
    char stem[kDayFileStemSize];
    ASSERT_TRUE(OverviewDayFileStem(stem, yymmdd));
    char title[32];
    std::snprintf(title, sizeof title, "予定%06d", static_cast<int>(yymmdd));
    DayFileBuilder day;
    day.Stem(stem).Schedule(900, 1000, title, 1, decided);
    std::snprintf(title, sizeof title, "用事%06d", static_cast<int>(yymmdd));
    day.Todo(1200, 1231, title, 3);
    ASSERT_TRUE(WriteWholeFile(Library() + "\\" + stem + ".mrd", day.Bytes()));
  }
  std::vector<std::string> Lines() {
    Window()->RegenerateLines();
    std::vector<std::string> texts;
    LineBuffer& b = Window()->Lines();
    // LastLine is an index, not a count: at 0 there is still one line to copy.
    for (int i = 0; i <= b.LastLine; ++i) texts.emplace_back(b.Text(i), b.Length(i));
    return texts;
  }
  static std::string Item(int32_t yymmdd) {
    char text[64];
    std::snprintf(text, sizeof text, "　0900～1000 : 予定%06d", static_cast<int>(yymmdd));
    return text;
  }
};

TEST_F(OverviewViewsTest, WeekViewsShowTheItemsOfTheSelectedWeek) {
  Start();
  WriteDay(WeekDates[1], 1);
  WriteDay(WeekDates[4], 0);
  Command(CM_WEEKSCHEDULE);
  std::vector<std::string> week = Lines();
  ASSERT_EQ(week.size(), 9u);
  EXPECT_EQ(week[2], Item(WeekDates[1]));
  EXPECT_EQ(week[6], Item(WeekDates[4]));
  EXPECT_EQ(Window()->Lines().Colour(2), 5);
  Command(CM_WEEKUNDECIDED);
  std::vector<std::string> undecided = Lines();
  ASSERT_EQ(undecided.size(), 8u);
  EXPECT_EQ(undecided[5], Item(WeekDates[4]));
}

TEST_F(OverviewViewsTest, MonthViewsShowEveryDayOfTheSelectedMonth) {
  Start();
  // tm_year counts from 1900 and tm_mon from 0: March 1995 gives 950000 + 300 + 1 = 950301. March
  // 2000 gives 1000301, seven digits, which %06d still prints whole.
  int32_t first = SelectedDate.tm_year * 10000 + (SelectedDate.tm_mon + 1) * 100 + 1;
  WriteDay(first);
  // Adding days to the number is right only within one month: 950301 + 31 - 1 = 950331.
  WriteDay(first + MonthLength - 1);
  Command(CM_MONTHSCHEDULE);
  std::vector<std::string> month = Lines();
  ASSERT_EQ(month.size(), MonthLength + 2u);
  EXPECT_EQ(month[1], Item(first));
  EXPECT_EQ(month.back(), Item(first + MonthLength - 1));
  Command(CM_MONTHTODOLIST);
  std::vector<std::string> todos = Lines();
  ASSERT_EQ(todos.size(), MonthLength + 2u);
  char expected[64];
  // A to-do line joins its two numbers with a full-width colon, where a schedule line has a wave
  // dash.
  std::snprintf(expected, sizeof expected, "　1200：1231 : 用事%06d", static_cast<int>(first));
  EXPECT_EQ(todos[1], expected);
}

TEST_F(OverviewViewsTest, MissingLibraryListIsReportedOnceInFrontOfTheFrame) {
  Start();
  // Deleted after Start, so it is the view command that meets the missing list.
  ASSERT_TRUE(::DeleteFileA(data.File("MIRNLIBN32").c_str()));
  Command(CM_WEEKSCHEDULE);
  // Each Lines call rebuilds the view as a repaint would; three of them must still leave a single
  // message box.
  for (int paint = 0; paint < 3; ++paint) {
    Lines();
    EXPECT_EQ(Window()->Lines().LastLine, 0) << "one empty line";
  }
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "YAV(MIRN)ライブラリは未登録です。");
  EXPECT_EQ(seam.Boxes[0].Caption, "通告");
  EXPECT_EQ(seam.Boxes[0].Owner, Frame());
}

TEST_F(OverviewViewsTest, LibraryRecordNotReadWholeIsAMissingList) {
  Start();
  std::vector<unsigned char> list = ReadWholeFile(data.File("MIRNLIBN32"));
  list.resize(2000);
  ASSERT_TRUE(WriteWholeFile(data.File("MIRNLIBN32"), list));
  Command(CM_MONTHSCHEDULE);
  Lines();
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(Window()->Lines().LastLine, 0);
}

}  // namespace
