// The commands that reach outside the sheet: the library list edited by the
// companion library (the real one, stand-ins and none), the editor's start and
// the screen font.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/day_file_name.h"
#include "core/library_list.h"
#include "main_window_fixture.h"
#include "resources/yavmor_ids.h"
#include "sheet/yavmor_window.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/yavmor_app.h"
#include "test_env.h"
#include "test_seam.h"
#include "tests/shared/day_file_builder.h"
#include "winkit/frame_window.h"
#include "winkit/gdi.h"

namespace {

// Reads the C runtime's copy of the environment, which SetEnvironmentVariableA does not update. It
// therefore suits the paths given to the test process at its start, not the FAKE_QUORVELP_ values
// set by the tests.
std::string EnvPath(const char* name) {
  const char* v = std::getenv(name);
  // A std::string must not be built from a null pointer, so an unset variable becomes an empty
  // path, and the copy in InstallDll then fails with its assertion.
  return v ? v : "";
}

// Where the program looks for the companion library: beside itself.
std::string ProgramDll() {
  // The program runs inside the test process, so "itself" is the test executable: C:\t\tests.exe
  // gives C:\t\quorvelp.dll.
  char self[MAX_PATH];
  ::GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path = self;
  return path.substr(0, path.rfind('\\')) + "\\quorvelp.dll";
}

// Takes the bytes by range, so zero bytes and carriage returns survive; the log checks below
// compare "\r\n" literally.
std::string Text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// FindWindowA compares the whole title, so this has to equal the caption the program hands to the
// editor, which is the second line of the text checked in the changed list test.
const char* kFormCaption = "ＹＡＶライブラリの登録";

// Closes the real editor's form with Esc once it shows.
void CALLBACK CloseEditor(HWND, UINT, UINT_PTR, DWORD) {
  // Ticks before the form exists find nothing and do nothing. The message is posted, not sent, so
  // the timer callback returns before the form handles it.
  if (HWND form = ::FindWindowA(nullptr, kFormCaption)) ::PostMessageA(form, WM_COMMAND, IDCANCEL, 0);
}

class LibraryCommandsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ::DeleteFileA(ProgramDll().c_str());
    for (const char* v : {"FAKE_QUORVELP_RESULT", "FAKE_QUORVELP_PARENT", "FAKE_QUORVELP_NAME", "FAKE_QUORVELP_CURRENT"})
      ::SetEnvironmentVariableA(v, nullptr);
    ::SetEnvironmentVariableA("FAKE_QUORVELP_LOG", data.File("editor.txt").c_str());
  }
  // The base goes first because it stops the application; Windows does not delete a DLL that is
  // still loaded.
  void TearDown() override {
    MainWindowFixture::TearDown();
    ::DeleteFileA(ProgramDll().c_str());
  }
  // A failed ASSERT in a helper leaves the helper, not the test that called it. FALSE lets the
  // copy replace a file already there.
  void InstallDll(const char* variable) {
    ASSERT_TRUE(::CopyFileA(EnvPath(variable).c_str(), ProgramDll().c_str(), FALSE)) << EnvPath(variable);
  }
  // The tests call Stop() before they read the log.
  std::string Log() { return Text(ReadWholeFile(data.File("YAVMORLOG"))); }
  // A library directory holding the selected date's day with one item titled title.
  std::string LibraryWithDay(const std::string& name, const char* title) {
    // Relies on SelectedDate, a global that a start fills, so call it after FirstRun(). The path
    // comes back without a trailing backslash.
    std::string dir = data.File(name);
    ::CreateDirectoryA(dir.c_str(), nullptr);
    char stem[kDayFileStemSize];
    MakeDayFileStem(stem, SelectedDate.tm_year, SelectedDate.tm_mon + 1, SelectedDate.tm_mday);
    EXPECT_TRUE(
        WriteWholeFile(dir + "\\" + stem + ".mrd", DayFileBuilder().Stem(stem).Schedule(900, 1000, title).Bytes()));
    return dir;
  }
};

