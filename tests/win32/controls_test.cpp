// The dialog controls of the class layer on real controls: a window holds one
// control of each kind, made by id as a dialog template would make them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winkit/check_box.h"
#include "winkit/combo_box.h"
#include "winkit/edit.h"
#include "winkit/list_box.h"
#include "winkit/radio_button.h"
#include "winkit/radio_group.h"
#include "winkit/spin.h"
#include "winkit/window.h"

namespace {

// Runs the control wrappers against real Windows controls. TControlHost creates its children in
// SetupWindow under the ids listed here, and a wrapper built from the host and an id then finds
// its child by that id. ControlsTest creates the host before each test and destroys it afterwards,
// so each test begins with fresh controls. Where a wrapper's own answer would prove little, the
// tests ask the control directly with SendMessageA.
enum : int { kEdit = 101, kCheck, kRadio1, kRadio2, kCombo, kList, kSpinEdit, kSpinBar, kRadio3 };

class TControlHost : public TWindow {
 public:
  TControlHost() : TWindow(nullptr, "controls") {
    Attr.Style = WS_OVERLAPPEDWINDOW;
    Attr.X = Attr.Y = 0;
    Attr.W = 400;
    Attr.H = 300;
  }
  // Runs once the host's own window exists, which the children need as their parent.
  void SetupWindow() override {
    Child("EDIT", ES_AUTOHSCROLL | WS_BORDER, kEdit, 10);
    Child("BUTTON", BS_AUTOCHECKBOX, kCheck, 40);
    // WS_GROUP opens the radio group. The other two radio buttons are created directly after this
    // one and without the style, so a click on one clears the rest; a control with WS_GROUP put
    // between them would split the group.
    Child("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, kRadio1, 70);
    Child("BUTTON", BS_AUTORADIOBUTTON, kRadio2, 100);
    Child("BUTTON", BS_AUTORADIOBUTTON, kRadio3, 100, 24, 170);
    // For a drop-down combo box the height of 120 includes the opened list.
    Child("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, kCombo, 130, 120);
    // Without LBS_SORT the entries keep the order in which they are added, and the index checks
    // below rely on that.
    Child("LISTBOX", LBS_NOTIFY | WS_BORDER, kList, 170, 60);
    // Read-only stops typing only; the program can still set the text, as the spin does.
    Child("EDIT", ES_READONLY | WS_BORDER, kSpinEdit, 240);
    Child("SCROLLBAR", SBS_VERT, kSpinBar, 240, 24, 200);
  }

 private:
  // The id travels in the menu argument, which for a child window holds its identifier.
  void Child(const char* cls, DWORD style, int id, int y, int h = 24, int x = 10) {
    ::CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, 150, h, Handle,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleA(nullptr), nullptr);
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.Create()); }
  // Some tests destroy the host themselves, so Destroy is also called here on a host that has no
  // window.
  void TearDown() override { host.Destroy(); }
  TControlHost host;
};

TEST_F(ControlsTest, EditLimitAndText) {
  TEdit edit(&host, kEdit);
  edit.LimitText(127);
  EXPECT_EQ(127, ::SendMessageA(edit.GetHandle(), EM_GETLIMITTEXT, 0, 0));
  edit.SetText("予定表");
  EXPECT_EQ("予定表", edit.GetText());
  edit.Clear();
  EXPECT_EQ("", edit.GetText());
  edit.SetReadOnly(true);
  EXPECT_TRUE(::GetWindowLongA(edit.GetHandle(), GWL_STYLE) & ES_READONLY);
}

TEST_F(ControlsTest, CheckBoxAndRadioButtons) {
  TCheckBox check(&host, kCheck);
  EXPECT_FALSE(check.IsChecked());
  check.Check();
  EXPECT_EQ(static_cast<UINT>(BST_CHECKED), check.GetCheck());
  check.Uncheck();
  EXPECT_FALSE(check.IsChecked());

  TRadioButton one(&host, kRadio1), two(&host, kRadio2);
  one.Check();
  // A click on an auto radio button moves the check within its group.
  ::SendMessageA(two.GetHandle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(two.IsChecked());
  EXPECT_FALSE(one.IsChecked());
}

TEST_F(ControlsTest, RadioGroupChecksOneAndTellsWhich) {
  // An index is a position in this list, not an id: kRadio3 is index 2 although its id does not
  // follow kRadio2.
  const TRadioGroup group(&host, {kRadio1, kRadio2, kRadio3});
  // Asks each button through a wrapper of its own, so that the group's answers are not checked
  // against themselves.
  auto checked = [&](int id) { return TRadioButton(&host, id).IsChecked(); };
  EXPECT_EQ(-1, group.GetSelected());
  EXPECT_EQ(2, group.GetSelected(2)) << "with none checked, what the caller names";

  group.Select(1);
  EXPECT_FALSE(checked(kRadio1));
  EXPECT_TRUE(checked(kRadio2));
  EXPECT_FALSE(checked(kRadio3));
  EXPECT_EQ(1, group.GetSelected());
  EXPECT_TRUE(group.IsSelected(1));
  EXPECT_FALSE(group.IsSelected(0));
  EXPECT_FALSE(group.IsSelected(3));

  // The user's click moves the check; the group reads it, as does a group of the id range.
  ::SendMessageA(TRadioButton(&host, kRadio3).GetHandle(), BM_CLICK, 0, 0);
  EXPECT_EQ(2, group.GetSelected());
  // The range holds one id, so the same checked button is index 0 here and index 2 in the larger
  // group.
  EXPECT_EQ(0, TRadioGroup(&host, kRadio3, kRadio3).GetSelected());

  // A button checked by the program alone leaves the others checked: the first counts.
  TRadioButton(&host, kRadio1).Check();
  EXPECT_EQ(0, group.GetSelected());

  group.Select(3);
  EXPECT_EQ(-1, group.GetSelected()) << "an index outside the group checks none";
}

// The combo box and the list box answer the same questions.
template <class List>
void CheckList(const List& list, int err) {
  // err is CB_ERR or LB_ERR, the control's own answer while nothing is selected.
  EXPECT_EQ(err, list.GetSelIndex());
  EXPECT_EQ("", list.GetSelString());
  // The list is const here, so adding and clearing have to be const methods: they change the
  // control, not the wrapper.
  EXPECT_EQ(0, list.AddString("削除ワーク"));
  EXPECT_EQ(1, list.AddString("会議"));
  EXPECT_EQ(2, list.AddString("ソフト表"));
  EXPECT_EQ(3, list.GetCount());
  EXPECT_EQ("会議", list.GetString(1));
  // Index 3 is one past the last of three entries and -1 is the value for no selection; both give
  // an empty text instead of an error.
  EXPECT_EQ("", list.GetString(3));
  EXPECT_EQ("", list.GetString(-1));
  list.SetSelIndex(2);
  EXPECT_EQ(2, list.GetSelIndex());
  EXPECT_EQ("ソフト表", list.GetSelString());
  list.ClearList();
  EXPECT_EQ(0, list.GetCount());
  EXPECT_EQ(err, list.GetSelIndex());
}

TEST_F(ControlsTest, ComboBoxList) { CheckList(TComboBox(&host, kCombo), CB_ERR); }

TEST_F(ControlsTest, ListBoxList) { CheckList(TListBox(&host, kList), LB_ERR); }

TEST_F(ControlsTest, ControlsOfNoWindowAnswerEmpty) {
  // The wrappers below are built for a host without a window, and each answers as an empty control
  // would.
  host.Destroy();
  EXPECT_EQ(CB_ERR, TComboBox(&host, kCombo).AddString("x"));
  EXPECT_EQ("", TListBox(&host, kList).GetSelString());
  EXPECT_FALSE(TCheckBox(&host, kCheck).IsChecked());
}

TEST_F(ControlsTest, AControlIsFoundAgainInEachNewWindow) {
  // One wrapper serves both host windows, so it must not hold on to the first handle it found.
  TListBox list(&host, kList);
  list.AddString("前の窓");
  EXPECT_EQ(1, list.GetCount());
  host.Destroy();
  ASSERT_TRUE(host.Create());
  EXPECT_EQ(::GetDlgItem(host.GetHandle(), kList), list.GetHandle());
  EXPECT_EQ(0, list.GetCount()) << "the list of the new window";
  // The control itself replaced in the same window.
  ::DestroyWindow(list.GetHandle());
  EXPECT_EQ(nullptr, list.GetHandle());
  // Has the same parent and id as the destroyed list, which is all the wrapper needs to find it.
  HWND again = ::CreateWindowExA(0, "LISTBOX", "", WS_CHILD | LBS_SORT, 0, 0, 50, 50, host.GetHandle(),
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kList)), nullptr, nullptr);
  EXPECT_EQ(again, list.GetHandle());
  EXPECT_EQ(0, list.AddString("新しい一覧"));
}

