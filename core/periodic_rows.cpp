/*
 * Names and steps the day codes, stores a dialog row into its alarm entry and words the refusals.
 * Codes run from 0 down to -7, so a negated code is the index into the name table.
 */
#include "core/periodic_rows.h"

#include <cstdio>
#include <cstring>

#include "core/leading_number.h"

namespace {

const char* const kDayNames[] = {"毎", "月", "火", "水", "木", "金", "土", "日"};
const char* const kRowDigits[] = {"１", "２", "３", "４", "５"};

}  // namespace

const char* DayCodeName(int32_t code) { return IsDayCode(code) ? kDayNames[-code] : kDayNames[0]; }

int32_t StepDayCode(int32_t code, bool up) {
  if (!IsDayCode(code)) code = 0;
  // Up from -7 would reach -8 and wraps to 0; down from 0 would reach 1 and wraps to -7.
  if (up) return code - 1 < -7 ? 0 : code - 1;
  return code + 1 > 0 ? -7 : code + 1;
}

PeriodicFault StorePeriodicRow(FixedAlarmEntry& entry, bool on, const char* hourText, const char* minuteText,
                               const char* comment) {
  // Checks and writes alternate, so a refusal leaves a partly updated entry: hour 8 with minute 75
  // stores the flag and the hour but keeps the old minute and comment.
  entry.SetOn(on);
  int32_t hour = LeadingNumber(hourText, std::strlen(hourText));
  if (!IsAlarmHour(hour)) return PeriodicFault::Hour;
  entry.SetHour(hour);
  int32_t minute = LeadingNumber(minuteText, std::strlen(minuteText));
  if (!IsAlarmMinute(minute)) return PeriodicFault::Minute;
  entry.SetMinute(minute);
  entry.SetComment(comment);
  return PeriodicFault::None;
}

void PeriodicFaultMessage(PeriodicFault fault, int row, char* text, size_t cap) {
  // The row is checked before it indexes the digit table; a bad row or no fault gives an empty
  // text.
  if (fault == PeriodicFault::None || row < 1 || row > kFixedAlarmCount) {
    std::snprintf(text, cap, "%s", "");
    return;
  }
  std::snprintf(text, cap, fault == PeriodicFault::Hour ? "%s番目の時間設定が間違っています" : "%s番目の分設定が間違っています",
                kRowDigits[row - 1]);
}
