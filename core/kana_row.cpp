/*
 * Finds a reading's row by comparing its first two bytes with each row's characters.
 */
#include "core/kana_row.h"

#include <cstring>

namespace {

// Each row's hiragana, two Shift-JIS bytes each.
const char* const kRows[kKanaRowCount] = {
    "",
    "あいうえお",
    "かきくけこがぎぐげご",
    "さしすせそざじずぜぞ",
    "たちつてとだぢづでど",
    "なにぬねの",
    "はひふへほばびぶべぼ",
    "まみむめも",
    "やゆよ",
    "らりるれろ",
    "わ",
};

}  // namespace

int KanaRowOf(const char* reading) {
  // A reading shorter than two bytes stops here, so memcmp never reads beyond its terminator.
  if (!reading[0] || !reading[1]) return 0;
  for (int row = 1; row < kKanaRowCount; ++row)
    for (const char* c = kRows[row]; *c; c += 2)
      if (std::memcmp(c, reading, 2) == 0) return row;
  return 0;
}

bool IsInKanaRow(int row, const char* reading) { return row == 0 || KanaRowOf(reading) == row; }
