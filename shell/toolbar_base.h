// The function bar: the twelve function-key buttons, the 90-minute gauge and
// its start ("ST") and stop ("ED") buttons. The countdown itself runs in the
// main window's clock timer.
#pragma once
#include <cstdint>

#include "winkit/control_bar.h"

class TGauge;

extern TGauge* TimerGauge;          // the gauge of the function bar, or none
extern uint8_t NinetyTimerActive;   // 1 while the countdown runs
extern int32_t NinetyTimerEnd;      // when it ends, seconds since 1970

class ToolbarBase : public TDockableControlBar {
 public:
  ToolbarBase(TWindow* parent, int fontPoints, const char* caption);
  ~ToolbarBase() override;

  // Starts the countdown with the gauge's minutes (command 8012).
  void CmStart();
  // Back to idle: the gauge shows F7_SLD again (command 8013, and the end).
  void CmStop();

  DECLARE_RESPONSE_TABLE(ToolbarBase);

 protected:
  void SetupWindow() override;

 private:
  void EnableStartStop(bool running);
};
