// The rows of the periodic alarms dialog: the day code's name and its spin, and
// the checks of a row before it is stored into its FixedAlarmEntry.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/fixed_alarm.h"

// "毎" for 0, "月" for -1 .. "日" for -7; a code outside -7..0 (only a damaged
// file holds one) fires every day, so it is shown as "毎" too.
const char* DayCodeName(int32_t code);

// One step of the day spin: up runs 0, -1, .., -7 and back to 0; down the other
// way. A code outside -7..0 steps as 0 does.
int32_t StepDayCode(int32_t code, bool up);

enum class PeriodicFault { None, Hour, Minute };

// Stores row k's fields into its entry in order, each as soon as it passed: the
// on flag, the hour (0-23), the minute (0-59), the comment (at most 31 bytes).
// A refused hour or minute stops there; what came before stays stored.
PeriodicFault StorePeriodicRow(FixedAlarmEntry& entry, bool on, const char* hourText, const char* minuteText,
                               const char* comment);

// The message of a refusal of row 1 to 5.
void PeriodicFaultMessage(PeriodicFault fault, int row, char* text, size_t cap);
