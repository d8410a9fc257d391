// The real program under Wine, checked from outside: the frame, the registry, the
// data directory, the second start, the options that clear the registry and the
// settings dialogs of the menu.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "alarm_days.h"
#include "core/calendar_dates.h"
#include "driver.h"
#include "resources/yavmor_ids.h"
#include "test_env.h"
#include "test_printer.h"
#include "tests/shared/day_file_builder.h"
#include "work_area_check.h"

namespace {

std::string Exe() { return WindowsPath(std::getenv("YAVMOR_EXE") ? std::getenv("YAVMOR_EXE") : ""); }

bool KeyExists(const char* path) {
  HKEY key;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  ::RegCloseKey(key);
  return true;
}

void SetValue(const char* path, const char* name, const char* text) {
  HKEY key;
  ::RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), lstrlenA(text) + 1);
  ::RegCloseKey(key);
}

class E2E : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Exe().empty()) << "YAVMOR_EXE is not set";
    ResetRegistry();
  }
  void TearDown() override { ResetRegistry(); }
  // Closes the frame as the user would and waits for the program to end.
  static int CloseFrame(HWND frame, TProgram& program) {
    ::PostMessageA(frame, WM_CLOSE, 0, 0);
    return program.WaitExit();
  }
  // A first start makes the data directory and its libraries; it ends at once.
  static void FirstStart(const TScratchDir& data) {
    TProgram setup(Exe(), "", data.Path());
    HWND frame = WaitForFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(CloseFrame(frame, setup), 0);
  }
};

