// The day-line parser: any text gives a value inside the text; a number field is
// only a prefix and a number as typed by hand (blanks, a sign, digits, half- or
// full-width), and the separator only its whole text.
#include <cstring>

#include "core/day_line.h"
#include "fuzz/fuzz_check.h"

namespace {

bool IsNumberField(DayLineKind kind) {
  return kind == DayLineKind::Decided || kind == DayLineKind::Level || kind == DayLineKind::Alarm;
}

// The width of the number character at p (blank, sign or digit), 0 for any other.
size_t NumberCharWidth(const unsigned char* p, size_t left, bool& minus, bool& digit) {
  minus = *p == '-';
  digit = *p >= '0' && *p <= '9';
  if (*p == ' ' || *p == '+' || minus || digit) return 1;
  if (left < 2) return 0;
  minus = p[0] == 0x81 && p[1] == 0x7C;
  digit = p[0] == 0x82 && p[1] >= 0x4F && p[1] <= 0x58;
  if (minus || digit || (p[0] == 0x81 && (p[1] == 0x40 || p[1] == 0x7B))) return 2;
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  DayLine line = ParseDayLine(text, size);
  FUZZ_CHECK(line.Value >= text && line.Value + line.ValueLength == text + size);
  int32_t number = DayLineNumber(line);
  if (line.Kind == DayLineKind::Separator)
    FUZZ_CHECK(size == sizeof kTodoSeparator - 1 && std::memcmp(text, kTodoSeparator, size) == 0);
  if (IsNumberField(line.Kind)) {
    FUZZ_CHECK(line.Value == text + 4);
    bool negative = false, digits = false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(line.Value);
    for (size_t i = 0; i < line.ValueLength;) {
      bool minus = false, digit = false;
      size_t width = NumberCharWidth(p + i, line.ValueLength - i, minus, digit);
      FUZZ_CHECK(width > 0);
      negative = negative || minus;
      digits = digits || digit;
      i += width;
    }
    if (!digits) FUZZ_CHECK(number == 0);
    if (negative) FUZZ_CHECK(number <= 0);
    else FUZZ_CHECK(number >= 0);
  }
  return 0;
}
