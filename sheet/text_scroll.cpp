/*
 * Shifts the scrolled rectangle by whole line heights and, unless deferred, has the uncovered row
 * painted at once.
 */
#include "sheet/text_scroll.h"

#include "core/sheet_layout.h"

void TextScroll::Scroll(HWND window, const SheetLayout& layout, int n, bool deferUpdate) {
  SheetRect r = ScrolledRect(layout, n);
  Area = RECT{r.left, r.top, r.right, r.bottom};
  ::ScrollWindow(window, 0, n * layout.H(), &Area, nullptr);
  if (!deferUpdate) ::UpdateWindow(window);
}
