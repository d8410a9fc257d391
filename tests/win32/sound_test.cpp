// The sound settings with the registry they keep, and the file-open wrapper of
// their "参照" buttons through the real common dialog, answered by the test.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/open_dialog.h"
#include "shell/regist_work.h"
#include "shell/sound.h"

namespace {

// Ties one sound group's two registry value names to its four control ids, so that one loop can
// check the groups alike. Kind holds 0 for beeps and 1 for a sound file; Path holds that file's
// name.
struct GroupIds {
  const char* Kind;
  const char* Path;
  int Beep, File, Edit, Browse;
};
const GroupIds kGroups[] = {
    {"F2_LVL1R", "F2_LVL1PATH", IDC_SOUND_LVL1_BEEP, IDC_SOUND_LVL1_FILE, IDC_SOUND_LVL1_PATH, IDC_SOUND_LVL1_BROWSE},
    {"F2_LVL2R", "F2_LVL2PATH", IDC_SOUND_LVL2_BEEP, IDC_SOUND_LVL2_FILE, IDC_SOUND_LVL2_PATH, IDC_SOUND_LVL2_BROWSE},
    {"F2_LVL3R", "F2_LVL3PATH", IDC_SOUND_LVL3_BEEP, IDC_SOUND_LVL3_FILE, IDC_SOUND_LVL3_PATH, IDC_SOUND_LVL3_BROWSE},
    {"F2_LVLTR", "F2_LVLTPATH", IDC_SOUND_TIME_BEEP, IDC_SOUND_TIME_FILE, IDC_SOUND_TIME_PATH, IDC_SOUND_TIME_BROWSE},
};

class SoundTest : public MainWindowFixture {
 protected:
  // The program is started before a test's body runs, so registry values a test writes reach a
  // program already running. The tests count on the dialog reading them as it opens.
  void SetUp() override {
    MainWindowFixture::SetUp();
    Start();
  }
  // The dialog as command 6002 opens it; the steps answer it and what it opens.
  void RunSound() { Command(CM_ALARMSOUND); }
};

TEST_F(SoundTest, AFreshInstallationShowsBeepsAndOkWritesEveryGroup) {
  bool shown = true;
  // Steps are queued before the command because RunSound comes back only after the dialog has
  // closed. That also keeps the locals captured by reference alive while a step runs.
  driver.Then([&](HWND d) {
    for (const GroupIds& g : kGroups) {
      shown &= IsChecked(d, g.Beep) && !IsChecked(d, g.File) && ItemText(d, g.Edit).empty();
    }
    Click(d, IDC_SOUND_OK);
  });
  RunSound();
  // One title means the step did run, which the initial true of shown could not tell, and that OK
  // brought up no further box.
  ASSERT_EQ(driver.Titles, std::vector<std::string>{"サウンド"});
  EXPECT_TRUE(shown);
  for (const GroupIds& g : kGroups) {
    // RegDword falls back to 0xFFFFFFFF, so a value that was not written fails here instead of
    // passing as 0.
    EXPECT_EQ(RegDword(g.Kind), 0u) << g.Kind;
    // RegString gives "" for a missing value too; this check tells a stored empty path from none.
    EXPECT_TRUE(RegValueExists(g.Path)) << g.Path;
    EXPECT_EQ(RegString(g.Path), "") << g.Path;
  }
}

TEST_F(SoundTest, StoredChoicesShowAndOkKeepsWhatTheUserChose) {
  ProductKey->WriteDword("F2_LVL2R", 1);
  ProductKey->WriteString("F2_LVL2PATH", "C:\\音\\表.mid");
  // Level 3 gets a path but no F2_LVL3R, so the dialog has to show beeps for the missing choice
  // and still show the path.
  ProductKey->WriteString("F2_LVL3PATH", "C:\\beep\\kept.wav");
  ProductKey->WriteDword("F2_LVLTR", 1);
  bool level2File = false, level3Beep = false;
  std::string level2Path, level3Path;
  driver.Then([&](HWND d) {
    level2File = IsChecked(d, IDC_SOUND_LVL2_FILE) && !IsChecked(d, IDC_SOUND_LVL2_BEEP);
    level3Beep = IsChecked(d, IDC_SOUND_LVL3_BEEP);
    level2Path = ItemText(d, IDC_SOUND_LVL2_PATH);
    level3Path = ItemText(d, IDC_SOUND_LVL3_PATH);
    // MIDI/WAVE with an empty file for level 1, beeps again for the timer.
    Click(d, IDC_SOUND_LVL1_FILE);
    Click(d, IDC_SOUND_TIME_BEEP);
    Click(d, IDC_SOUND_OK);
  });
  RunSound();
  EXPECT_TRUE(level2File);
  EXPECT_TRUE(level3Beep);
  EXPECT_EQ(level2Path, "C:\\音\\表.mid");
  EXPECT_EQ(level3Path, "C:\\beep\\kept.wav");
  // OK accepts a group set to a file with no path: 1 is stored beside an empty string.
  EXPECT_EQ(RegDword("F2_LVL1R"), 1u);
  EXPECT_EQ(RegString("F2_LVL1PATH"), "");
  EXPECT_EQ(RegDword("F2_LVL2R"), 1u);
  EXPECT_EQ(RegString("F2_LVL2PATH"), "C:\\音\\表.mid");
  // The path of a group on beeps is written as it stands.
  EXPECT_EQ(RegDword("F2_LVL3R"), 0u);
  EXPECT_EQ(RegString("F2_LVL3PATH"), "C:\\beep\\kept.wav");
  // Stored as 1 above, so 0 here can come only from the click on the timer's beep button.
  EXPECT_EQ(RegDword("F2_LVLTR"), 0u);
}

TEST_F(SoundTest, CancelAfterChangesWritesNothing) {
  ProductKey->WriteDword("F2_LVL1R", 1);
  ProductKey->WriteString("F2_LVL1PATH", "C:\\a.wav");
  driver.Then([&](HWND d) {
    // The changes cover a stored choice, a stored path and a group with nothing stored, so a write
    // of any of these kinds would show below.
    Click(d, IDC_SOUND_LVL1_BEEP);
    SetItemText(d, IDC_SOUND_LVL1_PATH, "C:\\other.wav");
    Click(d, IDC_SOUND_LVL2_FILE);
    Click(d, IDC_SOUND_CANCEL);
  });
  RunSound();
  EXPECT_EQ(RegDword("F2_LVL1R"), 1u);
  EXPECT_EQ(RegString("F2_LVL1PATH"), "C:\\a.wav");
  // These had no value before the dialog opened. Writing even an unchanged default on cancel would
  // create them, which a comparison of values might miss.
  for (const char* missing : {"F2_LVL2R", "F2_LVL2PATH", "F2_LVL3R", "F2_LVLTR", "F2_LVLTPATH"})
    EXPECT_FALSE(RegValueExists(missing)) << missing;
}

TEST_F(SoundTest, BrowseFillsTheGroupsFileAndLeavesItsChoice) {
  const std::string file = data.File("ring.wav");
  // The chooser refuses a file that does not exist, so one is made first. Four bytes are enough,
  // as nothing here plays it.
  ASSERT_TRUE(WriteWholeFile(file, {'R', 'I', 'F', 'F'}));
  std::string browseTitle;
  // Steps are taken in the order the dialogs open. Pressing browse opens the chooser from within
  // this step, and the step queued second answers it before this one goes on to OK.
  driver.Then([&](HWND d) {
    Click(d, IDC_SOUND_LVL2_BROWSE);
    // Pressed once the chooser has closed: the chosen path is then in the edit.
    Click(d, IDC_SOUND_OK);
  });
  driver.Then([&](HWND d) { AnswerFileDialog(d, file); });
  RunSound();
  // Index 0 is the sound dialog and index 1 the chooser; the assertion guards the indexing below.
  ASSERT_EQ(driver.Titles.size(), 2u);
  EXPECT_EQ(driver.Titles[1], "MIDI/WAVE ファイルの指定");
  EXPECT_EQ(RegString("F2_LVL2PATH"), file);
  EXPECT_EQ(RegDword("F2_LVL2R"), 0u) << "the choice of beeps stays";
  // The chosen path went to level 2 alone; its neighbour was written empty.
  EXPECT_EQ(RegString("F2_LVL1PATH"), "");
}

TEST_F(SoundTest, HelpOpensTheSoundTopic) {
  driver.Then([&](HWND d) {
    Click(d, IDC_SOUND_HELP);
    Click(d, IDC_SOUND_CANCEL);
  });
  RunSound();
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].File, data.File("yavmor.hlp"));
  EXPECT_EQ(seam.HelpCalls[0].Command, static_cast<UINT>(HELP_KEY));
  // With HELP_KEY the data is a pointer to the keyword. The seam keeps the pointer and not the
  // text, so the program's string must still exist after the dialog has closed.
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "サウンド");
}

