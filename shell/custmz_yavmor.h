// The page "その他（従来項目）": the weekdays without the fixed timetable, which
// windows keep their places, the TO-DO alarm, resident mode, the bars removed at
// start and the correction of the printed lines per page.
#pragma once
#include "resources/yavmor_ids.h"
#include "shell/customize_page.h"

class CustmzYavmor : public CustomizePage {
 public:
  explicit CustmzYavmor(TPropertySheet* parent, UINT resourceId = IDD_CUSTMZ) : CustomizePage(parent, resourceId) {}
  void SetupWindow() override;
  bool Apply() override;

 private:
  void BNClicked_Switch(UINT) { SetChanged(); }
  void ENUpdate_LineFix();

  // Filling the edit at set-up is no change of the user's.
  bool Filling = false;

  DECLARE_RESPONSE_TABLE(CustmzYavmor);
};
