// The printer, the print job and the printout of the main window, under Wine with
// a PostScript printer of the test prefix (and without any printer).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <dlgs.h>

#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/apx_printout.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "test_printer.h"
#include "winkit/device_contexts.h"
#include "winkit/gdi.h"
#include "winkit/printer.h"
#include "winkit/printout.h"

namespace {

// Writes "PAGE n" on each of its pages.
class TextPrintout : public TPrintout {
 public:
  TextPrintout(int pages) : TPrintout("text"), Pages(pages) {}
  // Pages are numbered from 1: with Pages 3, pages 1 to 3 exist while 0 and 4 do not.
  bool HasPage(int page) override { return page >= 1 && page <= Pages; }
  void PrintPage(int page, RECT&) override {
    LOGFONTA lf{};
    // A negative height asks GDI for characters 60 units high, without the internal leading that a
    // positive value would include.
    lf.lfHeight = -60;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    TFont font(lf);
    DC->SelectObject(font);
    char text[32];
    int n = std::snprintf(text, sizeof text, "PAGE %d", page);
    ::TextOutA(DC->GetHandle(), 100, 100, text, n);
    // The font is a local object, so it has to leave the context before the end of the method
    // destroys it; GDI does not properly delete a font that is still selected.
    DC->RestoreObjects();
  }
  int Pages;
};

// A window printed by TApxPrintout: it records what each page's paint saw and, on
// the first page, sets the page count as the sheet does.
class PageWindow : public TWindow {
 public:
  // One entry for each call of Paint. The members stand in the order in which Paint's initialiser
  // lists its values, so the two must change together.
  struct Seen {
    int FromPage;
    WORD MaxPageBefore;
    RECT Client, Rect;
    int MapMode;
    int Charset;
  };
  // The printer is held by reference and must outlive the window; the tests declare it first for
  // that reason.
  PageWindow(TWindow* parent, TPrinter& printer, WORD pages) : TWindow(parent), Printer(printer), Pages(pages) {
    Attr.Style = WS_CHILD | WS_VISIBLE;
    Attr.X = Attr.Y = 0;
    Attr.W = 300;
    Attr.H = 200;
  }
  // The page number does not come as a parameter: it is read from nFromPage in the printer's
  // set-up data, which holds the current page during a job.
  void Paint(TDC& dc, bool, RECT& rect) override {
    PRINTDLGA& data = Printer.GetSetup();
    Seen s{data.nFromPage, data.nMaxPage, {}, rect, ::GetMapMode(dc.GetHandle()), ::GetTextCharset(dc.GetHandle())};
    ::GetClientRect(Handle, &s.Client);
    Log.push_back(s);
    // This comes after the entry is taken, so that MaxPageBefore keeps the old count. The new
    // count ends the job: with Pages 2 the job stops after page 2, although the provisional count
    // was higher.
    data.nMaxPage = Pages;
  }
  // Raises the largest size allowed to 32000 each way, so that a page larger than the screen is
  // not cut down to it where Windows asks for the limits.
  LRESULT EvGetMinMaxInfo(WPARAM, LPARAM l) {
    auto* info = reinterpret_cast<MINMAXINFO*>(l);
    info->ptMaxSize = info->ptMaxTrackSize = {32000, 32000};
    return 0;
  }
  std::vector<Seen> Log;

 private:
  TPrinter& Printer;
  WORD Pages;
  DECLARE_RESPONSE_TABLE(PageWindow);
};

DEFINE_RESPONSE_TABLE1(PageWindow, TWindow)
  EV_MESSAGE(WM_GETMINMAXINFO, EvGetMinMaxInfo),
END_RESPONSE_TABLE;

// Each test begins and ends without the test printer; a test that needs one installs its own
// TTestPrinter.
class PrintTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    // Done before the base starts, since a printer left behind by a broken-off run would otherwise
    // still be found.
    RemoveTestPrinter();
    MainWindowFixture::SetUp();
    // The quit message an earlier frame posted would end the next print job.
    Pump();
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    RemoveTestPrinter();
  }
};

}  // namespace

