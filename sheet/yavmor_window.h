// The main window: the client of the frame that shows the day sheet of the
// selected date.
#pragma once
#include "winkit/window.h"

class TYavmorWindow : public TWindow {
 public:
  TYavmorWindow(TWindow* parent, const char* title);
  ~TYavmorWindow() override;
};
