/*
 * Binds a chosen candidate to the function key whose radio button is on. The commands live in
 * TheSettings->FunctionKeys and change as soon as Set or Clear is pressed, while the labels exist
 * only in the dialog's controls. Apply brings both together by writing the commands from the
 * settings and the labels read back from the controls.
 */
#include "shell/func_def_yav.h"

#include <commctrl.h>

#include <cstdio>

#include "core/function_keys.h"
#include "shell/button_candidate_file.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "winkit/list_view.h"
#include "winkit/radio_group.h"

namespace {
constexpr size_t kLabelSize = 256;
}  // namespace

DEFINE_RESPONSE_TABLE1(FuncDefYav, CustomizePage)
  EV_CHILD_NOTIFY_RANGE(IDC_FUNCDEF_F1, IDC_FUNCDEF_F12, BN_CLICKED, BNClicked_Key),
  EV_CHILD_NOTIFY(IDC_FUNCDEF_SET, BN_CLICKED, BNClicked_Set),
  EV_CHILD_NOTIFY(IDC_FUNCDEF_CLEAR, BN_CLICKED, BNClicked_Clear),
  EV_NOTIFY(IDC_FUNCDEF_LIST, LVN_ITEMCHANGED, LVNItemChanged_List),
  EV_NOTIFY(IDC_FUNCDEF_LIST, LVN_COLUMNCLICK, LVNItemChanged_List),
END_RESPONSE_TABLE;

FuncDefYav::FuncDefYav(TPropertySheet* parent, UINT resourceId)
    : CustomizePage(parent, resourceId),
      Images(kButtonImageSize, kButtonImageSize, ILC_COLOR4, kButtonImageRoom, kButtonImageRoom) {}

void FuncDefYav::SetupWindow() {
  CustomizePage::SetupWindow();
  TRadioGroup(this, IDC_FUNCDEF_F1, IDC_FUNCDEF_F12).Select(0);
  // Set by hand to match the radio button selected above; later BNClicked_Key keeps the two
  // together.
  KeySlot = 0;
  TListView list(this, IDC_FUNCDEF_LIST);
  list.DeleteAllItems();
  char path[kPathSize];
  if (ReadButtonCandidateFile(Candidates, path)) {
    // The whole file is shown unfiltered, so an item's number is directly its index in Candidates.
    ShowCandidates(list, Images, Candidates);
  } else {
    TraceLog->Printf("FuncDefYav::SetupWindow:ファイルオープン失敗=%s\n", path);
    ShowCandidatesMissing(Handle, IDC_FUNCDEF_CAPTION);
  }
  // Set does nothing until the user picks a candidate.
  Chosen = -1;
  for (int n = 0; n < kFunctionKeys; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "F4_N%d", n + 1);
    char label[kLabelSize] = "";
    ProductKey->ReadString(name, label, sizeof label);
    ::SetDlgItemTextA(Handle, IDC_FUNCDEF_LABEL1 + n, label);
  }
}

// Relies on the ids of the twelve radio buttons being consecutive: F12 gives 11. KeySlot then
// selects both the key's label control and its entry in FunctionKeys.
void FuncDefYav::BNClicked_Key(UINT id) { KeySlot = static_cast<int>(id) - IDC_FUNCDEF_F1; }

void FuncDefYav::LVNItemChanged_List(NMHDR& header) {
  // The item whose state changed last wins; a column click chooses none.
  Chosen = TListView::NotifiedItem(header, Candidates.size());
}

// Returns without marking the page as changed when no candidate is chosen or SetFunctionKey turns
// it down; the label is replaced only after the key has been set.
void FuncDefYav::BNClicked_Set() {
  if (Chosen < 0) return;
  const ButtonCandidate& candidate = Candidates[Chosen];
  // The separator has no command a key could send.
  if (!SetFunctionKey(TheSettings->FunctionKeys, KeySlot, candidate)) return;
  ::SetDlgItemTextA(Handle, IDC_FUNCDEF_LABEL1 + KeySlot, candidate.Name);
  SetChanged();
}

// Needs no chosen candidate, since it works on KeySlot alone.
void FuncDefYav::BNClicked_Clear() {
  ::SetDlgItemTextA(Handle, IDC_FUNCDEF_LABEL1 + KeySlot, "");
  ClearFunctionKey(TheSettings->FunctionKeys, KeySlot);
  SetChanged();
}

bool FuncDefYav::Apply() {
  if (!CustomizePage::Apply()) return false;
  // Key n is stored under n + 1: F1, index 0, has its command in F4_B1 and its label in F4_N1.
  for (int n = 0; n < kFunctionKeys; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "F4_B%d", n + 1);
    ProductKey->WriteDword(name, TheSettings->FunctionKeys[n]);
    char label[kLabelSize] = "";
    ::GetDlgItemTextA(Handle, IDC_FUNCDEF_LABEL1 + n, label, sizeof label);
    std::snprintf(name, sizeof name, "F4_N%d", n + 1);
    ProductKey->WriteString(name, label);
  }
  return true;
}
