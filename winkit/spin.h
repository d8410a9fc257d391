// A spin of a dialog: a read-only two-digit edit beside a vertical scroll bar.
// The arrow up adds one, the arrow down subtracts one, and the value wraps at
// the ends of its range; the edit holds the value as "%02ld".
#pragma once
#include <windows.h>

#include "winkit/edit.h"

class TSpin {
 public:
  TSpin(TWindow* parent, int editId, int scrollBarId, long low, long high);

  const TEdit& GetEdit() const { return Edit; }
  int GetScrollBarId() const { return ScrollBarId; }
  // The edit's text as a decimal number; a text that is no number reads 0.
  long GetValue() const;
  // Writes value into the edit with "%02ld".
  void SetValue(long value) const;
  // One step for a scroll bar notification: SB_LINEUP adds one, SB_LINEDOWN
  // subtracts one; up from high or above comes low, down from low or below comes
  // high. Other codes are ignored and answer false.
  bool Step(UINT code) const;

 private:
  TEdit Edit;
  int ScrollBarId;
  long Low;
  long High;
};
