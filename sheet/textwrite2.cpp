/*
 * Turns lines of the buffer into rows of pixels. A line's row follows from its distance to the
 * first visible line; the row is cleared, the colours are set from the line's code and the text is
 * drawn with its control bytes blanked. A selected part is drawn afterwards over the finished row,
 * so the whole line has to come first. The cell size and margin are read from TheSettings at each
 * call, which lets the same code serve screen and page.
 */
#include "sheet/textwrite2.h"

#include <algorithm>
#include <cstring>

#include "core/line_buffer.h"
#include "core/page_layout.h"
#include "core/sjis.h"
#include "core/view_state.h"
#include "sheet/sheet_colours.h"
#include "shell/settings_record.h"

namespace {
// Ampersands are ordinary characters; control bytes are drawn as blanks.
constexpr UINT kLineFormat = DT_SINGLELINE | DT_NOPREFIX;
constexpr char kEofMark[] = "[EOF]";

RECT Below(RECT r) {
  int cy = TheSettings->CharCell.cy;
  r.top += cy;
  r.bottom += cy;
  return r;
}
}  // namespace

RECT Textwrite2::RowRect(const SheetText& s, int32_t line) const {
  int cx = TheSettings->CharCell.cx;
  int cy = TheSettings->CharCell.cy;
  RECT r;
  r.top = kSheetTextTop + (line - s.View.FirstVisibleLine) * cy;
  r.bottom = r.top + cy;
  r.left = TheSettings->LeftMargin - s.View.ColumnOffset * cx;
  r.right = s.Right;
  return r;
}

void Textwrite2::ClearRow(TDC& dc, const SheetText& s, const RECT& row) const {
  TBrush white = TBrush::Stock(WHITE_BRUSH);
  TSelection brush(dc, white);
  // Starts at 0 and not at the margin, so that the margin is cleared too. The outline takes the
  // pen the caller selected.
  dc.Rectangle(0, row.top, s.Right, row.bottom);
}

int32_t ShownTextWidth(TDC& dc, const char* text, int len) {
  if (len <= 0) return 0;
  char shown[kLineSlotSize];
  // The same cut and the same blanking as in the row drawing, so that measured and drawn widths
  // agree.
  len = std::min(len, static_cast<int>(sizeof shown));
  BlankControlBytes(shown, text, static_cast<size_t>(len));
  return dc.GetTextExtent(shown, len).cx;
}

void Textwrite2::DrawRowText(TDC& dc, const char* text, int len, RECT row) const {
  if (len <= 0) return;
  // The line breaks a body keeps in its pieces are shown as blanks, not as glyphs.
  char shown[kLineSlotSize];
  len = std::min(len, static_cast<int>(sizeof shown));
  BlankControlBytes(shown, text, static_cast<size_t>(len));
  dc.DrawText(shown, len, row, kLineFormat);
}

void Textwrite2::SetColours(TDC& dc, uint8_t code) const {
  LineColours c = SheetColours(code, TheSettings->TextColor, TheSettings->SelectColor);
  dc.SetBkColor(c.Back);
  dc.SetTextColor(c.Text);
}

void Textwrite2::DrawLine(TDC& dc, const SheetText& s, int32_t line, uint8_t code) {
  const ViewCounters& v = s.View;
  dc.SetBkMode(OPAQUE);
  // Copies the full 256 bytes whatever the line's length, and does so before the range test, so
  // the line must be one the buffer holds.
  std::memcpy(Text, s.Lines.Text(line), sizeof Text);
  Length = s.Lines.Length(line);
  Row = RowRect(s, line);
  SetColours(dc, code);
  int32_t last = s.Lines.LastLine;
  if (line >= v.FirstVisibleLine && line <= std::min(last, v.LastVisibleLine + 1)) {
    // Kept for the second half of the method, which places the partly visible row one cell below
    // it.
    if (line == v.LastVisibleLine) LastVisibleRow = Row;
    ClearRow(dc, s, Row);
    DrawRowText(dc, Text, Length, Row);
    if (line == last) DrawEofMark(dc, s, line);
  }
  // Only the last visible line brings the row below with it; for the others the work ends here.
  if (line != v.LastVisibleLine) return;
  RECT below = Below(LastVisibleRow);
  if (last > line) {
    // The partly visible row gets its own line's colours.
    SetColours(dc, s.Lines.Colour(line + 1));
    ClearRow(dc, s, below);
    DrawRowText(dc, s.Lines.Text(line + 1), s.Lines.Length(line + 1), below);
    if (line + 1 == last) DrawEofMark(dc, s, line + 1);
  } else if (line == last) {
    ClearRow(dc, s, below);
  }
}

void Textwrite2::DrawLineSegment(TDC& dc, const SheetText& s, int32_t line, uint8_t code, int xFrom, int xTo,
                                 int columnFrom, int columnTo) {
  const ViewCounters& v = s.View;
  RECT r = RowRect(s, line);
  r.left = TheSettings->LeftMargin + xFrom - v.ColumnOffset * TheSettings->CharCell.cx;
  r.right = TheSettings->LeftMargin + xTo;
  dc.SetBkMode(OPAQUE);
  SetColours(dc, code);
  int length = s.Lines.Length(line);
  // The columns are byte offsets, held within the line: columns 4 to 90 of a 60-byte line draw
  // bytes 4 to 59. An empty or reversed range draws nothing.
  columnFrom = std::max(columnFrom, 0);
  columnTo = std::min(columnTo, length);
  if (columnTo <= columnFrom) return;
  if (line >= v.FirstVisibleLine && line <= v.LastVisibleLine + 1)
    DrawRowText(dc, s.Lines.Text(line) + columnFrom, columnTo - columnFrom, r);
}

void Textwrite2::DrawEofMark(TDC& dc, const SheetText& s, int32_t line) {
  if (line != s.Lines.LastLine) return;
  RECT r = Below(RowRect(s, line));
  r.left = TheSettings->LeftMargin - s.View.ColumnOffset * TheSettings->CharCell.cx;
  dc.SetBkColor(RGB(255, 255, 255));
  dc.SetTextColor(kEofMarkColour);
  DrawRowText(dc, kEofMark, static_cast<int>(sizeof kEofMark - 1), r);
  // The text colour goes back to black, so the mark's colour does not reach whatever is drawn
  // next.
  dc.SetTextColor(RGB(0, 0, 0));
}
