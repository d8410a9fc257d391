// The page "ファンクションの設定": binds the candidates of btndfYav to the
// function keys F1 to F12. Set and Clear change the keys at once; applying writes
// them with their labels to the registry.
#pragma once
#include <vector>

#include "core/button_candidates.h"
#include "resources/yavmor_ids.h"
#include "shell/customize_page.h"
#include "winkit/image_list.h"

class FuncDefYav : public CustomizePage {
 public:
  explicit FuncDefYav(TPropertySheet* parent, UINT resourceId = IDD_FUNCDEF);
  void SetupWindow() override;
  bool Apply() override;

 private:
  void BNClicked_Key(UINT id);
  void BNClicked_Set();
  void BNClicked_Clear();
  void LVNItemChanged_List(NMHDR& header);

  int KeySlot = 0;     // 0 (F1) .. 11 (F12)
  int Chosen = -1;     // the chosen candidate, -1 none
  std::vector<ButtonCandidate> Candidates;
  TImageList Images;

  DECLARE_RESPONSE_TABLE(FuncDefYav);
};
