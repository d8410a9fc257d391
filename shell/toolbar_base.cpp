/*
 * Switches the 90-minute countdown on and off and keeps its two buttons in opposite states. The
 * countdown lives in globals that other code can follow: CmStart sets the active flag and the end
 * time, CmStop clears the flag and resets the gauge.
 */
#include "shell/toolbar_base.h"

#include "resources/yavmor_ids.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"
#include "winkit/gauge.h"

TGauge* TimerGauge = nullptr;
uint8_t NinetyTimerActive = 0;
int32_t NinetyTimerEnd = 0;

DEFINE_RESPONSE_TABLE1(ToolbarBase, TDockableControlBar)
  EV_COMMAND(IDB_NINETYSTART, CmStart),
  EV_COMMAND(IDB_NINETYSTOP, CmStop),
END_RESPONSE_TABLE;

ToolbarBase::ToolbarBase(TWindow* parent, int fontPoints, const char* caption)
    : TDockableControlBar(parent, fontPoints, caption) {
  // The flag is global and outlives a bar, so each new bar begins idle.
  NinetyTimerActive = 0;
}

ToolbarBase::~ToolbarBase() {
  // Cleared only when this bar holds the gauge, so that the pointer to another bar's gauge
  // survives.
  if (TimerGauge && GadgetWithId(IDG_NINETYGAUGE) == TimerGauge) TimerGauge = nullptr;
}

void ToolbarBase::SetupWindow() {
  TDockableControlBar::SetupWindow();
  EnableStartStop(false);
}

void ToolbarBase::EnableStartStop(bool running) {
  if (TGadget* start = GadgetWithId(IDB_NINETYSTART)) start->SetEnabled(!running);
  if (TGadget* stop = GadgetWithId(IDB_NINETYSTOP)) stop->SetEnabled(running);
}

void ToolbarBase::CmStart() {
  NinetyTimerActive = 1;
  // Minutes become seconds on top of the last clock reading: 90 at CurrentTime 1000 ends at 6400.
  // Without a gauge the end is CurrentTime itself.
  NinetyTimerEnd = (TimerGauge ? TimerGauge->GetValue() : 0) * 60 + CurrentTime;
  EnableStartStop(true);
}

void ToolbarBase::CmStop() {
  EnableStartStop(false);
  NinetyTimerActive = 0;
  if (TimerGauge) TimerGauge->SetValue(static_cast<int>(ProductKey->ReadDword("F7_SLD")));
}
