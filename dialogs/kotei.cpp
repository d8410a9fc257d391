/*
 * Edits the rows of the fixed timetable in TheFixedDataRecord and the titles of its last two rows.
 * Set-up splits each start and end time into an hour and a minute edit, and EvSpin steps them
 * without touching the record. OK stores the rows in order through StoreTimetableRow, which can
 * refuse one, and then has StoreSideFile write the record. The dialog closes with OK only when
 * both have succeeded.
 */
#include "dialogs/kotei.h"

#include <cstdio>
#include <string>

#include "core/fixed_timetable.h"
#include "core/leading_number.h"
#include "core/sjis.h"
#include "shell/dialog_help.h"
#include "shell/shared_records.h"
#include "shell/side_files.h"
#include "winkit/seam.h"

namespace {

// Edits and Spins run in parallel: the same index names an edit and the spin that steps it. Even
// indexes are hours, odd ones minutes.
struct RowIds {
  int Edits[4];  // start hour, start minute, end hour, end minute
  int Spins[4];
};
// The position in this table is the row number given to TimetableRowShown and StoreTimetableRow,
// so the order must stay that of the record.
const RowIds kRowIds[] = {
    {{IDC_KOTEI_R0_STARTHOUR, IDC_KOTEI_R0_STARTMIN, IDC_KOTEI_R0_ENDHOUR, IDC_KOTEI_R0_ENDMIN},
     {IDC_KOTEI_R0_STARTHOURSPIN, IDC_KOTEI_R0_STARTMINSPIN, IDC_KOTEI_R0_ENDHOURSPIN, IDC_KOTEI_R0_ENDMINSPIN}},
    {{IDC_KOTEI_R1_STARTHOUR, IDC_KOTEI_R1_STARTMIN, IDC_KOTEI_R1_ENDHOUR, IDC_KOTEI_R1_ENDMIN},
     {IDC_KOTEI_R1_STARTHOURSPIN, IDC_KOTEI_R1_STARTMINSPIN, IDC_KOTEI_R1_ENDHOURSPIN, IDC_KOTEI_R1_ENDMINSPIN}},
    {{IDC_KOTEI_R2_STARTHOUR, IDC_KOTEI_R2_STARTMIN, IDC_KOTEI_R2_ENDHOUR, IDC_KOTEI_R2_ENDMIN},
     {IDC_KOTEI_R2_STARTHOURSPIN, IDC_KOTEI_R2_STARTMINSPIN, IDC_KOTEI_R2_ENDHOURSPIN, IDC_KOTEI_R2_ENDMINSPIN}},
    {{IDC_KOTEI_R3_STARTHOUR, IDC_KOTEI_R3_STARTMIN, IDC_KOTEI_R3_ENDHOUR, IDC_KOTEI_R3_ENDMIN},
     {IDC_KOTEI_R3_STARTHOURSPIN, IDC_KOTEI_R3_STARTMINSPIN, IDC_KOTEI_R3_ENDHOURSPIN, IDC_KOTEI_R3_ENDMINSPIN}},
    {{IDC_KOTEI_R4_STARTHOUR, IDC_KOTEI_R4_STARTMIN, IDC_KOTEI_R4_ENDHOUR, IDC_KOTEI_R4_ENDMIN},
     {IDC_KOTEI_R4_STARTHOURSPIN, IDC_KOTEI_R4_STARTMINSPIN, IDC_KOTEI_R4_ENDHOURSPIN, IDC_KOTEI_R4_ENDMINSPIN}},
    {{IDC_KOTEI_R5_STARTHOUR, IDC_KOTEI_R5_STARTMIN, IDC_KOTEI_R5_ENDHOUR, IDC_KOTEI_R5_ENDMIN},
     {IDC_KOTEI_R5_STARTHOURSPIN, IDC_KOTEI_R5_STARTMINSPIN, IDC_KOTEI_R5_ENDHOURSPIN, IDC_KOTEI_R5_ENDMINSPIN}},
    {{IDC_KOTEI_R6_STARTHOUR, IDC_KOTEI_R6_STARTMIN, IDC_KOTEI_R6_ENDHOUR, IDC_KOTEI_R6_ENDMIN},
     {IDC_KOTEI_R6_STARTHOURSPIN, IDC_KOTEI_R6_STARTMINSPIN, IDC_KOTEI_R6_ENDHOURSPIN, IDC_KOTEI_R6_ENDMINSPIN}},
};
constexpr size_t kTitleSize = sizeof FixedDataRecord::Title5;

TSpin MakeSpin(TWindow* parent, int row, int field) {
  // Fields 0 and 2 are hours and run from 0 to 23; fields 1 and 3 are minutes and run from 0 to
  // 59.
  bool hour = field % 2 == 0;
  return TSpin(parent, kRowIds[row].Edits[field], kRowIds[row].Spins[field], 0, hour ? 23 : 59);
}

// The edit's text read as the dialog's numbers are: decimal, unsigned, so that
// a negative entry is refused by the range tests.
uint32_t ReadUnsigned(const TEdit& edit) {
  std::string text = edit.GetText();
  // The cast makes a negative number huge: -1 becomes 4294967295, which is above any hour or
  // minute limit.
  return static_cast<uint32_t>(LeadingNumber(text.data(), text.size()));
}

}  // namespace

