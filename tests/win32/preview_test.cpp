// The print preview of the main window under Wine with the test prefix's
// PostScript printer: its modal run, the page images, the tool bar and its enablers.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/apx_preview_win.h"
#include "shell/loaded_day.h"
#include "shell/settings_record.h"
#include "shell/shared_records.h"
#include "test_printer.h"
#include "winkit/command_enabler.h"
#include "winkit/control_bar.h"
#include "winkit/preview_page.h"
#include "winkit/printer.h"
#include "winkit/text_gadget.h"

namespace {

// Runs a script inside the preview's modal loop once the preview is shown; a
// preview the script left open is closed, so a test never hangs on it.
class TPreviewScript {
 public:
  TPreviewScript(TYavmorApp& app, std::function<void(TApxPreviewWin&)> script) : App(app), Script(std::move(script)) {
    Current = this;
    Timer = ::SetTimer(nullptr, 0, 10, Tick);
  }
  ~TPreviewScript() {
    if (Timer) ::KillTimer(nullptr, Timer);
    Current = nullptr;
  }
  bool Ran = false;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    TPreviewScript* self = Current;
    if (!self || self->Ran) return;
    TApxPreviewWin* preview = self->App.PreviewWindow;
    if (!preview || !preview->IsWindowVisible()) return;
    ::KillTimer(nullptr, id);
    self->Timer = 0;
    self->Ran = true;
    // The first page image has drawn its page, which sets the page count.
    ::UpdateWindow(preview->GetHandle());
    ::UpdateWindow(preview->GetPage1()->GetHandle());
    self->Script(*preview);
    if (self->App.PreviewWindow == preview) ::PostMessageA(preview->GetHandle(), WM_CLOSE, 0, 0);
  }
  TYavmorApp& App;
  std::function<void(TApxPreviewWin&)> Script;
  UINT_PTR Timer = 0;
  static inline TPreviewScript* Current = nullptr;
};

// Whether the preview's enablers enable the command, as its tool bar asks them.
bool Enabled(TApxPreviewWin& preview, UINT id) {
  TCommandEnabler enabler(id);
  preview.EnableCommand(enabler);
  return enabler.Enabled;
}

std::string PageText(TApxPreviewWin& preview) {
  return static_cast<TTextGadget*>(preview.GetToolBar()->GadgetWithId(IDG_PREVIEW_PAGE))->GetText();
}

// A click on the tool bar's button, as the user's.
void Click(TApxPreviewWin& preview, int id) {
  TDockableControlBar* bar = preview.GetToolBar();
  const RECT& r = bar->GadgetWithId(id)->GetBounds();
  LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  ::SendMessageA(bar->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageA(bar->GetHandle(), WM_LBUTTONUP, 0, at);
  Pump();
  ::UpdateWindow(preview.GetHandle());
}

bool Down(TApxPreviewWin& preview, int id) {
  return static_cast<TButtonGadget*>(preview.GetToolBar()->GadgetWithId(id))->IsDown();
}

// The page image's place in the layout window.
RECT PlaceOf(const TPreviewPage* page) {
  RECT r;
  ::GetWindowRect(page->GetHandle(), &r);
  ::MapWindowPoints(nullptr, ::GetParent(page->GetHandle()), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The page image reaches one edge of the layout window 15 pixels short of it and
// stays inside the other.
bool FitsTheWindow(const TPreviewPage* page) {
  RECT r = PlaceOf(page), area;
  ::GetClientRect(::GetParent(page->GetHandle()), &area);
  bool byHeight = r.bottom == area.bottom - 15 && r.right <= area.right;
  bool byWidth = r.right == area.right - 15 && r.bottom <= area.bottom;
  return r.left == 15 && r.top == 15 && (byHeight || byWidth);
}

// Pixels of the page image that are not white: what the page's drawing left.
int Ink(const TPreviewPage* page) {
  RECT r;
  ::GetClientRect(page->GetHandle(), &r);
  HDC dc = ::GetDC(page->GetHandle());
  int ink = 0;
  for (int y = 0; y < r.bottom; y += 2)
    for (int x = 0; x < r.right; x += 2)
      if (::GetPixel(dc, x, y) != RGB(255, 255, 255)) ++ink;
  ::ReleaseDC(page->GetHandle(), dc);
  return ink;
}

class PreviewTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    RemoveTestPrinter();
    MainWindowFixture::SetUp();
    Pump();
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    RemoveTestPrinter();
  }
  // A full day: its view (160 lines) takes several pages.
  void FillDay() {
    for (int i = 0; i < kDayItemCount; ++i) {
      ScheduleItem& item = DaySchedules[TheDayRecord->ScheduleCount++];
      item.Start = 600 + 100 * (i / 2);
      item.End = item.Start + 30;
      item.Level = static_cast<uint8_t>(i % 3 + 1);
      std::strcpy(item.Title, "Item");
      TodoItem& todo = DayTodos[TheDayRecord->TodoCount++];
      todo.Time = 1200 + i;
      todo.Level = 1;
      std::strcpy(todo.Title, "Todo");
    }
    // As a paint of the screen would: the pages count the lines the view has.
    Window()->RegenerateLines();
  }
  int MaxPage() { return app->Printer->GetSetup().nMaxPage; }
};

}  // namespace