TEST_F(LibraryCommandsTest, MissingLibraryIsReportedWithAStopIconAfterTheDayWasSaved) {
  Start();
  // The item is put straight into the shared day. The count has to be raised as well, since an
  // empty day without a file is not written.
  std::strcpy(DaySchedules[0].Title, "保存される");
  DaySchedules[0].Level = 1;
  TheDayRecord->ScheduleCount = 1;
  std::string day = CurrentDayPath;
  Command(CM_LIBRARYLIST);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "quorvelp.dll がありません。");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_EQ(seam.Boxes[0].Type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
  EXPECT_EQ(seam.Boxes[0].Owner, nullptr);
  // The file exists although the editor could not be loaded, so the save comes before the attempt
  // to load it.
  EXPECT_TRUE(FileExists(day));
  // Accepts a missing value as well as 0; what must not appear is the index of another library.
  EXPECT_FALSE(RegValueExists("D1_LIBNUM") && RegDword("D1_LIBNUM") != 0);
  Stop();
  EXPECT_TRUE(Contains(Log(), "TYavmorWindow::D_Menu_Dir_Action:QuorvelDLL LOAD ERROR path=" + ProgramDll() + "\r\n"));
}

TEST_F(LibraryCommandsTest, EditorThatChangedTheListRewritesItAndTheDayComesFromTheNewLibrary) {
  FirstRun();
  std::string lib = LibraryWithDay("新ライブラリ", "新しい予定");
  InstallDll("FAKE_QUORVELP");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_RESULT", "1");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_PARENT", data.Path().c_str());
  ::SetEnvironmentVariableA("FAKE_QUORVELP_NAME", "新ライブラリ");
  Start();
  auto before = ReadWholeFile(data.File("MIRNLIBN32"));
  // The first run makes a list of three records, which the indices in these tests count on.
  ASSERT_EQ(before.size(), 3 * kLibraryRecordSize);
  Command(CM_LIBRARYLIST);
  EXPECT_TRUE(seam.Boxes.empty());
  auto after = ReadWholeFile(data.File("MIRNLIBN32"));
  ASSERT_EQ(after.size(), 4 * kLibraryRecordSize);
  // The new record is appended: the first three keep their bytes, and the fourth is read from
  // offset 3 * kLibraryRecordSize.
  EXPECT_EQ(0, std::memcmp(after.data(), before.data(), before.size()));
  LibraryRecord added = LibraryRecordFromBytes(after.data() + 3 * kLibraryRecordSize);
  EXPECT_EQ(std::string(added.Parent), data.Path());
  EXPECT_STREQ(added.Name, "新ライブラリ");
  // The index counts from 0, so 3 is the fourth record, the one just added.
  EXPECT_EQ(RegDword("D1_LIBNUM"), 3u);
  // rfind with position 0 can match at the beginning alone, so this asks whether the path starts
  // with the directory. The backslash keeps a longer directory name from matching.
  EXPECT_EQ(std::string(CurrentDayPath).rfind(lib + "\\", 0), 0u) << CurrentDayPath;
  ASSERT_EQ(TheDayRecord->ScheduleCount, 1);
  EXPECT_STREQ(DaySchedules[0].Title, "新しい予定");

  // What the editor was given: the window, the texts, the list and the index.
  std::string given = Text(ReadWholeFile(data.File("editor.txt")));
  std::string expected = "1\nＹＡＶライブラリの登録\n" + data.File("Yavmor.hlp") + "\nライブラリの設定\nYAVﾗｲﾌﾞﾗﾘ\n3\n0\n";
  EXPECT_EQ(given.substr(0, expected.size()), expected);
}

TEST_F(LibraryCommandsTest, ListThatCouldNotBeWrittenKeepsTheIndexAsItWas) {
  FirstRun();
  LibraryWithDay("新ライブラリ", "新しい予定");
  InstallDll("FAKE_QUORVELP");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_RESULT", "1");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_PARENT", data.Path().c_str());
  ::SetEnvironmentVariableA("FAKE_QUORVELP_NAME", "新ライブラリ");
  // Set after FirstRun(), which has to write the list this test expects to find unchanged.
  seam.RefusedTargets = {"MIRNLIBN32"};
  Start();
  auto before = ReadWholeFile(data.File("MIRNLIBN32"));
  const DWORD index = RegDword("D1_LIBNUM");
  Command(CM_LIBRARYLIST);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "ライブラリ一覧ファイルを保存できませんでした。\n" + data.File("MIRNLIBN32"));
  EXPECT_EQ(ReadWholeFile(data.File("MIRNLIBN32")), before);
  EXPECT_EQ(RegDword("D1_LIBNUM"), index) << "the index of a list that was not written would name another library";
}

