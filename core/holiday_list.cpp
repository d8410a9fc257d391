/*
 * Converts between holiday entries and the dialog's text lines, which also serve as the source
 * when the table is rebuilt. HolidayLine and RebuildHolidays therefore depend on the same column
 * positions and must change together. Entries lie without gaps from index 0, and the first key 0
 * ends them.
 */
#include "core/holiday_list.h"

#include <cstdio>
#include <cstring>

#include "core/leading_number.h"
#include "core/sjis.h"

namespace {
// Byte positions in HolidayLine's text: two digits, a blank, two bytes of 月 and a blank put the
// day at 6; two digits, a blank, two bytes of 日 and two blanks put the name at 13.
constexpr size_t kMonthAt = 0;
constexpr size_t kDayAt = 6;
constexpr size_t kNameAt = 13;
constexpr unsigned kLineUp = 0;
constexpr unsigned kLineDown = 1;
}  // namespace

std::string HolidayLine(int month, int day, const char* name) {
  char head[32];
  std::snprintf(head, sizeof head, "%2d 月 %2d 日  ", month, day);
  return std::string(head) + name;
}

int CountHolidays(const HolidayEntry (&table)[kHolidayCount]) {
  int n = 0;
  while (n < kHolidayCount && table[n].Key != 0) ++n;
  return n;
}

HolidayRegister RegisterHoliday(HolidayEntry (&table)[kHolidayCount], int& count, int month, int day,
                                const char* name) {
  int32_t key = month * 100 + day;
  for (const HolidayEntry& entry : table) {
    if (entry.Key == 0) break;
    if (entry.Key == key) return HolidayRegister::Duplicate;
  }
  // Comes after the search, so a date already in a full table is reported as Duplicate. count must
  // be the index of the first free entry, as CountHolidays gives it.
  if (count < 0 || count >= kHolidayCount) return HolidayRegister::Full;
  table[count].Key = key;
  CopyToField(table[count].Name, sizeof table[count].Name, name);
  ++count;
  return HolidayRegister::Added;
}

void RebuildHolidays(HolidayEntry (&table)[kHolidayCount], const std::vector<std::string>& lines) {
  std::memset(table, 0, sizeof table);
  for (size_t i = 0; i < lines.size() && i < kHolidayCount; ++i) {
    const std::string& line = lines[i];
    int month = LeadingNumber(line.c_str() + kMonthAt, line.size() - kMonthAt);
    if (month == 0) break;
    // The length test keeps the unsigned subtraction from wrapping on a short line.
    int day = line.size() > kDayAt ? LeadingNumber(line.c_str() + kDayAt, line.size() - kDayAt) : 0;
    table[i].Key = month * 100 + day;
    if (line.size() > kNameAt)
      CopyToField(table[i].Name, sizeof table[i].Name, line.c_str() + kNameAt, line.size() - kNameAt);
  }
}

int HolidayDayMaximum(int month) {
  switch (month) {
    case 2: return 29;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

int StepHolidaySpin(int value, int maximum, unsigned code) {
  // With a maximum of 30, both 30 and a 31 left over from a longer month step up to 1.
  if (code == kLineUp) return value >= maximum ? 1 : value + 1;
  if (code == kLineDown) return value <= 1 ? maximum : value - 1;
  return value;
}
