// The key search: the current library's key list "schekey" in a combo box, built
// from the key lines of its documents, and the documents whose key lines begin
// with the chosen key. OK stores the chosen document's name in MRDFILE.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "resources/yavmor_ids.h"
#include "shell/data_path.h"
#include "shell/kept_file.h"
#include "winkit/combo_box.h"
#include "winkit/dialog.h"
#include "winkit/list_box.h"

class KeySearch : public TDialog {
 public:
  KeySearch(TWindow* parent, UINT resourceId = IDD_KEYSEARCH);
  ~KeySearch() override;

  // The key list of the library in the combo box, KEYSRCHNUM selected.
  void SetupWindow() override;
  // Stores KEYSRCHNUM and, with a result selected, MRDFILE; closes with 1.
  void BNClicked_IDOK();
  void LBNDblclk_List() { BNClicked_IDOK(); }
  void BNClicked_Cancel();
  void BNClicked_Help();
  // Adds the keys of every document that the list lacks and writes schekey.
  void BNClicked_ICHI();
  // Lists every document with a key line that begins with the combo's text.
  void BNClicked_BTN();
  // Entry index of the directory search for pattern (0 starts it): its name into
  // name; 0 when there is none.
  int FindDayFile(int index, const char* pattern, char (&name)[MAX_PATH]);

  DECLARE_RESPONSE_TABLE(KeySearch);

 private:
  // "<parent>\<name>" of the current library; false, logged under where, when
  // the library list or its record is missing.
  bool FindLibrary(const char* where, char (&directory)[kPathSize]);
  // Calls take with the name and bytes of every document "*.mrd" of the library,
  // each read whole once; a document that does not open is logged and skipped.
  void ForEachDocument(const char* where, const char* directory,
                       const std::function<void(const char* name, const std::vector<unsigned char>& data)>& take);
  void EndSearch();

  TComboBox Keys;
  TListBox Results;
  KeptFile KeyListFile{"キー一覧ファイル"};  // schekey, as the set-up read it
  HANDLE Search = INVALID_HANDLE_VALUE;
};
