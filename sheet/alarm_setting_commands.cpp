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
  ExecuteDialog(std::make_unique<Sound>(this));
}

void TYavmorWindow::CmNinetyMinuteTimer() {
  // A running countdown keeps the length it started with.
  if (NinetyTimerActive) return;
  ExecuteDialog(std::make_unique<TTimerYav>(this));
}

void TYavmorWindow::CeNinetyMinuteTimer(TCommandEnabler& ce) { ce.Enable(!NinetyTimerActive); }
