// The sound settings, dialog 6051: for each item-alarm level and for the periodic
// alarms with the 90-minute timer, beeps or a MIDI/WAVE file. The registry is its
// only store; the alarm engine reads the values each time it sounds.
#pragma once
#include <windows.h>

#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"
#include "winkit/edit.h"
#include "winkit/radio_group.h"

class Sound : public TDialog {
 public:
  explicit Sound(TWindow* parent, UINT resourceId = IDD_SOUND);

  // Shows each group's kind and file from the registry.
  void SetupWindow() override;

  // Writes each group's kind and file, then closes with 1.
  void BNClicked_IDOK();
  void BNClicked_Cancel();
  void BNClicked_Help();
  // "参照" of a group, by the button's id: a chosen file replaces the group's path.
  void BNClicked_Browse(UINT buttonId);

  static constexpr int kGroups = 4;

  DECLARE_RESPONSE_TABLE(Sound);

 private:
  struct Group {
    TRadioGroup Kind;  // the kind values: 0 "BEEP", 1 "MIDI/WAVE"
    TEdit Path;
  };
  Group Groups[kGroups];
};
