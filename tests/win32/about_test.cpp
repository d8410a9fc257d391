// The About box of command 2009 and the version resource of the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"

namespace {

// The texts of the static controls, without the icon's.
BOOL CALLBACK CollectText(HWND child, LPARAM l) {
  char cls[16] = "", text[256] = "";
  ::GetClassNameA(child, cls, sizeof cls);
  const LONG type = ::GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK;
  ::GetWindowTextA(child, text, sizeof text);
  // The control's kind shares the style value with other flags, hence the mask before the
  // comparison. An icon is a Static too and would otherwise add a third text.
  if (lstrcmpiA(cls, "Static") == 0 && type != SS_ICON) reinterpret_cast<std::vector<std::string>*>(l)->push_back(text);
  return TRUE;
}

class AboutTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Start();
  }
};

TEST_F(AboutTest, ShowsTitleVersionAndIconAndClosesWithOkOrEscape) {
  // A dialog turns Esc into IDCANCEL, so the second pass stands for the key.
  for (int closeWith : {IDOK, IDCANCEL}) {
    std::vector<std::string> texts;
    bool icon = false;
    // Queued before the command, because the modal box holds Command until the step closes it.
    driver.Then([&](HWND d) {
      ::EnumChildWindows(d, CollectText, reinterpret_cast<LPARAM>(&texts));
      icon = ::SendDlgItemMessageA(d, IDI_YAVMOR, STM_GETICON, 0, 0) != 0;
      Click(d, closeWith);
    });
    Command(CM_ABOUT);
    ASSERT_EQ(driver.Titles.size(), 1u);
    EXPECT_EQ(driver.Titles.back(), "KYV's Torvane について");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "KYV's Torvane ver 1.15");
    EXPECT_FALSE(texts[1].empty()) << "the rights notice";
    EXPECT_TRUE(icon);
    EXPECT_EQ(driver.Pending(), 0u);
    driver.Titles.clear();
  }
}

TEST_F(AboutTest, TheProgramCarriesItsVersion) {
  char self[MAX_PATH];
  ::GetModuleFileNameA(nullptr, self, sizeof self);
  DWORD ignored = 0;
  DWORD size = ::GetFileVersionInfoSizeA(self, &ignored);
  ASSERT_GT(size, 0u);
  // VerQueryValue hands back pointers into this block, so it has to outlive fixed and text.
  std::vector<char> info(size);
  ASSERT_TRUE(::GetFileVersionInfoA(self, 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &len));
  // The high word is the major number and the low word the minor: 1.15 is 0x0001000F.
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(15, 1));
  char* text = nullptr;
  // The string table is named by language and code page in hex: 0411 is Japanese and 03A4 is 932.
  // The pair must match the block in the resource.
  ASSERT_TRUE(::VerQueryValueA(info.data(), "\\StringFileInfo\\041103A4\\ProductVersion", reinterpret_cast<void**>(&text), &len));
  EXPECT_STREQ(text, "1.15");
  ASSERT_TRUE(::VerQueryValueA(info.data(), "\\StringFileInfo\\041103A4\\ProductName", reinterpret_cast<void**>(&text), &len));
  EXPECT_STREQ(text, "KYV's Torvane");
}

}  // namespace