TEST_F(E2E, FirstRunShowsTheFrameAndSetsUpTheDataDirectory) {
  TScratchDir data("初回");
  TProgram program(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(::FindWindowExA(frame, nullptr, "msctls_statusbar32", nullptr), nullptr);
  EXPECT_NE(::FindWindowExA(frame, nullptr, "OWL_Window", nullptr), nullptr) << "the main window";
  EXPECT_EQ(RegString("DIR"), data.Path());
  EXPECT_EQ(RegDword("D1_LIBNUM"), 0u);
  EXPECT_EQ(ReadWholeFile(data.File("MIRNLIBN32")).size(), 3u * 2560u);
  for (const char* lib : {"ＹＡＶのライブラリ", "人名ライブラリ", "パターンライブラリ"})
    EXPECT_TRUE(FileExists(data.File(lib))) << lib;
  EXPECT_EQ(RegDword("E4_B1"), 1u);
  EXPECT_EQ(RegDword("CLDBTNCLR"), 255u);
  EXPECT_EQ(CloseFrame(frame, program), 0);
  // A first run has no side files and no day file yet: the log says so, line by line.
  auto bytes = ReadWholeFile(data.File("YAVMORLOG"));
  std::string log(bytes.begin(), bytes.end());
  const std::string dir = data.Path();
  for (const std::string& line : std::vector<std::string>{
           "TYavmorWindow::FixedOpen:FixedDataファイルオープン失敗\r\n",
           "TYavmorWindow::FixedOpen:filename=" + dir + "\\FixedData ret=-1\r\n",
           "TYavmorWindow:DayInfomation:dayInfoファイルオープン失敗\r\n",
           "TYavmorWindow::ScheOpen:ファイルオープン失敗\r\n",
           "TYavmorWindow::ScheOpen:schefilename=" + dir + "\\ＹＡＶのライブラリ\\YAV20",
           "TYavmorWindow::CelebrateOpen:祝日ﾌｧｲﾙオープン失敗\r\n",
           "TYavmorWindow::SetupWindow:定時アラームファイルオープン失敗\r\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_EQ(log.find("MIRNLIBN32"), std::string::npos);
  // What the program wrote when it ended.
  EXPECT_TRUE(FileExists(data.File("FixedData")));
  EXPECT_TRUE(FileExists(data.File("祝日ﾌｧｲﾙ")));
}

TEST_F(E2E, SecondStartBringsTheFirstForwardAndEnds) {
  TScratchDir data("first");
  TScratchDir other("second");
  TProgram first(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  {
    TProgram second(Exe(), "/R1", other.Path());
    EXPECT_EQ(second.WaitExit(), 0);
  }
  EXPECT_TRUE(first.Running());
  EXPECT_EQ(::FindWindowA("OWL_Window", "Yavmor"), frame);
  // The second start ran no set-up of its own and deleted no key.
  EXPECT_FALSE(FileExists(other.File("YAVMORLOG")));
  EXPECT_FALSE(FileExists(other.File("MIRNLIBN32")));
  EXPECT_EQ(RegString("DIR"), data.Path());
  EXPECT_EQ(CloseFrame(frame, first), 0);
}

// A first start in an empty directory offers the candidates of the file that
// ships beside the program on the customise sheet's function-key and tool-bar pages.
TEST_F(E2E, FirstStartOffersTheShippedButtonCandidates) {
  TScratchDir data("候補");
  TProgram program(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_FALSE(FileExists(data.File("btndfYav")));
  ::PostMessageA(frame, WM_COMMAND, CM_CUSTOMIZE, 0);
  HWND sheet = WaitForBox(program.Pid(), "カスタマイズ", 10000);
  ASSERT_NE(sheet, nullptr);
  auto candidates = [&](int page, int list) {
    ::SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
    HWND shown = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    return ::SendMessageA(::GetDlgItem(shown, list), LVM_GETITEMCOUNT, 0, 0);
  };
  EXPECT_EQ(candidates(2, IDC_FUNCDEF_LIST), 26) << "function keys";
  EXPECT_EQ(candidates(1, IDC_BTNDEF_CANDIDATES), 26) << "tool bar";
  ::PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(sheet); }, 10000));
  EXPECT_EQ(CloseFrame(frame, program), 0);
  auto bytes = ReadWholeFile(data.File("YAVMORLOG"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("btndfYav"), std::string::npos);
}

// A second start while the first is minimised brings it back on the day it showed.
TEST_F(E2E, SecondStartRestoresAMinimisedFirstOnItsDay) {
  TScratchDir data("最小化");
  TProgram first(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  HWND calendar = WaitForBox(first.Pid(), "カレンダ");
  ASSERT_NE(calendar, nullptr);
  auto day = [&] {
    char text[16] = "";
    ::GetDlgItemTextA(calendar, IDC_DAY, text, sizeof text);
    return std::string(text);
  };
  const std::string today = day();
  ::PostMessageA(frame, WM_COMMAND, CM_NEXTDAY, 0);
  ASSERT_TRUE(WaitUntil([&] { return day() != today; }, 10000));
  const std::string shown = day();
  ::PostMessageA(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(frame) != FALSE; }, 10000));
  {
    TProgram second(Exe(), "", data.Path());
    EXPECT_EQ(second.WaitExit(), 0);
  }
  EXPECT_TRUE(WaitUntil([&] { return !::IsIconic(frame); }, 10000)) << "restored";
  ::Sleep(500);
  EXPECT_EQ(day(), shown) << "on the day it showed";
  EXPECT_EQ(CloseFrame(frame, first), 0);
}

TEST_F(E2E, R1AndR2DeleteTheirKeysWithANotice) {
  const struct {
    const char* option;
    const char* notice;
    const char* deleted;
    const char* kept;
  } cases[] = {
      {"/r1", "YAVMORのレジストリ設定を削除しました。", "software\\KYV\\YAVMOR", "software\\KYV\\MIRN"},
      {"/R2", "KYV ｱﾌﾟﾘｹｰｼｮﾝｸﾞﾙｰﾌﾟのレジストリ設定を削除しました。", "software\\KYV", nullptr},
  };
  for (const auto& c : cases) {
    TScratchDir data("option");
    SetValue("software\\KYV\\YAVMOR", "DIR", data.Path().c_str());
    SetValue("software\\KYV\\MIRN\\sub", "x", "y");  // a key with a key under it
    TProgram program(Exe(), c.option, data.Path());
    HWND box = WaitForBox(program.Pid(), "通告");
    ASSERT_NE(box, nullptr) << c.option;
    EXPECT_EQ(BoxText(box), c.notice);
    PressOk(box);
    EXPECT_EQ(program.WaitExit(), 0);
    EXPECT_FALSE(KeyExists(c.deleted)) << c.option;
    if (c.kept) {
      EXPECT_TRUE(KeyExists(c.kept)) << c.option;
    }
    EXPECT_EQ(::FindWindowA("OWL_Window", "Yavmor"), nullptr) << "the program did not run";
    EXPECT_FALSE(FileExists(data.File("YAVMORLOG"))) << "nor did it set anything up";
    ResetRegistry();
  }
}

TEST_F(E2E, R1AsSecondArgumentIsIgnored) {
  TScratchDir data("r1second");
  TProgram program(Exe(), "/X /R1", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(RegString("DIR"), data.Path());
  EXPECT_EQ(CloseFrame(frame, program), 0);
}

TEST_F(E2E, DayOfAnotherDateIsLoadedAndSavedBackWithTheSameRecords) {
  TScratchDir data("day");
  ASSERT_NO_FATAL_FAILURE(FirstStart(data));
  // Tomorrow's day, written with the program's own writer and an old stamp.
  time_t now = time(nullptr);
  struct tm today = *localtime(&now);
  CalendarDates dates;
  ASSERT_TRUE(dates.ShowNextDay(today.tm_year % 100, today.tm_mon + 1, today.tm_mday));
  char stem[16];
  snprintf(stem, sizeof stem, "YAV%s%02d%02d%02d", dates.Year() > 93 ? "19" : "20", dates.Year(), dates.Month(),
           dates.Day());
  auto before = DayFileBuilder().Stem(stem).Schedule(1400, 1500, "歯医者", 3).Alarm().Bytes();
  std::string file = data.File("ＹＡＶのライブラリ") + "\\" + stem + ".mrd";
  ASSERT_TRUE(WriteWholeFile(file, before));

  TProgram program(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  HWND calendar = WaitForBox(program.Pid(), "カレンダ");
  ASSERT_NE(calendar, nullptr);
  ::PostMessageA(frame, WM_COMMAND, 5003, 0);  // next day
  // The calendar shows tomorrow once it has told the main window to load it.
  char tomorrow[8];
  snprintf(tomorrow, sizeof tomorrow, "%02d", dates.Day());
  ASSERT_TRUE(WaitUntil([&] {
    char shown[8] = "";
    ::GetDlgItemTextA(calendar, IDC_DAY, shown, sizeof shown);
    return strcmp(shown, tomorrow) == 0;
  }, 10000)) << "the calendar did not move to tomorrow";
  ::PostMessageA(frame, WM_COMMAND, 5004, 0);  // back: tomorrow is saved
  ASSERT_TRUE(WaitUntil([&] {
    auto after = ReadWholeFile(file);
    return after.size() == before.size() && memcmp(after.data() + 12, before.data() + 12, 12) != 0;
  }, 10000)) << "tomorrow was not saved back";
  auto after = ReadWholeFile(file);
  EXPECT_EQ(0, memcmp(after.data(), before.data(), 12));
  EXPECT_EQ(0, memcmp(after.data() + 24, before.data() + 24, before.size() - 24));
  EXPECT_EQ(CloseFrame(frame, program), 0);
}

TEST_F(E2E, ItemEnteredInTheEntryDialogIsWrittenToTodaysFile) {
  TScratchDir data("entry");
  ASSERT_NO_FATAL_FAILURE(FirstStart(data));
  TProgram program(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  time_t now = time(nullptr);
  struct tm today = *localtime(&now);
  ::PostMessageA(frame, WM_COMMAND, 4005, 0);  // 時間割り入力
  HWND dialog = WaitForBox(program.Pid(), "時間割り入力");
  ASSERT_NE(dialog, nullptr);
  char hour[8] = "";
  ::SendMessageA(::GetDlgItem(dialog, 4119), WM_GETTEXT, sizeof hour, reinterpret_cast<LPARAM>(hour));
  // One hour long: the end goes up, or late at night the start goes down.
  int bar = std::atoi(hour) < 23 ? 4121 : 4123;
  ::SendMessageA(dialog, WM_VSCROLL, std::atoi(hour) < 23 ? SB_LINEUP : SB_LINEDOWN,
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, bar)));
  ::SendMessageA(::GetDlgItem(dialog, 4115), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("外から入れた予定"));
  ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
  char stem[16];
  int yy = today.tm_year % 100;
  snprintf(stem, sizeof stem, "YAV%s%02d%02d%02d", yy > 93 ? "19" : "20", yy, today.tm_mon + 1, today.tm_mday);
  std::string file = data.File("ＹＡＶのライブラリ") + "\\" + stem + ".mrd";
  EXPECT_TRUE(WaitUntil([&] {
    auto bytes = ReadWholeFile(file);
    return std::string(bytes.begin(), bytes.end()).find("TITLE=外から入れた予定") != std::string::npos;
  }, 10000)) << "the item did not reach " << file;
  EXPECT_EQ(CloseFrame(frame, program), 0);
}

// An alarm's beeps hold nothing up: the pop-up shows its title at once and the
// frame answers while the five beeps sound, a second apart.
TEST_F(E2E, TheProgramAnswersWhileAnAlarmBeeps) {
  TScratchDir data("アラーム");
  // Today's day with an alarm at this minute and the next, so that one of them is
  // due when the alarm timer ticks.
  std::time_t now = std::time(nullptr);
  std::tm minute = *std::localtime(&now);
  std::time_t later = now + 60;
  std::tm next = *std::localtime(&later);
  char stem[32];
  std::snprintf(stem, sizeof stem, "YAV20%02d%02d%02d", minute.tm_year % 100, minute.tm_mon + 1, minute.tm_mday);
  const std::string library = data.File("ＹＡＶのライブラリ");
  ASSERT_TRUE(::CreateDirectoryA(library.c_str(), nullptr));
  ASSERT_TRUE(WriteWholeFile(library + "\\" + stem + ".mrd",
                             DayWith(stem, {{minute.tm_hour * 100 + minute.tm_min, 1, 1, "会議"},
                                            {next.tm_hour * 100 + next.tm_min, 1, 1, "会議"}})));
  TProgram program(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  // The main window is the frame's child with the scroll bar (the bars are
  // windows of the same class).
  HWND sheet = nullptr;
  for (HWND c = ::FindWindowExA(frame, nullptr, "OWL_Window", nullptr); c; c = ::FindWindowExA(frame, c, "OWL_Window", nullptr))
    if (::GetWindowLongA(c, GWL_STYLE) & WS_VSCROLL) sheet = c;
  ASSERT_NE(sheet, nullptr);
  // The alarm tick without its 30 seconds, at the minute the clock read at start.
  ::PostMessageA(sheet, WM_TIMER, 3, 0);
  HWND popup = WaitForBox(program.Pid(), "アラーム", 10000);
  ASSERT_NE(popup, nullptr);
  DWORD_PTR answer = 0;
  EXPECT_NE(::SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer), 0) << "the frame answers";
  char title[64] = "";
  EXPECT_NE(::SendMessageTimeoutA(::GetDlgItem(popup, IDC_ALARMTEXT), WM_GETTEXT, sizeof title,
                                  reinterpret_cast<LPARAM>(title), SMTO_NORMAL, 1000, &answer),
            0);
  EXPECT_STREQ(title, "会議");
  EXPECT_EQ(CloseFrame(frame, program), 0);
}

TEST_F(E2E, OptionTStartsHiddenInTheTrayAndStaysResident) {
  TScratchDir data("常駐");
  {
    TProgram program(Exe(), "/t", data.Path());
    HWND frame = nullptr;
    // The main window's set-up turns resident mode on; once the loop runs the
    // frame is hidden.
    ASSERT_TRUE(WaitUntil([&] { return RegDword("F6_ONM") == 1; }));
    frame = ::FindWindowA("OWL_Window", "Yavmor");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(program.WaitIdle());
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(frame); }, 10000));
    // And it stays hidden.
    ::Sleep(300);
    EXPECT_FALSE(::IsWindowVisible(frame));
    EXPECT_TRUE(program.Running());
    // The tray callback of a hidden program offers its menu: the frame is the owner.
    ::PostMessageA(frame, 10021, 1, WM_LBUTTONDOWN);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
      menu = ::FindWindowA("#32768", nullptr);
      return menu && ::IsWindowVisible(menu);
    }, 10000));
    ::PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    // The end of resident mode from the tray menu's command.
    ::PostMessageA(frame, WM_COMMAND, 8166, 0);
    EXPECT_EQ(program.WaitExit(), 0);
  }
  // The next start without the option shows the frame, and closing only hides it.
  TProgram again(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ::PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(frame); }, 10000));
  EXPECT_TRUE(again.Running());
  ::PostMessageA(frame, WM_COMMAND, 8166, 0);
  EXPECT_EQ(again.WaitExit(), 0);
}

