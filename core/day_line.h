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
  int32_t Number;     // the value of a number field (Decided, Level, Alarm)
};

// Recognises text[0..len): a time, title or key line by its start ("＠", "TITLE=",
// "☆"), the value being the rest; the separator only as its whole text; a number
// field when it begins "FLG=", "LVL=" or "ALM=" and the rest is a number as it may
// be typed by hand (FieldNumber). Any other text, including other text with those
// letters, is Other.
DayLine ParseDayLine(const char* text, size_t len);

// A number field's value text[0..len) as typed by hand: blanks (half- or
// full-width), an optional sign, ASCII or full-width digits, blanks; no digit
// gives 0, values out of range stop at the int32 limits. False when the text is
// anything else.
bool FieldNumber(const char* text, size_t len, int32_t& value);

// The value of a number field; of a time line read as C's atoi does (leading
// blanks, a sign, digits; 0 without digits, stopping at the int32 limits).
int32_t DayLineNumber(const DayLine& line);
