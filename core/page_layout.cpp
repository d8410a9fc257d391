/*
 * Derives the page capacity from pixel sizes and maps lines to pages. PageCount and PageFirstLine
 * must get the same linesPerPage, or pages would repeat or skip lines.
 */
#include "core/page_layout.h"

#include <algorithm>

namespace {
constexpr int kRowsKeptFree = 5;
constexpr int kCorrectionLimit = 100000;
}  // namespace

int HoseiCorrection(const char* text) {
  bool negative = *text == '-';
  if (negative) ++text;
  int value = 0;
  // Capping at every digit keeps a long number from overflowing int.
  for (; *text >= '0' && *text <= '9'; ++text) value = std::min(value * 10 + (*text - '0'), kCorrectionLimit);
  return negative ? -value : value;
}

uint16_t PageLinesPerPage(int pageHeight, int lineHeight, int correction) {
  int rows = (pageHeight - kSheetTextTop) / std::max(lineHeight, 1);
  int lines = rows + correction - kRowsKeptFree;
  // Height 1000 and line height 20 give 960 / 20 = 48 rows; without correction the result is 43, a
  // page of 44 lines.
  return static_cast<uint16_t>(std::clamp(lines, 0, std::max(rows - 1, 0)));
}

int PageCount(int32_t lastLine, uint16_t linesPerPage) {
  return lastLine / (linesPerPage + 1) + 1;  // -1 gives one page
}

int32_t PageFirstLine(int page, uint16_t linesPerPage) { return (linesPerPage + 1) * (std::max(page, 1) - 1); }
