// The dialog templates give their texts room in the Japanese fonts the program
// runs with: a button's caption inside the button, a radio button's or check
// box's text inside its control and its group's frame, a field as high as its
// text, a drop-down list as wide as a pattern's title.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resources/bars_ids.h"
#include "resources/yavmor_ids.h"

namespace {

INT_PTR CALLBACK Quiet(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// A template made into a dialog that stays hidden; a page's template is made the
// child of a hidden window, as the property sheet makes it.
class TTemplate {
 public:
  explicit TTemplate(UINT id) {
    Host = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    Dialog = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), Host, Quiet, 0);
    if (Dialog) ::ShowWindow(Dialog, SW_HIDE);
  }
  ~TTemplate() {
    if (Dialog) ::DestroyWindow(Dialog);
    ::DestroyWindow(Host);
  }
  HWND Get() const { return Dialog; }
  HWND Item(int id) const { return ::GetDlgItem(Dialog, id); }
  // A control's rectangle in the dialog's client coordinates.
  RECT Place(HWND control) const {
    RECT r;
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, Dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  // The group box whose caption is text.
  HWND Group(const std::string& text) const {
    for (HWND c = ::GetWindow(Dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      char caption[64] = "";
      ::GetWindowTextA(c, caption, sizeof caption);
      if ((::GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX && text == caption) return c;
    }
    return nullptr;
  }

 private:
  HWND Host = nullptr;
  HWND Dialog = nullptr;
};

// The size text takes in the control's font ("&" marks the access key).
SIZE TextSize(HWND control, const std::string& text) {
  HDC dc = ::GetDC(control);
  HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(control, WM_GETFONT, 0, 0)));
  RECT r{0, 0, 0, 0};
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
  ::SelectObject(dc, old);
  ::ReleaseDC(control, dc);
  return SIZE{r.right, r.bottom};
}
std::string Caption(HWND control) {
  char text[256] = "";
  ::GetWindowTextA(control, text, sizeof text);
  return text;
}
int Width(const RECT& r) { return r.right - r.left; }

// The check mark of a radio button or check box and the gap before its text.
constexpr int kMarkAndGap = 13 + 4;
// The frame and the focus rectangle of a push button, both sides.
constexpr int kButtonBorders = 8;
// The space kept between a control's text and its group's frame.
constexpr int kFrameRoom = 6;

struct Room {
  const char* what;
  UINT dialog;
  int control;
  const char* group;  // the frame it stands in, or nullptr
};

TEST(TemplateRoom, ButtonsAndMarkedTextsHaveRoomInsideTheirControlsAndFrames) {
  const Room rooms[] = {
      {"jump dialog help", IDD_DATEJUMP, IDC_JUMP_HELP, nullptr},
      {"jump dialog OK", IDD_DATEJUMP, IDC_JUMP_OK, nullptr},
      {"jump dialog cancel", IDD_DATEJUMP, IDC_JUMP_CANCEL, nullptr},
      {"level 1", IDD_SCEINPUT, IDC_SCE_LEVEL1, "レベル"},
      {"level 2", IDD_SCEINPUT, IDC_SCE_LEVEL2, "レベル"},
      {"level 3", IDD_SCEINPUT, IDC_SCE_LEVEL3, "レベル"},
      {"decided", IDD_SCEINPUT, IDC_SCE_DECIDED, "フラグ"},
      {"undecided", IDD_SCEINPUT, IDC_SCE_UNDECIDED, "フラグ"},
      {"alarm", IDD_SCEINPUT, IDC_SCE_ALARM, nullptr},
      {"entry help", IDD_SCEINPUT, IDC_SCE_HELP, nullptr},
      {"F10", IDD_FUNCDEF, IDC_FUNCDEF_F1 + 9, nullptr},
      {"F11", IDD_FUNCDEF, IDC_FUNCDEF_F1 + 10, nullptr},
      {"F12", IDD_FUNCDEF, IDC_FUNCDEF_F12, nullptr},
  };
  for (const Room& room : rooms) {
    TTemplate t(room.dialog);
    ASSERT_NE(t.Get(), nullptr) << room.what;
    HWND control = t.Item(room.control);
    ASSERT_NE(control, nullptr) << room.what;
    const RECT at = t.Place(control);
    const LONG type = ::GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    const bool marked = type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON;
    const int text = TextSize(control, Caption(control)).cx;
    const int needed = text + (marked ? kMarkAndGap : kButtonBorders);
    EXPECT_LE(needed, Width(at)) << room.what;
    if (room.group) {
      HWND group = t.Group(room.group);
      ASSERT_NE(group, nullptr) << room.what;
      EXPECT_LE(at.left + needed, t.Place(group).right - kFrameRoom) << room.what;
    }
  }
}

TEST(TemplateRoom, FunctionKeyLabelsAreAsHighAsTheirText) {
  TTemplate t(IDD_FUNCDEF);
  ASSERT_NE(t.Get(), nullptr);
  LONG above = 0;  // the bottom of the field above, none of which overlaps the next
  for (int k = 0; k < 12; ++k) {
    HWND edit = t.Item(IDC_FUNCDEF_LABEL1 + k);
    ASSERT_NE(edit, nullptr) << k;
    RECT client;
    ::GetClientRect(edit, &client);
    EXPECT_LE(TextSize(edit, "指定時間へジャンプ").cy, client.bottom) << "F" << k + 1;
    RECT at = t.Place(edit);
    EXPECT_LE(above, at.top) << "F" << k + 1;
    above = at.bottom;
  }
  EXPECT_LT(above, t.Place(t.Item(IDC_FUNCDEF_CLEAR)).top);
}

TEST(TemplateRoom, ThePatternListShowsATitleOfEightCharacters) {
  TTemplate t(IDD_SCEINPUT);
  ASSERT_NE(t.Get(), nullptr);
  HWND combo = t.Item(IDC_SCE_PATTERNS);
  RECT client;
  ::GetClientRect(combo, &client);
  const int field = client.right - ::GetSystemMetrics(SM_CXVSCROLL) - 6;
  EXPECT_GE(field, TextSize(combo, "定例会議の議事録").cx);
}

}  // namespace