// With YAVMOR_PRINT_DIR set, a job's PostScript is kept there for a person to look
// at (ghostscript turns it into pictures).
void KeepForViewing(const std::string& ps, UINT command) {
  const char* dir = std::getenv("YAVMOR_PRINT_DIR");
  if (!dir || !*dir) return;
  char path[MAX_PATH];
  snprintf(path, sizeof path, "%s\\print-%u.ps", dir, command);
  WriteWholeFile(path, std::vector<unsigned char>(ps.begin(), ps.end()));
}

// Prints the current view through the print dialog and returns the job's PostScript.
std::string PrintThroughTheDialog(HWND frame, TProgram& program, TTestPrinter& printer) {
  printer.ClearOutput();
  ::PostMessageA(frame, WM_COMMAND, 24337, 0);
  HWND dialog = WaitForBox(program.Pid(), "印刷");
  if (!dialog) return "";
  PressOk(dialog);
  std::string ps;
  WaitUntil([&] {
    ps = printer.Output();
    return ps.find("%%EOF") != std::string::npos;
  }, 20000);
  return ps;
}

TEST_F(E2E, SettingsDialogsOfTheMenuStoreTheirValues) {
  TScratchDir data("設定");
  TProgram program(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);

  // The sound settings: level 1 plays a file.
  ::PostMessageA(frame, WM_COMMAND, CM_ALARMSOUND, 0);
  HWND sound = WaitForBox(program.Pid(), "サウンド");
  ASSERT_NE(sound, nullptr);
  ::SendMessageA(::GetDlgItem(sound, IDC_SOUND_LVL1_FILE), BM_CLICK, 0, 0);
  ::SendMessageA(::GetDlgItem(sound, IDC_SOUND_LVL1_PATH), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("C:\\chime.mid"));
  ::PostMessageA(::GetDlgItem(sound, IDC_SOUND_OK), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(sound); }, 10000));
  EXPECT_EQ(RegDword("F2_LVL1R"), 1u);
  EXPECT_EQ(RegString("F2_LVL1PATH"), "C:\\chime.mid");
  EXPECT_EQ(RegDword("F2_LVLTR"), 0u);

  // The 90-minute timer: 30 minutes.
  ::PostMessageA(frame, WM_COMMAND, CM_NINETYMINUTETIMER, 0);
  HWND timer = WaitForBox(program.Pid(), "９０分タイマー");
  ASSERT_NE(timer, nullptr);
  ::SendMessageA(::GetDlgItem(timer, IDC_TIMER_SLIDER), TBM_SETPOS, TRUE, 30);
  PressOk(timer);
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(timer); }, 10000));
  EXPECT_EQ(RegDword("F7_SLD"), 30u);

  // The jump to a time and the About box open and close.
  ::PostMessageA(frame, WM_COMMAND, CM_JUMPTOTIME, 0);
  HWND jump = WaitForBox(program.Pid(), "指定時間へジャンプ");
  ASSERT_NE(jump, nullptr);
  ::PostMessageA(::GetDlgItem(jump, IDC_JUMP_CANCEL), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(jump); }, 10000));
  ::PostMessageA(frame, WM_COMMAND, CM_ABOUT, 0);
  HWND about = WaitForBox(program.Pid(), "KYV's Torvane について");
  ASSERT_NE(about, nullptr);
  EXPECT_NE(BoxText(about).find("KYV's Torvane ver 1.15"), std::string::npos) << BoxText(about);
  PressOk(about);
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(about); }, 10000));
  EXPECT_EQ(CloseFrame(frame, program), 0);
}

}  // namespace

