// The page "ツールバーの設定": the tool bar's slots as a list of named buttons,
// edited with the candidates of btndfYav (insert after the selected slot, delete,
// one up, one down; 30 slots at most). Applying writes E4_B1..30 and E4_N1..30
// and the settings' slots; the tool bar follows them at the next start.
#pragma once
#include <vector>

#include "core/button_candidates.h"
#include "core/toolbar_work_list.h"
#include "resources/yavmor_ids.h"
#include "shell/customize_page.h"
#include "winkit/image_list.h"

class BtnDefYav : public CustomizePage {
 public:
  explicit BtnDefYav(TPropertySheet* parent, UINT resourceId = IDD_BTNDEF);
  void SetupWindow() override;
  bool Apply() override;

 private:
  void BNClicked_Insert();
  void BNClicked_Delete();
  void BNClicked_Up();
  void BNClicked_Down();
  void LVNItemChanged_Slots(NMHDR& header);
  void LVNItemChanged_Candidates(NMHDR& header);
  // Shows the working list again; the selection is gone after every change.
  void RebuildSlots();
  void Changed(bool changed);

  ToolbarWorkList WorkList;
  int Selected = -1;   // entry of the working list, -1 none
  int Chosen = -1;     // offered candidate, -1 none
  std::vector<ButtonCandidate> Candidates;  // the whole file: it names the slots
  std::vector<ButtonCandidate> Offered;     // those the tool bar can show
  TImageList SlotImages;
  TImageList CandidateImages;

  DECLARE_RESPONSE_TABLE(BtnDefYav);
};
