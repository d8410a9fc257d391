// The page "予告アラーム": whether an item's alarm also warns ahead (F3_CHK), and
// by how many minutes, 0 to 30 (F3_SLD).
#pragma once
#include "resources/yavmor_ids.h"
#include "shell/customize_page.h"

class AlarmDefYav : public CustomizePage {
 public:
  explicit AlarmDefYav(TPropertySheet* parent, UINT resourceId = IDD_ALARMDEF) : CustomizePage(parent, resourceId) {}
  void SetupWindow() override;
  bool Apply() override;

 private:
  void BNClicked_On() { SetChanged(); }

  DECLARE_RESPONSE_TABLE(AlarmDefYav);
};
