/*
 * Edits one schedule item of the loaded day in memory. SetupWindow looks for an item at the
 * selected time: a hit is opened for editing, otherwise the controls are prepared for a new item,
 * unless the day is full. RememberedIndex keeps the slot settled on then, and OK and delete go by
 * it. ShowItem and StoreItem are the two directions between the controls and an item, and closing
 * passes through CanClose so that the parent repaints.
 */
#include "dialogs/sce_input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/pattern_library.h"
#include "core/schedule_entry.h"
#include "core/sjis.h"
#include "shell/data_path.h"
#include "shell/dialog_help.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "winkit/seam.h"

namespace {

constexpr const char* kHelpKeyword = "予定入力";

// A number from an edit's text as C's atol reads it: no number reads 0.
uint32_t Number(const TEdit& edit) {
  // Base 10 is given outright, so a text with a leading zero such as "08" reads as 8 and is not
  // taken as octal.
  std::string text = edit.GetText();
  return static_cast<uint32_t>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

DEFINE_RESPONSE_TABLE1(SceInput, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_IDCANCEL),
  EV_CHILD_NOTIFY(IDC_SCE_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_SCE_STARTHOURSPIN, EvStartHourScroll),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_SCE_STARTMINSPIN, EvStartMinuteScroll),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_SCE_ENDHOURSPIN, EvEndHourScroll),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_SCE_ENDMINSPIN, EvEndMinuteScroll),
  EV_CHILD_NOTIFY(IDC_SCE_DELETE, BN_CLICKED, BNClicked_Delete),
  EV_CHILD_NOTIFY(IDC_SCE_CLIP, BN_CLICKED, BNClicked_Clip),
  EV_CHILD_NOTIFY(IDC_SCE_PATTERNS, CBN_SELCHANGE, CBNSelchange_Lst),
END_RESPONSE_TABLE;

SceInput::SceInput(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId),
      Title(this, IDC_SCE_TITLE),
      Body(this, IDC_SCE_BODY),
      Keys{{this, IDC_SCE_KEY1}, {this, IDC_SCE_KEY2}, {this, IDC_SCE_KEY3}, {this, IDC_SCE_KEY4}},
      StartHour(this, IDC_SCE_STARTHOUR, IDC_SCE_STARTHOURSPIN, 0, 23),
      StartMinute(this, IDC_SCE_STARTMINUTE, IDC_SCE_STARTMINSPIN, 0, 59),
      EndHour(this, IDC_SCE_ENDHOUR, IDC_SCE_ENDHOURSPIN, 0, 23),
      EndMinute(this, IDC_SCE_ENDMINUTE, IDC_SCE_ENDMINSPIN, 0, 59),
      Levels(this, {IDC_SCE_LEVEL1, IDC_SCE_LEVEL2, IDC_SCE_LEVEL3}),
      Decision(this, {IDC_SCE_DECIDED, IDC_SCE_UNDECIDED}),
      Alarm(this, IDC_SCE_ALARM),
      Patterns(this, IDC_SCE_PATTERNS) {}

void SceInput::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  for (const TSpin* spin : {&StartHour, &StartMinute, &EndHour, &EndMinute}) {
    // Read-only edits keep the user from typing a time, which leaves the spins, an item or a
    // pattern as its source.
    spin->GetEdit().SetReadOnly(true);
    spin->GetEdit().Clear();
  }
  // The edits take what the item's fields hold, less their terminating zero.
  Title.LimitText(kItemTitleSize - 1);
  Title.Clear();
  Body.LimitText(kItemBodySize - 1);
  Body.Clear();
  for (const TEdit& key : Keys) {
    key.LimitText(kItemKeySize - 1);
    key.Clear();
  }

  DayRecord& day = *TheDayRecord;
  // The lookup comes before the test for a full day, so an existing item can still be changed when
  // all slots are taken. It also moves the cursor to the slot found, which ShowItem relies on.
  if (FindCursorEntry()) {
    EditMode = 1;
    ShowItem(DaySchedules[day.ScheduleCursor]);
  } else if (day.ScheduleCount >= kDayItemCount) {
    ShowWarning("ｽｹｼﾞｭｰﾙ登録個数は１日当たり１６個までです");
    CloseWindow(kDialogCancel);
    return;
  } else {
    EditMode = 0;
    // Radio indexes count from 0: a new item starts at level 3 and undecided. Its start and end
    // are both the selected time.
    Levels.Select(2);
    Decision.Select(1);
    Alarm.Uncheck();
    StartHour.SetValue(SelectedDate.tm_hour);
    EndHour.SetValue(SelectedDate.tm_hour);
    StartMinute.SetValue(SelectedDate.tm_min);
    EndMinute.SetValue(SelectedDate.tm_min);
    // A placeholder that no item holds: with 3 items in slots 0 to 2 the cursor becomes 4.
    // BNClicked_IDOK replaces it with the real slot.
    day.ScheduleCursor = static_cast<uint8_t>(day.ScheduleCount + 1);
  }
  RememberedIndex = day.ScheduleCursor;
  FillPatternList();
}

bool SceInput::FindCursorEntry() {
  // Packs the time as hhmm, the form StoreItem gives Start: 9:05 becomes 905.
  uint32_t t = static_cast<uint32_t>(SelectedDate.tm_hour * 100 + SelectedDate.tm_min);
  int slot = FindScheduleAt(DaySchedules, TheDayRecord->ScheduleCount, t);
  // Without a match the shared cursor keeps its value, and SetupWindow decides what to do with it.
  if (slot < 0) return false;
  TheDayRecord->ScheduleCursor = static_cast<uint8_t>(slot);
  return true;
}