TEST_F(PrintTest, WithoutAPrinterTheCommandsAreGreyedAndNothingBlocks) {
  // Without a default printer the object still exists and carries an error code, and its CreateDC
  // answers null.
  TPrinter none;
  EXPECT_EQ(none.GetError(), static_cast<DWORD>(PDERR_NODEFAULTPRN));
  EXPECT_EQ(none.CreateDC(), nullptr);

  FirstRun();
  Start();
  EXPECT_TRUE(Greyed(CM_PRINT));
  EXPECT_TRUE(Greyed(CM_PRINTSETUP));
  EXPECT_TRUE(Greyed(CM_PRINTPREVIEW));
  Command(CM_PRINT);  // an accelerator or bar button still arrives
  Command(CM_PRINTSETUP);
  Command(CM_PRINTPREVIEW);
  // No dialog answer is queued in this test, so a command that opened a modal dialog would hang
  // here instead of reaching these checks.
  EXPECT_TRUE(seam.Boxes.empty());
  EXPECT_EQ(app->PreviewWindow, nullptr);
  EXPECT_EQ(TheSettings->Previewing, 0);
  EXPECT_TRUE(::IsWindowVisible(Frame()));
}

TEST_F(PrintTest, DefaultPrinterChangeRebuildsThePrinter) {
  FirstRun();
  Start();
  ::SendMessageA(Frame(), WM_WININICHANGE, 0, 0);  // no section name
  EXPECT_TRUE(Greyed(CM_PRINT));
  TPrinter* before = app->Printer;

  // The printer appears while the program runs. Its arrival alone changes nothing, and neither
  // does a change of the "intl" section; the message naming "windows" makes the program look
  // again.
  TTestPrinter printer;
  ASSERT_TRUE(printer.Installed());
  ::SendMessageA(Frame(), WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("intl"));
  EXPECT_EQ(app->Printer, before);
  EXPECT_TRUE(Greyed(CM_PRINT));
  ::SendMessageA(Frame(), WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("windows"));
  EXPECT_FALSE(Greyed(CM_PRINT));
  EXPECT_FALSE(Greyed(CM_PRINTSETUP));
  // The printer is read from app again, because the object that before points to may be gone after
  // the rebuild.
  EXPECT_EQ(app->Printer->GetDevice(), TTestPrinter::Name);
  // The same default printer again keeps the object and its set-up.
  TPrinter* same = app->Printer;
  ::SendMessageA(Frame(), WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("windows"));
  EXPECT_EQ(app->Printer, same);
}

TEST_F(PrintTest, JobPrintsEveryPageThePrintoutHas) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  TPrinter printer;
  ASSERT_EQ(printer.GetError(), 0u);
  EXPECT_EQ(printer.GetDevice(), TTestPrinter::Name);
  TextPrintout printout(3);
  // The last argument false prints without showing the print dialog, so no answer has to be
  // queued.
  ASSERT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printout.GetDC(), nullptr);  // the job's context is gone

  std::string ps = installed.Output();
  EXPECT_EQ(PostScriptPages(ps), 3);
  for (int page = 1; page <= 3; ++page)
    EXPECT_EQ(ShownText(ps, page), "PAGE " + std::to_string(page)) << page;
}

