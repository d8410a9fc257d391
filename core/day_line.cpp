/*
 * Tells what a line of a day file is and reads its number. ParseDayLine tests for the separator,
 * then tries the prefix table, and FieldNumber decides whether a number field counts as one at
 * all. DayLineNumber returns the number stored then, or reads a time line's value on demand. A
 * DayLine points into the caller's text, so it is valid only as long as that buffer.
 */
#include "core/day_line.h"

#include <cstring>

#include "core/leading_number.h"

namespace {

struct Prefix {
  const char* Text;
  size_t Length;  // bytes that recognise the line; its value follows
  DayLineKind Kind;
};

// No prefix is the beginning of another, so the order of the entries does not matter.
const Prefix kPrefixes[] = {
    {kItemMark, sizeof kItemMark - 1, DayLineKind::Time},
    {kTitlePrefix, sizeof kTitlePrefix - 1, DayLineKind::Title},
    {kKeyMark, sizeof kKeyMark - 1, DayLineKind::Key},
    {kDecidedPrefix, sizeof kDecidedPrefix - 1, DayLineKind::Decided},
    {kLevelPrefix, sizeof kLevelPrefix - 1, DayLineKind::Level},
    {kAlarmPrefix, sizeof kAlarmPrefix - 1, DayLineKind::Alarm},
};

bool IsNumberField(DayLineKind kind) {
  return kind == DayLineKind::Decided || kind == DayLineKind::Level || kind == DayLineKind::Alarm;
}

// Reads one character of a hand-typed number at p: what it is, and its digit.
enum class NumberChar { Blank, Plus, Minus, Digit, Other };

// Sets width to the bytes the caller must step over, and digit only when the result is Digit.
NumberChar Classify(const unsigned char* p, const unsigned char* end, int& digit, size_t& width) {
  width = 1;
  if (*p == ' ') return NumberChar::Blank;
  if (*p == '+') return NumberChar::Plus;
  if (*p == '-') return NumberChar::Minus;
  if (*p >= '0' && *p <= '9') {
    digit = *p - '0';
    return NumberChar::Digit;
  }
  // A single byte left cannot be a full-width character, and p[1] would lie past the end.
  if (end - p < 2) return NumberChar::Other;
  width = 2;
  // The full-width blank, plus, minus and digits of code page 932.
  if (p[0] == 0x81 && p[1] == 0x40) return NumberChar::Blank;
  if (p[0] == 0x81 && p[1] == 0x7B) return NumberChar::Plus;
  if (p[0] == 0x81 && p[1] == 0x7C) return NumberChar::Minus;
  if (p[0] == 0x82 && p[1] >= 0x4F && p[1] <= 0x58) {
    digit = p[1] - 0x4F;
    return NumberChar::Digit;
  }
  return NumberChar::Other;
}

}  // namespace

// The phase only moves forward, which is what rejects "1 2", "--1" and "5-". value is written only
// on success.
bool FieldNumber(const char* text, size_t len, int32_t& value) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* end = p + len;
  // Phases: 0 leading blanks, 1 after the sign, 2 in the digits, 3 trailing blanks.
  int phase = 0;
  bool negative = false;
  int64_t number = 0;
  while (p < end) {
    int digit = 0;
    size_t width = 1;
    NumberChar c = Classify(p, end, digit, width);
    if (c == NumberChar::Blank) {
      if (phase == 1) return false;  // a sign stands right before its digits
      if (phase == 2) phase = 3;
    } else if (c == NumberChar::Plus || c == NumberChar::Minus) {
      if (phase != 0) return false;
      negative = c == NumberChar::Minus;
      phase = 1;
    } else if (c == NumberChar::Digit) {
      if (phase == 3) return false;
      phase = 2;
      // The limit on the magnitude is 2147483648 after a minus and 2147483647 otherwise. Capping
      // after each digit keeps the 64-bit number from overflowing however many digits follow.
      const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
      number = number * 10 + digit;
      if (number > limit) number = limit;
    } else {
      return false;
    }
    p += width;
  }
  if (phase == 1) return false;
  value = static_cast<int32_t>(negative ? -number : number);
  return true;
}

DayLine ParseDayLine(const char* text, size_t len) {
  const DayLine other{DayLineKind::Other, text, len, 0};
  if (len == sizeof kTodoSeparator - 1 && std::memcmp(text, kTodoSeparator, len) == 0)
    return {DayLineKind::Separator, text + len, 0, 0};
  for (const Prefix& p : kPrefixes) {
    if (len < p.Length || std::memcmp(text, p.Text, p.Length) != 0) continue;
    DayLine line{p.Kind, text + p.Length, len - p.Length, 0};
    // "LVL=high" comes back as text with its prefix, so a body line that merely starts like a
    // field loses nothing. "LVL=" alone is still a field, with value 0.
    if (IsNumberField(p.Kind) && !FieldNumber(line.Value, line.ValueLength, line.Number)) return other;
    return line;
  }
  return other;
}

int32_t DayLineNumber(const DayLine& line) {
  return IsNumberField(line.Kind) ? line.Number : LeadingNumber(line.Value, line.ValueLength);
}
