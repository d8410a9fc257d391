// The two forms in-process, through their exports: what the lists show, the
// keys, the register and delete rules over the caller's buffers.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/library_entries.h"
#include "form_script.h"
#include "libdialogs/form1.h"
#include "libdialogs/form2.h"
#include "libdialogs/quorvelp.h"
#include "resources/quorvelp_ids.h"
#include "test_env.h"
#include "test_seam.h"

namespace {

// The caller's buffers, zeroed as the main window gives them.
struct Buffers {
  // The pointer tables below point into these inner vectors, so a copy of a Buffers would still
  // write to the original's storage; pass it by reference.
  std::vector<std::vector<char>> dirStore{kLibraryEntryMax, std::vector<char>(kLibraryDirBufferSize)};
  std::vector<std::vector<char>> nameStore{kLibraryEntryMax, std::vector<char>(kLibraryNameBufferSize)};
  char* dirs[kLibraryEntryMax];
  char* names[kLibraryEntryMax];
  int count = 0;
  int current = 0;
  Buffers() {
    for (int i = 0; i < kLibraryEntryMax; ++i) {
      dirs[i] = dirStore[i].data();
      names[i] = nameStore[i].data();
    }
  }
  void Add(const std::string& parent, const std::string& name) {
    std::strcpy(dirs[count], parent.c_str());
    std::strcpy(names[count], name.c_str());
    ++count;
  }
  // Count and current go in by address, so the form's changes can be read from the same object
  // afterwards. The result is 1 when the list of entries changed and 0 when it did not, even if
  // current moved.
  int Run() {
    return QuorvelMirnlib(nullptr, "ＹＡＶライブラリの登録", "C:\\Yavmor.hlp", "ライブラリの設定", "YAVﾗｲﾌﾞﾗﾘ", dirs,
                          names, &count, &current);
  }
};

int RunDirset(char* dir) { return QuorvelDirset(nullptr, "ﾃﾞｨﾚｸﾄﾘの設定", dir, "C:\\Yavmor.hlp", "設定"); }

HWND Item(HWND form, int id) { return ::GetDlgItem(form, id); }

void Click(HWND form, int id) {
  ::SendMessageA(form, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(form, id)));
}

// LB_SETCURSEL moves the selection without notifying the parent, so the LBN_SELCHANGE a real click
// would cause is sent by hand. Both are sends: the form has handled the click when this returns.
void ClickEntry(HWND form, int index) {
  HWND list = Item(form, IDC_F2_LIST);
  ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ::SendMessageA(form, WM_COMMAND, MAKEWPARAM(IDC_F2_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::CreateDirectoryA(root.File("data").c_str(), nullptr);
    ::CreateDirectoryA(root.File("data\\lib.old").c_str(), nullptr);
    ::CreateDirectoryA(root.File("data\\ＹＡＶ").c_str(), nullptr);
    ::CreateDirectoryA(root.File("data\\b").c_str(), nullptr);
  }
  // LeftOpen tells of the last script alone, since building one clears the flag. The chooser
  // changes the current directory, and Windows will not remove a directory that is a process's
  // current one, so go back before root is destroyed.
  void TearDown() override {
    EXPECT_FALSE(TFormScript::LeftOpen()) << "the form did not close";
    ::SetCurrentDirectoryA(start.c_str());
  }
  std::string start = CurrentDirectory();
  TScratchDir root{"forms"};
  TTestSeam seam;
};

TEST_F(FormsTest, ChooserShowsAncestorsAndSubdirectoriesAndEnterConfirms) {
  char dir[260];
  std::strcpy(dir, root.File("data").c_str());
  std::vector<std::string> items;
  TFormScript script{[&] {
    items = ListItems(Form1->DirectoryListBox1.Handle());
    // The key is only posted: the form's own loop handles it after this step returns, so items is
    // filled before the form closes.
    PressKey(Form1->Handle(), VK_RETURN);
  }};
  EXPECT_EQ(RunDirset(dir), 1);
  // C:\, then each ancestor's name, then the sub-directories in name order.
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0], "C:\\");
  std::vector<std::string> tail(items.end() - 4, items.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"data", "b", "lib.old", "ＹＡＶ"}));
  EXPECT_STREQ(dir, root.File("data").c_str());
  EXPECT_EQ(CurrentDirectory(), root.File("data")) << "the directory shown stays current";
}

