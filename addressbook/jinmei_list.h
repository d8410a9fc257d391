// The address list (dialog 7502 "アドレス一覧"): the persons of the address
// directory by name, narrowed to a row of the kana syllabary by their reading;
// opens, creates and deletes records and exports them all to YVJINMEI.CSV.
#pragma once
#include "resources/yavmor_ids.h"
#include "winkit/combo_box.h"
#include "winkit/dialog.h"

class JinmeiList : public TDialog {
 public:
  explicit JinmeiList(TWindow* parent, UINT resourceId = IDD_JINMEILIST);

  // Lists every person, "ＡＬＬ" disabled.
  void SetupWindow() override;

  // Fills the list with the persons of row 0 (all) to 10.
  void ListSet(int row);
  void BNClicked_All();
  void BNClicked_Row(UINT id);
  void BNClicked_OK();
  void CBNDblclk_Name();
  void BNClicked_New();
  void BNClicked_Delete();
  void BNClicked_Export();
  void BNClicked_Help();
  void BNClicked_Cancel();

  DECLARE_RESPONSE_TABLE(JinmeiList);

 private:
  // Enables every row button and "ＡＬＬ" but the one of the row shown.
  void EnableRows(int shown);
  TComboBox Names;
};
