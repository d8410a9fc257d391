// The time band's scale: 24 pixels an hour from x = 10, so 0000 is at 10 and 2400 at 586.
#pragma once
#include <cstdint>

constexpr int kBandLeft = 10;
constexpr int kBandHourWidth = 24;

// The x of a time hhmm; minutes are truncated to whole pixels (4 per ten minutes).
constexpr int BandX(int32_t hhmm) {
  return kBandLeft + kBandHourWidth * (hhmm / 100) + ((hhmm % 100) * 4) / 10;
}

// The hour and minute (whole ten minutes) of a click at x in the band; false left of
// the band's start or right of its last hour, and then nothing is stored.
constexpr bool BandClickTime(int x, int& hour, int& minute) {
  if (x < kBandLeft) return false;
  const int h = (x - kBandLeft) / kBandHourWidth;
  if (h > 23) return false;
  hour = h;
  minute = (x - kBandLeft) % kBandHourWidth / 4 * 10;
  return true;
}

// True for a client y inside the band's clickable rows.
constexpr bool InBandRows(int y) { return y >= 5 && y <= 30; }
