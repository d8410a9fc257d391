// A track bar of a dialog: a position within a range, with tick marks.
#pragma once
#include "winkit/control.h"

class TSlider : public TControl {
 public:
  using TControl::TControl;
  // TBM_SETRANGEMIN/MAX, the thumb redrawn.
  void SetRange(int low, int high) const;
  // TBM_SETTICFREQ: a tick mark every step positions.
  void SetRuler(int step) const;
  // TBM_SETPOS: the track bar keeps the position within its range.
  void SetPosition(int position) const;
  // TBM_GETPOS.
  int GetPosition() const;
};