TEST_F(PreviewTest, OpensStepsThroughThePagesAndCloses) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  FillDay();
  ASSERT_FALSE(Greyed(CM_PRINTPREVIEW));
  RECT frameBefore;
  ::GetWindowRect(Frame(), &frameBefore);

  TPreviewScript script(*app, [&](TApxPreviewWin& p) {
    EXPECT_EQ(TheSettings->Previewing, 1);
    EXPECT_EQ(app->PrintCount, 1);
    EXPECT_FALSE(::IsWindowVisible(Frame()));
    char caption[64] = "";
    ::GetWindowTextA(p.GetHandle(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Yavmor");
    RECT at;
    ::GetWindowRect(p.GetHandle(), &at);
    EXPECT_EQ(at.left, frameBefore.left);
    EXPECT_EQ(at.bottom - at.top, frameBefore.bottom - frameBefore.top);

    int pages = MaxPage();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(PageText(p), "ﾍﾟｰｼﾞ 1");
    EXPECT_GT(Ink(p.GetPage1()), 0);
    EXPECT_FALSE(Enabled(p, CM_PREVIEW_PREVIOUS));
    EXPECT_TRUE(Enabled(p, CM_PREVIEW_NEXT));
    EXPECT_TRUE(Enabled(p, CM_PREVIEW_TWOUP));
    EXPECT_TRUE(Down(p, CM_PREVIEW_ONEUP));
    EXPECT_TRUE(FitsTheWindow(p.GetPage1()));
    // A wide preview lays the page out by its height.
    ::SetWindowPos(p.GetHandle(), nullptr, 0, 0, 900, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(FitsTheWindow(p.GetPage1()));

    for (int page = 2; page <= pages; ++page) {
      Click(p, CM_PREVIEW_NEXT);
      EXPECT_EQ(p.GetPage1()->GetPageNumber(), page);
      EXPECT_EQ(PageText(p), "ﾍﾟｰｼﾞ " + std::to_string(page));
    }
    EXPECT_FALSE(Enabled(p, CM_PREVIEW_NEXT));
    EXPECT_TRUE(Enabled(p, CM_PREVIEW_PREVIOUS));

    // Two pages on the last page: the last two, next stays off.
    Click(p, CM_PREVIEW_TWOUP);
    ASSERT_NE(p.GetPage2(), nullptr);
    EXPECT_TRUE(Down(p, CM_PREVIEW_TWOUP));
    EXPECT_FALSE(Down(p, CM_PREVIEW_ONEUP));
    EXPECT_EQ(p.GetPage1()->GetPageNumber(), pages - 1);
    EXPECT_EQ(p.GetPage2()->GetPageNumber(), pages);
    EXPECT_EQ(PageText(p), "ﾍﾟｰｼﾞ " + std::to_string(pages - 1) + " - " + std::to_string(pages));
    EXPECT_FALSE(Enabled(p, CM_PREVIEW_NEXT));
    EXPECT_GT(Ink(p.GetPage2()), 0);
    RECT second = PlaceOf(p.GetPage2());
    RECT first = PlaceOf(p.GetPage1());
    EXPECT_EQ(second.left, first.right + 30);
    EXPECT_EQ(second.top, first.top);
    EXPECT_EQ(second.right - second.left, first.right - first.left);
    EXPECT_EQ(second.bottom - second.top, first.bottom - first.top);

    Click(p, CM_PREVIEW_PREVIOUS);
    EXPECT_EQ(PageText(p), "ﾍﾟｰｼﾞ " + std::to_string(pages - 2) + " - " + std::to_string(pages - 1));
    EXPECT_TRUE(Enabled(p, CM_PREVIEW_NEXT));

    Click(p, CM_PREVIEW_ONEUP);
    EXPECT_EQ(p.GetPage2(), nullptr);
    EXPECT_EQ(PageText(p), "ﾍﾟｰｼﾞ " + std::to_string(pages - 2));
    Click(p, CM_PREVIEW_DONE);
  });
  Command(CM_PRINTPREVIEW);
  EXPECT_TRUE(script.Ran);
  EXPECT_EQ(app->PreviewWindow, nullptr);
  EXPECT_EQ(TheSettings->Previewing, 0);
  EXPECT_EQ(app->PrintCount, 0);
  EXPECT_TRUE(::IsWindowVisible(Frame()));
  // The preview counted no printed page.
  EXPECT_EQ(installed.Output(), "");
}

TEST_F(PreviewTest, OnePageDocumentInTwoPageModeShowsAnEmptySecondPage) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  TPreviewScript script(*app, [&](TApxPreviewWin& p) {
    EXPECT_EQ(MaxPage(), 1);
    EXPECT_FALSE(Enabled(p, CM_PREVIEW_NEXT));
    Click(p, CM_PREVIEW_TWOUP);
    ASSERT_NE(p.GetPage2(), nullptr);
    EXPECT_EQ(p.GetPage1()->GetPageNumber(), 1);
    EXPECT_EQ(p.GetPage2()->GetPageNumber(), 0);
    EXPECT_EQ(Ink(p.GetPage2()), 0);
    EXPECT_EQ(PageText(p), "ﾍﾟｰｼﾞ 1");
    EXPECT_FALSE(Enabled(p, CM_PREVIEW_NEXT));
    EXPECT_FALSE(Enabled(p, CM_PREVIEW_PREVIOUS));
    // Closed as a window: the same end as the close button.
    ::SendMessageA(p.GetHandle(), WM_CLOSE, 0, 0);
  });
  Command(CM_PRINTPREVIEW);
  EXPECT_TRUE(script.Ran);
  EXPECT_EQ(app->PreviewWindow, nullptr);
  EXPECT_EQ(TheSettings->Previewing, 0);
}

TEST_F(PreviewTest, TwoPagesAreShownWholeSideBySide) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  FillDay();
  TPreviewScript script(*app, [&](TApxPreviewWin& p) {
    struct Size {
      const char* what;
      int width, height;
    } sizes[] = {{"as the frame was", 0, 0}, {"wide", 1000, 420}, {"narrow", 560, 700}, {"square", 700, 700}};
    for (const Size& size : sizes) {
      if (size.width)
        ::SetWindowPos(p.GetHandle(), nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      Click(p, CM_PREVIEW_ONEUP);
      EXPECT_TRUE(FitsTheWindow(p.GetPage1())) << size.what;
      Click(p, CM_PREVIEW_TWOUP);
      ASSERT_NE(p.GetPage2(), nullptr) << size.what;
      RECT first = PlaceOf(p.GetPage1()), second = PlaceOf(p.GetPage2()), area;
      ::GetClientRect(p.GetLayoutWindow()->GetHandle(), &area);
      EXPECT_EQ(first.left, 15) << size.what;
      EXPECT_EQ(second.left, first.right + 30) << size.what;
      EXPECT_LE(second.right, area.right - 15) << size.what;
      EXPECT_LE(first.bottom, area.bottom - 15) << size.what;
      // As large as the window lets them be: they reach its bottom or its right.
      EXPECT_TRUE(first.bottom == area.bottom - 15 || second.right >= area.right - 16) << size.what;
      // Both keep the page's proportions: portrait, as the printer's page.
      EXPECT_GT(first.bottom - first.top, first.right - first.left) << size.what;
    }
  });
  Command(CM_PRINTPREVIEW);
  EXPECT_TRUE(script.Ran);
}

TEST_F(PreviewTest, LandscapePageHasNoTwoPageMode) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  ASSERT_FALSE(Greyed(CM_PRINTPREVIEW));  // makes the printer
  auto* mode = static_cast<DEVMODEA*>(::GlobalLock(app->Printer->GetSetup().hDevMode));
  ASSERT_NE(mode, nullptr);
  mode->dmFields |= DM_ORIENTATION;
  mode->dmOrientation = DMORIENT_LANDSCAPE;
  ::GlobalUnlock(app->Printer->GetSetup().hDevMode);
  TPreviewScript script(*app, [&](TApxPreviewWin& p) {
    EXPECT_FALSE(Enabled(p, CM_PREVIEW_TWOUP));
    RECT page = PlaceOf(p.GetPage1());
    EXPECT_GT(page.right - page.left, page.bottom - page.top);
    EXPECT_TRUE(FitsTheWindow(p.GetPage1()));
  });
  Command(CM_PRINTPREVIEW);
  EXPECT_TRUE(script.Ran);
}

