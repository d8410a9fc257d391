/*
 * Turns a point into a text position and snaps the point to it. PointToColumn picks the line,
 * copies it into Line and lets FixedColumn or MeasuredColumn find the column; a point below the
 * text goes to LineEnd instead. The members are scratch space overwritten by each test, so one
 * object cannot serve two tests at once.
 */
#include "core/clip_position.h"

#include <algorithm>
#include <cstring>

#include "core/line_buffer.h"
#include "core/sjis.h"
#include "core/view_state.h"

namespace {
constexpr int32_t kLineBytes = static_cast<int32_t>(kLineSlotSize) - 1;
}

bool Clipposition::FixedPitchLine(const HitContext& c, int32_t line) const {
  return !c.Layout.Proportional && line < c.Lines.LastLine;
}

void Clipposition::PointToColumn(const HitContext& c, SheetPoint& pt, TextPosition& pos) {
  const int32_t h = c.Layout.H();
  const int32_t last = c.Lines.LastLine;
  int32_t y = std::max(pt.y, c.View.FirstVisibleLine * h);
  int32_t line = std::min(y / h, c.View.LastVisibleLine);
  line = std::max(line, 0);
  const int32_t x = std::max(pt.x, 0);

  if (line > last) {
    // Below the last line: the end of the last line (line 0 of an empty sheet).
    LineEnd(c, std::max(last, 0), pt, pos);
    return;
  }
  std::memcpy(Line, c.Lines.Text(line), sizeof Line);
  Line[kLineBytes] = 0;
  if (FixedPitchLine(c, line)) {
    Column = FixedColumn(c, x);
    Width = Column * c.Layout.ColumnWidth();
  } else {
    MeasuredColumn(c, x);
  }
  pos = TextPosition{Column, line};
  pt = SheetPoint{Width, line * h};
}

void Clipposition::LineEnd(const HitContext& c, int32_t line, SheetPoint& pt, TextPosition& pos) {
  std::memcpy(Line, c.Lines.Text(line), sizeof Line);
  Line[kLineBytes] = 0;
  Column = static_cast<int32_t>(std::strlen(Line));
  if (FixedPitchLine(c, line))
    Width = Column * c.Layout.ColumnWidth();
  else
    Width = Column > 0 ? c.Width(Line, Column) : 0;
  pos = TextPosition{Column, line};
  pt = SheetPoint{Width, line * c.Layout.H()};
}

// A trail byte can have the value of a lead byte, so only a walk from the line's start tells them
// apart. With columns 8 wide, x = 17 on a single-byte character followed by a double-byte one
// gives column 2, moved back to 1.
int32_t Clipposition::FixedColumn(const HitContext& c, int32_t x) {
  int32_t col = std::min(x / c.Layout.ColumnWidth(), static_cast<int32_t>(std::strlen(Line)));
  LeadSeen = false;
  for (int32_t i = 0; i < col; ++i) {
    if (LeadSeen)
      LeadSeen = false;
    else if (IsSjisLead(static_cast<unsigned char>(Line[i])))
      LeadSeen = true;
  }
  // Column col would split a double-byte character: its lead byte is the start.
  if (LeadSeen) --col;
  return col;
}

void Clipposition::MeasuredColumn(const HitContext& c, int32_t x) {
  Column = 0;
  Width = 0;
  while (Column < kLineBytes && Line[Column] != 0 && Line[Column] != '\r') {
    // A lead byte just before the NUL counts as one byte, so the walk cannot step over the
    // terminator.
    int len = IsSjisLead(static_cast<unsigned char>(Line[Column])) && Line[Column + 1] != 0 ? 2 : 1;
    Measure[0] = Line[Column];
    Measure[1] = len == 2 ? Line[Column + 1] : 0;
    Measure[2] = 0;
    int32_t w = c.Width(Measure, len);
    // With widths 10 and 20, x = 29 stays at the second character's left edge, 10; x = 30 passes
    // it.
    if (Width + w > x) break;
    Width += w;
    Column += len;
  }
}
