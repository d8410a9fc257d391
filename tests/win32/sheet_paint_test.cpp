// Painting of the day sheet into a device context in memory: the time band with its
// bars, the text rows in the colours of their codes, the frame lines, the end mark,
// and the printed page's arithmetic.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "core/band_x.h"
#include "main_window_fixture.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "winkit/device_contexts.h"
#include "winkit/printer.h"

namespace {

constexpr COLORREF kRed = RGB(228, 73, 97);
constexpr COLORREF kGreen = RGB(66, 172, 69);
constexpr COLORREF kBlue = RGB(94, 118, 234);
constexpr COLORREF kCyan = RGB(165, 227, 228);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kOrange = RGB(255, 96, 0);
constexpr COLORREF kEof = RGB(228, 44, 108);
constexpr int kWidth = 640;

void DeleteProductValue(const char* name) {
  HKEY key;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, kProductKeyPath, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  ::RegDeleteValueA(key, name);
  ::RegCloseKey(key);
}

class SheetPaintTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    FirstRun();
    Start();
    std::memset(DaySchedules, 0, sizeof DaySchedules);
    std::memset(DayTodos, 0, sizeof DayTodos);
    TheDayRecord->ScheduleCount = 0;
    TheDayRecord->TodoCount = 0;
    std::memset(TheFixedDataRecord, 0, sizeof *TheFixedDataRecord);
    TheSettings->TextColor = kBlack;
    TheSettings->SelectColor = RGB(0, 255, 0);
  }
  ScheduleItem& AddSchedule(int start, int end, int level, int decided = 0) {
    ScheduleItem& item = DaySchedules[TheDayRecord->ScheduleCount++];
    item.Start = start;
    item.End = end;
    item.Level = static_cast<uint8_t>(level);
    item.Decided = static_cast<uint8_t>(decided);
    std::strcpy(item.Title, "予定の表題");
    std::strcpy(item.Keys[0], "キー");
    std::strcpy(item.Body, "本文の一行目");
    return item;
  }
  // Paints the screen path into dc with rows whole rows.
  void PaintScreen(TDC& dc, int rows) {
    Window()->View.LinesPerPage = static_cast<uint16_t>(rows);
    Window()->View.FirstVisibleLine = 0;
    RECT r{0, 0, kWidth, 480};
    Window()->Paint(dc, false, r);
  }
  int Cy() const { return TheSettings->CharCell.cy; }
  int RowTop(int row) const { return 40 + row * Cy(); }
  // The colours found in a rectangle.
  static std::set<COLORREF> Colours(const TDC& dc, int left, int top, int right, int bottom) {
    std::set<COLORREF> found;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) found.insert(dc.GetPixel(x, y));
    return found;
  }
  static bool Has(const std::set<COLORREF>& s, COLORREF c) { return s.count(c) != 0; }
};

TEST_F(SheetPaintTest, BandShowsItemBarsLevelLinesAndTheFixedTimetable) {
  AddSchedule(900, 1030, 1);
  AddSchedule(1300, 1500, 2);
  AddSchedule(1600, 1730, 3);
  TheFixedDataRecord->StartTime[7] = 2300;  // the sleep row split at midnight
  TheFixedDataRecord->EndTime[7] = 2400;
  TheFixedDataRecord->StartTime[0] = 0;
  TheFixedDataRecord->EndTime[0] = 600;
  TMemoryDC dc(kWidth, 480);
  PaintScreen(dc, 20);

  // The bar of 0900-1030 covers x 227 to 261, y 7 to 29 in the grey pattern.
  auto bar = Colours(dc, 227, 7, 262, 30);
  EXPECT_TRUE(Has(bar, kGrey));
  EXPECT_FALSE(Has(Colours(dc, 263, 7, 274, 20), kGrey)) << "after the bar's end";
  // Level lines: the 1st item at y 20, the 2nd at y 25, the 3rd at y 20 again.
  for (int x = 227; x < 262; x += 5) EXPECT_EQ(dc.GetPixel(x + (x == 250 ? 1 : 0), 20), kRed) << x;
  EXPECT_EQ(dc.GetPixel(BandX(1400) + 1, 25), kGreen);
  EXPECT_EQ(dc.GetPixel(BandX(1700) + 1, 20), kBlue);
  // Orange bars at both ends of the scale; none in between.
  EXPECT_TRUE(Has(Colours(dc, BandX(100), 7, BandX(200), 30), kOrange));
  EXPECT_TRUE(Has(Colours(dc, BandX(2300) + 1, 7, BandX(2400), 30), kOrange));
  EXPECT_FALSE(Has(Colours(dc, BandX(700) + 1, 7, BandX(800), 30), kOrange));
  // The frame's outline and the grey ground around it.
  EXPECT_EQ(dc.GetPixel(300, 5), kBlack);
  EXPECT_EQ(dc.GetPixel(5, 2), RGB(192, 192, 192));
}

