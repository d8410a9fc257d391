/*
 * Shows the shared FixedAlarmTable in five rows of controls and takes the edits back into it. The
 * day code goes its own way: a spin click changes the table at once, while the check box, hour,
 * minute and comment wait for OK. OK stores the rows in order, stops at the first fault, and
 * writes the side file only after every row has passed. Cancel just closes the dialog.
 */
#include "dialogs/periodical_ararm.h"

#include <cstdio>
#include <string>

#include "core/periodic_rows.h"
#include "shell/data_path.h"
#include "shell/dialog_help.h"
#include "shell/mirnowllog.h"
#include "shell/side_files.h"
#include "winkit/seam.h"

DEFINE_RESPONSE_TABLE1(PeriodicalArarm, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_PA_HELP, BN_CLICKED, BNClicked_Help),
  EV_CHILD_NOTIFY_RANGE_ALL_CODES(IDC_PA_DAYSPIN + 1, IDC_PA_DAYSPIN + 5, EvDayScroll),
END_RESPONSE_TABLE;

// Array index row belongs to control id base + row + 1 in each group; EvDayScroll turns a spin's
// id back into a row by the same numbering.
PeriodicalArarm::PeriodicalArarm(TWindow* parent, UINT resourceId)
    : TDialog(parent, resourceId),
      On{{this, IDC_PA_CHECK + 1}, {this, IDC_PA_CHECK + 2}, {this, IDC_PA_CHECK + 3}, {this, IDC_PA_CHECK + 4},
         {this, IDC_PA_CHECK + 5}},
      Hour{{this, IDC_PA_HOUR + 1}, {this, IDC_PA_HOUR + 2}, {this, IDC_PA_HOUR + 3}, {this, IDC_PA_HOUR + 4},
           {this, IDC_PA_HOUR + 5}},
      Minute{{this, IDC_PA_MINUTE + 1}, {this, IDC_PA_MINUTE + 2}, {this, IDC_PA_MINUTE + 3},
             {this, IDC_PA_MINUTE + 4}, {this, IDC_PA_MINUTE + 5}},
      Day{{this, IDC_PA_DAY + 1}, {this, IDC_PA_DAY + 2}, {this, IDC_PA_DAY + 3}, {this, IDC_PA_DAY + 4},
          {this, IDC_PA_DAY + 5}},
      Comment{{this, IDC_PA_COMMENT + 1}, {this, IDC_PA_COMMENT + 2}, {this, IDC_PA_COMMENT + 3},
              {this, IDC_PA_COMMENT + 4}, {this, IDC_PA_COMMENT + 5}} {}

void PeriodicalArarm::SetupWindow() {
  TDialog::SetupWindow();
  for (int row = 0; row < kRows; ++row) {
    const FixedAlarmEntry& entry = TheFixedAlarmTable.Entries[row];
    On[row].SetCheck(entry.On() ? BST_CHECKED : BST_UNCHECKED);
    char text[16];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(entry.Hour()));
    Hour[row].SetText(text);
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(entry.Minute()));
    Minute[row].SetText(text);
    Comment[row].SetText(entry.Comment());
    Day[row].SetText(DayCodeName(entry.DayCode()));
  }
}

void PeriodicalArarm::BNClicked_IDOK() {
  for (int row = 0; row < kRows; ++row) {
    // What passed stays in the table even when a later field is refused.
    PeriodicFault fault = StorePeriodicRow(TheFixedAlarmTable.Entries[row], On[row].IsChecked(),
                                           Hour[row].GetText().c_str(), Minute[row].GetText().c_str(),
                                           Comment[row].GetText().c_str());
    // The row is reported counting from 1, so a fault in Entries[0] names row 1. Returning here
    // leaves the dialog open for a correction, and the side file is not written.
    if (fault != PeriodicFault::None) {
      char text[128];
      PeriodicFaultMessage(fault, row + 1, text, sizeof text);
      Seam().MessageBox(Handle, text, "警告", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  // A table that was not stored keeps the dialog open: the user was told.
  char path[kPathSize];
  if (!StoreSideFile(SideFile::FixedAlarm, Handle)) {
    // The log line needs the full path, so it is written only when that path can be built.
    if (DataFilePath("FixedAlarm", path)) TraceLog->OpenFailed("PeriodicalArarm::BNClicked_IDOK", "定時アラーム", path);
    return;
  }
  CloseWindow(kDialogOk);
}

void PeriodicalArarm::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void PeriodicalArarm::BNClicked_Help() { ShowDialogHelp(Handle, "定時アラーム"); }

void PeriodicalArarm::EvDayScroll(UINT id, UINT code) {
  // The response table passes on every scroll code, so the others, such as the end of a scroll,
  // are dropped here; otherwise one click could step the day more than once.
  if (code != SB_LINEUP && code != SB_LINEDOWN) return;
  // Spin ids start at base + 1: id IDC_PA_DAYSPIN + 3 gives row 2.
  int row = static_cast<int>(id) - IDC_PA_DAYSPIN - 1;
  FixedAlarmEntry& entry = TheFixedAlarmTable.Entries[row];
  entry.SetDayCode(StepDayCode(entry.DayCode(), code == SB_LINEUP));
  Day[row].SetText(DayCodeName(entry.DayCode()));
}
