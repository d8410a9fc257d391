/*
 * Gives derived pages check boxes backed by registry DWORDs and one shared answer to WM_HELP,
 * which reaches them through their response tables' link to this class.
 */
#include "shell/customize_page.h"

#include "shell/dialog_help.h"
#include "shell/regist_work.h"
#include "winkit/check_box.h"

namespace {
const char kHelpKeyword[] = "カスタマイズ";
}  // namespace

DEFINE_RESPONSE_TABLE1(CustomizePage, TPropertyPage)
  EV_MESSAGE(WM_HELP, EvHelp),
END_RESPONSE_TABLE;

void CustomizePage::ReadSwitch(int id, const char* name) const {
  DWORD value = ProductKey->ReadDword(name);
  TCheckBox box(const_cast<CustomizePage*>(this), id);
  if (value == 0) box.Uncheck();
  if (value == 1) box.Check();
}

DWORD CustomizePage::WriteSwitch(int id, const char* name) const {
  // A box in the indeterminate state is not BST_CHECKED and is therefore stored as 0.
  DWORD value = TCheckBox(const_cast<CustomizePage*>(this), id).GetCheck() == BST_CHECKED ? 1 : 0;
  ProductKey->WriteDword(name, value);
  return value;
}

LRESULT CustomizePage::EvHelp(WPARAM, LPARAM) {
  ShowDialogHelp(Handle, kHelpKeyword);
  return TRUE;
}
