// The week TO-DO table: collected from the selected week's day files and painted
// as a table, done TO-DOs on green.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/overview_view.h"
#include "core/view_state.h"
#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/yavmor_app.h"
#include "tests/shared/day_file_builder.h"
#include "winkit/device_contexts.h"
#include "winkit/printer.h"

namespace {

class TodoTableTest : public MainWindowFixture {
 protected:
  void WriteTodos(int32_t yymmdd, int count, int level, int doneEvery) {
    char stem[kDayFileStemSize];
    ASSERT_TRUE(OverviewDayFileStem(stem, yymmdd));
    DayFileBuilder day;
    for (int i = 0; i < count; ++i)
      day.Todo(800 + i, 0, ("用事" + std::to_string(i)).c_str(), level, doneEvery && i % doneEvery == 0);
    ASSERT_TRUE(WriteWholeFile(Library() + "\\" + stem + ".mrd", day.Bytes()));
  }
};

TEST_F(TodoTableTest, CollectsTheSelectedWeekWithoutAPaint) {
  Start();
  WriteTodos(WeekDates[2], 7, 1, 2);
  WriteTodos(WeekDates[6], 2, 3, 0);
  Window()->ScheDisplay3();
  const WeekTodoTable& table = Window()->GetWeekTodoTable();
  EXPECT_EQ(table.Days[2].RowCount, 5);
  EXPECT_STREQ(table.Days[2].Levels[0].Titles[4], "用事4");
  EXPECT_EQ(table.Days[2].Levels[0].Done[2], 1);
  EXPECT_EQ(table.Days[6].RowCount, 2);
  EXPECT_STREQ(table.Days[6].Levels[2].Titles[1], "用事1");
  EXPECT_EQ(table.Days[0].RowCount, 1);
  char label[16];
  std::snprintf(label, sizeof label, "　%2d月%2d日　", WeekDates[0] % 10000 / 100, WeekDates[0] % 100);
  EXPECT_STREQ(table.Days[0].Label, label);
  EXPECT_EQ(Window()->Lines().LastLine, 0) << "the table is no line of the buffer";
}

TEST_F(TodoTableTest, PaintsDoneTitlesOnGreenAndKeepsScrolledRowsInPlace) {
  Start();
  WriteTodos(WeekDates[0], 2, 2, 2);  // 用事0 done, 用事1 not
  Command(CM_TODOTABLE);
  Window()->ScheDisplay3();
  const int cx = TheSettings->CharCell.cx, rowHeight = TheSettings->CharCell.cy + 2;
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 40 * cx, 65 + 12 * rowHeight);
  ::ReleaseDC(nullptr, screen);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  RECT all = {0, 0, 40 * cx, 65 + 12 * rowHeight};
  auto paint = [&] {
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
    Window()->DrawTodoTable(dc, all, true);
  };
  Window()->View.FirstVisibleLine = 0;
  Window()->View.LastVisibleLine = 20;
  paint();
  // The ground behind the first pixel column of each level-2 title.
  int x = 18 * cx + 1;
  EXPECT_EQ(::GetPixel(dc, x, 65 + 1), RGB(0, 255, 0)) << "done";
  EXPECT_EQ(::GetPixel(dc, x, 65 + rowHeight + 1), RGB(255, 255, 255)) << "not done";
  EXPECT_EQ(::GetPixel(dc, cx, 65 + 1), RGB(255, 255, 255)) << "label";
  // Eight rows: two for the first day, one for each other; a closing line under them.
  EXPECT_EQ(::GetPixel(dc, 5 * cx, 64 + 8 * rowHeight), RGB(0, 0, 0));
  EXPECT_EQ(::GetPixel(dc, 38 * cx, 40), RGB(0, 0, 0)) << "right edge";

  Window()->View.FirstVisibleLine = 1;  // the first row scrolled away
  paint();
  EXPECT_NE(::GetPixel(dc, x, 65 + 1), RGB(0, 255, 0));
  EXPECT_EQ(::GetPixel(dc, x, 65 + rowHeight + 1), RGB(255, 255, 255)) << "row 1 stays at its place";
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
}

// The sheet's own paint in mode 3, on the screen and on a printed page: the
// table in place of the lines, regenerated from the files by the paint itself.
TEST_F(TodoTableTest, PaintOfTheSheetDrawsTheTableOnTheScreenAndOnAPage) {
  Start();
  WriteTodos(WeekDates[0], 1, 1, 1);  // 用事0, done
  Command(CM_TODOTABLE);
  // The page numbers live in the printer's set-up, with or without a printer.
  if (!app->Printer) app->Printer = new TPrinter();
  app->Printer->GetSetup().nFromPage = 1;
  for (bool page : {false, true}) {
    app->PrintCount = page ? 1 : 0;
    TMemoryDC dc(640, 480);
    RECT white{0, 0, 640, 480};
    dc.FillRect(white, TBrush(RGB(255, 255, 255)));
    Window()->View.PaintRequest = kPaintAll;
    Window()->View.LastVisibleLine = 20;
    Window()->Paint(dc, false, white);
    int x = 8 * TheSettings->CharCell.cx + 1;
    EXPECT_EQ(dc.GetPixel(x, 65 + 1), RGB(0, 255, 0)) << (page ? "page" : "screen");
    EXPECT_EQ(dc.GetPixel(5, 35), RGB(0, 0, 0)) << "header line";
  }
  app->PrintCount = 0;
}

}  // namespace