// One spin's id has an entry of its own, a range whose first and last id are the same. Both
// entries lead to EvSpin, which finds the spin by its id.
DEFINE_RESPONSE_TABLE1(Kotei, TDialog)
  EV_CHILD_NOTIFY(IDC_KOTEI_OK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDC_KOTEI_CANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_KOTEI_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY_RANGE_ALL_CODES(IDC_KOTEI_SPIN_ODD, IDC_KOTEI_SPIN_ODD, EvSpin),
  EV_CHILD_NOTIFY_RANGE_ALL_CODES(IDC_KOTEI_SPIN_FIRST, IDC_KOTEI_SPIN_LAST, EvSpin),
END_RESPONSE_TABLE;

// The arguments of MakeSpin repeat the element's own place in Times. They must agree, because
// set-up and OK address the edits as Times[row][field].
Kotei::Kotei(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId),
      Times{{MakeSpin(this, 0, 0), MakeSpin(this, 0, 1), MakeSpin(this, 0, 2), MakeSpin(this, 0, 3)},
            {MakeSpin(this, 1, 0), MakeSpin(this, 1, 1), MakeSpin(this, 1, 2), MakeSpin(this, 1, 3)},
            {MakeSpin(this, 2, 0), MakeSpin(this, 2, 1), MakeSpin(this, 2, 2), MakeSpin(this, 2, 3)},
            {MakeSpin(this, 3, 0), MakeSpin(this, 3, 1), MakeSpin(this, 3, 2), MakeSpin(this, 3, 3)},
            {MakeSpin(this, 4, 0), MakeSpin(this, 4, 1), MakeSpin(this, 4, 2), MakeSpin(this, 4, 3)},
            {MakeSpin(this, 5, 0), MakeSpin(this, 5, 1), MakeSpin(this, 5, 2), MakeSpin(this, 5, 3)},
            {MakeSpin(this, 6, 0), MakeSpin(this, 6, 1), MakeSpin(this, 6, 2), MakeSpin(this, 6, 3)}},
      Title5(this, IDC_KOTEI_TITLE5),
      Title6(this, IDC_KOTEI_TITLE6) {}

void Kotei::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  // One byte of the field is left for the terminating NUL.
  Title5.LimitText(kTitleSize - 1);
  Title6.LimitText(kTitleSize - 1);
  for (int row = 0; row < kRows; ++row) {
    int32_t times[2];
    TimetableRowShown(*TheFixedDataRecord, row, times[0], times[1]);
    for (int i = 0; i < 2; ++i) {
      // "%04d": the first two characters are the hour, the rest the minute.
      char text[16];
      // The padding makes the split work for early times: 905 becomes "0905" and then "09" and
      // "05", and 0 becomes "00" and "00". At least four characters are always there, so both
      // substr calls stay in range.
      std::snprintf(text, sizeof text, "%04d", static_cast<int>(times[i]));
      std::string hhmm = text;
      // Start (i = 0) goes to fields 0 and 1, end (i = 1) to fields 2 and 3. The edits are
      // read-only, so the user changes them through the spins.
      Times[row][i * 2].GetEdit().SetReadOnly(true);
      Times[row][i * 2 + 1].GetEdit().SetReadOnly(true);
      Times[row][i * 2].GetEdit().SetText(hhmm.substr(0, 2).c_str());
      Times[row][i * 2 + 1].GetEdit().SetText(hhmm.substr(2).c_str());
    }
  }
  Title5.SetText(TheFixedDataRecord->Title5);
  Title6.SetText(TheFixedDataRecord->Title6);
}

void Kotei::BNClicked_IDOK() {
  FixedDataRecord& record = *TheFixedDataRecord;
  for (int row = 0; row < kRows; ++row) {
    TimetableFault fault =
        StoreTimetableRow(record, row, ReadUnsigned(Times[row][0].GetEdit()), ReadUnsigned(Times[row][1].GetEdit()),
                          ReadUnsigned(Times[row][2].GetEdit()), ReadUnsigned(Times[row][3].GetEdit()));
    if (fault != TimetableFault::None) {
      // The rows before stay stored, as the time band will show.
      char text[128];
      TimetableFaultMessage(fault, row, text, sizeof text);
      Seam().MessageBox(Handle, text, "警告", MB_OK | MB_ICONEXCLAMATION);
      // Leaves before StoreSideFile, so this press writes no file, and the dialog stays open for a
      // correction.
      return;
    }
    // A title is taken only after its own row was accepted; a fault in row 5 leaves both titles as
    // they were.
    if (row == 5) CopyToField(record.Title5, sizeof record.Title5, Title5.GetText().c_str());
    if (row == 6) CopyToField(record.Title6, sizeof record.Title6, Title6.GetText().c_str());
  }
  // A timetable that was not stored keeps the dialog open: the user was told.
  if (!StoreSideFile(SideFile::FixedData, Handle)) return;
  CloseWindow(kDialogOk);
}

// Neither stores the edits nor restores the record: rows accepted by an earlier OK that stopped at
// a later row remain in it.
void Kotei::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void Kotei::BNClicked_Help() { ShowDialogHelp(Handle, "固定スケジュール入力"); }

// Compares the id with every spin instead of computing a row from it, so the ids need not follow
// the table's order. An id that matches none changes nothing.
void Kotei::EvSpin(UINT id, UINT code) {
  for (auto& row : Times)
    for (const TSpin& spin : row)
      if (spin.GetScrollBarId() == static_cast<int>(id)) spin.Step(code);
}
