// The sheet's geometry: the text area below the time band, rows one character
// cell high, and the conversions between client and sheet coordinates.
#pragma once
#include <cstdint>

#include "core/sheet_selection.h"

struct ViewCounters;

struct SheetRect {
  int32_t left, top, right, bottom;
};

struct SheetLayout {
  int32_t LineHeight = 1;  // h: the character cell's height, line gap included
  int32_t CharWidth = 2;   // cx: the width of a full-width character
  int32_t TextTop = 40;    // T: band height and gap
  int32_t LeftMargin = 10;
  bool Proportional = false;
  SheetRect Client{};      // (0, 0, width, height)
  SheetRect TextRect{};    // (0, T, width, height)
  SheetRect FirstLineRect{};  // the row of the first visible line
  SheetRect LastLineRect{};   // the last whole row and whatever lies below it

  // The line height, never 0.
  int32_t H() const { return LineHeight > 0 ? LineHeight : 1; }
  // The pixels of one column: half a full-width character, never 0.
  int32_t ColumnWidth() const { return CharWidth / 2 > 0 ? CharWidth / 2 : 1; }
};

// Places the rectangles for a client area of width w and height height and returns
// the whole rows of the text area: at least 1, so that a client lower than one row
// or a minimised window still pages and keeps the last visible line in order.
uint16_t SizeSheet(SheetLayout& layout, int32_t w, int32_t height);

// The sheet point of a client point, never negative.
SheetPoint ClientToSheet(const SheetLayout& layout, const ViewCounters& view, int32_t x, int32_t y);

// The client point of the caret's sheet point (a negative coordinate counts as 0).
SheetPoint CaretClientPoint(const SheetLayout& layout, const ViewCounters& view, SheetPoint caret);

// True when a client y lies in the text area (its top and bottom included).
bool InTextArea(const SheetLayout& layout, int32_t y);

// The end point of a drag step for the pointer at client (x, y): above the text area
// it is the start of the first visible line, below the last visible row the far end
// of the text area; x is kept inside the text area.
struct DragTarget {
  SheetPoint Point;
  DragZone Zone;
};
DragTarget DragPoint(const SheetLayout& layout, const ViewCounters& view, int32_t x, int32_t y);

// The end point of a button-up at client (x, y): above the text area its top left,
// below it its bottom right. The y may be left of the first visible line's top; the
// hit test raises it.
SheetPoint ReleasePoint(const SheetLayout& layout, const ViewCounters& view, int32_t x, int32_t y);

// The part of the text area that ScrollWindow moves for n lines (+1 down, -1 up):
// the rows whose content stays visible.
SheetRect ScrolledRect(const SheetLayout& layout, int n);
