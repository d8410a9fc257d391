/*
 * Checks the Shift_JIS helpers on short literal strings: which bytes open a double-byte character,
 * where a text may be cut, and how text goes into fixed-size fields. The expected byte counts hold
 * only when the literals are compiled as Shift_JIS, so two tests assert strlen before they rely on
 * it. The tests share no state.
 */
#include "core/sjis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Sjis, LeadBytesAreTheTwoShiftJisRanges) {
  struct { unsigned char byte; bool lead; } cases[] = {
      {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
      {0xA1, false}, {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}, {'A', false}};
  for (auto c : cases) EXPECT_EQ(IsSjisLead(c.byte), c.lead) << int(c.byte);
}

TEST(Sjis, CutNeverSplitsADoubleByteCharacter) {
  // "表" is 0x95 0x5C: its trail byte is a backslash and must stay with it.
  const char text[] = "A表B";
  ASSERT_EQ(std::strlen(text), 4u);
  // A max of 2 would end between 0x95 and 0x5C, so the cut falls back to 1; a max of 9 lies past
  // the text and gives its length, 4.
  struct { size_t max; size_t expect; } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {9, 4}};
  for (auto c : cases) EXPECT_EQ(SjisCutLength(text, 4, c.max), c.expect) << c.max;
}

TEST(Sjis, HalfWidthKatakanaIsOneByte) {
  const char text[] = "ｱｲｳ";
  ASSERT_EQ(std::strlen(text), 3u);
  EXPECT_EQ(SjisCutLength(text, 3, 2), 2u);
}

TEST(Sjis, CopyToFieldTerminatesAndPads) {
  char field[4];
  // With 'x' in all four bytes, the terminator after "A表" can only come from CopyToField.
  std::memset(field, 'x', sizeof field);
  EXPECT_EQ(CopyToField(field, sizeof field, "A表B"), 3u);
  EXPECT_EQ(std::string(field), "A表");
  EXPECT_EQ(CopyToField(field, sizeof field, "漢字"), 2u);  // the second character does not fit
  EXPECT_EQ(std::string(field), "漢");
  EXPECT_EQ(field[3], 0);
}

TEST(Sjis, CopyToFieldReadsNoFurtherThanTheSource) {
  // There is no terminator here: the length 3 in the call is all that bounds the read.
  const char unterminated[3] = {'a', 'b', 'c'};
  char field[8];
  EXPECT_EQ(CopyToField(field, sizeof field, unterminated, 3), 3u);
  EXPECT_EQ(std::string(field), "abc");
}

TEST(Sjis, CopyWholeRefusesWhatDoesNotFit) {
  char field[4];
  EXPECT_TRUE(CopyWhole(field, sizeof field, "abc"));
  EXPECT_EQ(std::string(field), "abc");
  EXPECT_FALSE(CopyWhole(field, sizeof field, "abcd"));
  // A refused copy leaves an empty string, not the earlier "abc".
  EXPECT_EQ(field[0], 0);
}

TEST(Sjis, LastSeparatorSkipsTrailBytes) {
  // In "C:\\表" the last 0x5C is at index 4, but it is the trail byte of 表, so the answer is 2.
  struct { const char* text; long at; } cases[] = {
      {"C:\\a\\b", 4}, {"C:\\表", 2}, {"表", -1}, {"", -1}, {"C:\\", 2}, {"a\\表\\", 4}};
  for (auto c : cases) EXPECT_EQ(LastSeparator(c.text), c.at) << c.text;
}

TEST(Sjis, WholeCharLengthLeavesOutAHalfCharacter) {
  struct Case {
    const char* text;
    size_t len, whole;
  } cases[] = {{"ab", 2, 2}, {"a表", 3, 3}, {"a表", 2, 1}, {"表", 1, 0}, {"", 0, 0}, {"ｱｲ", 2, 2}};
  for (const Case& c : cases) EXPECT_EQ(WholeCharLength(c.text, c.len), c.whole) << c.text << " " << c.len;
}

TEST(Sjis, ControlBytesBecomeBlanksAndCharactersKeepTheirBytes) {
  struct Case {
    const char* what;
    std::string text, shown;
  } cases[] = {
      {"a line break", "AB\r\nCD", "AB  CD"},
      {"a tab and a DEL", "\tA\x7F", " A "},
      {"double-byte characters", "表\r\n予定", "表  予定"},
      {"a lone lead byte at the end", std::string("A\x81"), std::string("A\x81")},
      {"a NUL inside", std::string("A\0B", 3), "A B"},
      {"half-width katakana", "ｱ\nｲ", "ｱ ｲ"},
  };
  for (const Case& c : cases) {
    // Output and input have the same length: each control byte turns into one blank, so CR LF
    // gives two.
    std::string shown(c.text.size(), '#');
    BlankControlBytes(shown.data(), c.text.data(), c.text.size());
    EXPECT_EQ(shown, c.shown) << c.what;
  }
}
