// The application object and its frame, built in-process in a scratch data
// directory: menu enablers, menu help, status bar and placement.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/yavmor_app.h"
#include "test_env.h"
#include "winkit/frame_window.h"
#include "winkit/status_bar.h"
#include "work_area_check.h"

namespace {

// Builds the real application and its frame inside the test process, then reads back what the
// frame shows and what it stores in the registry. A test calls Start, which can write registry
// values first, and from then on works with the window handle and the global TheSettings. No
// message loop runs, so the tests send menu messages themselves and look at the menu, the status
// bar or the window rectangle afterwards.
class FrameTest : public MainWindowFixture {
 protected:
  // Builds the application and its frame as a start does, without the loop.
  HWND Start(void (*presets)() = nullptr) {
    // The presets go in before Build, because the frame takes its placement from the registry
    // while it is being built. Written later they would have no effect on the rectangle the tests
    // read.
    if (presets) Preset(presets);
    Build();
    return Frame();
  }
  // Grey state of a menu item after the frame ran the enablers of its popup.
  bool Greyed(HWND frame, int popupIndex, UINT id) {
    // popupIndex is the position in the menu bar counted from 0. Windows sends WM_INITMENUPOPUP
    // when a popup opens; sending it by hand runs the enablers without opening the menu, and the
    // item's state is up to date only after that.
    HMENU popup = ::GetSubMenu(::GetMenu(frame), popupIndex);
    ::SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), popupIndex);
    return (::GetMenuState(popup, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
  }
};

// The frame shows the program's icon in both sizes, and its class has the big one.
TEST_F(FrameTest, FrameHasTheProgramsIcons) {
  HWND frame = Start();
  ASSERT_NE(frame, nullptr);
  auto big = reinterpret_cast<HICON>(::SendMessageA(frame, WM_GETICON, ICON_BIG, 0));
  auto small = reinterpret_cast<HICON>(::SendMessageA(frame, WM_GETICON, ICON_SMALL, 0));
  EXPECT_NE(big, nullptr);
  EXPECT_NE(small, nullptr);
  // Different handles show that the small icon is not just the big one handed out twice.
  EXPECT_NE(big, small);
  EXPECT_EQ(reinterpret_cast<HICON>(::GetClassLongPtrA(frame, GCLP_HICON)), big);
}

TEST_F(FrameTest, CommandsWithoutAHandlerAreGreyed) {
  HWND frame = Start();
  ASSERT_NE(frame, nullptr);
  char title[32] = "";
  ::GetWindowTextA(frame, title, sizeof title);
  EXPECT_STREQ(title, "Yavmor");
  char cls[32] = "";
  ::GetClassNameA(frame, cls, sizeof cls);
  EXPECT_STREQ(cls, "OWL_Window");
  EXPECT_FALSE(Greyed(frame, 0, CM_EXIT)) << "the application handles exit";
  EXPECT_TRUE(Greyed(frame, 0, CM_PRINT)) << "printing is not there yet";
}

TEST_F(FrameTest, HighlightedMenuItemShowsItsHelpTextAndTheOldTextReturns) {
  HWND frame = Start();
  TStatusBar* bar = TheSettings->StatusBar;
  ASSERT_NE(bar, nullptr);
  // A text that no menu item would set, so that its return after the help text can be recognised.
  bar->SetText("note");
  HMENU popup = ::GetSubMenu(::GetMenu(frame), 3);
  ::SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(CM_TODAY, MF_HILITE), reinterpret_cast<LPARAM>(popup));
  EXPECT_EQ(bar->GetText(), "今日の予定表へ移動する。");
  ::SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  // The message just sent, with flags 0xFFFF and a null menu, is how Windows reports that the menu
  // has closed. The bar then has to drop the help text and bring back what it showed before.
  EXPECT_EQ(bar->GetText(), "note");
}

TEST_F(FrameTest, StatusBarCarriesTheClockGadget) {
  Start();
  ASSERT_NE(TheSettings->ClockGadget, nullptr);
  EXPECT_EQ(TheSettings->ClockGadget->GetId(), IDG_CLOCK);
  TheSettings->ClockGadget->SetText("12:34");
  HWND status = TheSettings->StatusBar->GetHandle();
  int parts = static_cast<int>(::SendMessageA(status, SB_GETPARTS, 0, 0));
  EXPECT_EQ(parts, 4) << "message, Caps Lock, Num Lock, clock";
  char text[64] = "";
  ::SendMessageA(status, SB_GETTEXTA, parts - 1, reinterpret_cast<LPARAM>(text));
  // The clock is the last part, index 3 of 4. The leading tab is part of the stored text: a status
  // bar centres what follows a single tab.
  EXPECT_STREQ(text, "\t12:34");
}

