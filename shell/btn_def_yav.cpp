/*
 * Edits the tool bar's slots in a working copy, so nothing outside the page changes until Apply.
 * SetupWindow loads the candidates, lists those the tool bar takes and fills WorkList from the
 * settings. The list notifications keep the two indexes, Selected and Chosen, that the buttons act
 * on. Each button hands its edit to WorkList and passes the outcome to Changed, which shows the
 * slots again. Apply then writes the slots to the registry and to the settings.
 */
#include "shell/btn_def_yav.h"

#include <commctrl.h>

#include <cstdio>

#include "shell/button_candidate_file.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "winkit/list_view.h"
#include "winkit/seam.h"

DEFINE_RESPONSE_TABLE1(BtnDefYav, CustomizePage)
  EV_CHILD_NOTIFY(IDC_BTNDEF_INSERT, BN_CLICKED, BNClicked_Insert),
  EV_CHILD_NOTIFY(IDC_BTNDEF_DELETE, BN_CLICKED, BNClicked_Delete),
  EV_CHILD_NOTIFY(IDC_BTNDEF_UP, BN_CLICKED, BNClicked_Up),
  EV_CHILD_NOTIFY(IDC_BTNDEF_DOWN, BN_CLICKED, BNClicked_Down),
  EV_NOTIFY(IDC_BTNDEF_SLOTS, LVN_ITEMCHANGED, LVNItemChanged_Slots),
  EV_NOTIFY(IDC_BTNDEF_CANDIDATES, LVN_ITEMCHANGED, LVNItemChanged_Candidates),
END_RESPONSE_TABLE;

BtnDefYav::BtnDefYav(TPropertySheet* parent, UINT resourceId)
    : CustomizePage(parent, resourceId),
      SlotImages(kButtonImageSize, kButtonImageSize, ILC_COLOR4, kButtonImageRoom, kButtonImageRoom),
      CandidateImages(kButtonImageSize, kButtonImageSize, ILC_COLOR4, kButtonImageRoom, kButtonImageRoom) {}

void BtnDefYav::SetupWindow() {
  CustomizePage::SetupWindow();
  TListView candidates(this, IDC_BTNDEF_CANDIDATES);
  candidates.DeleteAllItems();
  char path[kPathSize];
  if (!ReadButtonCandidateFile(Candidates, path)) {
    TraceLog->Printf("BtnDefYav::SetupWindow:ファイルオープン失敗=%s\n", path);
    ShowCandidatesMissing(Handle, IDC_BTNDEF_CAPTION);
  }
  // Chosen indexes this filtered list, not Candidates, so the list view has to be filled from
  // Offered in the same order.
  Offered.clear();
  for (const ButtonCandidate& c : Candidates)
    if (ToolbarTakes(c)) Offered.push_back(c);
  ShowCandidates(candidates, CandidateImages, Offered);
  Chosen = -1;
  WorkList = ToolbarWorkList::FromSlots(TheSettings->ToolbarKinds, TheSettings->ToolbarCommands);
  RebuildSlots();
}

void BtnDefYav::RebuildSlots() {
  TListView slots(this, IDC_BTNDEF_SLOTS);
  slots.DeleteAllItems();
  // Item i uses image i, and AddBitmap appends: old images left here would shift the numbers.
  SlotImages.RemoveAll();
  for (int i = 0; i < WorkList.Count(); ++i)
    SlotImages.AddBitmap(static_cast<UINT>(ButtonBitmapId(WorkList[i].Command)));
  slots.SetSmallImageList(SlotImages);
  for (int i = 0; i < WorkList.Count(); ++i) slots.InsertItem(i, SlotName(Candidates, WorkList[i].Kind), i);
  // Cleared after the list work, because the old index may now mean another entry or none.
  Selected = -1;
}

// An edit that had no effect keeps the list and its selection and does not mark the page as
// changed.
void BtnDefYav::Changed(bool changed) {
  if (!changed) return;
  RebuildSlots();
  SetChanged();
}

void BtnDefYav::LVNItemChanged_Slots(NMHDR& header) { Selected = TListView::NotifiedItem(header, static_cast<size_t>(WorkList.Count())); }

void BtnDefYav::LVNItemChanged_Candidates(NMHDR& header) { Chosen = TListView::NotifiedItem(header, Offered.size()); }

void BtnDefYav::BNClicked_Insert() {
  // Without a chosen candidate a null pointer goes in, and WorkList decides the result.
  ToolbarWorkList::InsertResult r = WorkList.Insert(Selected, Chosen >= 0 ? &Offered[Chosen] : nullptr);
  if (r == ToolbarWorkList::InsertResult::Full) {
    Seam().MessageBox(Handle, "ボタンの個数は３０個までです", "警告", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Changed(r == ToolbarWorkList::InsertResult::Inserted);
}

void BtnDefYav::BNClicked_Delete() { Changed(WorkList.Delete(Selected)); }

void BtnDefYav::BNClicked_Up() { Changed(WorkList.MoveUp(Selected)); }

void BtnDefYav::BNClicked_Down() { Changed(WorkList.MoveDown(Selected)); }

bool BtnDefYav::Apply() {
  if (!CustomizePage::Apply()) return false;
  // The loop runs over all kToolbarSlots, not just the entries in use, so values stored earlier
  // for higher slots are overwritten too. Slot n is stored under n + 1: slot 0 goes to E4_B1 and
  // E4_N1.
  auto slots = WorkList.Slots();
  for (int n = 0; n < kToolbarSlots; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "E4_B%d", n + 1);
    ProductKey->WriteDword(name, slots[n].RegistryKind);
    std::snprintf(name, sizeof name, "E4_N%d", n + 1);
    ProductKey->WriteDword(name, slots[n].RegistryCommand);
    TheSettings->ToolbarKinds[n] = slots[n].Kind;
    TheSettings->ToolbarCommands[n] = slots[n].Command;
  }
  return true;
}
