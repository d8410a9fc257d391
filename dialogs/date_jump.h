// The jump to a time, dialog 5052: an hour and a minute, stepped with two spins;
// on OK they become CursorTime, where the schedule entry dialog opens next.
#pragma once
#include <windows.h>

#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"
#include "winkit/spin.h"

// The texts the opener fills before the dialog runs; its close copies the edits'
// texts back.
struct DateJumpTransfer {
  char Hour[255];
  char Minute[255];
};
extern DateJumpTransfer DateJumpXfer;

class DateJump : public TDialog {
 public:
  explicit DateJump(TWindow* parent, UINT resourceId = IDD_DATEJUMP);

  // The edits read-only, filled from DateJumpXfer.
  void SetupWindow() override;
  // Copies the edits' texts back into DateJumpXfer, then ends the dialog.
  void CloseWindow(int retValue) override;

  // Stores the hour and minute as CursorTime and closes with 1; a time that is
  // no time of day is refused.
  void BNClicked_IDOK();
  void BNClicked_Cancel();
  void BNClicked_Help();
  void EvHourScroll(UINT code) { Hour.Step(code); }
  void EvMinuteScroll(UINT code) { Minute.Step(code); }

  DECLARE_RESPONSE_TABLE(DateJump);

 private:
  TSpin Hour, Minute;
};
