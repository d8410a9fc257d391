// The customise sheet of command 5005, driven in-process: its five pages made as
// their tabs are chosen, each page's settings in the registry and the shared
// records after OK or Apply, the colour dialog answered by the test, and the tool
// bar and function bar of the next start.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "alarm_days.h"
#include "core/toolbar_kinds.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "sheet/alarm_window.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_records.h"
#include "shell/toolbar_base.h"
#include "winkit/control_bar.h"
#include "winkit/gadget.h"

namespace {

// The values are zero-based tab positions handed to PSM_SETCURSEL, so their order has to match the
// tab titles that the first test expects.
enum PageIndex { kAlarmPage, kToolbarPage, kFunctionPage, kColourPage, kGeneralPage };
constexpr int kApplyButton = 0x3021;  // the sheet's Apply button

// The pages the sheet has made so far (its child dialogs).
BOOL CALLBACK CountPage(HWND h, LPARAM l) {
  // Sixteen bytes hold "#32770" with room to spare. A longer class name is cut short and still
  // cannot compare equal to it.
  char cls[16] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  auto* pages = reinterpret_cast<std::vector<HWND>*>(l);
  // EnumChildWindows also descends into grandchildren. The parent test keeps a dialog nested
  // inside a page from counting as a page; front() is the sheet itself, put there by MadePages.
  if (std::string(cls) == "#32770" && ::GetParent(h) == pages->front()) pages->push_back(h);
  return TRUE;
}
size_t MadePages(HWND sheet) {
  // The sheet goes in first so that the callback has a parent to compare with, which is why one is
  // subtracted from the size at the end.
  std::vector<HWND> found{sheet};
  ::EnumChildWindows(sheet, CountPage, reinterpret_cast<LPARAM>(&found));
  return found.size() - 1;
}

// Choosing the tab is what makes a page that does not exist yet, so calling this also decides
// which pages OK will write. Both messages are sent, not posted, so the handle asked for next
// already belongs to the chosen page.
HWND Page(HWND sheet, int index) {
  ::SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
  return reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

bool ApplyEnabled(HWND sheet) { return ::IsWindowEnabled(::GetDlgItem(sheet, kApplyButton)) != FALSE; }

// A click in a list view as the user's: the item becomes the selected one.
void SelectItem(HWND page, int listId, int item) {
  // LVM_SETITEMSTATE takes the row from wParam and looks only at state and stateMask, so the other
  // members can stay zero.
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  ::SendMessageA(::GetDlgItem(page, listId), LVM_SETITEMSTATE, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&state));
}

std::vector<std::string> Items(HWND page, int listId) {
  HWND list = ::GetDlgItem(page, listId);
  std::vector<std::string> items;
  int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // The text is cut to 63 bytes plus the terminator, and stays empty when the list supplies
    // none. The zeroed item leaves iSubItem at 0, the label column.
    char text[64] = "";
    LVITEMA item{};
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    items.push_back(text);
  }
  return items;
}

int SmallImages(HWND page, int listId) {
  auto images = reinterpret_cast<HIMAGELIST>(::SendMessageA(::GetDlgItem(page, listId), LVM_GETIMAGELIST, LVSIL_SMALL, 0));
  // A list without an image list gives -1, which keeps it apart from an image list that is present
  // but empty.
  return images ? ::ImageList_GetImageCount(images) : -1;
}

// The colour at the middle of a control, as it shows on screen.
COLORREF MiddlePixel(HWND page, int id) {
  // UpdateWindow paints a pending change at once. Without it GetPixel could read the colour from
  // before the last click.
  HWND control = ::GetDlgItem(page, id);
  ::UpdateWindow(control);
  RECT r;
  ::GetClientRect(control, &r);
  HDC dc = ::GetDC(control);
  COLORREF c = ::GetPixel(dc, r.right / 2, r.bottom / 2);
  ::ReleaseDC(control, dc);
  return c;
}

// A record of the button candidate file.
std::string Record(int kind, int command, const std::string& name) {
  // The head is always nine characters for a two-digit kind and a five-digit command: kind 6 with
  // command 5002 gives "06 05002 ".
  char head[16];
  std::snprintf(head, sizeof head, "%02d %05d ", kind, command);
  std::string r = head + name;
  // Padding to 29 leaves 20 bytes for the name, filled up with NULs. With the line end a record is
  // 31 bytes, and a longer name would be cut.
  r.resize(29, '\0');
  return r + "\r\n";
}