// Texts whose sorted order is not their byte order, two of them equal but for case.
const std::vector<std::string> kUnsorted = {"会議", "abc", "ABD", "ｶｲｷﾞ", "かいぎ", "カイギ", "１", "1",
                                             "a",    "A",   "予定表", "",   "会議", "z"};

// count and text are message numbers, because combo boxes and list boxes use different ones for
// the same question. Each text has to fit the buffer of 256 bytes.
std::vector<std::string> Contents(HWND control, UINT count, UINT text) {
  std::vector<std::string> texts;
  int n = static_cast<int>(::SendMessageA(control, count, 0, 0));
  for (int i = 0; i < n; ++i) {
    char buffer[256] = "";
    ::SendMessageA(control, text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
    texts.push_back(buffer);
  }
  return texts;
}

HWND SortedChild(HWND parent, const char* cls, DWORD style, int id) {
  return ::CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 200, 10, 150, 150, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

TEST_F(ControlsTest, AFillOfASortedComboBoxKeepsTheOrderOfSingleAdds) {
  // These ids lie clear of the host's own children, which start at 101.
  enum : int { kFilled = 201, kSingle };
  SortedChild(host.GetHandle(), "COMBOBOX", CBS_SIMPLE | CBS_SORT, kFilled);
  HWND single = SortedChild(host.GetHandle(), "COMBOBOX", CBS_SIMPLE | CBS_SORT, kSingle);
  TComboBox filled(&host, kFilled);
  // One entry is there before the fill, so AddStrings has to merge with what the box already
  // holds.
  filled.AddString("前から");
  filled.AddStrings(kUnsorted);
  ::SendMessageA(single, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("前から"));
  for (const std::string& text : kUnsorted)
    ::SendMessageA(single, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // The second box was filled one string at a time, so Windows itself sets the expected order,
  // including that of equal texts.
  std::vector<std::string> expected = Contents(single, CB_GETCOUNT, CB_GETLBTEXT);
  // 14 texts and the earlier entry make 15: the repeated text and the empty one are kept as
  // entries of their own.
  ASSERT_EQ(expected.size(), kUnsorted.size() + 1);
  EXPECT_EQ(Contents(filled.GetHandle(), CB_GETCOUNT, CB_GETLBTEXT), expected);
  // A hidden window collects no update region, so the host is shown before the redraw is checked.
  host.Show(SW_SHOWNOACTIVATE);
  EXPECT_TRUE(::IsWindowVisible(filled.GetHandle()));
  ::UpdateWindow(host.GetHandle());
  filled.AddStrings({});
  EXPECT_TRUE(::GetUpdateRect(filled.GetHandle(), nullptr, FALSE)) << "drawn again after the fill";
}

TEST_F(ControlsTest, ListBoxStorageRedrawAndInsertion) {
  host.Show(SW_SHOWNOACTIVATE);
  TListBox list(&host, kList);
  list.InitStorage(1000, 16000);
  EXPECT_EQ(0, list.GetCount()) << "room reserved, no entry";
  {
    // Lives only for this block, so the checks after it see the list with redrawing on again.
    TRedrawOff quiet(list);
    for (const char* text : {"b", "a", "c"}) list.AddString(text);
    // Index 1 pushes "a" and "c" down by one; -1 in the next call appends, which gives index 4.
    EXPECT_EQ(1, list.InsertString("挿入", 1));
    EXPECT_EQ(4, list.InsertString("末尾", -1));
  }
  EXPECT_EQ(Contents(list.GetHandle(), LB_GETCOUNT, LB_GETTEXT),
            (std::vector<std::string>{"b", "挿入", "a", "c", "末尾"})) << "the host's list does not sort";
  EXPECT_TRUE(::IsWindowVisible(list.GetHandle()));
  host.Destroy();
  EXPECT_EQ(LB_ERR, list.InsertString("x", 0));
}

TEST_F(ControlsTest, SpinStepsAndWraps) {
  // Each case goes from before to after by one scroll code. A line up adds 1 and wraps from high
  // to low, and a line down does the reverse. Text without a number counts as 0, so "ab" goes up
  // to "01" and an empty field goes down to "23". From "25", above the range, up gives "00" but
  // down gives "24". Other codes leave the text alone and return false.
  struct Case {
    long low, high;
    const char* before;
    UINT code;
    bool stepped;
    const char* after;
  } cases[] = {
      {0, 23, "09", SB_LINEUP, true, "10"},     {0, 23, "10", SB_LINEDOWN, true, "09"},
      {0, 23, "23", SB_LINEUP, true, "00"},     {0, 23, "00", SB_LINEDOWN, true, "23"},
      {0, 59, "59", SB_LINEUP, true, "00"},     {0, 59, "00", SB_LINEDOWN, true, "59"},
      {0, 23, "25", SB_LINEUP, true, "00"},     {0, 23, "25", SB_LINEDOWN, true, "24"},
      {0, 23, "ab", SB_LINEUP, true, "01"},
      {0, 23, "", SB_LINEDOWN, true, "23"},     {1, 12, "12", SB_LINEUP, true, "01"},
      {0, 23, "07", SB_THUMBTRACK, false, "07"}, {0, 23, "07", SB_PAGEUP, false, "07"},
      {0, 23, "07", SB_ENDSCROLL, false, "07"},
  };
  TSpin spin(&host, kSpinEdit, kSpinBar, 0, 23);
  for (const Case& c : cases) {
    // Each case has its own range on the same two controls; the value itself lies in the edit's
    // text.
    TSpin s(&host, kSpinEdit, kSpinBar, c.low, c.high);
    s.GetEdit().SetText(c.before);
    EXPECT_EQ(c.stepped, s.Step(c.code)) << c.before << " code " << c.code;
    EXPECT_EQ(c.after, s.GetEdit().GetText()) << c.before << " code " << c.code;
  }
  // The value is written with two digits, and GetValue reads "07" back as 7.
  spin.SetValue(7);
  EXPECT_EQ("07", spin.GetEdit().GetText());
  EXPECT_EQ(7, spin.GetValue());
  EXPECT_EQ(kSpinBar, spin.GetScrollBarId());
}

}  // namespace