TEST_F(LibraryCommandsTest, ListHeldByAnotherProgramIsNotEdited) {
  FirstRun();
  InstallDll("FAKE_QUORVELP");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_RESULT", "1");
  Start();
  auto before = ReadWholeFile(data.File("MIRNLIBN32"));
  // Share mode 0 makes every other open of the file fail while the handle lives. It is taken after
  // Start(), which reads the list itself, and closed before the list is compared below.
  HANDLE held = ::CreateFileA(data.File("MIRNLIBN32").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Command(CM_LIBRARYLIST);
  ::CloseHandle(held);
  // The command goes on after the first message and may report more, so just the first box is
  // pinned down.
  ASSERT_GE(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "ライブラリ一覧ファイルを読めませんでした。\n" + data.File("MIRNLIBN32"));
  EXPECT_FALSE(FileExists(data.File("editor.txt"))) << "the editor never ran on an empty list";
  EXPECT_EQ(ReadWholeFile(data.File("MIRNLIBN32")), before);
}

TEST_F(LibraryCommandsTest, EditorThatOnlyChoseAnotherLibraryLeavesTheListButSwitches) {
  FirstRun();
  InstallDll("FAKE_QUORVELP");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_RESULT", "0");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_CURRENT", "1");
  Start();
  auto before = ReadWholeFile(data.File("MIRNLIBN32"));
  // Records have a fixed size, so the second one begins one record size into the file.
  LibraryRecord second = LibraryRecordFromBytes(before.data() + kLibraryRecordSize);
  Command(CM_LIBRARYLIST);
  // With the answer 0 the list is not rewritten, yet the index the editor left is stored and the
  // day is opened from that library.
  EXPECT_EQ(ReadWholeFile(data.File("MIRNLIBN32")), before);
  EXPECT_EQ(RegDword("D1_LIBNUM"), 1u);
  std::string secondDir = std::string(second.Parent) + "\\" + second.Name + "\\";
  EXPECT_EQ(std::string(CurrentDayPath).rfind(secondDir, 0), 0u) << CurrentDayPath;
}

TEST_F(LibraryCommandsTest, IndexTheEditorLeavesOutsideTheListIsNotStored) {
  // With three records, valid indices are 0 to 2. A choice of -1 or 99 leaves the stored 2 or 1 in
  // place; when the stored value is itself outside, as 7 is, the result is 0.
  struct { const char* chosen; const char* stored; DWORD expect; } cases[] = {
      {"-1", "2", 2}, {"99", "1", 1}, {"-1", "7", 0}};
  FirstRun();
  InstallDll("FAKE_QUORVELP");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_RESULT", "0");
  for (auto c : cases) {
    ::SetEnvironmentVariableA("FAKE_QUORVELP_CURRENT", c.chosen);
    Start();
    // Written between Start() and the command, so that the command meets this index and not the
    // one from the case before.
    ProductKey->WriteDword("D1_LIBNUM", static_cast<DWORD>(std::atoi(c.stored)));
    Command(CM_LIBRARYLIST);
    EXPECT_EQ(RegDword("D1_LIBNUM"), c.expect) << c.chosen << " " << c.stored;
    Stop();
  }
  // A stale index reached the editor as no selection.
  std::string given = Text(ReadWholeFile(data.File("editor.txt")));
  // 3 is the number of records, and -1 is what the stored 7 had become by the time the editor got
  // it.
  EXPECT_TRUE(Contains(given, "\n3\n-1\n")) << Text(ReadWholeFile(data.File("editor.txt")));
}

