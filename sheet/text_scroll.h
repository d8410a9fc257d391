// The scroller: moves the text area's pixels by whole lines, leaving the uncovered
// row to the paint.
#pragma once
#include <windows.h>

struct SheetLayout;

class TextScroll {
 public:
  TextScroll() = default;
  virtual ~TextScroll() = default;

  // Scrolls by n lines (+1 moves the content down a line, -1 up); unless deferred
  // the paint of the uncovered row runs at once.
  void Scroll(HWND window, const SheetLayout& layout, int n, bool deferUpdate);

 private:
  RECT Area{};
};