TEST_F(FormsTest, ChooserDoubleClickEntersAndRootComesBackWithoutBackslash) {
  char dir[260];
  std::strcpy(dir, root.File("data").c_str());
  std::string shown;
  TFormScript script{[&] {
                       HWND list = Form1->DirectoryListBox1.Handle();
                       int n = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
                       ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(n - 1), 0);  // ＹＡＶ
                       ::SendMessageA(Form1->Handle(), WM_COMMAND, MAKEWPARAM(IDC_F1_DIRS, LBN_DBLCLK),
                                      reinterpret_cast<LPARAM>(list));
                       shown = Form1->DirectoryListBox1.Directory();
                     },
                     [&] { Click(Form1->Handle(), IDC_F1_OK); }};
  EXPECT_EQ(RunDirset(dir), 1);
  EXPECT_EQ(shown, root.File("data\\ＹＡＶ"));
  EXPECT_STREQ(dir, root.File("data\\ＹＡＶ").c_str());

  std::strcpy(dir, "C:\\");
  // The first script's timer is still running here. Both timers draw on the one queue, and a step
  // is popped before it runs, so the click still happens once.
  TFormScript again{[&] { Click(Form1->Handle(), IDC_F1_OK); }};
  EXPECT_EQ(RunDirset(dir), 1);
  EXPECT_STREQ(dir, "C:");
}

TEST_F(FormsTest, ChooserLeftAnyOtherWayReturnsZeroAndKeepsDir) {
  struct { const char* how; std::function<void()> leave; } cases[] = {
      {"Esc", [] { PressKey(Form1->Handle(), VK_ESCAPE); }},
      {"cancel", [] { Click(Form1->Handle(), IDC_F1_CANCEL); }},
      {"close box", [] { ::PostMessageA(Form1->Handle(), WM_CLOSE, 0, 0); }},
  };
  for (auto& c : cases) {
    char dir[260];
    std::strcpy(dir, root.File("data").c_str());
    TFormScript script{c.leave};
    EXPECT_EQ(RunDirset(dir), 0) << c.how;
    EXPECT_STREQ(dir, root.File("data").c_str()) << c.how;
  }
}