class CustomizeTest : public MainWindowFixture {
 protected:
  // The program is not started here. Each test calls Start() itself, so it can first delete or
  // replace the candidate file, or fix the clock.
  void SetUp() override {
    MainWindowFixture::SetUp();
    FirstRun();
    ASSERT_TRUE(::CopyFileA(YAVMOR_SHIPPED_DIR "/btndfYav", data.File("btndfYav").c_str(), FALSE));
  }
  // Runs command 5005. The script works on the sheet and ends it with Ok() or
  // Cancel(); the later steps answer the dialogs it opens. A script that stopped
  // early (a failed assertion) leaves the sheet to be cancelled here.
  void Customize(std::function<void(HWND)> script, std::vector<TModalDriver::Step> dialogs = {}) {
    // The step may hold references to the script and to the caller's locals, because it runs
    // inside the Command call below, before this method returns.
    driver.Then([&](HWND sheet) {
      // The flag is cleared for each sheet, as several tests open a second one after the first was
      // ended.
      Ended = false;
      char title[64] = "";
      ::GetWindowTextA(sheet, title, sizeof title);
      EXPECT_STREQ(title, "カスタマイズ");
      script(sheet);
      if (!Ended) Cancel(sheet);
    });
    // Queued behind the sheet's step, so the answers must be listed in the order in which the
    // script opens the dialogs.
    for (auto& step : dialogs) driver.Then(step);
    Command(CM_CUSTOMIZE);
    // A step left over means that a dialog the test counted on never opened.
    EXPECT_EQ(driver.Pending(), 0u);
  }
  void Ok(HWND sheet) {
    Ended = true;
    ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
  }
  void Cancel(HWND sheet) {
    Ended = true;
    ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  }
  // Start() makes the program read its settings again, so what is seen afterwards comes from what
  // was stored and not from the memory of the earlier run.
  void Restart() {
    Stop();
    Start();
  }
  // The trace log, complete once the program ended.
  std::string Log() {
    // The program no longer runs after this, so a test asks for the log last.
    Stop();
    std::vector<unsigned char> log = ReadWholeFile(data.File("YAVMORLOG"));
    return std::string(log.begin(), log.end());
  }
  // The commands of the tool bar's buttons and the date text, in order.
  std::vector<int> ToolBarIds() {
    std::vector<int> ids;
    // Gadgets with id 0 are left out, which drops separators: a bar of "today", separator and
    // address search gives just two ids. Without a tool bar the result is empty.
    if (TheSettings->ToolBar)
      for (auto& g : TheSettings->ToolBar->Gadgets())
        if (g->GetId() != 0) ids.push_back(g->GetId());
    return ids;
  }
  bool Ended = false;
};

TEST_F(CustomizeTest, FivePagesMadeAsTheirTabsAreChosenAndOnlyThoseApplied) {
  Start();
  // Both values must be missing beforehand, otherwise finding them after OK would prove nothing
  // about which pages were applied.
  ASSERT_FALSE(RegValueExists("F3_CHK"));
  ASSERT_FALSE(RegValueExists("E4_B27"));
  Customize([&](HWND sheet) {
    HWND tabs = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
    std::vector<std::string> titles;
    for (int i = 0; i < TabCtrl_GetItemCount(tabs); ++i) {
      char text[64] = "";
      TCITEMA item{};
      // The mask has to name the text, or TCM_GETITEM would leave the buffer untouched.
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      ::SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      titles.push_back(text);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"予告アラーム", "ツールバーの設定", "ファンクションの設定", "配色",
                                                  "その他（従来項目）"}));
    EXPECT_EQ(MadePages(sheet), 1u) << "the first page only";
    EXPECT_FALSE(ApplyEnabled(sheet));
    // This jumps from the first tab to the fourth; the count of two below shows that the pages
    // between them are not made on the way.
    HWND colours = Page(sheet, kColourPage);
    EXPECT_EQ(MadePages(sheet), 2u);
    // F1 on any page opens the help at the sheet's keyword.
    HELPINFO help{};
    // Sent to the page and not to the sheet, so it is the page's own handling of F1 that is
    // tested.
    help.cbSize = sizeof help;
    ::SendMessageA(colours, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
    Ok(sheet);
  });
  // Nothing on either page was changed and Apply was never enabled, yet OK writes each page that
  // was made. The alarm page counts because the sheet opens on it.
  EXPECT_TRUE(RegValueExists("F3_CHK"));
  EXPECT_TRUE(RegValueExists("CLDBTNCLB"));
  EXPECT_FALSE(RegValueExists("E4_B27")) << "the tool-bar page was never made";
  EXPECT_FALSE(RegValueExists("F4_N1")) << "the function-key page was never made";
  EXPECT_FALSE(RegValueExists("F6_HOSEI")) << "the general page was never made";
  // The seam records the help call. For HELP_KEY the data is a pointer to the keyword, hence the
  // cast to text.
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].Command, static_cast<UINT>(HELP_KEY));
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "カスタマイズ");
  EXPECT_EQ(seam.HelpFiles, std::vector<std::string>{data.File("yavmor.hlp")});
}

TEST_F(CustomizeTest, TheFrameIsDisabledWhileTheSheetRuns) {
  Start();
  Customize([&](HWND sheet) {
    EXPECT_EQ(::GetWindow(sheet, GW_OWNER), Frame());
    // Neither the tool bar nor the menu reaches the program under the sheet.
    EXPECT_FALSE(::IsWindowEnabled(Frame()));
    Cancel(sheet);
  });
  // Customize returns only after the sheet has closed, so these two lines see the state that
  // follows it.
  EXPECT_TRUE(::IsWindowEnabled(Frame()));
  EXPECT_TRUE(::IsWindowEnabled(Window()->GetHandle()));
}

