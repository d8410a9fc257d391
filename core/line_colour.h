// Colour codes of the sheet's lines: one byte per line says how it is drawn.
#pragma once
#include <cstdint>

constexpr uint8_t kColourPlain = 0;     // headers, keys, body, empty lines
constexpr uint8_t kColourSelected = 1;  // whole lines inside a selection (painting only)
// 2, 3, 4: an item of level 1, 2, 3 not decided (or not done); 5, 6, 7: decided (done).

// The code of an item's line: its level's code, moved up by 3 when the flag is set;
// a level outside 1 to 3 is a plain line whatever the flag.
constexpr uint8_t ItemColourCode(int level, int flag) {
  if (level < 1 || level > 3) return kColourPlain;
  return static_cast<uint8_t>(level + 1 + (flag != 0 ? 3 : 0));
}
