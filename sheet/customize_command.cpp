// Command 5005: the customise sheet. The pages write the registry and the shared
// records themselves; the window then rereads the advance alarm and repaints for
// the new colours and weekday switches.
#include <memory>

#include "sheet/yavmor_window.h"
#include "shell/alarm_def_yav.h"
#include "shell/btn_def_yav.h"
#include "shell/color_def.h"
#include "shell/custmz_yavmor.h"
#include "shell/func_def_yav.h"
#include "shell/menu_def_sht.h"
#include "shell/regist_work.h"

void TYavmorWindow::ReadAdvanceAlarm() {
  AdvanceAlarmOn = static_cast<uint8_t>(ProductKey->ReadDword("F3_CHK"));
  AdvanceMinutes = AdvanceAlarmOn == 1 ? static_cast<int32_t>(ProductKey->ReadDword("F3_SLD")) : 0;
}

void TYavmorWindow::CmCustomize() {
  auto sheet = std::make_unique<MenuDefSht>(this, "カスタマイズ");
  const std::unique_ptr<TPropertyPage> pages[] = {
      std::make_unique<AlarmDefYav>(sheet.get()), std::make_unique<BtnDefYav>(sheet.get()),
      std::make_unique<FuncDefYav>(sheet.get()), std::make_unique<ColorDef>(sheet.get()),
      std::make_unique<CustmzYavmor>(sheet.get())};
  ExecuteDialog(std::move(sheet));
  // Whether anything was applied, by OK or by Apply before a Cancel, the pages
  // know themselves; the sheet's own result does not say it on every system.
  bool applied = false;
  for (const auto& page : pages) applied = applied || page->WasApplied();
  if (applied) {
    ReadAdvanceAlarm();
    Invalidate(true);
  }
}
