// The schedule entry dialog: makes, changes and deletes one schedule item of the
// loaded day at CursorTime, and keeps items as patterns. It edits the items in
// memory only; on IDOK the opener writes the day and reads it back.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "core/pattern_file.h"
#include "resources/yavmor_ids.h"
#include "shell/kept_file.h"
#include "winkit/check_box.h"
#include "winkit/combo_box.h"
#include "winkit/dialog.h"
#include "winkit/edit.h"
#include "winkit/radio_group.h"
#include "winkit/spin.h"

class SceInput : public TDialog {
 public:
  explicit SceInput(TWindow* parent, UINT resourceId = IDD_SCEINPUT);

  // Finds the item at CursorTime or prepares a new one; fills the pattern list.
  void SetupWindow() override;
  // Always agrees, and has the parent repaint from the items in memory.
  bool CanClose() override;
  // Asks CanClose before the dialog ends, as every close of this dialog does.
  void CloseWindow(int retValue = IDCANCEL) override;

  // Makes the item of CursorTime the current one: true (edit mode) when one holds it.
  bool FindCursorEntry();

  void BNClicked_IDOK();
  void BNClicked_IDCANCEL();
  void BNClicked_Help();
  void BNClicked_Delete();
  // Stores the dialog's content as the pattern named after the title.
  void BNClicked_Clip();
  // Fills an empty dialog from the chosen pattern.
  void CBNSelchange_Lst();
  void EvStartHourScroll(UINT code) { StartHour.Step(code); }
  void EvStartMinuteScroll(UINT code) { StartMinute.Step(code); }
  void EvEndHourScroll(UINT code) { EndHour.Step(code); }
  void EvEndMinuteScroll(UINT code) { EndMinute.Step(code); }

  DECLARE_RESPONSE_TABLE(SceInput);

 private:
  void ShowWarning(const char* text);
  // The controls <-> one item of DaySchedules.
  void ShowItem(const ScheduleItem& item);
  void StoreItem(ScheduleItem& item);
  // The controls <-> a pattern.
  PatternContent ReadPatternContent();
  void ShowPattern(const PatternLoad& load);
  // Writes the controls' content as a pattern file at path; false after telling the user.
  bool WritePattern(const std::string& path, const char* headerName);
  void FillPatternList();

  TEdit Title;
  TEdit Body;
  TEdit Keys[4];
  TSpin StartHour, StartMinute, EndHour, EndMinute;
  TRadioGroup Levels;    // levels 1 to 3
  TRadioGroup Decision;  // decided, undecided
  TCheckBox Alarm;
  TComboBox Patterns;
  KeptFile PatternFile{"パターンファイル"};  // the pattern last loaded, as it was read

  uint8_t EditMode = 0;     // 1 while an existing item is edited
  uint8_t RememberedIndex = 0;  // the slot OK and delete act on
};