TEST_F(CustomizeTest, AdvanceAlarmPage) {
  Start();
  // Written before the sheet opens, because the page takes its values from the registry when it is
  // made.
  ProductKey->WriteDword("F3_CHK", 2);
  ProductKey->WriteDword("F3_SLD", 15);
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kAlarmPage);
    EXPECT_FALSE(IsChecked(page, IDC_ALARMDEF_ON)) << "a stored 2 is no switch";
    HWND bar = ::GetDlgItem(page, IDC_ALARMDEF_MINUTES);
    EXPECT_EQ(::SendMessageA(bar, TBM_GETPOS, 0, 0), 15);
    EXPECT_EQ(::SendMessageA(bar, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(::SendMessageA(bar, TBM_GETRANGEMAX, 0, 0), 30);
    // Both ends count as ticks: 0, 5, 10, 15, 20, 25 and 30 make seven.
    EXPECT_EQ(::SendMessageA(bar, TBM_GETNUMTICS, 0, 0), 7) << "a tick every 5 minutes";
    EXPECT_FALSE(ApplyEnabled(sheet));
    ::SendMessageA(bar, TBM_SETPOS, TRUE, 0);
    Ok(sheet);
  });
  EXPECT_EQ(RegDword("F3_CHK"), 0u) << "an unchecked box stores 0";
  // Zero minutes, the low end of the range, is stored as it is and not taken for a missing value.
  EXPECT_EQ(RegDword("F3_SLD"), 0u);

  // Apply, then Cancel: what was applied stays.
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kAlarmPage);
    // The click alone enables Apply. The slider is moved after that check, and Apply then stores
    // both.
    Click(page, IDC_ALARMDEF_ON);
    EXPECT_TRUE(ApplyEnabled(sheet));
    ::SendMessageA(::GetDlgItem(page, IDC_ALARMDEF_MINUTES), TBM_SETPOS, TRUE, 20);
    ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    Cancel(sheet);
  });
  EXPECT_EQ(RegDword("F3_CHK"), 1u);
  EXPECT_EQ(RegDword("F3_SLD"), 20u);
}

TEST_F(CustomizeTest, GeneralPage) {
  Start();
  // The array runs from Monday at 0 to Sunday at 6. One day is off, one is on, and one holds a
  // value that is neither, to show how each is read and written back.
  TheFixedDataRecord->WeekdayOff[0] = 0;  // Monday
  TheFixedDataRecord->WeekdayOff[6] = 1;  // Sunday
  TheFixedDataRecord->WeekdayOff[2] = 5;  // no switch
  ProductKey->WriteDword("F6_ONM", 1);
  ProductKey->WriteDword("E2_KEEP1", 2);
  ProductKey->WriteDword("E2_TODO", 1);
  ProductKey->WriteString("F6_HOSEI", "-3");
  // The resident switch exists twice, as F6_ONM in the registry and as this field of the running
  // program. Both are set to 1 so that the change to 0 can be seen in each.
  TheSettings->ResidentState = 1;
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kGeneralPage);
    EXPECT_FALSE(IsChecked(page, IDC_CUSTMZ_MONDAY));
    EXPECT_TRUE(IsChecked(page, IDC_CUSTMZ_SUNDAY));
    EXPECT_FALSE(IsChecked(page, 5214)) << "Wednesday";
    EXPECT_TRUE(IsChecked(page, IDC_CUSTMZ_RESIDENT));
    EXPECT_FALSE(IsChecked(page, IDC_CUSTMZ_KEEPFRAME));
    EXPECT_TRUE(IsChecked(page, IDC_CUSTMZ_TODOOFF));
    EXPECT_EQ(ItemText(page, IDC_CUSTMZ_LINEFIX), "-3");
    EXPECT_FALSE(ApplyEnabled(sheet)) << "filling the page is no change";
    Click(page, IDC_CUSTMZ_MONDAY);
    EXPECT_TRUE(ApplyEnabled(sheet));
    // Apply is already enabled by now. The remaining edits only supply values for the checks after
    // OK: one box switched off, two switched on and a new text.
    Click(page, IDC_CUSTMZ_RESIDENT);
    Click(page, IDC_CUSTMZ_KEEPCAL);
    Click(page, IDC_CUSTMZ_NOTOOLBAR);
    ::SetDlgItemTextA(page, IDC_CUSTMZ_LINEFIX, "+2");
    Ok(sheet);
  });
  EXPECT_EQ(TheFixedDataRecord->WeekdayOff[0], 1);
  // Wednesday's box was not touched, but its 5 comes back as 0: OK writes each box as shown, not
  // only the changed ones. The 2 in E2_KEEP1 turns into 0 the same way.
  EXPECT_EQ(TheFixedDataRecord->WeekdayOff[2], 0);
  EXPECT_EQ(TheFixedDataRecord->WeekdayOff[6], 1);
  EXPECT_EQ(RegDword("F6_ONM"), 0u);
  EXPECT_EQ(TheSettings->ResidentState, 0) << "closing now ends the program";
  EXPECT_EQ(RegDword("E2_KEEP1"), 0u);
  EXPECT_EQ(RegDword("E2_KEEP2"), 1u);
  EXPECT_EQ(RegDword("E2_TODO"), 1u);
  EXPECT_EQ(RegDword("F6_TLB"), 1u);
  EXPECT_EQ(RegDword("F6_FNC"), 0u);
  // Kept as text, so the plus sign survives; a number would have lost it.
  EXPECT_EQ(RegString("F6_HOSEI"), "+2");

  // The edit tells the sheet of a change as the user types.
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kGeneralPage);
    EXPECT_FALSE(ApplyEnabled(sheet));
    ::SetDlgItemTextA(page, IDC_CUSTMZ_LINEFIX, "4");
    EXPECT_TRUE(ApplyEnabled(sheet));
    Cancel(sheet);
  });
  EXPECT_EQ(RegString("F6_HOSEI"), "+2") << "cancelled";
}

