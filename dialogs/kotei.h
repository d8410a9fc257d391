// The fixed timetable dialog: seven rows of start and end time edited with spins,
// stored row by row into the shared FixedDataRecord on OK.
#pragma once
#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"
#include "winkit/edit.h"
#include "winkit/spin.h"

class Kotei : public TDialog {
 public:
  Kotei(TWindow* parent, UINT resourceId = IDD_KOTEI);

  // Class icon, read-only time edits, the rows of the record.
  void SetupWindow() override;
  // Tests and stores the rows in order; closes with IDOK after the last.
  void BNClicked_IDOK();
  void BNClicked_Cancel();
  void BNClicked_Help();
  // A scroll bar of one of the spins, every notification.
  void EvSpin(UINT id, UINT code);

  DECLARE_RESPONSE_TABLE(Kotei);

 private:
  static constexpr int kRows = 7;
  // Per row: start hour, start minute, end hour, end minute.
  TSpin Times[kRows][4];
  TEdit Title5;
  TEdit Title6;
};