bool SceInput::CanClose() {
  if (Parent) Parent->Invalidate();
  return true;
}

void SceInput::CloseWindow(int retValue) {
  if (CanClose()) TDialog::CloseWindow(retValue);
}

void SceInput::ShowWarning(const char* text) { Seam().MessageBox(Handle, text, "警告", MB_ICONEXCLAMATION | MB_OK); }

void SceInput::ShowItem(const ScheduleItem& item) {
  // "%04d" of hhmm: the first two characters are the hour, the rest the minute.
  char text[16];
  std::snprintf(text, sizeof text, "%04d", static_cast<int>(item.Start));
  // The minute must be taken before the cut, because the zero written at text[2] empties the
  // second half. Start 905 gives "0905": the minute edit gets "05", then the cut leaves "09" for
  // the hour.
  StartMinute.GetEdit().SetText(text + 2);
  text[2] = 0;
  StartHour.GetEdit().SetText(text);
  std::snprintf(text, sizeof text, "%04d", static_cast<int>(item.End));
  EndMinute.GetEdit().SetText(text + 2);
  text[2] = 0;
  EndHour.GetEdit().SetText(text);
  // The fields are terminated within their size by every writer of the tables.
  Title.SetText(std::string(item.Title, BoundedLength(item.Title, sizeof item.Title)).c_str());
  for (int k = 0; k < kItemKeyCount; ++k)
    Keys[k].SetText(std::string(item.Keys[k], BoundedLength(item.Keys[k], sizeof item.Keys[k])).c_str());
  Body.SetText(std::string(item.Body, BoundedLength(item.Body, sizeof item.Body)).c_str());
  // Index 0 is the decided button; any value other than 0 shows as decided.
  Decision.Select(item.Decided != 0 ? 0 : 1);
  // A level other than 1 or 2 shows as 3.
  Levels.Select(item.Level == 1 ? 0 : item.Level == 2 ? 1 : 2);
  Alarm.SetCheck(item.Alarm == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void SceInput::StoreItem(ScheduleItem& item) {
  CopyToField(item.Title, sizeof item.Title, Title.GetText().c_str());
  // Reverses the split in ShowItem: hour 9 and minute 5 are stored as 905.
  item.Start = static_cast<int32_t>(Number(StartHour.GetEdit()) * 100 + Number(StartMinute.GetEdit()));
  item.End = static_cast<int32_t>(Number(EndHour.GetEdit()) * 100 + Number(EndMinute.GetEdit()));
  for (int k = 0; k < kItemKeyCount; ++k) CopyToField(item.Keys[k], sizeof item.Keys[k], Keys[k].GetText().c_str());
  CopyToField(item.Body, sizeof item.Body, Body.GetText().c_str());
  item.Decided = Decision.IsSelected(0) ? 1 : 0;
  // No level checked stores 3.
  item.Level = static_cast<uint8_t>(Levels.GetSelected(2) + 1);
  item.Alarm = Alarm.IsChecked() ? 1 : 0;
}

void SceInput::BNClicked_IDOK() {
  DayRecord& day = *TheDayRecord;
  // Goes back to the slot settled on in SetupWindow, so an edit lands there whatever the shared
  // cursor holds by now.
  day.ScheduleCursor = RememberedIndex;
  uint32_t startHour = Number(StartHour.GetEdit()), startMinute = Number(StartMinute.GetEdit());
  uint32_t endHour = Number(EndHour.GetEdit()), endMinute = Number(EndMinute.GetEdit());
  EntryCheck check =
      CheckEntryTimes(startHour, startMinute, endHour, endMinute, DaySchedules, day.ScheduleCount, RememberedIndex);
  // All refusals come before the table is touched: a rejected entry changes neither the items nor
  // their count, and the dialog stays open.
  if (check != EntryCheck::Ok) {
    ShowWarning(EntryCheckMessage(check));
    return;
  }
  if (EditMode == 0) {
    if (day.ScheduleCount >= kDayItemCount) {  // the table has no slot left
      ShowWarning("ｽｹｼﾞｭｰﾙ登録個数は１日当たり１６個までです");
      return;
    }
    // The new item takes the first free slot: with 3 items the cursor becomes 3 and the count 4.
    // An edited item skips this and keeps its slot.
    day.ScheduleCursor = day.ScheduleCount++;
  }
  StoreItem(DaySchedules[day.ScheduleCursor]);
  CloseWindow(kDialogOk);
}

void SceInput::BNClicked_IDCANCEL() { CloseWindow(kDialogCancel); }

void SceInput::BNClicked_Help() { ShowDialogHelp(Handle, kHelpKeyword); }

void SceInput::BNClicked_Delete() {
  // A new item has no slot in the table yet, so there is nothing to remove.
  if (EditMode == 0) return;
  RemoveScheduleItem(DaySchedules, TheDayRecord->ScheduleCount, RememberedIndex);
  if (Parent) Parent->Invalidate();
  char dir[kPathSize];
  ProductKey->ReadString("DIR", dir, sizeof dir);
  // The pattern is built from the controls, not from the table, so the content of the item just
  // removed is still at hand and is kept under the scratch name. The removal stands whether or not
  // this write succeeds.
  WritePattern(PatternPath(dir, kScratchPatternName), kScratchPatternName);
  CloseWindow(kDialogCancel);
}
