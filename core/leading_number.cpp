/*
 * Reads digits into a 64-bit value whose sign is applied last.
 */
#include "core/leading_number.h"

namespace {
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

int32_t LeadingNumber(const char* text, size_t len) {
  const char* p = text;
  const char* end = text + len;
  while (p < end && IsBlank(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  int64_t value = 0;
  // The negative limit is 2147483648, one more than the positive one.
  const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    // Stopping at the limit after each digit keeps the next multiplication within 64 bits.
    if (value > limit) value = limit;
  }
  return static_cast<int32_t>(negative ? -value : value);
}