TEST_F(CustomizeTest, ColourPageWithTheColourDialog) {
  Start();
  ProductKey->WriteDword("COLORCHRR", 300);  // only the low byte counts: 44
  ProductKey->WriteDword("COLORCHRG", 0);
  ProductKey->WriteDword("COLORCHRB", 200);
  ProductKey->WriteDword("COLORSLTR", 0);
  ProductKey->WriteDword("COLORSLTG", 255);
  ProductKey->WriteDword("COLORSLTB", 0);
  // Both lists are filled by the dialog steps while the sheet runs and compared afterwards, so
  // they also check the order in which the dialogs opened.
  std::vector<std::string> titles;
  std::vector<bool> fullOpen;
  // Builds one dialog step. The colour and the button are copied into it, since the parameters are
  // gone when the step runs; the two lists belong to the test and can be referred to.
  auto answer = [&](COLORREF colour, int button) {
    return [&, colour, button](HWND dialog) {
      char title[64] = "";
      ::GetWindowTextA(dialog, title, sizeof title);
      titles.push_back(title);
      // An entry is true when button 719 is still enabled, which is the case while the custom part
      // is closed. The first two dialogs give false and the third true.
      fullOpen.push_back(::IsWindowEnabled(::GetDlgItem(dialog, 719)) != FALSE);
      // Typed into the red, green and blue edits (706 to 708) of the dialog; 719
      // opens its custom part.
      if (button == IDOK) {
        ::SetDlgItemInt(dialog, 706, GetRValue(colour), FALSE);
        ::SetDlgItemInt(dialog, 707, GetGValue(colour), FALSE);
        ::SetDlgItemInt(dialog, 708, GetBValue(colour), FALSE);
      }
      Click(dialog, button);
    };
  };
  Customize(
      [&](HWND sheet) {
        HWND page = Page(sheet, kColourPage);
        // The red value 300 exceeds a byte by 256, leaving 44, while the green and blue values are
        // shown as stored.
        EXPECT_EQ(MiddlePixel(page, IDC_COLORDEF_TEXT), RGB(44, 0, 200));
        EXPECT_EQ(MiddlePixel(page, 6181), RGB(0, 255, 0));
        EXPECT_FALSE(ApplyEnabled(sheet));
        // The click returns only after the dialog step has answered, so the new colour can be read
        // on the next line.
        Click(page, IDC_COLORDEF_TEXT);
        EXPECT_EQ(MiddlePixel(page, IDC_COLORDEF_TEXT), RGB(10, 20, 30));
        Click(page, 6181);  // cancelled: the colour stays, the page counts as changed
        EXPECT_TRUE(ApplyEnabled(sheet));
        Click(page, IDC_COLORDEF_CALBTN);
        EXPECT_EQ(MiddlePixel(page, IDC_COLORDEF_CALBTN), RGB(255, 128, 0));
        Ok(sheet);
      },
      {answer(RGB(10, 20, 30), IDOK), answer(0, IDCANCEL), answer(RGB(255, 128, 0), IDOK)});
  EXPECT_EQ(titles, (std::vector<std::string>{"文字の色", "選択色", "カレンダーのボタン色"}));
  EXPECT_EQ(fullOpen, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(TheSettings->TextColor, RGB(10, 20, 30));
  EXPECT_EQ(TheSettings->SelectColor, RGB(0, 255, 0));
  EXPECT_EQ(TheSettings->CalendarButtonColor, RGB(255, 128, 0));
  EXPECT_EQ(TheSettings->CalendarBackColor, RGB(231, 192, 154)) << "the first run's";
  // Each colour is stored as three values, one per channel. The background colour was never
  // clicked and is written too, as 231, 192 and 154.
  const struct { const char* name; DWORD value; } stored[] = {
      {"COLORCHRR", 10}, {"COLORCHRG", 20}, {"COLORCHRB", 30},  {"COLORSLTR", 0},   {"COLORSLTG", 255},
      {"COLORSLTB", 0},  {"CLDBAKCLR", 231}, {"CLDBAKCLG", 192}, {"CLDBAKCLB", 154}, {"CLDBTNCLR", 255},
      {"CLDBTNCLG", 128}, {"CLDBTNCLB", 0}};
  for (const auto& s : stored) EXPECT_EQ(RegDword(s.name), s.value) << s.name;

  // Unchanged colours are written back as they were shown: 300 as 44.
  ProductKey->WriteDword("COLORCHRR", 300);
  Customize([&](HWND sheet) {
    // Showing the page is enough to have it written on OK, even with no click on it.
    Page(sheet, kColourPage);
    Ok(sheet);
  });
  EXPECT_EQ(RegDword("COLORCHRR"), 44u);
  // Only the red value was overwritten, so green 20 and blue 30 remain from the first sheet.
  EXPECT_EQ(TheSettings->TextColor, RGB(44, 20, 30));
}

TEST_F(CustomizeTest, FunctionKeyPage) {
  Start();
  // Registry names count the keys from 1 and the array counts from 0: F4_N3 is the label of F3,
  // while FunctionKeys[0] is the command of F1.
  ProductKey->WriteString("F4_N3", "前日");
  TheSettings->FunctionKeys[0] = CM_PREVDAY;
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kFunctionPage);
    std::vector<std::string> items = Items(page, IDC_FUNCDEF_LIST);
    // One row for each record of the shipped file. The rows used below are 5 for "today" and 25,
    // the last, for the separator.
    ASSERT_EQ(items.size(), 26u);
    EXPECT_EQ(items[5], "今日へ移動");
    EXPECT_EQ(SmallImages(page, IDC_FUNCDEF_LIST), 26);
    EXPECT_EQ(ItemText(page, IDC_FUNCDEF_CAPTION), "候補");
    // F1 is the key chosen when the page opens, so the first click on Set below concerns F1.
    EXPECT_TRUE(IsChecked(page, IDC_FUNCDEF_F1));
    EXPECT_EQ(ItemText(page, IDC_FUNCDEF_LABEL1 + 2), "前日");
    // Nothing chosen yet: Set does nothing.
    Click(page, IDC_FUNCDEF_SET);
    EXPECT_EQ(TheSettings->FunctionKeys[0], CM_PREVDAY);
    EXPECT_FALSE(ApplyEnabled(sheet));
    // F5 takes "today" at once, before the sheet is closed.
    Click(page, IDC_FUNCDEF_F1 + 4);
    SelectItem(page, IDC_FUNCDEF_LIST, 5);
    Click(page, IDC_FUNCDEF_SET);
    EXPECT_EQ(TheSettings->FunctionKeys[4], CM_TODAY);
    EXPECT_EQ(ItemText(page, IDC_FUNCDEF_LABEL1 + 4), "今日へ移動");
    EXPECT_TRUE(ApplyEnabled(sheet));
    // The separator has no command for a key.
    Click(page, IDC_FUNCDEF_F1 + 5);
    SelectItem(page, IDC_FUNCDEF_LIST, 25);
    Click(page, IDC_FUNCDEF_SET);
    EXPECT_EQ(TheSettings->FunctionKeys[5], 0);
    EXPECT_EQ(ItemText(page, IDC_FUNCDEF_LABEL1 + 5), "");
    // Clear on F1.
    Click(page, IDC_FUNCDEF_F1);
    // Clear works on the key whose button is checked, so F1 has to be chosen again first.
    Click(page, IDC_FUNCDEF_CLEAR);
    EXPECT_EQ(TheSettings->FunctionKeys[0], 0);
    Ok(sheet);
  });
  EXPECT_EQ(RegDword("F4_B1"), 0u);
  EXPECT_EQ(RegDword("F4_B5"), static_cast<DWORD>(CM_TODAY));
  EXPECT_EQ(RegDword("F4_B6"), 0u);
  EXPECT_EQ(RegString("F4_N5"), "今日へ移動");
  // Key F3 was not touched, and its label passes through the page without loss.
  EXPECT_EQ(RegString("F4_N3"), "前日") << "written back unchanged";
  EXPECT_EQ(RegString("F4_N12"), "");

  // The next start's function bar carries the key's command.
  Restart();
  std::vector<int> ids;
  // The bar may hold gadgets that are not buttons. Skipping them makes the index in ids the key
  // number less one, so ids[4] is F5.
  for (auto& g : TheSettings->FunctionBar->Gadgets())
    if (dynamic_cast<TButtonGadget*>(g.get())) ids.push_back(g->GetId());
  ASSERT_GE(ids.size(), 12u);
  EXPECT_EQ(ids[4], CM_TODAY);
  // A key without a command still has a button with an id of its own, so clearing F1 does not
  // shift the buttons behind it.
  EXPECT_EQ(ids[0], 10003) << "F1 unbound";
}

