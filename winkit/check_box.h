// A check box of a dialog (also the base of the radio button).
#pragma once
#include "winkit/control.h"

class TCheckBox : public TControl {
 public:
  using TControl::TControl;
  // BM_GETCHECK: BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE.
  UINT GetCheck() const;
  // BM_SETCHECK.
  void SetCheck(UINT state) const;
  bool IsChecked() const { return GetCheck() == BST_CHECKED; }
  void Check() const { SetCheck(BST_CHECKED); }
  void Uncheck() const { SetCheck(BST_UNCHECKED); }
};
