/*
 * Runs the sound settings dialog directly on the registry: SetupWindow fills the controls from
 * ProductKey and OK writes them back. Each row of kGroupIds ties a group's registry value names to
 * its control ids, and the same index picks the entry of Groups, so the constructor, both loops
 * and the browse handler rely on one order. Browsing changes only the path edit, so a chosen file
 * reaches the registry with OK and is dropped by Cancel.
 */
#include "shell/sound.h"

#include <cstring>

#include "shell/dialog_help.h"
#include "shell/open_dialog.h"
#include "shell/regist_work.h"

namespace {

// One row per group, in the order the dialog reads and writes them.
struct GroupIds {
  const char* KindValue;
  const char* PathValue;
  int Beep, File, Path, Browse;
};
const GroupIds kGroupIds[Sound::kGroups] = {
    {"F2_LVL1R", "F2_LVL1PATH", IDC_SOUND_LVL1_BEEP, IDC_SOUND_LVL1_FILE, IDC_SOUND_LVL1_PATH, IDC_SOUND_LVL1_BROWSE},
    {"F2_LVL2R", "F2_LVL2PATH", IDC_SOUND_LVL2_BEEP, IDC_SOUND_LVL2_FILE, IDC_SOUND_LVL2_PATH, IDC_SOUND_LVL2_BROWSE},
    {"F2_LVL3R", "F2_LVL3PATH", IDC_SOUND_LVL3_BEEP, IDC_SOUND_LVL3_FILE, IDC_SOUND_LVL3_PATH, IDC_SOUND_LVL3_BROWSE},
    {"F2_LVLTR", "F2_LVLTPATH", IDC_SOUND_TIME_BEEP, IDC_SOUND_TIME_FILE, IDC_SOUND_TIME_PATH, IDC_SOUND_TIME_BROWSE},
};

constexpr int kPathEditLimit = 254;
// A stored path is read as the alarm engine reads it.
constexpr size_t kStoredPathSize = 2560;

const char kBrowseTitle[] = "MIDI/WAVE ファイルの指定";
// Pairs of label and pattern, each ended by a NUL. The literal's own closing NUL follows the last
// written one and forms the empty string that ends the list.
const char kBrowseFilter[] = "MIDI files(*.MID)\0*.MID\0WAV files(*.WAV)\0*.WAV\0";
const char kHelpKeyword[] = "サウンド";

}  // namespace

// The three level buttons share one range of ids running from LVL3 up to LVL1. The timer's button
// gets a range of a single id, because the handler needs the button id that the range form passes.
DEFINE_RESPONSE_TABLE1(Sound, TDialog)
  EV_CHILD_NOTIFY(IDC_SOUND_OK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDC_SOUND_CANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_SOUND_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY_RANGE(IDC_SOUND_LVL3_BROWSE, IDC_SOUND_LVL1_BROWSE, BN_CLICKED, BNClicked_Browse),
  EV_CHILD_NOTIFY_RANGE(IDC_SOUND_TIME_BROWSE, IDC_SOUND_TIME_BROWSE, BN_CLICKED, BNClicked_Browse),
END_RESPONSE_TABLE;

// Beep comes before file in each radio group, which makes the button indexes equal to the stored
// kinds 0 and 1. Only ids are bound here; the values are filled in by SetupWindow.
Sound::Sound(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId),
      Groups{{{this, {kGroupIds[0].Beep, kGroupIds[0].File}}, {this, kGroupIds[0].Path}},
             {{this, {kGroupIds[1].Beep, kGroupIds[1].File}}, {this, kGroupIds[1].Path}},
             {{this, {kGroupIds[2].Beep, kGroupIds[2].File}}, {this, kGroupIds[2].Path}},
             {{this, {kGroupIds[3].Beep, kGroupIds[3].File}}, {this, kGroupIds[3].Path}}} {}

void Sound::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  for (int g = 0; g < kGroups; ++g) {
    const Group& group = Groups[g];
    // Only a stored 1 chooses the file.
    group.Kind.Select(ProductKey->ReadDword(kGroupIds[g].KindValue) == 1 ? 1 : 0);
    char path[kStoredPathSize];
    ProductKey->ReadString(kGroupIds[g].PathValue, path, sizeof path);
    group.Path.LimitText(kPathEditLimit);
    group.Path.SetText(path);
  }
}

void Sound::BNClicked_IDOK() {
  for (int g = 0; g < kGroups; ++g) {
    const Group& group = Groups[g];
    // The beep button alone decides: selected stores 0, anything else stores 1.
    ProductKey->WriteDword(kGroupIds[g].KindValue, group.Kind.IsSelected(0) ? 0 : 1);
    ProductKey->WriteString(kGroupIds[g].PathValue, group.Path.GetText().c_str());
  }
  CloseWindow(kDialogOk);
}

void Sound::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void Sound::BNClicked_Help() { ShowDialogHelp(Handle, kHelpKeyword); }

void Sound::BNClicked_Browse(UINT buttonId) {
  for (int g = 0; g < kGroups; ++g) {
    // The id finds the row, and the row number finds the edit: the timer's button matches at g = 3
    // and so changes the fourth group's path.
    if (kGroupIds[g].Browse != static_cast<int>(buttonId)) continue;
    char path[OpenDialog::kPathSize] = "";
    OpenDialog dialog;
    // The dialog starts from an empty path, not from the one in the edit, and any answer but OK
    // leaves the edit as it was.
    if (dialog.Execute(Handle, path, kBrowseTitle, kBrowseFilter) == kDialogOk) Groups[g].Path.SetText(path);
    return;
  }
}
