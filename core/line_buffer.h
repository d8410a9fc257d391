// The sheet's lines: 2500 slots of 256 bytes of Shift-JIS text, each with its length,
// hard-end flag and colour code. The views are rendered into it at every regeneration
// and painting, selection and copying read it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kLineCapacity = 2500;      // text slots; lines beyond are dropped
constexpr size_t kLineSlotSize = 256;    // a line holds at most 255 bytes and its NUL
constexpr int kLineEntryCount = 30000;   // entries and colour codes (never the limit)

class LineBuffer {
 public:
  LineBuffer();

  // Index of the last line; while a view is rendered, the count of lines appended.
  int32_t LastLine = 0;

  // Empties every slot and starts counting at 0.
  void Clear();
  // Appends a hard-ended line: the text is cut at a character boundary to 255 bytes.
  // Past the capacity the line is dropped.
  void AppendLine(const char* text, uint8_t colour);
  // Ends a view: LastLine becomes the index of the last line (-1 when none) and the
  // line after it gets the plain code.
  void Finish();

  // The 256-byte slot of line i (all NUL outside the buffer).
  const char* Text(int32_t i) const;
  uint8_t Length(int32_t i) const;
  bool HardEnd(int32_t i) const;
  uint8_t Colour(int32_t i) const;

 private:
  std::vector<char> Block;  // kLineCapacity slots
  struct Entry {
    uint8_t Length;
    uint8_t HardEnd;
  };
  std::vector<Entry> Entries;
  std::vector<uint8_t> LineColor;
};
