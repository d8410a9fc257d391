// The sheet's hit tester: maps a point in sheet coordinates to the column and line
// under it, on a character boundary, and moves the point to that character's left
// edge and that line's top. A fixed-pitch font is computed column by column; a
// proportional font, and the last line, are measured character by character with
// the width measure of the caller's screen font.
#pragma once
#include <cstdint>
#include <functional>

#include "core/sheet_layout.h"
#include "core/sheet_selection.h"

class LineBuffer;
struct ViewCounters;

// The pixel width of len bytes of text in the screen font.
using TextWidth = std::function<int32_t(const char* text, int len)>;

// What a hit test reads: the lines, the visible part, the geometry and the measure.
struct HitContext {
  const LineBuffer& Lines;
  const ViewCounters& View;
  const SheetLayout& Layout;
  const TextWidth& Width;
};

class Clipposition {
 public:
  Clipposition() = default;
  virtual ~Clipposition() = default;

  // Snaps pt to the character under it on a visible line (never below line 0 or past
  // LastLine) and gives its column and line.
  void PointToColumn(const HitContext& c, SheetPoint& pt, TextPosition& pos);
  // The end of line `line`: its text length and that column's x, by the same rule
  // the hit test uses on that line.
  void LineEnd(const HitContext& c, int32_t line, SheetPoint& pt, TextPosition& pos);

 private:
  // Fixed pitch: the column under x, moved back off a trail byte.
  int32_t FixedColumn(const HitContext& c, int32_t x);
  // Measured: the walk from column 0 up to the first character whose right edge
  // passes x, or to a NUL or CR.
  void MeasuredColumn(const HitContext& c, int32_t x);
  bool FixedPitchLine(const HitContext& c, int32_t line) const;

  char Line[256] = {};   // the line under test
  char Measure[3] = {};  // one character being measured
  int32_t Column = 0;    // running column and its x
  int32_t Width = 0;
  bool LeadSeen = false; // the last byte walked started a double-byte character
};
