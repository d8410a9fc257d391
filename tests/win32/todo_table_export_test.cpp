// Command 2003 in the running program: the TO-DO table view and its HTML page,
// collected from the selected week's day files after the save dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/day_file_writer.h"
#include "core/overview_view.h"
#include "core/view_state.h"
#include "core/week_html.h"
#include "dialog_driver.h"
#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"
#include "shell/shared_dates.h"

namespace {

class TodoTableExportTest : public MainWindowFixture {
 protected:
  void WriteTodos(int32_t yymmdd) {
    char stem[kDayFileStemSize];
    ASSERT_TRUE(OverviewDayFileStem(stem, yymmdd));
    MrdHeader header{};
    DayRecord day{};
    static ScheduleItem schedules[kDayItemCount];
    static TodoItem todos[kDayItemCount];
    std::memset(schedules, 0, sizeof schedules);
    std::memset(todos, 0, sizeof todos);
    std::strcpy(todos[0].Title, "一二三四五六七八九十十一");  // 24 bytes
    todos[0].Time = 900;
    todos[0].Level = 2;
    todos[0].Done = 1;
    day.TodoCount = 1;
    ASSERT_TRUE(WriteWholeFile(Library() + "\\" + stem + ".mrd",
                               WriteDayFile(header, day, schedules, todos, StampTime{27, 1, 1, 0, 0, 0})));
  }
};

}  // namespace

TEST_F(TodoTableExportTest, ExportsTheWeeksTableAndShowsTheTableView) {
  Start();
  WriteTodos(WeekDates[2]);
  TScratchDir out("tbl");
  const std::string path = out.File("table.htm");
  std::string proposed;
  TDialogDriver driver;
  driver.Then([&](HWND d) {
    proposed = ItemText(d, 0x47c);
    if (proposed.empty()) proposed = ItemText(d, 0x480);
    AnswerFileDialog(d, path);
  });
  Command(CM_TODOTABLETOHTML);
  EXPECT_EQ(Window()->View.DisplayMode, kModeWeekTodoTable);
  EXPECT_EQ(proposed, WeekHtmlFileName(WeekDates, "TBL"));
  std::vector<unsigned char> bytes = ReadWholeFile(path);
  std::string page(bytes.begin(), bytes.end());
  std::string tuesday = "<TR><TD>" + WeekDayLabel(2, WeekDates[2]) +
                        "</TD>\r\n<TD>\r\n - \r\n</TD>\r\n"
                        "<TD>\r\n<FONT COLOR=\"#00ff00\"><S>一二三四五六七八九十</S></FONT><BR>\r\n</TD>\r\n"
                        "<TD>\r\n - \r\n</TD>\r\n</TR>\r\n";
  EXPECT_NE(page.find(tuesday), std::string::npos) << page;
  EXPECT_EQ(RegString("B6_DIR"), out.Path() + "\\");
}
