/*
 * Splits a number hhmm into two texts without checking that it is a time.
 */
#include "core/jump_time.h"

#include <cstdint>
#include <cstdio>

#include "core/leading_number.h"

JumpTimeTexts JumpTimeOfText(const char* text, size_t len) {
  // Unsigned, so "-1" becomes 4294967295 and gives 42949672 and 95.
  const uint32_t n = static_cast<uint32_t>(LeadingNumber(text, len));
  char hour[16], minute[16];
  std::snprintf(hour, sizeof hour, "%02ld", static_cast<long>(n / 100));
  std::snprintf(minute, sizeof minute, "%02ld", static_cast<long>(n % 100));
  return {hour, minute};
}