TEST_F(LibraryCommandsTest, MissingListIsReportedAndTheEditorStartsEmpty) {
  FirstRun();
  ::DeleteFileA(data.File("MIRNLIBN32").c_str());
  InstallDll("FAKE_QUORVELP");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_RESULT", "1");
  ::SetEnvironmentVariableA("FAKE_QUORVELP_PARENT", data.Path().c_str());
  ::SetEnvironmentVariableA("FAKE_QUORVELP_NAME", "ＹＡＶのライブラリ");
  Start();
  // The start reports the missing list in its own words; clearing makes Boxes[0] the command's
  // message.
  seam.Boxes.clear();
  Command(CM_LIBRARYLIST);
  ASSERT_GE(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "MIRNライブラリは未登録です。");
  EXPECT_EQ(seam.Boxes[0].Caption, "通告");
  // The editor began with no records and added one, so the new file is one record long and its
  // index is 0.
  EXPECT_EQ(ReadWholeFile(data.File("MIRNLIBN32")).size(), kLibraryRecordSize) << "the list is made anew";
  EXPECT_EQ(RegDword("D1_LIBNUM"), 0u);
  EXPECT_STRNE(CurrentDayPath, "");
  Stop();
  std::string log = Log();
  EXPECT_TRUE(Contains(log, "TYavmorWindow::D_Menu_Dir_Action:ファイルオープン失敗\r\n"));
  EXPECT_TRUE(Contains(log, "TYavmorWindow::D_Menu_Dir_Action:filename=" + data.File("MIRNLIBN32") + " ret=-1\r\n"));
}

TEST_F(LibraryCommandsTest, LibraryWithoutTheExportChangesNothing) {
  FirstRun();
  // This library loads but lacks the function the program calls. Unlike a missing library, that
  // brings no message.
  InstallDll("NOEXPORT_QUORVELP");
  Start();
  auto before = ReadWholeFile(data.File("MIRNLIBN32"));
  std::string day = CurrentDayPath;
  Command(CM_LIBRARYLIST);
  EXPECT_TRUE(seam.Boxes.empty());
  EXPECT_FALSE(RegValueExists("D1_LIBNUM") && RegDword("D1_LIBNUM") != 0);
  EXPECT_EQ(ReadWholeFile(data.File("MIRNLIBN32")), before);
  EXPECT_EQ(std::string(CurrentDayPath), day) << "the day is opened again";
}

TEST_F(LibraryCommandsTest, RealLibraryClosedWithoutChangeStoresTheIndex) {
  FirstRun();
  InstallDll("QUORVELP_DLL");
  Start();
  auto before = ReadWholeFile(data.File("MIRNLIBN32"));
  // The timer must be set before Command, which stays inside the editor until it closes; the
  // editor's message loop delivers the ticks. Without a window SetTimer chooses the id itself, so
  // the returned value is the one to kill.
  UINT_PTR timer = ::SetTimer(nullptr, 0, 100, CloseEditor);
  Command(CM_LIBRARYLIST);
  ::KillTimer(nullptr, timer);
  EXPECT_TRUE(seam.Boxes.empty());
  EXPECT_EQ(RegDword("D1_LIBNUM"), 0u);
  EXPECT_EQ(ReadWholeFile(data.File("MIRNLIBN32")), before);
  // A modal form disables its owner, and a frame left disabled would take no more input.
  EXPECT_TRUE(::IsWindowEnabled(app->GetMainWindow()->GetHandle())) << "the frame is usable again";
}

class EditorStartTest : public LibraryCommandsTest {
 protected:
  void SetUp() override {
    LibraryCommandsTest::SetUp();
    // Lets the seam really start the program besides recording the call, since Ran() waits for a
    // file made by the started process.
    seam.RunPrograms = true;
  }
  // Writes to the editor's own key, apart from the program's. The tests call it after Start(), so
  // the command has to read the directory when it runs.
  void SetEditorDir(const std::string& dir) {
    TRegistWork editor(kEditorKeyPath);
    editor.WriteString("DIR", dir.c_str());
  }
  // Waits for the fake editor's mark (it runs as another process, which on a
  // loaded machine may take long to start).
  static bool Ran(const std::string& exe) {
    // At most 3000 waits of 10 ms, about 30 seconds; it returns as soon as the mark appears.
    for (int i = 0; i < 3000; ++i) {
      if (FileExists(exe + ".ran")) return true;
      ::Sleep(10);
    }
    return false;
  }
};