TEST_F(CustomizeTest, WithoutTheCandidateFile) {
  ASSERT_TRUE(::DeleteFileA(data.File("btndfYav").c_str()));
  Start();
  ProductKey->WriteString("F4_N3", "前日");
  // F3 gets a command and a label, so there is something to clear although the list offers
  // nothing.
  TheSettings->FunctionKeys[2] = CM_PREVDAY;
  // Neither the data directory nor the program's own directory has the file.
  Customize([&](HWND sheet) {
    HWND keys = Page(sheet, kFunctionPage);
    EXPECT_TRUE(Items(keys, IDC_FUNCDEF_LIST).empty());
    EXPECT_EQ(ItemText(keys, IDC_FUNCDEF_CAPTION), "btndfYavがありません") << "the page says why";
    EXPECT_EQ(ItemText(keys, IDC_FUNCDEF_LABEL1 + 2), "前日");
    Click(keys, IDC_FUNCDEF_F1 + 2);
    Click(keys, IDC_FUNCDEF_CLEAR);
    EXPECT_EQ(TheSettings->FunctionKeys[2], 0);
    HWND tools = Page(sheet, kToolbarPage);
    std::vector<std::string> slots = Items(tools, IDC_BTNDEF_SLOTS);
    // The rows come from the stored slots and only their names from the file, so all 26 are
    // present with empty text.
    EXPECT_EQ(slots.size(), 26u);
    EXPECT_EQ(slots[0], "") << "no names without the file";
    EXPECT_TRUE(Items(tools, IDC_BTNDEF_CANDIDATES).empty());
    EXPECT_EQ(ItemText(tools, IDC_BTNDEF_CAPTION), "btndfYavがありません");
    SelectItem(tools, IDC_BTNDEF_SLOTS, 0);
    // Deleting goes by the row and needs no name, so the slots can still be thinned out without
    // the file.
    Click(tools, IDC_BTNDEF_DELETE);
    EXPECT_EQ(Items(tools, IDC_BTNDEF_SLOTS).size(), 25u);
    Ok(sheet);
  });
  EXPECT_EQ(RegString("F4_N3"), "");
  // One of the 26 slots was deleted, so 25 are in use and the last of the old ones is now stored
  // as 0.
  EXPECT_EQ(RegDword("E4_B26"), 0u);
  std::string log = Log();
  // Each page opens the file for itself and logs its own failure, so one missing file leaves two
  // entries, both with the path in the data directory.
  EXPECT_NE(log.find("FuncDefYav::SetupWindow:ファイルオープン失敗=" + data.File("btndfYav")), std::string::npos) << log;
  EXPECT_NE(log.find("BtnDefYav::SetupWindow:ファイルオープン失敗=" + data.File("btndfYav")), std::string::npos) << log;
}