TEST_F(FrameTest, CellIsTheExtentOfADoubleByteCharacterPlusTheLineGap) {
  Start();  // no logftyav: the system fixed font
  // Measures the same font independently of the program. The length 2 counts bytes, so it covers
  // one double-byte character or two single-byte ones.
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(SYSTEM_FIXED_FONT));
  SIZE cell{}, aa{};
  ::GetTextExtentPoint32A(dc, "城", 2, &cell);
  ::GetTextExtentPoint32A(dc, "AA", 2, &aa);
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  EXPECT_EQ(TheSettings->CharCell.cx, cell.cx);
  // The line gap is already part of the cell height: a character 16 pixels high gives a cell of
  // 19.
  EXPECT_EQ(TheSettings->CharCell.cy, cell.cy + 3);
  EXPECT_EQ(TheSettings->LineGap, 3);
  // In a fixed font two single-byte characters are as wide as one double-byte character, for
  // example 8 + 8 = 16, which gives 0. Any other width marks the font as proportional.
  EXPECT_EQ(TheSettings->ProportionalFont, aa.cx != cell.cx ? 1 : 0);
}

TEST_F(FrameTest, KeptPlacementWithoutASizeUsesTheDefault) {
  HWND frame = Start([] { ProductKey->WriteDword("E2_KEEP1", 1); });
  RECT r;
  ::GetWindowRect(frame, &r);
  // With a cell 16 pixels wide the default width is 16 * 40 + 2 = 642. The height is half the
  // screen, 540 on a screen 1080 high.
  EXPECT_EQ(r.right - r.left, TheSettings->CharCell.cx * 40 + 2);
  EXPECT_EQ(r.bottom - r.top, ::GetSystemMetrics(SM_CYSCREEN) / 2);
}

TEST_F(FrameTest, KeptPlacementIsRestoredAndSavedOnClose) {
  HWND frame = Start([] {
    ProductKey->WriteDword("E2_KEEP1", 1);
    ProductKey->WriteDword("E2_KEEP1X", 30);
    ProductKey->WriteDword("E2_KEEP1Y", 40);
    ProductKey->WriteDword("E2_KEEP1W", 500);
    ProductKey->WriteDword("E2_KEEP1H", 300);
  });
  RECT r;
  ::GetWindowRect(frame, &r);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(r.right - r.left, 500);
  ::MoveWindow(frame, 50, 60, 400, 350, FALSE);
  // Once CanClose has returned, the registry has to hold the moved window's values, 50 and 400 by
  // 350, and no longer the presets 30 and 500 by 300.
  EXPECT_TRUE(app->CanClose());
  EXPECT_EQ(RegDword("E2_KEEP1X"), 50u);
  EXPECT_EQ(RegDword("E2_KEEP1W"), 400u);
  EXPECT_EQ(RegDword("E2_KEEP1H"), 350u);
}

TEST_F(FrameTest, KeptPlacementOffTheScreenOrLargerThanItIsBroughtOntoTheScreen) {
  // Positions far off either side, and sizes of 2147483647, the largest int. With those a right
  // edge such as 30 + 2147483647 no longer fits an int, so the clamping must not rely on that sum.
  struct {
    int x, y, w, h;
  } cases[] = {
      {-100000, -100000, 500, 300},
      {30, 40, 2147483647, 300},
      {30, 40, 500, 2147483647},
      {2147483647, 2147483647, 2147483647, 2147483647},
      {100000, 40, 500, 300},
  };
  for (auto c : cases) {
    // A lambda that captures c does not convert to the plain function pointer Start takes, so the
    // values are written here, before Start builds the frame.
    TRegistWork key(kProductKeyPath);
    key.WriteDword("E2_KEEP1", 1);
    // A negative position survives the unsigned registry type: -100000 is stored as 4294867296 and
    // becomes -100000 again when taken as an int.
    key.WriteDword("E2_KEEP1X", static_cast<DWORD>(c.x));
    key.WriteDword("E2_KEEP1Y", static_cast<DWORD>(c.y));
    key.WriteDword("E2_KEEP1W", static_cast<DWORD>(c.w));
    key.WriteDword("E2_KEEP1H", static_cast<DWORD>(c.h));
    HWND frame = Start();
    ExpectOnWorkArea(frame, c.w, c.h, std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" +
                                          std::to_string(c.h));
    // Each case needs a frame built from its own values, so the program is ended before the next
    // round writes new ones.
    Stop();
  }
}

}  // namespace
