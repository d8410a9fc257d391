/*
 * Moves the page's values between its controls and three stores: the weekday record, the registry
 * and the settings. SetupWindow fills the controls, clicks and edits just mark the page as
 * changed, and Apply reads the controls back. The table kSwitches drives both directions, so a new
 * switch kept in the registry needs a row there.
 */
#include "shell/custmz_yavmor.h"

#include "shell/data_path.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_records.h"
#include "winkit/check_box.h"
#include "winkit/edit.h"

namespace {
// The switches kept in the registry, box and value.
const struct { int Id; const char* Name; } kSwitches[] = {
    {IDC_CUSTMZ_KEEPFRAME, "E2_KEEP1"}, {IDC_CUSTMZ_KEEPCAL, "E2_KEEP2"},   {IDC_CUSTMZ_TODOOFF, "E2_TODO"},
    {IDC_CUSTMZ_RESIDENT, "F6_ONM"},    {IDC_CUSTMZ_NOTOOLBAR, "F6_TLB"}, {IDC_CUSTMZ_NOFUNCBAR, "F6_FNC"},
};

// The box of weekday 0 (Monday) .. 6 (Sunday).
int WeekdayBox(int day) { return IDC_CUSTMZ_MONDAY - day; }
}  // namespace

DEFINE_RESPONSE_TABLE1(CustmzYavmor, CustomizePage)
  EV_CHILD_NOTIFY_RANGE(IDC_CUSTMZ_TODOOFF, IDC_CUSTMZ_MONDAY, BN_CLICKED, BNClicked_Switch),
  EV_CHILD_NOTIFY_RANGE(IDC_CUSTMZ_RESIDENT, IDC_CUSTMZ_NOFUNCBAR, BN_CLICKED, BNClicked_Switch),
  EV_CHILD_NOTIFY(IDC_CUSTMZ_LINEFIX, EN_UPDATE, ENUpdate_LineFix),
END_RESPONSE_TABLE;

void CustmzYavmor::SetupWindow() {
  CustomizePage::SetupWindow();
  // The ids run downwards from Monday, so day 6 (Sunday) is IDC_CUSTMZ_MONDAY - 6. A value other
  // than 0 or 1 leaves the box as it is.
  for (int day = 0; day < 7; ++day) {
    uint8_t off = TheFixedDataRecord->WeekdayOff[day];
    TCheckBox box(this, WeekdayBox(day));
    if (off == 0) box.Uncheck();
    if (off == 1) box.Check();
  }
  for (const auto& s : kSwitches) ReadSwitch(s.Id, s.Name);
  char correction[kPathSize] = "";
  ProductKey->ReadString("F6_HOSEI", correction, sizeof correction);
  TEdit edit(this, IDC_CUSTMZ_LINEFIX);
  edit.LimitText(255);
  // SetText sends EN_UPDATE before it returns; without the flag, opening the page would already
  // mark it as changed.
  Filling = true;
  edit.SetText(correction);
  Filling = false;
}

void CustmzYavmor::ENUpdate_LineFix() {
  if (!Filling) SetChanged();
}

bool CustmzYavmor::Apply() {
  if (!CustomizePage::Apply()) return false;
  // Only the record changes here; FixedData is written with the timetable.
  for (int day = 0; day < 7; ++day)
    TheFixedDataRecord->WeekdayOff[day] = TCheckBox(this, WeekdayBox(day)).GetCheck() == BST_CHECKED ? 1 : 0;
  for (const auto& s : kSwitches) {
    DWORD value = WriteSwitch(s.Id, s.Name);
    // The resident switch is also copied into the settings; the other switches go to the registry
    // alone.
    if (s.Id == IDC_CUSTMZ_RESIDENT) TheSettings->ResidentState = static_cast<uint8_t>(value);
  }
  char correction[kPathSize] = "";
  ::GetDlgItemTextA(Handle, IDC_CUSTMZ_LINEFIX, correction, sizeof correction);
  ProductKey->WriteString("F6_HOSEI", correction);
  return true;
}
