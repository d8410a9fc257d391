// The resources come out of windres as the program's own Shift-JIS bytes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resources/yavmor_ids.h"

namespace {
// Gives the string of the program's own module as raw bytes. A failed load returns 0 and so
// becomes an empty string, which the help test counts as a failure. A text longer than 511 bytes
// comes back cut.
std::string LoadResourceString(UINT id) {
  char buffer[512] = "";
  int n = ::LoadStringA(::GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
  return std::string(buffer, n > 0 ? n : 0);
}
}  // namespace

TEST(Resources, HelpTextIsShiftJis) {
  // "ｶﾚﾝﾀﾞを表示する。" would differ; the help of 1501 is "カレンダを表示する。".
  const unsigned char expected[] = {0x83, 0x4A, 0x83, 0x8C, 0x83, 0x93, 0x83, 0x5F, 0x82, 0xF0, 0x95, 0x5C,
                                    0x8E, 0xA6, 0x82, 0xB7, 0x82, 0xE9, 0x81, 0x42};
  std::string text = LoadResourceString(CM_SHOWCALENDAR);
  // Asserted before memcmp, which would otherwise read past a shorter text. Ten characters of two
  // bytes each make 20.
  ASSERT_EQ(text.size(), sizeof expected);
  EXPECT_EQ(0, memcmp(text.data(), expected, sizeof expected));
}

TEST(Resources, HalfWidthKatakanaStaysOneByte) {
  std::string text = LoadResourceString(CM_STOPMEDIA);
  EXPECT_EQ(text, "ﾒﾃﾞｨｱﾌﾟﾚｲの停止(CD,MIDI,WAVE共通)。");
  // In Shift-JIS 0xD2 is the whole character ﾒ; its full-width form would start with 0x83.
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xD2);
}

TEST(Resources, EveryMenuCommandHasAHelpTextButThoseWithout) {
  HMENU menu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDM_YAVMOR));
  ASSERT_NE(menu, nullptr);
  // The loop below indexes titles by menu position, so the count has to match that array first.
  ASSERT_EQ(::GetMenuItemCount(menu), 8);
  const char* titles[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "予定(&R)", "日付移動(&D)", "アドレス(&A)", "環境(&O)", "ﾌﾟﾚｲﾔｰ(&P)", "ﾍﾙﾌﾟ(&H)"};
  for (int i = 0; i < 8; ++i) {
    char title[64] = "";
    ::GetMenuStringA(menu, i, title, sizeof title, MF_BYPOSITION);
    EXPECT_STREQ(title, titles[i]);
    HMENU popup = ::GetSubMenu(menu, i);
    for (int k = 0; k < ::GetMenuItemCount(popup); ++k) {
      UINT id = ::GetMenuItemID(popup, k);
      if (id == 0) continue;  // separator
      EXPECT_FALSE(LoadResourceString(id).empty()) << id;
    }
  }
  char text[64] = "";
  ::GetMenuStringA(menu, CM_EDITCOPY, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "コピー(&C)\tCtrl+C");
  ::DestroyMenu(menu);
}

TEST(Resources, AcceleratorsGiveExitAndCopy) {
  HACCEL table = ::LoadAcceleratorsA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDA_YAVMOR));
  ASSERT_NE(table, nullptr);
  ACCEL entries[8];
  int n = ::CopyAcceleratorTableA(table, entries, 8);
  // The copy has room for 8 entries, so a result of 2 means the table holds exactly two.
  ASSERT_EQ(n, 2);
  bool exit = false, copy = false;
  for (int i = 0; i < n; ++i) {
    // The flags are set inside the loop, so the order of the entries in the table does not matter.
    if (entries[i].cmd == CM_EXIT && entries[i].key == VK_F4 && (entries[i].fVirt & FALT)) exit = true;
    if (entries[i].cmd == CM_EDITCOPY) copy = true;
  }
  EXPECT_TRUE(exit);
  EXPECT_TRUE(copy);
}
