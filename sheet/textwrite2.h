// The line drawer of the sheet: a whole line of the line buffer in the colours of
// its code, a selected part of a line, and the end mark after the last line. The
// control bytes a line keeps (the line breaks of a body) are drawn as blanks.
#pragma once
#include <cstdint>

#include "winkit/gdi.h"

class LineBuffer;
struct ViewCounters;

// What the drawer draws from: the lines, the visible window of them, and the text
// area's right edge.
struct SheetText {
  const LineBuffer& Lines;
  const ViewCounters& View;
  int Right;
};

// The width of len bytes of a line as the drawer shows them, control bytes as
// blanks: the hit test measures what the sheet shows.
int32_t ShownTextWidth(TDC& dc, const char* text, int len);

class Textwrite2 {
 public:
  Textwrite2() = default;
  virtual ~Textwrite2() = default;

  // Draws line L; when L is the last visible line, also the partly visible line
  // below it (in that line's own colours).
  void DrawLine(TDC& dc, const SheetText& s, int32_t line, uint8_t code);
  // Draws the bytes of line L from column `from` up to `to` over the pixels xFrom to
  // xTo (offsets from the start of the text), without clearing the row first.
  void DrawLineSegment(TDC& dc, const SheetText& s, int32_t line, uint8_t code, int xFrom, int xTo,
                       int columnFrom, int columnTo);
  // "[EOF]" at the start of the row below L, when L is the last line.
  void DrawEofMark(TDC& dc, const SheetText& s, int32_t line);

 private:
  RECT RowRect(const SheetText& s, int32_t line) const;
  void ClearRow(TDC& dc, const SheetText& s, const RECT& row) const;
  void DrawRowText(TDC& dc, const char* text, int len, RECT row) const;
  void SetColours(TDC& dc, uint8_t code) const;

  char Text[256] = {};
  uint16_t Length = 0;
  RECT Row{};
  RECT LastVisibleRow{};
};
