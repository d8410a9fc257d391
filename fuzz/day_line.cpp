// The day-line parser: any text gives a value inside the text, and a number field
// is only ever its whole form, a prefix and an optional sign and digits.
#include <cstring>

#include "core/day_line.h"
#include "fuzz/fuzz_check.h"

namespace {

bool IsNumberField(DayLineKind kind) {
  return kind == DayLineKind::Decided || kind == DayLineKind::Level || kind == DayLineKind::Alarm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  DayLine line = ParseDayLine(text, size);
  FUZZ_CHECK(line.Value >= text && line.Value + line.ValueLength == text + size);
  int32_t number = DayLineNumber(line);
  if (IsNumberField(line.Kind)) {
    FUZZ_CHECK(line.Value == text + 4 && line.ValueLength > 0);
    size_t i = line.Value[0] == '+' || line.Value[0] == '-' ? 1 : 0;
    FUZZ_CHECK(i < line.ValueLength);
    for (; i < line.ValueLength; ++i) FUZZ_CHECK(line.Value[i] >= '0' && line.Value[i] <= '9');
    if (line.Value[0] == '-') FUZZ_CHECK(number <= 0);
    else FUZZ_CHECK(number >= 0);
  }
  return 0;
}