TEST_F(PreviewTest, FrameComesBackWhereThePreviewWasLeft) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  TPreviewScript script(*app, [&](TApxPreviewWin& p) {
    ::SetWindowPos(p.GetHandle(), nullptr, 40, 50, 500, 420, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
  });
  Command(CM_PRINTPREVIEW);
  ASSERT_TRUE(script.Ran);
  RECT r;
  ::GetWindowRect(Frame(), &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right - r.left, 500);
  EXPECT_EQ(r.bottom - r.top, 420);
}

TEST_F(PreviewTest, PrintButtonPrintsEveryPageAndThePreviewStays) {
  TTestPrinter installed;
  ASSERT_TRUE(installed.Installed());
  FirstRun();
  Start();
  FillDay();
  int countInJob = 0;
  TPreviewScript script(*app, [&](TApxPreviewWin& p) {
    int pages = MaxPage();
    driver.Then("印刷", [&](HWND d) {
      countInJob = app->PrintCount;
      Click(d, IDOK);
    });
    Click(p, CM_PRINT);
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_EQ(countInJob, 2);
    EXPECT_EQ(PostScriptPages(installed.Output()), pages);
    EXPECT_EQ(app->PrintCount, 1);
    EXPECT_TRUE(p.IsWindowVisible());
    EXPECT_EQ(MaxPage(), pages);
  });
  Command(CM_PRINTPREVIEW);
  EXPECT_TRUE(script.Ran);
  EXPECT_EQ(app->PrintCount, 0);
}

TEST_F(PreviewTest, DefaultPrinterChangeDuringThePreviewTakesEffectAfterIt) {
  auto* installed = new TTestPrinter();
  ASSERT_TRUE(installed->Installed());
  FirstRun();
  Start();
  TPreviewScript script(*app, [&](TApxPreviewWin& p) {
    delete installed;  // no default printer any more
    ::SendMessageA(Frame(), WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("windows"));
    // The preview still has its printer.
    EXPECT_EQ(app->Printer->GetError(), 0u);
    ::InvalidateRect(p.GetPage1()->GetHandle(), nullptr, TRUE);
    ::UpdateWindow(p.GetPage1()->GetHandle());
    EXPECT_GT(Ink(p.GetPage1()), 0);
  });
  Command(CM_PRINTPREVIEW);
  ASSERT_TRUE(script.Ran);
  EXPECT_NE(app->Printer->GetError(), 0u);
  EXPECT_TRUE(Greyed(CM_PRINTPREVIEW));
}
