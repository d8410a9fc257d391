/*
 * Checks the arithmetic that splits a printout into pages, from the typed correction through lines
 * per page to page count and first line, and then the header text. Lines per page is the index of
 * the last line on a page, so a page holds one line more than that value.
 */
#include "core/page_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "core/page_header.h"

namespace {

// Parsing starts at the first byte, so a leading blank gives 0, and huge numbers stop at 100000
// either way.
TEST(PageLayout, CorrectionIsTheLeadingNumber) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"", 0}, {"3", 3}, {"-4", -4}, {"12abc", 12}, {" 5", 0}, {"-", 0},
               {"99999999999999999999", 100000}, {"-99999999999999999999", -100000}};
  for (const Case& c : cases) EXPECT_EQ(HoseiCorrection(c.text), c.value) << c.text;
}

TEST(PageLayout, LinesPerPageAndPages) {
  // 40 + 55 rows of 20 pixels: 50 lines per page, 51 on a page.
  EXPECT_EQ(PageLinesPerPage(40 + 55 * 20, 20, 0), 50);
  // Nineteen spare pixels make no further row.
  EXPECT_EQ(PageLinesPerPage(40 + 55 * 20 + 19, 20, 0), 50);
  EXPECT_EQ(PageLinesPerPage(40 + 55 * 20, 20, 2), 52);
  EXPECT_EQ(PageLinesPerPage(40 + 55 * 20, 20, -3), 47);
  // A correction beyond the page keeps the lines on it; far below keeps one line.
  EXPECT_EQ(PageLinesPerPage(40 + 55 * 20, 20, 100000), 54);
  EXPECT_EQ(PageLinesPerPage(40 + 55 * 20, 20, -100000), 0);
  // (100 - 40) / 1 - 5 = 55.
  EXPECT_EQ(PageLinesPerPage(100, 0, 0), 55);  // no line height counts as 1
  EXPECT_EQ(PageLinesPerPage(10, 20, 0), 0);

  struct Case {
    int32_t lastLine;
    int pages;
  } cases[] = {{-1, 1}, {0, 1}, {50, 1}, {100, 2}, {101, 2}, {102, 3}};
  for (const Case& c : cases) EXPECT_EQ(PageCount(c.lastLine, 50), c.pages) << c.lastLine;
  EXPECT_EQ(PageCount(5, 0), 6);

  EXPECT_EQ(PageFirstLine(1, 50), 0);
  EXPECT_EQ(PageFirstLine(2, 50), 51);
  EXPECT_EQ(PageFirstLine(3, 50), 102);
}

TEST(PageLayout, HeaderOfEachMode) {
  struct Case {
    uint8_t mode;
    const char* text;
  } cases[] = {
      {0, " 7 年  3 月  5 日    (2/3)"},
      {1, "週間予定表   7 年  3 月    (2/3)"},
      {2, "週間予定表（未決のみ）   7 年  3 月    (2/3)"},
      {3, "TO-DO表    7 年  3 月"},
      {4, "月間予定表   7 年 3 月  (2/3)"},
      {5, "TO-DOリスト   7 年 3 月  (2/3)"},
      {9, ""},
  };
  for (const Case& c : cases) {
    char out[128];
    FormatPageHeader(out, sizeof out, c.mode, 7, 3, 5, 2, 3);
    EXPECT_EQ(std::string(out), c.text) << int(c.mode);
  }
  // Four bytes fit beside the terminator, but the fourth would be half of 年.
  char small[5];
  FormatPageHeader(small, sizeof small, 0, 7, 3, 5, 2, 3);
  EXPECT_EQ(std::string(small), " 7 ");  // cut before 年, terminated
}

}  // namespace
