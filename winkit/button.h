// A push button of a dialog.
#pragma once
#include "winkit/control.h"

class TButton : public TControl {
 public:
  using TControl::TControl;
};