TEST_F(PrintTest, PrintoutSizesTheWindowToEachPageAndBack) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  TPrinter printer;
  TFrameWindow frame("frame", nullptr);
  frame.Attr.W = 400;
  frame.Attr.H = 300;
  ASSERT_TRUE(frame.Create());
  PageWindow window(&frame, printer, 2);
  ASSERT_TRUE(window.Create());
  RECT before;
  ::GetWindowRect(window.GetHandle(), &before);

  TApxPrintout printout(&printer, "sheet", &window, true, MM_ANISOTROPIC);
  ASSERT_TRUE(printer.Print(nullptr, printout, false));
  // Two pages come out because the first Paint replaces the provisional page count with 2.
  EXPECT_EQ(PostScriptPages(installed.Output()), 2);

  // A context outside a job, used here just to ask for the page's measures; the test owns it and
  // deletes it.
  HDC dc = printer.CreateDC();
  ASSERT_NE(dc, nullptr);
  TScreenDC screen;
  // The page in screen pixels: the printer's page scaled by the two resolutions.
  int width = ::MulDiv(::GetDeviceCaps(dc, HORZRES), ::GetDeviceCaps(screen.GetHandle(), LOGPIXELSX),
                       ::GetDeviceCaps(dc, LOGPIXELSX));
  // For example, 6600 dots at 600 per inch are 11 inches, which makes 6600 * 96 / 600 = 1056
  // pixels on a screen of 96 per inch.
  int height = ::MulDiv(::GetDeviceCaps(dc, VERTRES), ::GetDeviceCaps(screen.GetHandle(), LOGPIXELSY),
                        ::GetDeviceCaps(dc, LOGPIXELSY));
  ::DeleteDC(dc);
  ASSERT_EQ(window.Log.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const PageWindow::Seen& s = window.Log[i];
    EXPECT_EQ(s.FromPage, i + 1);
    EXPECT_EQ(s.Client.right, width);
    EXPECT_EQ(s.Client.bottom, height);
    EXPECT_EQ(s.Rect.right, width);  // the band in the window's own units
    EXPECT_EQ(s.Rect.bottom, height);
    EXPECT_EQ(s.MapMode, MM_ANISOTROPIC);
    EXPECT_EQ(s.Charset, SHIFTJIS_CHARSET);
  }
  // Before the first page the count is provisional: 32000 high in lines of the font.
  EXPECT_GT(window.Log[0].MaxPageBefore, 32000 / height);
  RECT after;
  ::GetWindowRect(window.GetHandle(), &after);
  // Width and height are compared rather than the corners, so the test makes no claim about the
  // position.
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

TEST_F(PrintTest, PrintDialogOffersNoPageRangeAndItsOkPrints) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  TPrinter printer;
  TextPrintout printout(2);
  // Both start as the opposite of what is expected, so the test fails if the dialog's callback
  // does not run.
  bool pagesOffered = true, allChosen = false;
  // The answer is queued before Print, which does not return until its modal dialog is closed. In
  // the common print dialog rad1 is the choice of all pages and rad3 the page range.
  driver.Then("印刷", [&](HWND d) {
    pagesOffered = ::IsWindowEnabled(::GetDlgItem(d, rad3)) != FALSE;
    allChosen = IsChecked(d, rad1);
    Click(d, IDOK);
  });
  EXPECT_TRUE(printer.Print(nullptr, printout, true));
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_FALSE(pagesOffered);
  EXPECT_TRUE(allChosen);
  EXPECT_EQ(PostScriptPages(installed.Output()), 2);
}

TEST_F(PrintTest, CancelledPrintDialogPrintsNothingAndSaysNothing) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  TPrinter printer;
  TextPrintout printout(1);
  driver.Then("印刷", [](HWND d) { Click(d, IDCANCEL); });
  // A cancel gives false just as a failure does; the error code, still 0 afterwards, tells the two
  // apart.
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_EQ(installed.Output(), "");
  EXPECT_TRUE(seam.Boxes.empty());
  EXPECT_EQ(printer.GetError(), 0u);
}

TEST_F(PrintTest, SetupDialogKeepsTheChosenPrinterUsable) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  TPrinter printer;
  driver.Then("印刷設定", [](HWND d) { Click(d, IDOK); });
  printer.Setup(nullptr);
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_EQ(printer.GetError(), 0u);
  EXPECT_EQ(printer.GetDevice(), TTestPrinter::Name);
  // A job after the dialog shows that the set-up it left behind can still open the printer.
  TextPrintout printout(1);
  EXPECT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(PostScriptPages(installed.Output()), 1);
}

