/*
 * Edits the shared holiday table in place, so closing the dialog has nothing left to save or undo.
 * Set-up turns the table's entries into list lines; registering passes the spins and the name to
 * RegisterHoliday and adds a line only when the entry was added. Deleting goes the other way and
 * rebuilds the table from the lines that remain. ShownMonth links the two spins: the month handler
 * sets it, and the day handler takes its upper limit from it.
 */
#include "dialogs/celebrate.h"

#include <string>
#include <vector>

#include "core/holiday_list.h"
#include "shell/dialog_help.h"
#include "shell/shared_records.h"
#include "winkit/seam.h"

DEFINE_RESPONSE_TABLE1(Celebrate, TDialog)
  EV_CHILD_NOTIFY(IDC_CEL_REGIST, BN_CLICKED, BNClicked_Regist),
  EV_CHILD_NOTIFY(IDC_CEL_DELETE, BN_CLICKED, BNClicked_Delete),
  EV_CHILD_NOTIFY(IDC_CEL_CLOSE, BN_CLICKED, BNClicked_Close),
  EV_CHILD_NOTIFY(IDC_CEL_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_CEL_MONTHSPIN, EvMonthScroll),
  EV_CHILD_NOTIFY_ALL_CODES(IDC_CEL_DAYSPIN, EvDayScroll),
END_RESPONSE_TABLE;

Celebrate::Celebrate(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId),
      Month(this, IDC_CEL_MONTH, IDC_CEL_MONTHSPIN, 1, 12),
      Day(this, IDC_CEL_DAY, IDC_CEL_DAYSPIN, 1, 31),
      Name(this, IDC_CEL_NAME),
      List(this, IDC_CEL_LIST) {}

void Celebrate::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  List.ClearList();
  Name.Clear();
  Name.LimitText(255);
  ::SendMessageA(List.GetHandle(), WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(SYSTEM_FIXED_FONT)), FALSE);
  Month.GetEdit().SetReadOnly(true);
  Day.GetEdit().SetReadOnly(true);
  Month.SetValue(1);
  Day.SetValue(1);
  ShownMonth = 1;
  const HolidayEntry(&table)[kHolidayCount] = TheDayRecord->Holidays;
  EntryCount = CountHolidays(table);
  // Key packs the date as month * 100 + day: 1225 gives month 12 and day 25.
  for (int i = 0; i < EntryCount; ++i)
    List.AddString(HolidayLine(table[i].Key / 100, table[i].Key % 100, table[i].Name).c_str());
}

void Celebrate::BNClicked_Regist() {
  int month = static_cast<int>(Month.GetValue());
  int day = static_cast<int>(Day.GetValue());
  // Keeps the day spin's limit in step with the month just registered.
  ShownMonth = month;
  std::string name = Name.GetText();
  switch (RegisterHoliday(TheDayRecord->Holidays, EntryCount, month, day, name.c_str())) {
    case HolidayRegister::Added:
      // The list shows the name whole; the table keeps what its field holds.
      List.AddString(HolidayLine(month, day, name.c_str()).c_str());
      break;
    case HolidayRegister::Duplicate:
      Seam().MessageBox(Handle, "既に登録日が存在しています", "通告", MB_OK | MB_ICONEXCLAMATION);
      break;
    case HolidayRegister::Full:
      Seam().MessageBox(Handle, "祝日は３２件までしか登録できません", "通告", MB_OK | MB_ICONEXCLAMATION);
      break;
  }
}

void Celebrate::BNClicked_Delete() {
  int selected = List.GetSelIndex();
  // LB_ERR is negative and means that no line is selected.
  if (selected < 0) return;
  ::SendMessageA(List.GetHandle(), LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
  std::vector<std::string> lines;
  for (int i = 0; i < List.GetCount(); ++i) lines.push_back(List.GetString(i));
  // The selected row is never used as a table index; the table is refilled from the remaining
  // lines, so the line must be gone from the list first.
  RebuildHolidays(TheDayRecord->Holidays, lines);
  EntryCount = CountHolidays(TheDayRecord->Holidays);
}

void Celebrate::BNClicked_Close() { CloseWindow(kDialogCancel); }

void Celebrate::BNClicked_Help() { ShowDialogHelp(Handle, "祝日設定"); }

void Celebrate::EvMonthScroll(UINT code) {
  if (Month.Step(code)) ShownMonth = static_cast<int>(Month.GetValue());
}

void Celebrate::EvDayScroll(UINT code) {
  // Other notifications, such as SB_ENDSCROLL after a click, must not count as a step.
  if (code != SB_LINEUP && code != SB_LINEDOWN) return;
  int maximum = HolidayDayMaximum(ShownMonth);
  int value = StepHolidaySpin(static_cast<int>(Day.GetValue()), maximum, code);
  Day.SetValue(value);
}