TEST_F(CustomizeTest, ToolbarPageEditsTheSlotsAndTheNextStartFollows) {
  Start();
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kToolbarPage);
    std::vector<std::string> slots = Items(page, IDC_BTNDEF_SLOTS);
    ASSERT_EQ(slots.size(), 26u);
    EXPECT_EQ(slots[0], "コピー");
    EXPECT_EQ(slots[2], "－－区切り－－");
    EXPECT_EQ(slots[15], "日付表示");
    EXPECT_EQ(SmallImages(page, IDC_BTNDEF_SLOTS), 26);
    ASSERT_EQ(Items(page, IDC_BTNDEF_CANDIDATES).size(), 26u);
    // Nothing selected: no insert, no delete, no move.
    SelectItem(page, IDC_BTNDEF_CANDIDATES, 5);  // today
    for (int button : {IDC_BTNDEF_INSERT, IDC_BTNDEF_DELETE, IDC_BTNDEF_UP, IDC_BTNDEF_DOWN}) Click(page, button);
    EXPECT_EQ(Items(page, IDC_BTNDEF_SLOTS), slots);
    EXPECT_FALSE(ApplyEnabled(sheet));
    // Insert after the first slot; the selection is gone afterwards.
    SelectItem(page, IDC_BTNDEF_SLOTS, 0);
    // "Today" becomes row 1, the old row 1 moves to row 2, and the list grows from 26 to 27.
    Click(page, IDC_BTNDEF_INSERT);
    EXPECT_EQ(Items(page, IDC_BTNDEF_SLOTS)[1], "今日へ移動");
    EXPECT_TRUE(ApplyEnabled(sheet));
    Click(page, IDC_BTNDEF_DOWN);
    EXPECT_EQ(Items(page, IDC_BTNDEF_SLOTS)[1], "今日へ移動") << "a move needs a new click";
    // Up on the first and down on the last do nothing.
    SelectItem(page, IDC_BTNDEF_SLOTS, 0);
    Click(page, IDC_BTNDEF_UP);
    // With 27 slots the last row is 26.
    SelectItem(page, IDC_BTNDEF_SLOTS, 26);
    Click(page, IDC_BTNDEF_DOWN);
    EXPECT_EQ(Items(page, IDC_BTNDEF_SLOTS)[0], "コピー");
    EXPECT_EQ(Items(page, IDC_BTNDEF_SLOTS)[26], "－－区切り－－");
    SelectItem(page, IDC_BTNDEF_SLOTS, 1);
    // The two rows change places: "today" is now row 0 and the copy button row 1.
    Click(page, IDC_BTNDEF_UP);
    EXPECT_EQ(Items(page, IDC_BTNDEF_SLOTS)[0], "今日へ移動");
    // A separator after the new first slot, then the second slot deleted.
    SelectItem(page, IDC_BTNDEF_SLOTS, 0);
    SelectItem(page, IDC_BTNDEF_CANDIDATES, 25);
    Click(page, IDC_BTNDEF_INSERT);
    // The rows are now "today", separator, copy, address search and so on. Deleting row 2 removes
    // copy and moves address search up to it, and the count goes from 28 back to 27.
    SelectItem(page, IDC_BTNDEF_SLOTS, 2);
    Click(page, IDC_BTNDEF_DELETE);
    slots = Items(page, IDC_BTNDEF_SLOTS);
    ASSERT_EQ(slots.size(), 27u);
    EXPECT_EQ(slots[0], "今日へ移動");
    EXPECT_EQ(slots[1], "－－区切り－－");
    EXPECT_EQ(slots[2], "アドレス検索");
    EXPECT_EQ(SmallImages(page, IDC_BTNDEF_SLOTS), 27);
    Ok(sheet);
  });
  // Slots are numbered from 1 in the registry. A kind goes under E4_B and its command under E4_N;
  // slots 28 to 30 lie behind the 27 in use and are stored as zeros.
  const struct { int slot; DWORD kind, command; } stored[] = {
      {1, 6, 5002}, {2, 99, 99999}, {3, 2, 2000}, {27, 99, 99999}, {28, 0, 0}, {30, 0, 0}};
  for (const auto& s : stored) {
    char name[16];
    std::snprintf(name, sizeof name, "E4_B%d", s.slot);
    EXPECT_EQ(RegDword(name), s.kind) << name;
    std::snprintf(name, sizeof name, "E4_N%d", s.slot);
    EXPECT_EQ(RegDword(name), s.command) << name;
  }
  EXPECT_EQ(TheSettings->ToolbarKinds[0], 6);
  // Index 27 is slot 28, the first unused one. The shared record marks it with the two constants
  // for an empty slot.
  EXPECT_EQ(TheSettings->ToolbarKinds[27], kEmptyKind);
  EXPECT_EQ(TheSettings->ToolbarCommands[27], kEmptyCommand);
  EXPECT_EQ(ToolBarIds()[0], CM_EDITCOPY) << "the bar on screen keeps its buttons until the next start";

  Restart();
  std::vector<int> ids = ToolBarIds();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[0], CM_TODAY);
  // The separator between the two buttons has id 0 and does not appear in the list, so address
  // search follows directly.
  EXPECT_EQ(ids[1], CM_LOOKUPADDRESS);
}