TEST_F(PrintTest, FullDayPrintsEveryLineOnceUnderPageHeadersThatCountThePages) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  // 32 items of five lines: 160 lines, titled S01 to S16 and T01 to T16.
  for (int i = 0; i < kDayItemCount; ++i) {
    ScheduleItem& item = DaySchedules[TheDayRecord->ScheduleCount++];
    // Each item ends 10 before the next one starts, so none overlap: 600 to 620, then 630 to 650.
    item.Start = 600 + 30 * i;
    item.End = item.Start + 20;
    item.Level = 1;
    std::snprintf(item.Title, sizeof item.Title, "S%02d", i + 1);
    TodoItem& todo = DayTodos[TheDayRecord->TodoCount++];
    todo.Time = 1400 + i;
    todo.Level = 2;
    std::snprintf(todo.Title, sizeof todo.Title, "T%02d", i + 1);
  }
  // The records were filled directly, so the window's lines have to be made from them again before
  // printing.
  Window()->RegenerateLines();
  int pagesBefore = 0;
  for (const char* correction : {"", "-12"}) {
    // The program is not restarted between the rounds, so the correction has to be read anew for
    // each job.
    ProductKey->WriteString("F6_HOSEI", correction);
    installed.ClearOutput();
    driver.Then("印刷", [](HWND d) { Click(d, IDOK); });
    Command(CM_PRINT);
    ASSERT_EQ(driver.Pending(), 0u);
    std::string ps = installed.Output();
    int pages = PostScriptPages(ps);
    // With a single page the checks on page breaks below would prove nothing.
    ASSERT_GE(pages, 2) << correction;
    std::string all;
    for (int page = 1; page <= pages; ++page) {
      char head[64];
      // A tm_year of 127 prints as 27 and a tm_mon of 2 as " 3". The total stands on page 1 too,
      // so it must be known before that page is drawn.
      std::snprintf(head, sizeof head, "%2d 年 %2d 月 %2d 日    (%d/%d)", SelectedDate.tm_year % 100,
                    SelectedDate.tm_mon + 1, SelectedDate.tm_mday, page, pages);
      std::string text = ShownText(ps, page);
      EXPECT_EQ(text.find(head), 0u) << text;
      all += text;
    }
    // Page k starts where page k - 1 ended: no line is lost or printed twice.
    for (int i = 1; i <= kDayItemCount; ++i)
      for (char group : {'S', 'T'}) {
        char title[8];
        // Two digits keep one title from being part of another: "S1" would also be found in "S10".
        std::snprintf(title, sizeof title, "%c%02d", group, i);
        size_t at = all.find(title);
        EXPECT_NE(at, std::string::npos) << title;
        EXPECT_EQ(all.find(title, at + 1), std::string::npos) << title;
      }
    // Fewer lines per page take more pages.
    EXPECT_GT(pages, pagesBefore) << correction;
    pagesBefore = pages;
  }
}