TEST_F(E2E, PrintedViewsShowTheirHeadersAndItemsAndThePreviewTakesTheFramesPlace) {
  TTestPrinter printer;
  ASSERT_TRUE(printer.Installed());
  TScratchDir data("印刷");
  ASSERT_NO_FATAL_FAILURE(FirstStart(data));
  time_t now = time(nullptr);
  struct tm today = *localtime(&now);
  int yy = today.tm_year % 100, month = today.tm_mon + 1, day = today.tm_mday;
  char stem[16];
  snprintf(stem, sizeof stem, "YAV%s%02d%02d%02d", yy > 93 ? "19" : "20", yy, month, day);
  DayFileBuilder file;
  file.Stem(stem);
  const char* titles[] = {"Dentist-A", "Meeting-B", "Dinner-C"};
  for (int i = 0; i < 3; ++i) file.Schedule(900 + 300 * i, 1000 + 300 * i, titles[i], i + 1);
  file.Todo(1700, month * 100 + day, "Report-D", 2);
  ASSERT_TRUE(WriteWholeFile(data.File("ＹＡＶのライブラリ") + "\\" + stem + ".mrd", file.Bytes()));

  TProgram program(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  char head[128];
  struct View {
    UINT Command;  // 0: the day view the program starts in
    const char* Format;
    std::vector<const char*> Items;
  } views[] = {
      {0, "%2d 年 %2d 月 %2d 日    (1/1)", {"Dentist-A", "Meeting-B", "Dinner-C", "Report-D"}},
      {6007, "週間予定表  %2d 年 %2d 月    (1/1)", {"Dentist-A", "Meeting-B", "Dinner-C"}},
      {4000, "TO-DO表   %2d 年 %2d 月", {"Report-D"}},
  };
  for (const View& v : views) {
    if (v.Command) ::PostMessageA(frame, WM_COMMAND, v.Command, 0);
    std::string ps = PrintThroughTheDialog(frame, program, printer);
    snprintf(head, sizeof head, v.Format, yy, month, day);
    ASSERT_EQ(PostScriptPages(ps), 1) << head;
    std::string text = ShownText(ps, 1);
    EXPECT_EQ(text.find(head), 0u) << text;
    for (const char* item : v.Items) EXPECT_NE(text.find(item), std::string::npos) << head << ": " << item;
    KeepForViewing(ps, v.Command);
  }

  // The preview takes the frame's place and gives it back when closed.
  ::PostMessageA(frame, WM_COMMAND, 24340, 0);
  HWND preview = nullptr;
  EXPECT_TRUE(WaitUntil([&] {
    preview = ::FindWindowExA(nullptr, nullptr, "OWL_Window", "Yavmor");
    if (preview == frame) preview = ::FindWindowExA(nullptr, frame, "OWL_Window", "Yavmor");
    return preview && ::IsWindowVisible(preview) && !::IsWindowVisible(frame);
  }, 10000)) << "no preview in place of the frame";
  ::PostMessageA(preview, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(frame) && !::IsWindow(preview); }, 10000));
  EXPECT_EQ(CloseFrame(frame, program), 0);
}

