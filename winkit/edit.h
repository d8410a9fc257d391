// An edit control of a dialog, single- or multi-line.
#pragma once
#include "winkit/control.h"

class TEdit : public TControl {
 public:
  using TControl::TControl;
  // EM_SETREADONLY.
  void SetReadOnly(bool readOnly) const;
  // EM_LIMITTEXT: the most bytes the user can type.
  void LimitText(int bytes) const;
  // Empties the edit.
  void Clear() const { SetText(""); }
};
