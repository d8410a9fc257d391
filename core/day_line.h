// The lines of a day file: the marks and prefixes that start them, and how a
// reader recognises a line and reads its value.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr char kItemMark[] = "＠";    // time lines
inline constexpr char kKeyMark[] = "☆";     // key lines
inline constexpr char kTitlePrefix[] = "TITLE=";
inline constexpr char kAlarmPrefix[] = "ALM=";
inline constexpr char kDecidedPrefix[] = "FLG=";
inline constexpr char kLevelPrefix[] = "LVL=";
// Between the schedule items and the TO-DO items.
inline constexpr char kTodoSeparator[] = "－－－　区切り　－－－";
static_assert(sizeof kTodoSeparator - 1 == 22, "the separator is 22 bytes in Shift-JIS");

enum class DayLineKind { Time, Title, Key, Decided, Level, Alarm, Separator, Other };

struct DayLine {
  DayLineKind Kind;
  const char* Value;  // after the prefix; the whole text for Other
  size_t ValueLength;
};

// Recognises text[0..len): a time, title or key line and the separator by their
// start ("＠", "TITLE=", "☆"), the value being the rest; a number field only
// whole, "FLG=", "LVL=" or "ALM=" followed by an optional sign and digits and
// nothing else. Any other text, including other text with those letters, is Other.
DayLine ParseDayLine(const char* text, size_t len);

// The value read as C's atoi does: leading blanks, a sign, digits; 0 without
// digits. Out-of-range values stop at the int32 limits.
int32_t DayLineNumber(const DayLine& line);
