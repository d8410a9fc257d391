/*
 * Holds the rendered lines in parallel arrays that share one index. A rendering runs Clear, then
 * AppendLine per line, then Finish, which turns LastLine from a count into an index.
 */
#include "core/line_buffer.h"

#include <cstring>

#include "core/sjis.h"

namespace {
const char kNoLine[kLineSlotSize] = {};
}

LineBuffer::LineBuffer()
    : Block(kLineCapacity * kLineSlotSize), Entries(kLineEntryCount), LineColor(kLineEntryCount) {}

void LineBuffer::Clear() {
  std::memset(Block.data(), 0, Block.size());
  std::memset(Entries.data(), 0, Entries.size() * sizeof(Entry));
  // The colour codes stay: every appended line writes its own.
  LastLine = 0;
}

void LineBuffer::AppendLine(const char* text, uint8_t colour) {
  // LastLine is public, so both ends are checked before it is used as an index.
  if (LastLine < 0 || LastLine >= kLineCapacity) return;
  size_t len = CopyToField(&Block[LastLine * kLineSlotSize], kLineSlotSize, text);
  Entries[LastLine] = Entry{static_cast<uint8_t>(len), 1};
  LineColor[LastLine] = colour;
  ++LastLine;
}

void LineBuffer::Finish() {
  // After 3 lines LastLine goes from 3 to 2 and colour 3 is reset. A second call would lose a
  // line.
  --LastLine;
  if (LastLine + 1 >= 0 && LastLine + 1 < kLineEntryCount) LineColor[LastLine + 1] = 0;
}

const char* LineBuffer::Text(int32_t i) const {
  return i >= 0 && i < kLineCapacity ? &Block[i * kLineSlotSize] : kNoLine;
}

uint8_t LineBuffer::Length(int32_t i) const { return i >= 0 && i < kLineCapacity ? Entries[i].Length : 0; }

bool LineBuffer::HardEnd(int32_t i) const { return i >= 0 && i < kLineCapacity && Entries[i].HardEnd; }

uint8_t LineBuffer::Colour(int32_t i) const { return i >= 0 && i < kLineEntryCount ? LineColor[i] : 0; }
