// The caret placer: the caret's sheet point in client coordinates, with the scroll
// bar and the input method's composition window following the view and the caret.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/sheet_selection.h"

struct SheetLayout;
struct ViewCounters;

class Caretposition2 {
 public:
  Caretposition2() = default;
  virtual ~Caretposition2() = default;

  // Turns pt from sheet into client coordinates, sets the vertical scroll bar to the
  // view and moves the composition window to pt.
  void SetCaretPosition(HWND window, const SheetLayout& layout, const ViewCounters& view, int32_t lastLine,
                        SheetPoint& pt);

 private:
  // What the bar was last set to: the system draws the bar again at every set,
  // also of the same values, which under Wine takes several milliseconds, and
  // most paints leave the bar as it is.
  HWND BarWindow = nullptr;
  SCROLLINFO BarSet{};
};
