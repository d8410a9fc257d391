// The record dialog of one person (dialog 7501 "アドレス"): shows the twelve values
// of a person file, saves them, dials the first telephone number and opens the
// home page kept in the second address line.
#pragma once
#include "core/person_file.h"
#include "resources/yavmor_ids.h"
#include "shell/kept_file.h"
#include "winkit/dialog.h"

// The texts the openers hand over: text 1 names the person to open (empty: a new
// record); after the dialog the twelve edit texts, so after "登録" text 1 is the
// name the record was saved under.
extern PersonValues PersonalXfer;

class Personal : public TDialog {
 public:
  explicit Personal(TWindow* parent, UINT resourceId = IDD_PERSONAL);

  // Loads the named person; closes at once with 0 when there is no such file.
  bool EvInitDialog(HWND focus) override;
  // Every close hands the edit texts back to PersonalXfer; the result is 1 after
  // a save, else 0.
  void CloseWindow(int retValue) override;

  void BNClicked_OK();
  void BNClicked_Cancel();
  void BNClicked_Help();
  void BNClicked_Dial();
  void BNClicked_UrlJump();

  DECLARE_RESPONSE_TABLE(Personal);

 private:
  std::string EditText(int line) const;

  MrdHeader Header;
  char EntryName[kPersonTextSize] = "";  // text 1 of PersonalXfer on entry
  KeptFile PersonFile{"アドレスファイル"};  // the entry's file as it was read
};
