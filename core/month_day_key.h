// The keys month * 100 + day of the holiday table and the day notes.
#pragma once
#include <cstdint>

// True for a month of 1 to 12 and a day of 1 to 31. Any day up to 31 counts in
// every month: the holiday dialog registers a 31 February when asked to.
constexpr bool IsMonthDayKey(int32_t key) {
  return key >= 101 && key <= 1231 && key % 100 >= 1 && key % 100 <= 31;
}
