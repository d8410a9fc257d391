/*
 * Loads the advance alarm's switch and lead minutes from the product key into the page's controls,
 * and writes both back on Apply.
 */
#include "shell/alarm_def_yav.h"

#include "shell/regist_work.h"
#include "winkit/slider.h"

namespace {
constexpr int kMostMinutes = 30;
constexpr int kTickMinutes = 5;
}  // namespace

DEFINE_RESPONSE_TABLE1(AlarmDefYav, CustomizePage)
  EV_CHILD_NOTIFY(IDC_ALARMDEF_ON, BN_CLICKED, BNClicked_On),
END_RESPONSE_TABLE;

void AlarmDefYav::SetupWindow() {
  CustomizePage::SetupWindow();
  ReadSwitch(IDC_ALARMDEF_ON, "F3_CHK");
  TSlider minutes(this, IDC_ALARMDEF_MINUTES);
  minutes.SetRange(0, kMostMinutes);
  minutes.SetRuler(kTickMinutes);
  minutes.SetPosition(static_cast<int>(ProductKey->ReadDword("F3_SLD")));
}

bool AlarmDefYav::Apply() {
  // When the base page refuses, neither value is written and the refusal is passed on.
  if (!CustomizePage::Apply()) return false;
  WriteSwitch(IDC_ALARMDEF_ON, "F3_CHK");
  ProductKey->WriteDword("F3_SLD", static_cast<DWORD>(TSlider(this, IDC_ALARMDEF_MINUTES).GetPosition()));
  return true;
}
