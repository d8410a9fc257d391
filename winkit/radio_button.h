// A radio button of a dialog: checked and unchecked like a check box; an auto
// radio button unchecks its group's others only when the user clicks it.
#pragma once
#include "winkit/check_box.h"

class TRadioButton : public TCheckBox {
 public:
  using TCheckBox::TCheckBox;
};
