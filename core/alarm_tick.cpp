/*
 * Works out which alarms are due from the caller's time and the fired flags kept in the two
 * tables. RunAlarmTick sets a flag when it rings an alarm and takes an item's flag back after an
 * advance warning. Periodic flags stay set until ClearPeriodicFired, so the caller has to run that
 * before the same entry can ring again.
 */
#include "core/alarm_tick.h"

#include <cstdio>

#include "core/calendar_dates.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;

int MinutesOf(int32_t hhmm) { return hhmm / 100 * 60 + hhmm % 100; }

}  // namespace

void FormatClockText(const struct tm& now, char* out, size_t size) {
  char weekday[16] = "";
  CalendarDates::WeekdayName(now.tm_wday, weekday, sizeof weekday);
  std::snprintf(out, size, "%2d月%2d日 %2d時%2d分 %6s", now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                weekday);
}

CountdownTick RunCountdownTick(int32_t endTime, int32_t now) {
  if (now > endTime) return {true, 0};
  return {false, (endTime - now) / 60 + 1};
}

int32_t TickDate(const struct tm& now) { return now.tm_year * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday; }

bool DayCodeMatches(int32_t dayCode, int weekday) {
  // Negating and taking the remainder by 7 gives the tm_wday numbering: -3 becomes 3, Wednesday,
  // and -7 becomes 0, Sunday.
  if (dayCode >= -7 && dayCode <= -1) return -dayCode % 7 == weekday;
  return true;
}

void ClearPeriodicFired(FixedAlarmTable& periodic) {
  for (FixedAlarmEntry& e : periodic.Entries) e.SetFired(false);
}

AlarmTickResult RunAlarmTick(AlarmTable& items, FixedAlarmTable& periodic, const AlarmTickTime& at,
                             bool advanceOn, int32_t advanceMinutes) {
  AlarmTickResult result;
  const int now = at.Hour * 60 + at.Minute;
  const int advance = advanceOn ? now + advanceMinutes : now;
  // Tomorrow's items are not in today's table.
  const bool advanceToday = advance >= 0 && advance < kMinutesPerDay;
  const int count = items.Count < kAlarmCount ? items.Count : kAlarmCount;
  for (int i = 0; i < count; ++i) {
    const int time = MinutesOf(items.Time[i]);
    // With ten minutes' advance, an item at 1000 (minute 600) warns at 9:50; at 9:51 advance is
    // 601, so advance - 1 still finds it and the flag is cleared in time for 10:00.
    const bool atAdvance = advanceToday && (time == advance || time == advance - 1);
    if (advanceOn && items.Fired[i] && atAdvance) {
      // The warning has been given: the item may fire again at its own time, but
      // not in the tick that clears it.
      items.Fired[i] = 0;
      continue;
    }
    // Skips rather than breaks once an item has rung, so later slots still get their warning flags
    // cleared; a second item due stays unfired for a later tick in that minute.
    if (items.Fired[i] || result.Item >= 0) continue;
    if (time == now || (advanceToday && time == advance)) {
      items.Fired[i] = 1;
      result.Item = i;
    }
  }
  for (int e = 0; e < kFixedAlarmCount; ++e) {
    FixedAlarmEntry& entry = periodic.Entries[e];
    if (!entry.On() || entry.Fired() || entry.Hour() != at.Hour || entry.Minute() != at.Minute ||
        !DayCodeMatches(entry.DayCode(), at.Weekday))
      continue;
    entry.SetFired(true);
    result.Periodic = e;
    break;
  }
  return result;
}

AlarmSound SoundOfValue(uint32_t value) {
  if (value == 0) return AlarmSound::Beeps;
  if (value == 1) return AlarmSound::File;
  return AlarmSound::Silent;
}

int SoundLevelOf(int itemLevel) { return itemLevel == 1 || itemLevel == 2 ? itemLevel : 3; }

const char* SoundValueName(int soundLevel) {
  static const char* const names[] = {"F2_LVL1R", "F2_LVL2R", "F2_LVL3R", "F2_LVLTR"};
  // Levels outside 1-4 fall back to the level 3 name, so the index never leaves the array.
  return soundLevel >= 1 && soundLevel <= 4 ? names[soundLevel - 1] : names[2];
}

const char* SoundPathName(int soundLevel) {
  static const char* const names[] = {"F2_LVL1PATH", "F2_LVL2PATH", "F2_LVL3PATH", "F2_LVLTPATH"};
  return soundLevel >= 1 && soundLevel <= 4 ? names[soundLevel - 1] : names[2];
}