namespace {

void SetDword(const char* name, DWORD value) {
  HKEY key;
  ::RegCreateKeyExA(HKEY_CURRENT_USER, "software\\KYV\\YAVMOR", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  ::RegCloseKey(key);
}

struct KeptPlace {
  int x, y, w, h;
};

void Keep(const char* prefix, KeptPlace p) {
  const std::string name = prefix;
  SetDword(name.c_str(), 1);
  SetDword((name + "X").c_str(), static_cast<DWORD>(p.x));
  SetDword((name + "Y").c_str(), static_cast<DWORD>(p.y));
  SetDword((name + "W").c_str(), static_cast<DWORD>(p.w));
  SetDword((name + "H").c_str(), static_cast<DWORD>(p.h));
}

// The window as stored when the kept place lies on the screen; otherwise wholly
// on its monitor's work area, its size kept where it fits.
void ExpectPlaced(HWND window, KeptPlace kept, bool onScreen, const char* what) {
  if (onScreen) {
    RECT r;
    ::GetWindowRect(window, &r);
    RECT stored{kept.x, kept.y, kept.x + kept.w, kept.y + kept.h};
    EXPECT_TRUE(::EqualRect(&r, &stored)) << what << ": at " << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    return;
  }
  ExpectOnWorkArea(window, kept.w, kept.h, what);
}

}  // namespace

TEST_F(E2E, KeptFrameAndCalendarOffTheScreenOpenOnItAndOnTheScreenAsStored) {
  const struct {
    KeptPlace frame, calendar;
    bool onScreen;
  } cases[] = {
      {{-100000, -100000, 520, 400}, {-100000, -100000, 290, 270}, false},
      {{30, 40, 2147483647, 400}, {40, 50, 2147483647, 270}, false},
      {{60, 70, 520, 410}, {600, 80, 290, 272}, true},
  };
  for (const auto& c : cases) {
    ResetRegistry();
    TScratchDir data("位置");
    Keep("E2_KEEP1", c.frame);
    Keep("E2_KEEP2", c.calendar);
    TProgram program(Exe(), "", data.Path());
    HWND frame = WaitForFrame();
    ASSERT_NE(frame, nullptr);
    HWND calendar = WaitForBox(program.Pid(), "カレンダ");
    ASSERT_NE(calendar, nullptr);
    ExpectPlaced(frame, c.frame, c.onScreen, "frame");
    ExpectPlaced(calendar, c.calendar, c.onScreen, "calendar");
    EXPECT_EQ(CloseFrame(frame, program), 0);
  }
}

namespace {

// The day file of a date in the library of data.
std::string DayFileOf(const TScratchDir& data, int yy, int month, int day) {
  char stem[16];
  snprintf(stem, sizeof stem, "YAV%s%02d%02d%02d", yy > 93 ? "19" : "20", yy, month, day);
  return data.File("ＹＡＶのライブラリ") + "\\" + stem + ".mrd";
}

std::string TodaysFile(const TScratchDir& data) {
  time_t now = time(nullptr);
  struct tm today = *localtime(&now);
  return DayFileOf(data, today.tm_year % 100, today.tm_mon + 1, today.tm_mday);
}

std::string TomorrowsFile(const TScratchDir& data) {
  time_t now = time(nullptr);
  struct tm today = *localtime(&now);
  CalendarDates dates;
  dates.ShowNextDay(today.tm_year % 100, today.tm_mon + 1, today.tm_mday);
  return DayFileOf(data, dates.Year(), dates.Month(), dates.Day());
}

// A day file of twenty schedule items, as a writer holding more than the
// program's sixteen leaves it.
std::vector<unsigned char> TwentyItems() {
  DayFileBuilder file;
  for (int i = 0; i < 20; ++i) file.Schedule(800 + i / 16 * 100 + i % 16, 1700, ("予定" + std::to_string(i)).c_str());
  return file.Bytes();
}

}  // namespace

TEST_F(E2E, DayHeldByAnotherProgramOrReadInPartIsNeverLost) {
  TScratchDir data("保全");
  ASSERT_NO_FATAL_FAILURE(FirstStart(data));
  const std::string file = TomorrowsFile(data);
  const std::vector<unsigned char> before = TwentyItems();
  ASSERT_TRUE(WriteWholeFile(file, before));

  TProgram program(Exe(), "", data.Path());
  HWND frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  // Held without sharing, as an editor or a sync client may hold it.
  HANDLE held = ::CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ::PostMessageA(frame, WM_COMMAND, 5003, 0);  // next day
  HWND box = WaitForBox(program.Pid(), "警告");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(BoxText(box).find("予定ファイルを読めませんでした。"), std::string::npos) << BoxText(box);
  PressOk(box);
  ::PostMessageA(frame, WM_COMMAND, 5004, 0);  // back: nothing may be written
  DWORD_PTR answer = 0;
  ASSERT_TRUE(::SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer));
  ::CloseHandle(held);
  EXPECT_EQ(ReadWholeFile(file), before);

