// The time band's scale: 24 pixels an hour from x = 10, so 0000 is at 10 and 2400 at 586.
#pragma once
#include <cstdint>

constexpr int kBandLeft = 10;
constexpr int kBandHourWidth = 24;

// The x of a time hhmm; minutes are truncated to whole pixels (4 per ten minutes).
constexpr int BandX(int32_t hhmm) {
  return kBandLeft + kBandHourWidth * (hhmm / 100) + ((hhmm % 100) * 4) / 10;
}

// The time hhmm of a click at x: the whole ten minutes under it.
constexpr int32_t BandTime(int x) {
  return (x - kBandLeft) / kBandHourWidth * 100 + ((x - kBandLeft) % kBandHourWidth) / 4 * 10;
}