TEST_F(FormsTest, ChooserOpensAtTheCurrentDirectoryForEmptyOrMissingDir) {
  ::SetCurrentDirectoryA(root.File("data\\b").c_str());
  // An empty string and a path that does not exist both fall back to data\b, the current
  // directory, without a message; OK then writes that path over what was given.
  for (std::string given : {std::string(), root.File("nowhere")}) {
    char dir[260];
    std::strcpy(dir, given.c_str());
    std::string shown;
    TFormScript script{[&] {
      shown = Form1->DirectoryListBox1.Directory();
      Click(Form1->Handle(), IDC_F1_OK);
    }};
    EXPECT_EQ(RunDirset(dir), 1) << given;
    EXPECT_EQ(shown, root.File("data\\b")) << given;
    EXPECT_STREQ(dir, root.File("data\\b").c_str()) << given;
  }
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(FormsTest, ModalFormIsOwnedByTheCallerAndDisablesItsWindows) {
  HWND caller = ::CreateWindowExA(0, "STATIC", "caller", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                  nullptr, nullptr);
  ASSERT_TRUE(caller);
  bool enabledDuring = true;
  HWND owner = nullptr;
  bool help = false;
  // The modal state ends with the call, so owner and enabled state are read inside the step. The
  // help click is sent, not posted, so its effect can be checked on the next line.
  TFormScript script{[&] {
    enabledDuring = ::IsWindowEnabled(caller) != 0;
    owner = ::GetWindow(Form1->Handle(), GW_OWNER);
    Click(Form1->Handle(), IDC_F1_HELP);
    help = seam.HelpFiles.size() == 1;
    Click(Form1->Handle(), IDC_F1_CANCEL);
  }};
  char dir[260] = "";
  EXPECT_EQ(QuorvelDirset(caller, "x", dir, "C:\\Yavmor.hlp", "k"), 0);
  EXPECT_FALSE(enabledDuring);
  EXPECT_EQ(owner, caller);
  EXPECT_TRUE(help);
  EXPECT_TRUE(::IsWindowEnabled(caller));
  ::DestroyWindow(caller);
}

TEST_F(FormsTest, EditorRegistersTheDirectoryShownSplitIntoParentAndName) {
  Buffers b;
  std::vector<std::string> boxes;
  TFormScript script{[&] {
                       Form2->DirectoryListBox1.SetDirectory(root.File("data\\lib.old").c_str());
                       // Posted, so the registration belongs to the gap between the two steps: a
                       // timer message is delivered only when no posted message waits, which puts
                       // the whole Return before the second step.
                       PressKey(Form2->Handle(), VK_RETURN);  // the default button registers
                     },
                     [&] {
                       Form2->DirectoryListBox1.SetDirectory(root.File("DATA\\LIB.OLD").c_str());
                       Click(Form2->Handle(), IDC_F2_REGISTER);  // the same again, other case
                       Form2->DirectoryListBox1.SetDirectory("C:\\");
                       Click(Form2->Handle(), IDC_F2_REGISTER);  // a drive root
                       PressKey(Form2->Handle(), VK_ESCAPE);
                     }};
  EXPECT_EQ(b.Run(), 1);
  ASSERT_EQ(b.count, 1);
  EXPECT_EQ(b.current, 0);
  EXPECT_EQ(std::string(b.dirs[0]), root.File("data"));
  EXPECT_STREQ(b.names[0], "lib.old");
  ASSERT_EQ(seam.Boxes.size(), 2u);
  EXPECT_EQ(seam.Boxes[0].Text, "同一名が存在します");
  EXPECT_EQ(seam.Boxes[1].Text, "最上位階層は登録できません");
  for (auto& box : seam.Boxes) {
    EXPECT_EQ(box.Caption, "警告");
    EXPECT_EQ(box.Type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  }
}

TEST_F(FormsTest, EditorCreatesATypedSubdirectoryAndRefusesOneThatExists) {
  Buffers b;
  std::string shownAfter;
  TFormScript script{[&] {
    Form2->DirectoryListBox1.SetDirectory(root.File("data").c_str());
    Form2->Edit1.SetText("新しい");
    Click(Form2->Handle(), IDC_F2_REGISTER);
    shownAfter = Form2->DirectoryListBox1.Directory();
    // Registering moved the form into the new directory. Without going back, b would be created
    // below 新しい, where none exists, and the refusal would not be seen.
    Form2->DirectoryListBox1.SetDirectory(root.File("data").c_str());
    Form2->Edit1.SetText("b");  // exists already
    Click(Form2->Handle(), IDC_F2_REGISTER);
    Click(Form2->Handle(), IDC_F2_CLOSE);
  }};
  EXPECT_EQ(b.Run(), 1);
  ASSERT_EQ(b.count, 1);
  EXPECT_EQ(std::string(b.dirs[0]), root.File("data"));
  EXPECT_STREQ(b.names[0], "新しい");
  EXPECT_TRUE(FileExists(root.File("data\\新しい")));
  EXPECT_EQ(shownAfter, root.File("data\\新しい"));
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "ディレクトリ作成に失敗しました");
}

TEST_F(FormsTest, EditorDeleteShiftsTheRestAndMakesTheFirstCurrent) {
  Buffers b;
  for (int i = 0; i < 5; ++i) b.Add(root.File("data"), "lib" + std::to_string(i));
  b.current = 0;
  std::vector<std::string> shown;
  TFormScript script{[&] {
    // The click makes entry 2 current as well, so the 0 expected at the end comes from the
    // deletion. Entries lib3 and lib4 move from slots 3 and 4 to 2 and 3, and count drops from 5
    // to 4.
    ClickEntry(Form2->Handle(), 2);
    Click(Form2->Handle(), IDC_F2_DELETE);
    shown = ListItems(Form2->ListBox1.Handle());
    Click(Form2->Handle(), IDC_F2_CLOSE);
  }};
  EXPECT_EQ(b.Run(), 1);
  EXPECT_EQ(b.count, 4);
  EXPECT_EQ(b.current, 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"lib0", "lib1", "lib3", "lib4"}));
  EXPECT_STREQ(b.names[2], "lib3");
  EXPECT_STREQ(b.names[3], "lib4");
  // The libraries' directories never existed: the clicks were reported, not thrown.
  EXPECT_FALSE(seam.Boxes.empty());
}