  EXPECT_EQ(CloseFrame(frame, program), 0);

  // Today's day of twenty items: the program holds sixteen, so the save at the end
  // keeps the old bytes beside the file first and says where.
  const std::string todays = TodaysFile(data);
  ASSERT_TRUE(WriteWholeFile(todays, before));
  TProgram again(Exe(), "", data.Path());
  frame = WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ::PostMessageA(frame, WM_CLOSE, 0, 0);
  box = WaitForBox(again.Pid(), "警告");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(BoxText(box).find(todays + ".bak"), std::string::npos) << BoxText(box);
  PressOk(box);
  EXPECT_EQ(again.WaitExit(), 0);
  EXPECT_EQ(ReadWholeFile(todays + ".bak"), before);
}

TEST_F(E2E, TodayOfTwoGigabytesStartsWithTheCalendarAndIsTold) {
  TScratchDir data("巨大");
  ASSERT_NO_FATAL_FAILURE(FirstStart(data));
  // 2,100 MB: a damaged or foreign file, far past anything a day can hold.
  const std::string todays = TodaysFile(data);
  ASSERT_TRUE(WriteWholeFile(todays, TwentyItems()));
  HANDLE file = ::CreateFileA(todays.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = 2100LL << 20;
  ASSERT_TRUE(::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file));
  ::CloseHandle(file);

  TProgram program(Exe(), "", data.Path());
  HWND box = WaitForBox(program.Pid(), "警告");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(BoxText(box).find("予定ファイルが大きすぎるため、先頭の部分だけを読みました。"), std::string::npos)
      << BoxText(box);
  PressOk(box);
  EXPECT_NE(WaitForFrame(), nullptr);
  EXPECT_NE(WaitForBox(program.Pid(), "カレンダ"), nullptr) << "the start went on to the calendar";
  // The program is ended without its last save: a copy of 2,100 MB is not the point here.
}