class OpenDialogTest : public ::testing::Test {
 protected:
  // The quit message of a program that an earlier test ended would end the
  // dialog before it shows.
  void SetUp() override { Pump(); }
  // Pairs of a description and a pattern, each ended by a null. The literal's own terminator adds
  // the second null that ends the list, so the written \0 at the end must stay.
  const char* kFilter = "WAV files(*.WAV)\0*.WAV\0";
  // The Japanese tag becomes part of the directory name, so the paths given to the dialog contain
  // multi-byte characters.
  TScratchDir dir{"開く"};
  TModalDriver driver;
};

TEST_F(OpenDialogTest, CancelReturnsZeroAndLeavesThePathEmpty) {
  char path[OpenDialog::kPathSize] = "";
  driver.Then([](HWND d) { Click(d, IDCANCEL); });
  OpenDialog dialog;
  EXPECT_EQ(dialog.Execute(nullptr, path, "選択", kFilter), 0);
  EXPECT_EQ(driver.Titles, std::vector<std::string>{"選択"});
  EXPECT_STREQ(path, "");
}

TEST_F(OpenDialogTest, APresetPathStartsInItsDirectoryWithItsName) {
  // The files lie in a subdirectory of their own, so a bare name can be found there only if the
  // dialog took its start directory from the preset path.
  const std::string sub = dir.File("snd");
  ASSERT_TRUE(::CreateDirectoryA(sub.c_str(), nullptr));
  ASSERT_TRUE(WriteWholeFile(sub + "\\a.wav", {'R'}));
  ASSERT_TRUE(WriteWholeFile(sub + "\\b.wav", {'R'}));
  // Both input and output: Execute reads the preset from this buffer and puts the chosen path in
  // its place.
  char path[OpenDialog::kPathSize];
  std::snprintf(path, sizeof path, "%s\\a.wav", sub.c_str());
  std::string proposed;
  driver.Then([&](HWND d) {
    proposed = ItemText(d, 0x47c);
    // The file name may stand in either of two controls, so the second is read when the first
    // gives nothing.
    if (proposed.empty()) proposed = ItemText(d, 0x480);
    // A bare name is looked for in the directory the dialog started in.
    AnswerFileDialog(d, "b.wav");
  });
  OpenDialog dialog;
  EXPECT_EQ(dialog.Execute(nullptr, path, "選択", kFilter), 1);
  EXPECT_EQ(proposed, "a.wav");
  EXPECT_EQ(std::string(path), sub + "\\b.wav");
}

TEST_F(OpenDialogTest, AMissingFileIsRefusedByTheDialog) {
  char path[OpenDialog::kPathSize] = "";
  HWND chooser = nullptr;
  bool stillOpen = false;
  driver.Then([&](HWND d) {
    // Kept for the next step, whose own argument is the complaint box and not the chooser.
    chooser = d;
    AnswerFileDialog(d, dir.File("none.wav"));
  });
  driver.Then([&](HWND box) {
    // The dialog's own complaint; the chooser stays open behind it.
    stillOpen = ::IsWindow(chooser) && ::IsWindowVisible(chooser);
    ::EndDialog(box, IDOK);
    // A refused file leaves the chooser open, so it must be cancelled too or Execute would not
    // return.
    Click(chooser, IDCANCEL);
  });
  OpenDialog dialog;
  EXPECT_EQ(dialog.Execute(nullptr, path, "選択", kFilter), 0);
  EXPECT_EQ(driver.Titles.size(), 2u);
  EXPECT_TRUE(stillOpen);
  EXPECT_STREQ(path, "");
}

}  // namespace
