/*
 * Checks the text copied from a selection: a range over sheet lines is put in order, measured,
 * copied into a block and compared byte for byte. The helper shows the order the calls need:
 * normalise the two ends first, then ask for the size, then build into a block of at least that
 * size with the same range.
 */
#include "core/clip_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/line_buffer.h"
#include "tests/core/sheet_lines.h"

namespace {

std::string Copied(const LineBuffer& lines, TextPosition anchor, TextPosition end) {
  TextRange r = NormalisedRange(anchor, end);
  const size_t size = ClipTextSize(lines, r);
  // Eight spare bytes of '#' follow the measured size, so a byte written just past the end shows
  // up as a change instead of touching foreign memory.
  std::vector<char> block(size + 8, '#');
  const size_t len = BuildClipText(lines, r, block.data());
  EXPECT_EQ(len + 1, size);
  EXPECT_EQ(block[len], 0);
  EXPECT_EQ(block[size], '#');  // nothing written past the size
  return std::string(block.data(), len);
}

TEST(ClipText, SelectedBytesWithLineEnds) {
  auto lines = SheetLines({"line0", "line1", "abcdefgh", "middle", "xyz", "\x95\x5C" "kanji"});
  struct Case {
    const char* what;
    TextPosition anchor, end;
    std::string text;
  } cases[] = {
      {"three lines", {4, 2}, {2, 4}, "efgh\r\nmiddle\r\nxy"},
      {"the same dragged upwards", {2, 4}, {4, 2}, "efgh\r\nmiddle\r\nxy"},
      {"within one line", {1, 2}, {5, 2}, "bcde"},
      {"within one line backwards", {5, 2}, {1, 2}, "bcde"},
      {"ending at column 0", {6, 2}, {0, 3}, "gh\r\n"},
      {"from the end of a line", {8, 2}, {3, 3}, "\r\nmid"},
      {"an empty selection", {3, 2}, {3, 2}, ""},
      {"whole view", {0, 0}, {7, 5}, "line0\r\nline1\r\nabcdefgh\r\nmiddle\r\nxyz\r\n\x95\x5C" "kanji"},
      {"a double-byte character", {0, 5}, {2, 5}, "\x95\x5C"},
      {"an end right of the line", {1, 4}, {200, 4}, "yz"},
  };
  for (const Case& c : cases) EXPECT_EQ(Copied(*lines, c.anchor, c.end), c.text) << c.what;
}

TEST(ClipText, FullLinesKeepTheirLineEndsAndTheNul) {
  const std::string a(255, 'a'), b(254, 'b'), c(255, 'c');
  auto lines = SheetLines({a, b, c});
  std::string all = Copied(*lines, TextPosition{0, 0}, TextPosition{255, 2});
  EXPECT_EQ(all, a + "\r\n" + b + "\r\n" + c);
  // Each of the two inner line ends adds 2 bytes and the last line has none, so 255 + 2 + 254 + 2
  // + 255 plus the NUL gives 769.
  EXPECT_EQ(ClipTextSize(*lines, NormalisedRange({0, 0}, {255, 2})), 255 + 2 + 254 + 2 + 255 + 1u);
}

TEST(ClipText, EmptyViewGivesAnEmptyText) {
  auto lines = SheetLines({});
  // The week TO-DO table's buffer: one empty line.
  EXPECT_EQ(Copied(*lines, TextPosition{0, 0}, TextPosition{0, 0}), "");
  EXPECT_EQ(ClipTextSize(*lines, NormalisedRange({0, 0}, {0, 0})), 1u);
}

}  // namespace