TEST_F(SheetPaintTest, WeekdayOffHidesTheTimetableOnly) {
  AddSchedule(900, 1030, 2);
  TheFixedDataRecord->StartTime[1] = 1200;
  TheFixedDataRecord->EndTime[1] = 1300;
  int weekday = SelectedDate.tm_wday;
  TheFixedDataRecord->WeekdayOff[weekday == 0 ? 6 : weekday - 1] = 1;
  TMemoryDC dc(kWidth, 480);
  PaintScreen(dc, 20);
  EXPECT_FALSE(Has(Colours(dc, BandX(1200) + 1, 7, BandX(1300), 30), kOrange));
  EXPECT_TRUE(Has(Colours(dc, 227, 7, 262, 30), kGrey));
}

TEST_F(SheetPaintTest, RowsTakeTheColoursOfTheirCodesAndFramesSitUnderEachItem) {
  AddSchedule(900, 1030, 1, 1);  // code 5: red on cyan
  AddSchedule(1300, 1500, 2);    // code 3: green on white
  AddSchedule(1600, 1730, 3);    // code 4: blue on white
  TMemoryDC dc(kWidth, 480);
  PaintScreen(dc, 20);

  auto first = Colours(dc, 10, RowTop(0) + 1, 200, RowTop(1) - 2);
  EXPECT_TRUE(Has(first, kCyan));
  EXPECT_TRUE(Has(first, kRed));
  auto second = Colours(dc, 10, RowTop(5) + 1, 200, RowTop(6) - 2);
  EXPECT_TRUE(Has(second, kGreen));
  EXPECT_FALSE(Has(second, kCyan));
  EXPECT_TRUE(Has(Colours(dc, 10, RowTop(10) + 1, 200, RowTop(11) - 2), kBlue));
  auto keys = Colours(dc, 10, RowTop(1) + 1, 200, RowTop(2) - 2);
  EXPECT_TRUE(Has(keys, kBlack));
  EXPECT_FALSE(Has(keys, kRed));

  // A solid line under each fifth line, a dotted one between keys and body.
  for (int m = 1; m <= 3; ++m) {
    int y = 40 + 5 * m * Cy() - 1;
    EXPECT_EQ(dc.GetPixel(3, y), kBlack) << m;
    EXPECT_EQ(dc.GetPixel(kWidth - 3, y), kBlack) << m;
    auto dots = Colours(dc, 0, 40 + (5 * m - 3) * Cy() - 1, 40, 40 + (5 * m - 3) * Cy());
    EXPECT_TRUE(Has(dots, kBlack)) << m;
  }
  // "[EOF]" at the start of the row after the last line, nothing below it.
  EXPECT_TRUE(Has(Colours(dc, 10, RowTop(15), 120, RowTop(16)), kEof));
  EXPECT_FALSE(Has(Colours(dc, 10, RowTop(16) + 2, 120, RowTop(17)), kEof));
}

