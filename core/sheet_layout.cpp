/*
 * Converts between client pixels and sheet pixels by the text area's top, the left margin and the
 * first visible line times the row height. SizeSheet has to run first and after each size change,
 * because the drag and hit functions read the rectangles it stores. Pointer input becomes a sheet
 * point through ClientToSheet, DragPoint or ReleasePoint; CaretClientPoint goes the other way. The
 * view counters are only read.
 */
#include "core/sheet_layout.h"

#include <algorithm>

#include "core/view_state.h"

uint16_t SizeSheet(SheetLayout& layout, int32_t w, int32_t height) {
  const int32_t t = layout.TextTop, h = layout.H();
  layout.Client = SheetRect{0, 0, w, height};
  layout.TextRect = SheetRect{0, t, w, height};
  // With TextTop 40, rows of 20 and a height of 105, 65 / 20 gives 3 rows; the last one starts at
  // 80 and its rectangle keeps the 5 spare pixels below it.
  int32_t rows = std::clamp<int32_t>((height - t) / h, 1, 0xFFFF);
  layout.LastLineRect = layout.TextRect;
  layout.LastLineRect.top = t + (rows - 1) * h;
  layout.FirstLineRect = layout.TextRect;
  layout.FirstLineRect.bottom = t + h;
  return static_cast<uint16_t>(rows);
}

SheetPoint ClientToSheet(const SheetLayout& layout, const ViewCounters& view, int32_t x, int32_t y) {
  return SheetPoint{std::max(0, x - layout.LeftMargin),
                    std::max(0, y - layout.TextTop + view.FirstVisibleLine * layout.H())};
}

SheetPoint CaretClientPoint(const SheetLayout& layout, const ViewCounters& view, SheetPoint caret) {
  int32_t x = std::max(0, caret.x), y = std::max(0, caret.y);
  return SheetPoint{x + layout.LeftMargin, y - view.FirstVisibleLine * layout.H() + layout.TextTop};
}

SheetRect ScrolledRect(const SheetLayout& layout, int n) {
  SheetRect r = layout.TextRect;
  if (n > 0) r.bottom -= n * layout.H();
  if (n < 0) r.top += -n * layout.H();
  return r;
}

bool InTextArea(const SheetLayout& layout, int32_t y) {
  return y >= layout.TextRect.top && y <= layout.TextRect.bottom;
}

DragTarget DragPoint(const SheetLayout& layout, const ViewCounters& view, int32_t x, int32_t y) {
  const SheetRect& text = layout.TextRect;
  x = std::clamp(x, 0, std::max(0, text.right));
  DragZone zone = DragZone::Inside;
  const int32_t rowsBottom = layout.TextTop + (view.LastVisibleLine - view.FirstVisibleLine + 1) * layout.H();
  if (y < text.top) {
    zone = DragZone::Above;
    x = 0;
    y = -1;
  } else if (y > rowsBottom) {
    zone = DragZone::Below;
    x = text.right;
    y = text.bottom;
  }
  return DragTarget{ClientToSheet(layout, view, x, y), zone};
}

SheetPoint ReleasePoint(const SheetLayout& layout, const ViewCounters& view, int32_t x, int32_t y) {
  const SheetRect& text = layout.TextRect;
  x = std::clamp(x, 0, std::max(0, layout.Client.right));
  if (y < text.top) {
    x = 0;
    y = 0;
  } else if (y > text.bottom) {
    x = text.right;
    y = text.bottom;
  }
  return SheetPoint{std::max(0, x - layout.LeftMargin), y - layout.TextTop + view.FirstVisibleLine * layout.H()};
}
