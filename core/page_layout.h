// How the sheet's lines fall on printed pages: a page holds LinesPerPage + 1 lines
// below a 40-pixel head.
#pragma once
#include <cstdint>

constexpr int kSheetTextTop = 40;  // band height 35 and the gap of 5

// The correction kept in F6_HOSEI: the decimal number at the start of the text,
// negative after a leading minus, 0 when there is none.
int HoseiCorrection(const char* text);

// The lines per page of a page height, a line height and the correction. It stays
// between 0 and the rows that fit below the head less one, so that a page always
// advances and never runs past its bottom edge.
uint16_t PageLinesPerPage(int pageHeight, int lineHeight, int correction);

// The number of pages of a view whose last line is lastLine (-1: one empty page).
int PageCount(int32_t lastLine, uint16_t linesPerPage);

// The first line of page (counted from 1).
int32_t PageFirstLine(int page, uint16_t linesPerPage);
