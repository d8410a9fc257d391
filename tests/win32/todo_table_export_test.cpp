// Command 2003 in the running program: the TO-DO table view and its HTML page,
// collected from the selected week's day files after the save dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/overview_view.h"
#include "core/view_state.h"
#include "core/week_html.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/shared_dates.h"
#include "tests/shared/day_file_builder.h"

namespace {

// Writes one day file into the library, runs the export command, answers its save dialog and
// compares the written page with the expected HTML row. The file has to be there before the
// command, which collects the week.
class TodoTableExportTest : public MainWindowFixture {
 protected:
  void WriteTodos(int32_t yymmdd) {
    char stem[kDayFileStemSize];
    ASSERT_TRUE(OverviewDayFileStem(stem, yymmdd));
    ASSERT_TRUE(WriteWholeFile(Library() + "\\" + stem + ".mrd",
                               DayFileBuilder().Todo(900, 0, "一二三四五六七八九十十一", 2, 1).Bytes()));  // 24 bytes
  }
};

}  // namespace

TEST_F(TodoTableExportTest, ExportsTheWeeksTableAndShowsTheTableView) {
  Start();
  WriteTodos(WeekDates[2]);
  TScratchDir out("tbl");
  const std::string path = out.File("table.htm");
  std::string proposed;
  driver.Then([&](HWND d) {
    // Read before AnswerFileDialog puts in the test's own path. The name may sit in either of two
    // controls, so the second is tried when the first is empty.
    proposed = ItemText(d, 0x47c);
    if (proposed.empty()) proposed = ItemText(d, 0x480);
    AnswerFileDialog(d, path);
  });
  Command(CM_TODOTABLETOHTML);
  EXPECT_EQ(Window()->View.DisplayMode, kModeWeekTodoTable);
  EXPECT_EQ(proposed, WeekHtmlFileName(WeekDates, "TBL"));
  std::vector<unsigned char> bytes = ReadWholeFile(path);
  std::string page(bytes.begin(), bytes.end());
  // The columns after the label are levels 1 to 3, and only level 2 is filled. The title of 24
  // bytes is cut to ten characters, 20 bytes, and being done makes it green and struck through.
  std::string tuesday = "<TR><TD>" + WeekDayLabel(2, WeekDates[2]) +
                        "</TD>\r\n<TD>\r\n - \r\n</TD>\r\n"
                        "<TD>\r\n<FONT COLOR=\"#00ff00\"><S>一二三四五六七八九十</S></FONT><BR>\r\n</TD>\r\n"
                        "<TD>\r\n - \r\n</TD>\r\n</TR>\r\n";
  EXPECT_NE(page.find(tuesday), std::string::npos) << page;
  EXPECT_EQ(RegString("B6_DIR"), out.Path() + "\\");
}
