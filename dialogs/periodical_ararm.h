// The periodic alarms dialog: the five entries of the shared FixedAlarmTable,
// edited in place; OK stores the rows one by one and writes the file FixedAlarm.
#pragma once
#include "resources/yavmor_ids.h"
#include "winkit/check_box.h"
#include "winkit/dialog.h"
#include "winkit/edit.h"

class PeriodicalArarm : public TDialog {
 public:
  PeriodicalArarm(TWindow* parent, UINT resourceId = IDD_PERIODICALARM);

  // Every row from its entry (this dialog keeps the system's class icon).
  void SetupWindow() override;
  // Stores the rows in order, then writes "<DIR>\FixedAlarm" and closes with IDOK.
  void BNClicked_IDOK();
  void BNClicked_Cancel();
  void BNClicked_Help();
  // The day spin of a row: the new code goes into the table at once.
  void EvDayScroll(UINT id, UINT code);

  DECLARE_RESPONSE_TABLE(PeriodicalArarm);

 private:
  static constexpr int kRows = 5;
  TCheckBox On[kRows];
  TEdit Hour[kRows];
  TEdit Minute[kRows];
  TEdit Day[kRows];
  TEdit Comment[kRows];
};
