/*
 * Lets the user pick a countdown length on a slider that opens at the value kept in F7_SLD; OK
 * keeps the new length there and passes it to the gauge.
 */
#include "dialogs/timer_yav.h"

#include "shell/dialog_help.h"
#include "shell/regist_work.h"
#include "shell/toolbar_base.h"
#include "winkit/gauge.h"
#include "winkit/seam.h"

namespace {
constexpr int kLongest = 90;
const char kHelpKeyword[] = "９０分タイマー";
}  // namespace

DEFINE_RESPONSE_TABLE1(TTimerYav, TDialog)
  EV_CHILD_NOTIFY(IDOK, BN_CLICKED, BNClicked_IDOK),
  EV_CHILD_NOTIFY(IDCANCEL, BN_CLICKED, BNClicked_Cancel),
  EV_CHILD_NOTIFY(IDC_TIMER_HELP, BN_CLICKED, BNClicked_Help),
END_RESPONSE_TABLE;

TTimerYav::TTimerYav(TWindow* parent, UINT resourceId) : TDialog(parent, resourceId), Slider(this, IDC_TIMER_SLIDER) {}

void TTimerYav::SetupWindow() {
  TDialog::SetupWindow();
  SetClassIcon(IDI_YAVMOR);
  Slider.SetRange(0, kLongest);
  Slider.SetRuler(10);
  Slider.SetPosition(static_cast<int>(ProductKey->ReadDword("F7_SLD")));
}

void TTimerYav::BNClicked_IDOK() {
  Minutes = Slider.GetPosition();
  // The slider's range begins at 0, so 0 can be picked and has to be caught here, before F7_SLD or
  // the gauge changes. The dialog stays open.
  if (Minutes == 0) {
    Seam().MessageBox(Handle, "０分の設定はできません", "警告", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  ProductKey->WriteDword("F7_SLD", static_cast<DWORD>(Minutes));
  // Without a gauge the length is still kept in F7_SLD.
  if (TimerGauge) TimerGauge->SetValue(Minutes);
  CloseWindow(kDialogOk);
}

void TTimerYav::BNClicked_Cancel() { CloseWindow(kDialogCancel); }

void TTimerYav::BNClicked_Help() {
  ShowDialogHelp(Handle, kHelpKeyword);
}
