// What the clock and alarm timers decide at a given time: the clock text, the
// 90-minute countdown, the item alarms with their advance warning and the
// periodic alarms. The time is always an argument.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>

#include "core/alarm_table.h"
#include "core/fixed_alarm.h"

// The status bar's clock: "%2d月%2d日 %2d時%2d分 %6s" with the weekday's name.
void FormatClockText(const struct tm& now, char* out, size_t size);

// One clock tick of a running countdown that ends at endTime (seconds).
struct CountdownTick {
  bool Ended;            // the end has passed: sound, back to idle
  int32_t GaugeMinutes;  // minutes left, rounded up (when not ended)
};
CountdownTick RunCountdownTick(int32_t endTime, int32_t now);

// yymmdd of a broken-down time whose tm_year is two-digit.
int32_t TickDate(const struct tm& now);

// The time an alarm tick looks at.
struct AlarmTickTime {
  int Hour;     // 0-23
  int Minute;   // 0-59
  int Weekday;  // 0 Sunday .. 6 Saturday
};

// What one alarm tick fired.
struct AlarmTickResult {
  int Item = -1;      // slot of the alarm table that fired, or -1
  int Periodic = -1;  // entry of the periodic table that fired, or -1
};

// One alarm tick. An item fires at its time and, with the advance alarm on,
// advanceMinutes before it; the tick after an advance warning clears the item's
// fired flag so that it fires again at its own time. At most one item and one
// periodic alarm fire per tick; a tick that clears a flag still looks at the
// other items and at the periodic alarms, so that no alarm of that minute is
// lost. Times are counted in minutes: an advance that reaches past midnight
// points at tomorrow and rings no item of today that is long past.
AlarmTickResult RunAlarmTick(AlarmTable& items, FixedAlarmTable& periodic, const AlarmTickTime& at,
                             bool advanceOn, int32_t advanceMinutes);

// True when a periodic alarm's day code falls on weekday (0 Sunday): −1 Monday
// .. −6 Saturday, −7 Sunday; 0 and any other value every day.
bool DayCodeMatches(int32_t dayCode, int weekday);

// Clears the fired flags of the periodic alarms (a new day has begun).
void ClearPeriodicFired(FixedAlarmTable& periodic);

// How an alarm sounds, from a sound value of the registry (F2_LVL1R ..).
enum class AlarmSound { Beeps, File, Silent };
AlarmSound SoundOfValue(uint32_t value);

// The sound level of an item's level: 1 and 2 stand for themselves, every other
// level is 3. Level 4 is the periodic alarms and the countdown.
int SoundLevelOf(int itemLevel);
constexpr int kTimerSoundLevel = 4;
// The registry values of a sound level 1-4: its kind and its file.
const char* SoundValueName(int soundLevel);
const char* SoundPathName(int soundLevel);
