#include "core/day_line.h"

#include <cstring>

#include "core/leading_number.h"

namespace {

struct Prefix {
  const char* Text;
  size_t Length;  // bytes that recognise the line; its value follows
  DayLineKind Kind;
  bool NumberOnly;  // the value must be an optional sign and digits, nothing else
};

// The number fields are told from body text that begins with the same letters
// ("ALMOST", "LVL up") by their whole form, as the writer writes them.
const Prefix kPrefixes[] = {
    {kTodoSeparator, sizeof kTodoSeparator - 1, DayLineKind::Separator, false},
    {kItemMark, sizeof kItemMark - 1, DayLineKind::Time, false},
    {kTitlePrefix, sizeof kTitlePrefix - 1, DayLineKind::Title, false},
    {kKeyMark, sizeof kKeyMark - 1, DayLineKind::Key, false},
    {kDecidedPrefix, sizeof kDecidedPrefix - 1, DayLineKind::Decided, true},
    {kLevelPrefix, sizeof kLevelPrefix - 1, DayLineKind::Level, true},
    {kAlarmPrefix, sizeof kAlarmPrefix - 1, DayLineKind::Alarm, true},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSignedDigits(const char* text, size_t len) {
  size_t i = len && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (i == len) return false;
  for (; i < len; ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

}  // namespace

DayLine ParseDayLine(const char* text, size_t len) {
  for (const Prefix& p : kPrefixes) {
    if (len < p.Length || std::memcmp(text, p.Text, p.Length) != 0) continue;
    const char* value = text + p.Length;
    size_t valueLength = len - p.Length;
    if (p.NumberOnly && !IsSignedDigits(value, valueLength)) break;
    return {p.Kind, value, valueLength};
  }
  return {DayLineKind::Other, text, len};
}

int32_t DayLineNumber(const DayLine& line) { return LeadingNumber(line.Value, line.ValueLength); }