TEST_F(SheetPaintTest, RowBelowTheLastWholeRowHasItsOwnColours) {
  AddSchedule(900, 1030, 1, 1);  // line 4 is plain, line 5 is code 6 (green on cyan)
  AddSchedule(1300, 1500, 2, 1);
  TMemoryDC dc(kWidth, 480);
  // Rows 0-4 whole: line 4 is the last visible line; only it and the line below
  // are drawn.
  Window()->View.PaintRequest = kPaintLastLine;
  PaintScreen(dc, 5);
  auto below = Colours(dc, 10, RowTop(5) + 1, 200, RowTop(6) - 2);
  EXPECT_TRUE(Has(below, kGreen));
  EXPECT_TRUE(Has(below, kCyan));
  EXPECT_FALSE(Has(below, kRed));
}

TEST_F(SheetPaintTest, LineBreaksAndTabsOfABodyAreDrawnAsBlanks) {
  // The body's row as a body of blanks in their places draws it.
  auto bodyRow = [&](const char* body) {
    TheDayRecord->ScheduleCount = 0;
    std::strcpy(AddSchedule(900, 1030, 1).Body, body);
    TMemoryDC dc(kWidth, 480);
    PaintScreen(dc, 20);
    std::vector<COLORREF> pixels;
    for (int y = RowTop(2); y < RowTop(3) - 1; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  };
  std::vector<COLORREF> blanks = bodyRow("会議\x20\x20議事録\x20メモ");
  EXPECT_EQ(bodyRow("会議\r\n議事録\tメモ"), blanks);
  EXPECT_NE(bodyRow("会議議事録メモ"), blanks);
  EXPECT_STREQ(Window()->Lines().Text(2), "  会議議事録メモ");
}

TEST_F(SheetPaintTest, EmptyDayDrawsNoLineAndNoEndMark) {
  TMemoryDC dc(kWidth, 480);
  RECT all{0, 0, kWidth, 480};
  dc.FillRect(all, TBrush(kWhite));
  PaintScreen(dc, 20);
  EXPECT_EQ(Window()->Lines().LastLine, -1);
  EXPECT_FALSE(Has(Colours(dc, 0, 40, 200, 40 + 2 * Cy()), kEof));
}

TEST_F(SheetPaintTest, APaintLeavesNoGdiObjectBehind) {
  AddSchedule(900, 1030, 1, 1);
  AddSchedule(1300, 1500, 2);
  TheFixedDataRecord->EndTime[0] = 600;
  TMemoryDC dc(kWidth, 480);
  int before = TGdiObject::AliveCount();
  for (int i = 0; i < 5; ++i) PaintScreen(dc, 20);
  EXPECT_EQ(TGdiObject::AliveCount(), before);
  // Each paint selects back what the context held.
  EXPECT_EQ(::GetCurrentObject(dc.GetHandle(), OBJ_PEN), ::GetStockObject(BLACK_PEN));
  EXPECT_EQ(::GetCurrentObject(dc.GetHandle(), OBJ_BRUSH), ::GetStockObject(WHITE_BRUSH));
}

class PagePaintTest : public SheetPaintTest {
 protected:
  void SetUp() override {
    SheetPaintTest::SetUp();
    // 20 items: lines 0 to 99.
    for (int i = 0; i < 16; ++i) AddSchedule(100 * i, 100 * i + 30, i % 3 + 1);
    for (int i = 0; i < 4; ++i) {
      TodoItem& todo = DayTodos[TheDayRecord->TodoCount++];
      todo.Time = 1000 + i;
      todo.Level = static_cast<uint8_t>((16 + i) % 3 + 1);
      std::strcpy(todo.Title, "TODO");
    }
    Window()->RegenerateLines();
    app->PrintCount = 1;
    // The page numbers live in the printer's set-up, with or without a printer.
    app->Printer = new TPrinter();
  }
  void TearDown() override {
    app->PrintCount = 0;
    SheetPaintTest::TearDown();
  }
  // The line height the page measures in its own context.
  int PageCy(const TDC& dc) { return dc.GetTextExtent("城", 2).cy + TheSettings->LineGap; }
  void PaintPage(TDC& dc, int height, int page) {
    Print().nFromPage = static_cast<WORD>(page);
    RECT r{0, 0, kWidth, height};
    Window()->Paint(dc, false, r);
  }
  PRINTDLGA& Print() { return app->Printer->GetSetup(); }
};

TEST_F(PagePaintTest, PagesFollowTheCorrection) {
  struct Case {
    const char* hosei;  // nullptr: missing
    int linesPerPage;
  } cases[] = {{nullptr, 50}, {"", 50}, {"2", 52}, {"-3", 47}, {"99999999999", 54}, {"-99999999999", 0}};
  for (const Case& c : cases) {
    if (c.hosei)
      ProductKey->WriteString("F6_HOSEI", c.hosei);
    else
      DeleteProductValue("F6_HOSEI");
    TMemoryDC dc(kWidth, 2000);
    int cy = PageCy(dc);
    PaintPage(dc, 40 + 55 * cy, 1);
    // The maximum page tells the lines per page the page used.
    int expected = 99 / (c.linesPerPage + 1) + 1;
    EXPECT_EQ(Print().nMinPage, 1) << (c.hosei ? c.hosei : "missing");
    EXPECT_EQ(Print().nMaxPage, expected) << (c.hosei ? c.hosei : "missing");
  }
}

TEST_F(PagePaintTest, SecondPageStartsAfterTheFirstPagesLinesAndTheViewComesBack) {
  DeleteProductValue("F6_HOSEI");
  Window()->View.FirstVisibleLine = 3;
  Window()->View.LastVisibleLine = 12;
  Window()->View.LinesPerPage = 10;
  auto cell = TheSettings->CharCell;
  TMemoryDC dc(kWidth, 2000);
  int cy = PageCy(dc);
  RECT white{0, 0, kWidth, 2000};
  dc.FillRect(white, TBrush(kWhite));
  PaintPage(dc, 40 + 55 * cy, 2);
  EXPECT_EQ(Print().nMaxPage, 2);
  // Page 2 starts at line 51, a key line; line 55 is the title of the 12th item
  // (level 3, blue) in row 4.
  auto row0 = [&](int row) { return Colours(dc, 10, 40 + row * cy + 1, 300, 40 + (row + 1) * cy - 2); };
  EXPECT_FALSE(Has(row0(0), kBlue));
  EXPECT_FALSE(Has(row0(0), kRed));
  EXPECT_TRUE(Has(row0(4), kBlue));
  // The head line at the top left, the frame from y 39 on.
  EXPECT_TRUE(Has(Colours(dc, 0, 0, 200, cy), kBlack));
  EXPECT_EQ(dc.GetPixel(kWidth / 2, 39), kBlack);
  EXPECT_EQ(dc.GetPixel(kWidth - 31, 40 + 10 * cy), kBlack);
  // The window's own view and cell are as before; the requests are cleared.
  EXPECT_EQ(Window()->View.FirstVisibleLine, 3);
  EXPECT_EQ(Window()->View.LastVisibleLine, 12);
  EXPECT_EQ(Window()->View.LinesPerPage, 10);
  EXPECT_EQ(Window()->View.PaintRequest, 0);
  EXPECT_EQ(Window()->PrintingPage, 0);
  EXPECT_EQ(TheSettings->CharCell.cx, cell.cx);
  EXPECT_EQ(TheSettings->CharCell.cy, cell.cy);
}

TEST_F(PagePaintTest, ThePrintoutMaySizeTheWindowToAPage) {
  MINMAXINFO info{};
  ::SendMessageA(Window()->GetHandle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, 32000);
  EXPECT_EQ(info.ptMaxSize.y, 32000);
  app->PrintCount = 0;
  MINMAXINFO plain{};
  ::SendMessageA(Window()->GetHandle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&plain));
  EXPECT_NE(plain.ptMaxTrackSize.x, 32000);
}

}  // namespace