TEST_F(CustomizeTest, ThirtySlotsAtMostAndAnEmptyToolBar) {
  Start();
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kToolbarPage);
    SelectItem(page, IDC_BTNDEF_CANDIDATES, 0);
    // Four inserts fill the list from 26 to 30. The slot has to be selected anew each time because
    // an insert drops that selection; the candidate stays chosen and is picked only once.
    for (int n = 26; n < 30; ++n) {
      SelectItem(page, IDC_BTNDEF_SLOTS, 0);
      Click(page, IDC_BTNDEF_INSERT);
    }
    ASSERT_EQ(Items(page, IDC_BTNDEF_SLOTS).size(), 30u);
    SelectItem(page, IDC_BTNDEF_SLOTS, 0);
    Click(page, IDC_BTNDEF_INSERT);
    EXPECT_EQ(Items(page, IDC_BTNDEF_SLOTS).size(), 30u);
    // Exactly one box: the four inserts up to the limit gave no warning, and the refused fifth
    // gave one and left the list at 30.
    ASSERT_EQ(seam.Boxes.size(), 1u);
    EXPECT_EQ(seam.Boxes[0].Text, "ボタンの個数は３０個までです");
    EXPECT_EQ(seam.Boxes[0].Caption, "警告");
    EXPECT_EQ(seam.Boxes[0].Type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(seam.Boxes[0].Owner, page);
    Ok(sheet);
  });
  // The new slots went in behind the first; the last stays the first run's separator.
  EXPECT_EQ(RegDword("E4_B2"), 1u);
  // Slots 2 to 5 hold the four new copy buttons. The former slot 2, of kind 2, has moved to slot
  // 6, and the former slot 26 to slot 30.
  EXPECT_EQ(RegDword("E4_N5"), 24323u);
  EXPECT_EQ(RegDword("E4_B6"), 2u);
  EXPECT_EQ(RegDword("E4_B30"), 99u);

  // Deleting every slot writes zeros to all sixty values; the next start shows
  // an empty tool bar.
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kToolbarPage);
    // The rows behind a deleted one move up, so deleting row 0 thirty times empties the list.
    for (int n = 0; n < 30; ++n) {
      SelectItem(page, IDC_BTNDEF_SLOTS, 0);
      Click(page, IDC_BTNDEF_DELETE);
    }
    EXPECT_TRUE(Items(page, IDC_BTNDEF_SLOTS).empty());
    // Into the empty list the chosen candidate goes without a selection.
    SelectItem(page, IDC_BTNDEF_CANDIDATES, 5);
    Click(page, IDC_BTNDEF_INSERT);
    EXPECT_EQ(Items(page, IDC_BTNDEF_SLOTS), std::vector<std::string>{"今日へ移動"});
    // The slot just inserted is removed again, so that OK stores an empty list.
    SelectItem(page, IDC_BTNDEF_SLOTS, 0);
    Click(page, IDC_BTNDEF_DELETE);
    Ok(sheet);
  });
  for (int n = 1; n <= 30; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "E4_B%d", n);
    EXPECT_EQ(RegDword(name), 0u) << name;
    std::snprintf(name, sizeof name, "E4_N%d", n);
    EXPECT_EQ(RegDword(name), 0u) << name;
  }
  Restart();
  EXPECT_TRUE(ToolBarIds().empty());
}

