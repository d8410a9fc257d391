// The kana index of the address list: which row of the syllabary a person's
// reading starts in.
#pragma once

constexpr int kKanaRowCount = 11;  // row 0 holds every person, rows 1-10 あ to わ

// Row 1..10 whose characters include the first character of the reading (its
// first two bytes compared with the hiragana of the row), or 0 for none: the
// semi-voiced ぱ row, small kana, を, ん, katakana, single-byte text and an empty
// reading are in no row.
int KanaRowOf(const char* reading);

// Whether a person of that reading is listed under the row (row 0: always).
bool IsInKanaRow(int row, const char* reading);
