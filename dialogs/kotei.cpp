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

struct RowIds {
  int Edits[4];  // start hour, start minute, end hour, end minute
  int Spins[4];
};
const RowIds kRowIds[] = {
    {{4163, 4152, 4145, 4138}, {4190, 4189, 4188, 4187}},
    {{4162, 4151, 4144, 4137}, {4186, 4185, 4184, 4131}},
    {{4161, 4150, 4143, 4136}, {4183, 4182, 4181, 4180}},
    {{4160, 4149, 4142, 4135}, {4179, 4178, 4177, 4176}},
    {{4159, 4148, 4141, 4134}, {4175, 4174, 4173, 4172}},
    {{4158, 4147, 4140, 4133}, {4171, 4170, 4169, 4168}},
    {{4157, 4146, 4139, 4132}, {4167, 4166, 4165, 4164}},
};
constexpr size_t kTitleSize = sizeof FixedDataRecord::Title5;

TSpin MakeSpin(TWindow* parent, int row, int field) {
  bool hour = field % 2 == 0;
  return TSpin(parent, kRowIds[row].Edits[field], kRowIds[row].Spins[field], 0, hour ? 23 : 59);
}

// The edit's text read as the dialog's numbers are: decimal, unsigned, so that
// a negative entry is refused by the range tests.
uint32_t ReadUnsigned(const TEdit& edit) {
  std::string text = edit.GetText();
  return static_cast<uint32_t>(LeadingNumber(text.data(), text.size()));
}

}  // namespace

DEFINE_RESPONSE_TABLE1(Kotei, TDialog)
  EV_CHILD_NOTIFY(IDC_KOTEI_OK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDC_KOTEI_CANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_KOTEI_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY_RANGE_ALL_CODES(IDC_KOTEI_SPIN_ODD, IDC_KOTEI_SPIN_ODD, EvSpin),
  EV_CHILD_NOTIFY_RANGE_ALL_CODES(IDC_KOTEI_SPIN_FIRST, IDC_KOTEI_SPIN_LAST, EvSpin),
END_RESPONSE_TABLE;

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
  Title5.LimitText(kTitleSize - 1);
  Title6.LimitText(kTitleSize - 1);
  for (int row = 0; row < kRows; ++row) {
    int32_t times[2];
    TimetableRowShown(*TheFixedDataRecord, row, times[0], times[1]);
    for (int i = 0; i < 2; ++i) {
      // "%04d": the first two characters are the hour, the rest the minute.
      char text[16];
      std::snprintf(text, sizeof text, "%04d", static_cast<int>(times[i]));
      std::string hhmm = text;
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
      return;
    }
    if (row == 5) CopyToField(record.Title5, sizeof record.Title5, Title5.GetText().c_str());
    if (row == 6) CopyToField(record.Title6, sizeof record.Title6, Title6.GetText().c_str());
  }
  // A timetable that was not stored keeps the dialog open: the user was told.
  if (!StoreSideFile(SideFile::FixedData, Handle)) return;
  CloseWindow(kDialogOk);
}

void Kotei::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void Kotei::BNClicked_Help() { ShowDialogHelp(Handle, "固定スケジュール入力"); }

void Kotei::EvSpin(UINT id, UINT code) {
  for (auto& row : Times)
    for (const TSpin& spin : row)
      if (spin.GetScrollBarId() == static_cast<int>(id)) spin.Step(code);
}
