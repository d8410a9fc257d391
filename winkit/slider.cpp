#include "winkit/slider.h"

#include <commctrl.h>

void TSlider::SetRange(int low, int high) const {
  Send(TBM_SETRANGEMIN, FALSE, low);
  Send(TBM_SETRANGEMAX, TRUE, high);
}

void TSlider::SetRuler(int step) const { Send(TBM_SETTICFREQ, static_cast<WPARAM>(step), 0); }

void TSlider::SetPosition(int position) const { Send(TBM_SETPOS, TRUE, position); }

int TSlider::GetPosition() const { return static_cast<int>(Send(TBM_GETPOS)); }
