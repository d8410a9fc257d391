// The holiday table dialog: registers and deletes the holidays of
// DayRecord::Holidays at once; the main window writes the file when it ends.
#pragma once
#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"
#include "winkit/edit.h"
#include "winkit/list_box.h"
#include "winkit/spin.h"

class Celebrate : public TDialog {
 public:
  Celebrate(TWindow* parent, UINT resourceId = IDD_CELEBRATE);

  // Class icon, January 1st in the spins, the table as list lines.
  void SetupWindow() override;
  void BNClicked_Regist();
  void BNClicked_Delete();
  void BNClicked_Close();
  void BNClicked_Help();
  void EvMonthScroll(UINT code);
  void EvDayScroll(UINT code);

  DECLARE_RESPONSE_TABLE(Celebrate);

 private:
  TSpin Month;
  TSpin Day;
  TEdit Name;
  TListBox List;
  int EntryCount = 0;
  int ShownMonth = 1;  // decides the day spin's range
};