TEST_F(EditorStartTest, StartsTheEditorByItsFullPathEvenInADirectoryWithBlanks) {
  // For an unquoted command line Windows tries the part before the first blank as a program, here
  // My.exe in the data directory. The copy placed there would leave its own mark if it were
  // started.
  std::string dir = data.File("My Mirn");
  ::CreateDirectoryA(dir.c_str(), nullptr);
  std::string exe = dir + "\\mirn95.exe";
  ASSERT_TRUE(::CopyFileA(EnvPath("FAKE_MIRN95").c_str(), exe.c_str(), FALSE));
  // A program named like the directory's first word must not be the one started.
  ASSERT_TRUE(::CopyFileA(EnvPath("FAKE_MIRN95").c_str(), data.File("My.exe").c_str(), FALSE));
  Start();
  SetEditorDir(dir);
  Command(CM_STARTMIRN);
  EXPECT_TRUE(seam.Boxes.empty());
  ASSERT_EQ(seam.Starts.size(), 1u);
  EXPECT_EQ(seam.Starts[0].Application, exe);
  EXPECT_EQ(seam.Starts[0].Show, SW_SHOW);
  EXPECT_TRUE(Ran(exe));
  // Checked after the wait for the right program, so a wrong start has had time to leave its mark.
  EXPECT_FALSE(FileExists(data.File("My.exe.ran")));
}

// SetUp resets the registry and no directory is stored here, so the command stops before it
// attempts a start.
TEST_F(EditorStartTest, NoEditorDirectoryIsReported) {
  Start();
  Command(CM_STARTMIRN);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "MIRNが見つかりません");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_EQ(seam.Boxes[0].Owner, Window()->GetHandle());
  EXPECT_TRUE(seam.Starts.empty());
}

TEST_F(EditorStartTest, MissingEditorIsReportedAndLogged) {
  Start();
  // The directory exists but holds no mirn95.exe, so Windows answers with error 2, file not found;
  // the log gets both the number and its text.
  SetEditorDir(data.Path());
  Command(CM_STARTMIRN);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "MIRNの起動に失敗しました。\nYAVLOGﾌｧｲﾙを開いて原因を調べて下さい");
  EXPECT_EQ(seam.Boxes[0].Type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  Stop();
  EXPECT_TRUE(Contains(Log(), "TYavmorWindow::F_Menu_Mirn:WinExecｴﾗｰ=2\r\n"
                              "TYavmorWindow::F_Menu_Mirn:指定されたファイルが見つかりませんでした。\r\n"));
}

class FontCommandTest : public LibraryCommandsTest {
 protected:
  // A negative height asks for the height of the characters, a positive one for that of the whole
  // cell.
  static LOGFONTA Gothic(int height) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(lf.lfFaceName, "ＭＳ ゴシック");
    return lf;
  }
  // The start of the font dialog is the system fixed font the sheet shows, by the
  // face the system draws it with (never the empty face of no font at all).
  static void ExpectTheSheetsFont(const LOGFONTA& start) {
    LOGFONTA fixed{};
    ::GetObjectA(::GetStockObject(SYSTEM_FIXED_FONT), sizeof fixed, &fixed);
    TScreenDC dc;
    TFont stock = TFont::Stock(SYSTEM_FIXED_FONT);
    // GetTextFaceA names the face of the font selected in the device context, so the selection has
    // to come before it and the restore after it.
    dc.SelectObject(stock);
    char face[LF_FACESIZE] = "";
    ::GetTextFaceA(dc.GetHandle(), sizeof face, face);
    dc.RestoreObjects();
    EXPECT_EQ(start.lfHeight, fixed.lfHeight);
    EXPECT_EQ(start.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_NE(face[0], 0);
    EXPECT_STREQ(start.lfFaceName, face);
  }
  // The cell the sheet's measuring gives for lf.
  static SIZE CellOf(const LOGFONTA& lf) {
    TScreenDC dc;
    TFont font(lf);
    dc.SelectObject(font);
    // The character takes two bytes in Shift_JIS, hence the length 2. The result is the width of
    // one full-width character and the height of a line.
    return dc.GetTextExtent("城", 2);
  }
};

