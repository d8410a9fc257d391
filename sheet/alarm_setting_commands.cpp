// The settings of what the alarms sound and how long the 90-minute countdown
// lasts. Both dialogs keep their values in the registry, where the alarm engine
// and the function bar read them; the window only runs them.
#include <memory>

#include "dialogs/timer_yav.h"
#include "sheet/yavmor_window.h"
#include "shell/sound.h"
#include "shell/toolbar_base.h"
#include "winkit/command_enabler.h"

void TYavmorWindow::CmAlarmSound() {
  std::unique_ptr<Sound> dialog(new Sound(this));
  dialog->Execute();
}

void TYavmorWindow::CmNinetyMinuteTimer() {
  // A running countdown keeps the length it started with.
  if (NinetyTimerActive) return;
  std::unique_ptr<TTimerYav> dialog(new TTimerYav(this));
  dialog->Execute();
}

void TYavmorWindow::CeNinetyMinuteTimer(TCommandEnabler& ce) { ce.Enable(!NinetyTimerActive); }
