#include "core/clip_text.h"

#include <algorithm>
#include <cstring>

#include "core/line_buffer.h"
#include "core/sjis.h"

namespace {

constexpr size_t kLineBytes = kLineSlotSize - 1;

// A run of one line's bytes, cut at its first NUL.
struct Piece {
  const char* Text;
  size_t Length;
  bool LineEnd;  // CR LF follows
};

// The bytes of line `line` from column `from` up to column `to` (-1: its end).
Piece LinePiece(const LineBuffer& lines, int32_t line, int32_t from, int32_t to, bool lineEnd) {
  const char* text = lines.Text(line);
  const size_t len = BoundedLength(text, kLineBytes);
  const size_t a = std::min<size_t>(static_cast<size_t>(std::max(from, 0)), len);
  const size_t b = to < 0 ? len : std::min<size_t>(static_cast<size_t>(to), len);
  return Piece{text + a, b > a ? b - a : 0, lineEnd};
}

// Calls f for each piece of the range in order.
template <typename F>
void ForEachPiece(const LineBuffer& lines, const TextRange& r, F f) {
  if (r.Start.Line == r.Stop.Line) {
    f(LinePiece(lines, r.Start.Line, r.Start.Column, r.Stop.Column, false));
    return;
  }
  f(LinePiece(lines, r.Start.Line, r.Start.Column, std::min<int32_t>(lines.Length(r.Start.Line), kLineBytes),
              lines.HardEnd(r.Start.Line)));
  for (int32_t l = r.Start.Line + 1; l < r.Stop.Line; ++l)
    f(LinePiece(lines, l, 0, lines.Length(l), lines.HardEnd(l)));
  f(LinePiece(lines, r.Stop.Line, 0, r.Stop.Column, false));
}

}  // namespace

TextRange NormalisedRange(TextPosition anchor, TextPosition end) {
  if (Before(anchor, end)) return TextRange{anchor, end};
  return TextRange{end, anchor};
}

size_t ClipTextSize(const LineBuffer& lines, const TextRange& range) {
  size_t size = 1;
  ForEachPiece(lines, range, [&](const Piece& p) { size += p.Length + (p.LineEnd ? 2 : 0); });
  return size;
}

size_t BuildClipText(const LineBuffer& lines, const TextRange& range, char* out) {
  size_t n = 0;
  ForEachPiece(lines, range, [&](const Piece& p) {
    std::memcpy(out + n, p.Text, p.Length);
    n += p.Length;
    if (p.LineEnd) {
      out[n++] = '\r';
      out[n++] = '\n';
    }
  });
  out[n] = 0;
  return n;
}
