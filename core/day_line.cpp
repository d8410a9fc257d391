#include "core/day_line.h"

#include <cstring>

#include "core/leading_number.h"

namespace {

struct Prefix {
  const char* Text;
  size_t Length;       // bytes that recognise the line
  size_t ValueOffset;  // where its value starts
  DayLineKind Kind;
};

// "FLG", "LVL" and "ALM" are recognised by three bytes; the fourth, normally
// "=", is skipped whatever it is.
const Prefix kPrefixes[] = {
    {kTodoSeparator, sizeof kTodoSeparator - 1, sizeof kTodoSeparator - 1, DayLineKind::Separator},
    {kItemMark, 2, 2, DayLineKind::Time},
    {kTitlePrefix, 6, 6, DayLineKind::Title},
    {kKeyMark, 2, 2, DayLineKind::Key},
    {kDecidedPrefix, 3, 4, DayLineKind::Decided},
    {kLevelPrefix, 3, 4, DayLineKind::Level},
    {kAlarmPrefix, 3, 4, DayLineKind::Alarm},
};

}  // namespace

DayLine ParseDayLine(const char* text, size_t len) {
  for (const Prefix& p : kPrefixes) {
    if (len >= p.Length && std::memcmp(text, p.Text, p.Length) == 0) {
      size_t offset = len < p.ValueOffset ? len : p.ValueOffset;
      return {p.Kind, text + offset, len - offset};
    }
  }
  return {DayLineKind::Other, text, len};
}

int32_t DayLineNumber(const DayLine& line) { return LeadingNumber(line.Value, line.ValueLength); }