// A file of the user's own: a candidate without a bitmap keeps the images of the
// later ones in place, and kinds the tool bar cannot show are not offered.
TEST_F(CustomizeTest, CandidatesOfAnOddFile) {
  // Four whole records and a rest too short to be one; the rest must not show up in any list. Kind
  // 40 is the one without a bitmap.
  std::string file = Record(1, 24323, "コピー") + Record(40, 4444, "なし") + Record(6, 5002, "今日") +
                     Record(99, 99999, "区切") + "short";
  std::vector<unsigned char> bytes(file.begin(), file.end());
  // Replaces the shipped copy made in SetUp, and does so before the program starts.
  ASSERT_TRUE(WriteWholeFile(data.File("btndfYav"), bytes));
  Start();
  Customize([&](HWND sheet) {
    HWND keys = Page(sheet, kFunctionPage);
    EXPECT_EQ(Items(keys, IDC_FUNCDEF_LIST), (std::vector<std::string>{"コピー", "なし", "今日", "区切"}));
    // The record without a bitmap still takes a place in the image list. Otherwise the rows behind
    // it would show their neighbour's picture.
    EXPECT_EQ(SmallImages(keys, IDC_FUNCDEF_LIST), 4);
    HWND tools = Page(sheet, kToolbarPage);
    // The tool-bar page leaves out kind 40, while the function-key page above lists it, as a key
    // needs only a command.
    EXPECT_EQ(Items(tools, IDC_BTNDEF_CANDIDATES), (std::vector<std::string>{"コピー", "今日", "区切"}));
    std::vector<std::string> slots = Items(tools, IDC_BTNDEF_SLOTS);
    ASSERT_EQ(slots.size(), 26u);
    // The slots are the first run's, and a numbered kind takes its name from the record at that
    // position: kind 1 from the first, kind 3 from the third, and kind 5 finds none among four.
    EXPECT_EQ(slots[0], "コピー");
    EXPECT_EQ(slots[1], "なし") << "kind 2 is named by the second record";
    EXPECT_EQ(slots[2], "区切");
    EXPECT_EQ(slots[3], "今日") << "kind 3 is named by the third record, whatever its kind";
    EXPECT_EQ(slots[6], "") << "kind 5 lies past the file's records";
    Cancel(sheet);
  });
}

// The window warns ahead by the page's minutes once the page was applied, also
// when the sheet was then cancelled.
TEST_F(CustomizeTest, TheWindowWarnsAheadAfterTheAlarmPageWasApplied) {
  seam.FixedNow = LocalTime(2027, 3, 1, 8, 0, 0);
  // An appointment at 9:05 on the fixed day, written before Start() so that the program finds it.
  ASSERT_TRUE(WriteWholeFile(DayPath(27, 3, 1), DayWith("YAV20270301", {{905, 1, 1, "会議"}})));
  Start();
  auto tick = [&](int hour, int minute, int second) { TickAt(LocalTime(2027, 3, 1, hour, minute, second)); };
  // Ten minutes before the appointment, with the warning still off. This tick shows that the later
  // popup comes from applying the page.
  tick(8, 55, 5);
  EXPECT_EQ(Window()->GetAlarmPopup(), nullptr) << "no warning ahead yet";
  Customize([&](HWND sheet) {
    HWND page = Page(sheet, kAlarmPage);
    Click(page, IDC_ALARMDEF_ON);
    ::SendMessageA(::GetDlgItem(page, IDC_ALARMDEF_MINUTES), TBM_SETPOS, TRUE, 10);
    ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    Cancel(sheet);
  });
  // The same minute as the first tick, 30 seconds on. With ten minutes applied, 8:55 is now the
  // time to warn of 9:05, and a minute already looked at must not be skipped.
  tick(8, 55, 35);
  AlarmWindow* popup = Window()->GetAlarmPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsWindowVisible());
}

}  // namespace
