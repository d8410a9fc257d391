// The 90-minute timer, dialog 6057: the length of the countdown, 1 to 90
// minutes, kept in F7_SLD and shown on the function bar's gauge. The countdown
// itself is started and stopped with the bar's "ST" and "ED".
#pragma once
#include <windows.h>

#include <cstdint>

#include "resources/yavmor_ids.h"
#include "winkit/dialog.h"
#include "winkit/slider.h"

class TTimerYav : public TDialog {
 public:
  explicit TTimerYav(TWindow* parent, UINT resourceId = IDD_TIMERYAV);

  // The slider from 0 to 90 at F7_SLD.
  void SetupWindow() override;

  // Stores the slider's minutes and shows them on the gauge; 0 is refused.
  void BNClicked_IDOK();
  void BNClicked_Cancel();
  void BNClicked_Help();

  DECLARE_RESPONSE_TABLE(TTimerYav);

 private:
  TSlider Slider;
  int32_t Minutes = 0;
};