TEST_F(FormsTest, EditorClickChangesTheCurrentLibraryWithoutChangingTheList) {
  Buffers b;
  // These are not in name order: sorted, index 1 would be lib.old, so reaching ＹＡＶ there shows
  // that list rows and buffer slots share their indexes.
  for (const char* name : {"lib.old", "ＹＡＶ", "b", "lib.old"}) b.Add(root.File("data"), name);
  std::string shown;
  TFormScript script{[&] {
    ClickEntry(Form2->Handle(), 1);
    shown = Form2->DirectoryListBox1.Directory();
    PressKey(Form2->Handle(), VK_ESCAPE);
  }};
  // Moving current from 0 to 1 does not count as a change of the list, so the result stays 0 and
  // the caller has to look at current itself.
  EXPECT_EQ(b.Run(), 0);
  EXPECT_EQ(b.count, 4);
  EXPECT_EQ(b.current, 1);
  EXPECT_EQ(shown, root.File("data\\ＹＡＶ"));
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(FormsTest, EditorStartsOnTheCurrentEntryOrTheDriveRoot) {
  struct { int count, current; bool selected; } cases[] = {{0, 0, false}, {3, -1, false}, {3, 5, false}, {3, 2, true}};
  for (auto c : cases) {
    ::SetCurrentDirectoryA(root.Path().c_str());  // on drive C:
    Buffers b;
    for (int i = 0; i < c.count; ++i) b.Add(root.File("data"), i == 2 ? "b" : "lib.old");
    b.current = c.current;
    // -2 is neither a row nor the list box's -1 for no selection, so a step that did not run
    // cannot pass.
    int selection = -2;
    std::string shown, title;
    TFormScript script{[&] {
      selection = Form2->ListBox1.ItemIndex();
      shown = Form2->DirectoryListBox1.Directory();
      title = Form2->Edit2.Text();
      Click(Form2->Handle(), IDC_F2_CLOSE);
    }};
    EXPECT_EQ(b.Run(), 0);
    EXPECT_EQ(title, "YAVﾗｲﾌﾞﾗﾘ");
    EXPECT_EQ(b.current, c.current) << "an index that selects nothing comes back as it was";
    if (c.selected) {
      EXPECT_EQ(selection, c.current);
      EXPECT_EQ(shown, root.File("data\\b"));
    } else {
      EXPECT_EQ(selection, -1);
      // With nothing selected the form starts at the root of the current drive, which is why each
      // pass first sets a current directory on C:.
      EXPECT_EQ(shown, "C:\\");
    }
  }
}

TEST_F(FormsTest, EditorWithAMissingCurrentLibraryStaysUsable) {
  Buffers b;
  // Entry 0 is current and its directory does not exist. Opening on it raises no message, unlike
  // clicking such an entry, and it can still be deleted, which moves b from slot 1 to slot 0.
  b.Add(root.File("gone"), "lib");
  b.Add(root.File("data"), "b");
  TFormScript script{[&] {
    EXPECT_EQ(Form2->ListBox1.ItemIndex(), 0);
    Click(Form2->Handle(), IDC_F2_DELETE);
    Click(Form2->Handle(), IDC_F2_CLOSE);
  }};
  EXPECT_EQ(b.Run(), 1);
  ASSERT_EQ(b.count, 1);
  EXPECT_STREQ(b.names[0], "b");
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(FormsTest, EditorWithAHundredEntriesAddsNothing) {
  Buffers b;
  for (int i = 0; i < kLibraryEntryMax; ++i) b.Add(root.File("data"), "x" + std::to_string(i));
  b.current = 7;
  TFormScript script{[&] {
    // Both ways to register are tried on a full list: the directory shown, then a typed name. The
    // second must be refused before the directory is made, or lib.old\more would be left on disk.
    Form2->DirectoryListBox1.SetDirectory(root.File("data\\lib.old").c_str());
    Click(Form2->Handle(), IDC_F2_REGISTER);
    Form2->Edit1.SetText("more");
    Click(Form2->Handle(), IDC_F2_REGISTER);
    Click(Form2->Handle(), IDC_F2_CLOSE);
  }};
  EXPECT_EQ(b.Run(), 0);
  EXPECT_EQ(b.count, kLibraryEntryMax);
  EXPECT_EQ(b.current, 7);
  EXPECT_FALSE(FileExists(root.File("data\\lib.old\\more"))) << "nothing created past the cap";
}

TEST_F(FormsTest, EditorRefusesMissingBuffers) {
  Buffers b;
  // Slot 50 is far beyond count, which is 0, yet one null pointer in the table refuses the call.
  // No script runs here, so a form that opened would have nothing to close it.
  b.dirs[50] = nullptr;
  EXPECT_EQ(b.Run(), 0);
  EXPECT_EQ(QuorvelMirnlib(nullptr, "x", "h", "k", "t", b.dirs, b.names, nullptr, &b.current), 0);
}

}  // namespace