TEST_F(FontCommandTest, ChosenFontIsKeptAndTheSheetMeasuredInIt) {
  Start();
  EXPECT_FALSE(FileExists(data.File("logftyav")));
  seam.AnswerFont = true;
  seam.FontAnswer = Gothic(-32);
  Command(CM_SCREENFONT);
  ASSERT_EQ(seam.FontDialogs.size(), 1u);
  const auto& asked = seam.FontDialogs[0];
  EXPECT_EQ(asked.Flags, 0x14043u);
  EXPECT_EQ(asked.Owner, Window()->GetHandle());
  // Without a file it starts from the font the sheet shows: the system fixed font.
  ExpectTheSheetsFont(asked.Start);

  auto stored = ReadWholeFile(data.File("logftyav"));
  // 60 is the size of LOGFONTA: five 4-byte numbers, eight single bytes and a face name of 32. The
  // file is that structure as it stands in memory.
  ASSERT_EQ(stored.size(), 60u);
  EXPECT_EQ(0, std::memcmp(stored.data(), &seam.FontAnswer, 60));
  ASSERT_NE(TheSettings->ScreenFont, nullptr);
  SIZE cell = CellOf(seam.FontAnswer);
  EXPECT_EQ(TheSettings->CharCell.cx, cell.cx);
  // A row is the text height plus the gap of 3: 32 pixels of text make a row of 35.
  EXPECT_EQ(TheSettings->CharCell.cy, cell.cy + 3);
  EXPECT_EQ(TheSettings->LineGap, 3);
  // The text area's rows and the caret are measured in the new cell.
  RECT client{};
  ::GetClientRect(Window()->GetHandle(), &client);
  // 40 pixels of the client height are left out, and the division drops a partial row: 600 high
  // with rows of 35 gives 560 / 35 = 16 lines.
  EXPECT_EQ(Window()->View.LinesPerPage, (client.bottom - 40) / (cell.cy + 3));
  GUITHREADINFO gui{};
  // The call fails unless cbSize is set first. Thread 0 means the foreground thread, so the
  // program's window must be in front for its caret to be found.
  gui.cbSize = sizeof gui;
  ASSERT_TRUE(::GetGUIThreadInfo(0, &gui));
  EXPECT_EQ(gui.hwndCaret, Window()->GetHandle());
  // The caret is as high as the text, without the gap that belongs to the row.
  EXPECT_EQ(gui.rcCaret.bottom - gui.rcCaret.top, cell.cy);

  // The next dialog starts from the stored font.
  seam.AnswerFont = false;
  Command(CM_SCREENFONT);
  ASSERT_EQ(seam.FontDialogs.size(), 2u);
  EXPECT_EQ(seam.FontDialogs[1].Start.lfHeight, -32);
  EXPECT_STREQ(seam.FontDialogs[1].Start.lfFaceName, "ＭＳ ゴシック");
}

TEST_F(FontCommandTest, CancelChangesNothing) {
  Start();
  // A copy, since the command works on the same settings object.
  auto cell = TheSettings->CharCell;
  Command(CM_SCREENFONT);
  EXPECT_EQ(seam.FontDialogs.size(), 1u);
  EXPECT_FALSE(FileExists(data.File("logftyav")));
  // Null means that no font was chosen and the sheet stays with the system fixed font.
  EXPECT_EQ(TheSettings->ScreenFont, nullptr);
  EXPECT_EQ(TheSettings->CharCell.cx, cell.cx);
  EXPECT_EQ(TheSettings->CharCell.cy, cell.cy);
}

TEST_F(FontCommandTest, ShortFontFileIsNotAFont) {
  FirstRun();
  // Half of the 60 bytes a font needs. The start must not make a font of it, and the dialog must
  // begin as if there were no file.
  ASSERT_TRUE(WriteWholeFile(data.File("logftyav"), std::vector<unsigned char>(30, 0x20)));
  Start();
  EXPECT_EQ(TheSettings->ScreenFont, nullptr);
  Command(CM_SCREENFONT);
  ASSERT_EQ(seam.FontDialogs.size(), 1u);
  ExpectTheSheetsFont(seam.FontDialogs[0].Start);
  Stop();
  EXPECT_TRUE(Contains(Log(), "TYavmorWindow::F_Menu_Font_Action:ファイル読み込み失敗\r\n"));
  EXPECT_FALSE(Contains(Log(), "論理フォントファイル読み込み失敗")) << "a short file at start is no failed read";
}

}  // namespace