TEST_F(PrintTest, ACorrectionFarBelowZeroStillPrintsOneLineOnEachPage) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  // Two items whose ten lines can each be told apart on paper.
  const char* titles[] = {"S01", "S02"};
  for (const char* title : titles) {
    ScheduleItem& item = DaySchedules[TheDayRecord->ScheduleCount++];
    // The count has already been raised for this item, so the starts are 100 and 200.
    item.Start = TheDayRecord->ScheduleCount * 100;
    item.End = item.Start + 30;
    item.Level = 1;
    std::snprintf(item.Title, sizeof item.Title, "%s", title);
    std::snprintf(item.Keys[0], sizeof item.Keys[0], "KEY%s", title);
    // The body has 76 + 76 + 4 = 156 bytes and breaks after each 76, which gives the lines of a,
    // of b and "cS01". With title and keywords that makes five lines for each item.
    std::snprintf(item.Body, sizeof item.Body, "%s", (std::string(76, 'a') + std::string(76, 'b') + "c" + title).c_str());
  }
  Window()->RegenerateLines();
  ASSERT_EQ(Window()->Lines().LastLine, 9);
  // The correction leaves no room for even one line. A page must still take one, or the job would
  // never advance; ten lines therefore make ten pages.
  ProductKey->WriteString("F6_HOSEI", "-100000");
  driver.Then("印刷", [](HWND d) { Click(d, IDOK); });
  Command(CM_PRINT);
  ASSERT_EQ(driver.Pending(), 0u);
  std::string ps = installed.Output();
  ASSERT_EQ(PostScriptPages(ps), 10);
  // What the line of each page shows after its header (the blank lines of the
  // bodies show nothing), and which other line's text it must not show.
  const char* shown[] = {"S01", "KEYS01", "aaaa", "bbbb", "cS01", "S02", "KEYS02", "aaaa", "bbbb", "cS02"};
  for (int page = 1; page <= 10; ++page) {
    char head[64];
    std::snprintf(head, sizeof head, "%2d 年 %2d 月 %2d 日    (%d/10)", SelectedDate.tm_year % 100,
                  SelectedDate.tm_mon + 1, SelectedDate.tm_mday, page);
    std::string text = ShownText(ps, page);
    ASSERT_EQ(text.find(head), 0u) << text;
    std::string line = text.substr(std::strlen(head));
    EXPECT_NE(line.find(shown[page - 1]), std::string::npos) << page << ": " << line;
    // Page 10 has no next entry in shown. The line before is not checked, because "KEYS01" on page
    // 2 rightly contains the "S01" of page 1.
    if (page < 10) {
      EXPECT_EQ(line.find(shown[page]), std::string::npos) << page << ": " << line;
    }
  }
}

TEST_F(PrintTest, LineBreaksOfABodyArePrintedAsBlanks) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  ScheduleItem& item = DaySchedules[TheDayRecord->ScheduleCount++];
  item.Start = 900;
  item.End = 1000;
  item.Level = 1;
  std::strcpy(item.Title, "S01");
  std::strcpy(item.Body, "AB\r\nCD\tEF");
  Window()->RegenerateLines();
  driver.Then("印刷", [](HWND d) { Click(d, IDOK); });
  Command(CM_PRINT);
  ASSERT_EQ(driver.Pending(), 0u);
  std::string text = ShownText(installed.Output(), 1);
  size_t at = text.find("AB");
  // The test must stop here when nothing is found, since at + 2 would wrap round to 1 and the
  // checks below would search the header.
  ASSERT_NE(at, std::string::npos) << text;
  size_t cd = text.find("CD", at);
  size_t ef = text.find("EF", at);
  ASSERT_NE(cd, std::string::npos) << text;
  ASSERT_NE(ef, std::string::npos) << text;
  // Nothing but blanks between the parts: no glyph of a control byte.
  EXPECT_EQ(text.find_first_not_of(' ', at + 2), cd) << text;
  EXPECT_EQ(text.find_first_not_of(' ', cd + 2), ef) << text;
}

TEST_F(PrintTest, PageOfNoSizeIsDrawnWithoutFaultAndTheWindowKeepsItsSize) {
  TPrinter printer;  // its data only: no printer is needed
  TFrameWindow frame("frame", nullptr);
  ASSERT_TRUE(frame.Create());
  PageWindow window(&frame, printer, 1);
  ASSERT_TRUE(window.Create());
  RECT before;
  ::GetWindowRect(window.GetHandle(), &before);
  TMemoryDC dc(8, 8);
  TApxPrintout printout(&printer, "empty", &window, true, MM_ANISOTROPIC);
  // The test takes the steps of a job itself, in their order: parameters, BeginPrinting, HasPage,
  // PrintPage. A small memory context stands in for the printer's, with a page of 0 by 0.
  printout.SetPrintParams(&dc, {0, 0});
  printout.BeginPrinting();
  EXPECT_TRUE(printout.HasPage(1));
  RECT rect{0, 0, 0, 0};
  printout.PrintPage(1, rect);
  ASSERT_EQ(window.Log.size(), 1u);
  EXPECT_TRUE(::IsRectEmpty(&window.Log[0].Rect));
  RECT after;
  ::GetWindowRect(window.GetHandle(), &after);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}
