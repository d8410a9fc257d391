/*
 * Drives the alarm tick logic through simulated minutes and compares what fired with expected
 * lists, then checks the countdown, the clock text, the sound lookups and the packed date. What
 * has already fired is kept in the tables passed by reference, so calls that share a table depend
 * on their order, and a second run over the same table starts from the marks of the first. Some
 * tests call RunAlarmTick directly, because there the exact number of ticks per minute decides the
 * outcome.
 */
#include "core/alarm_tick.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Fills the slots from 0 in list order, so "i1" in an expected list means the second time given.
// Value initialisation leaves the fired flags at 0. Nothing checks the capacity, so the list has
// to fit the table.
AlarmTable Items(std::vector<int32_t> times) {
  AlarmTable table{};
  for (int32_t t : times) {
    table.Time[table.Count] = t;
    table.Level[table.Count] = 1;
    ++table.Count;
  }
  return table;
}

// Runs two ticks a minute from `from` to `to` (hhmm, inclusive, within one day)
// and lists what fired as "hhmm:kind index".
std::vector<std::string> Simulate(AlarmTable& items, FixedAlarmTable& periodic, int from, int to, bool advanceOn,
                                  int advance, int weekday = 1) {
  std::vector<std::string> fired;
  // Counts in minutes since midnight, because hhmm numbers have gaps: 1359 becomes 839, and the
  // next step, 840, is 14:00 rather than 1360.
  for (int m = from / 100 * 60 + from % 100; m <= to / 100 * 60 + to % 100; ++m) {
    // The second tick shows whether an alarm repeats within its minute, and gives a second alarm
    // due at that minute its turn.
    for (int tick = 0; tick < 2; ++tick) {
      AlarmTickResult r = RunAlarmTick(items, periodic, {m / 60, m % 60, weekday}, advanceOn, advance);
      char at[16];
      std::snprintf(at, sizeof at, "%02d%02d", m / 60, m % 60);
      // A negative index means that nothing fired. The two results are tested separately since one
      // tick can report an item and a periodic alarm together.
      if (r.Item >= 0) fired.push_back(std::string(at) + ":i" + std::to_string(r.Item));
      if (r.Periodic >= 0) fired.push_back(std::string(at) + ":p" + std::to_string(r.Periodic));
    }
  }
  return fired;
}

using List = std::vector<std::string>;

FixedAlarmEntry Periodic(int hour, int minute, int dayCode) {
  FixedAlarmEntry e{};
  e.SetOn(true);
  e.SetHour(hour);
  e.SetMinute(minute);
  e.SetDayCode(dayCode);
  return e;
}

}  // namespace

// Whole lists are compared, so a missing, repeated or misplaced ring fails the case. With a
// non-zero advance an item rings twice, first as a warning: 10:05 is minute 605, and 605 - 15 =
// 590 is 09:50.
TEST(AlarmTick, ItemAlarmsMinuteByMinute) {
  struct Case {
    const char* name;
    std::vector<int32_t> times;
    int from, to;
    bool advanceOn;
    int advance;
    List expected;
  } cases[] = {
      {"advance off: once at its time", {1405}, 1350, 1410, false, 0, {"1405:i0"}},
      {"advance 0: once, the next tick only clears", {1405}, 1350, 1410, true, 0, {"1405:i0"}},
      {"advance 10: warning and alarm", {1405}, 1350, 1410, true, 10, {"1355:i0", "1405:i0"}},
      {"advance 15 across the hour", {1005}, 940, 1010, true, 15, {"0950:i0", "1005:i0"}},
      {"advance 5 back over the hour: 10:00 warns at 9:55", {1000}, 950, 1001, true, 5, {"0955:i0", "1000:i0"}},
      {"advance 15 late in the evening", {2305}, 2240, 2310, true, 15, {"2250:i0", "2305:i0"}},
      {"two items at one minute, advance off", {1405, 1405}, 1400, 1410, false, 0, {"1405:i0", "1405:i1"}},
      {"two items at one minute, advance 0", {1405, 1405}, 1400, 1410, true, 0, {"1405:i0", "1405:i1"}},
      {"two items at one minute, advance 10",
       {1405, 1405},
       1350,
       1410,
       true,
       10,
       {"1355:i0", "1355:i1", "1405:i0", "1405:i1"}},
      {"the hour boundary", {1459, 1500}, 1455, 1505, false, 0, {"1459:i0", "1500:i1"}},
      {"midnight item", {0}, 0, 5, false, 0, {"0000:i0"}},
  };
  for (const Case& c : cases) {
    // New tables for each case, as flags left by an earlier case could silence an alarm.
    AlarmTable items = Items(c.times);
    FixedAlarmTable periodic{};
    EXPECT_EQ(Simulate(items, periodic, c.from, c.to, c.advanceOn, c.advance), c.expected) << c.name;
  }
}

TEST(AlarmTick, AnAdvancePastMidnightDoesNotRefireAMorningItem) {
  // At 23:55 an advance of 15 minutes points at 00:10 of tomorrow, which is not
  // in today's table: the item of this morning stays done.
  AlarmTable items = Items({10});
  FixedAlarmTable periodic{};
  EXPECT_EQ(Simulate(items, periodic, 0, 15, true, 15), (List{"0010:i0"}));
  EXPECT_EQ(items.Fired[0], 1);
  // Continues with the same tables, so the flag set at 00:10 is the input here. 23:55 is minute
  // 1435, and adding 15 gives 1450, which would match the item only if it were wrapped to 00:10.
  EXPECT_EQ(Simulate(items, periodic, 2350, 2359, true, 15), List{});
  EXPECT_EQ(items.Fired[0], 1);
}

TEST(AlarmTick, AWarningInTheLastTickOfItsMinuteIsClearedAcrossTheHour) {
  // The warning for 13:59 (advance 1) rings at the only tick of 13:58. The next
  // tick has the advance time 14:00; a minute before it is 13:59 (not the number
  // 1399), so the flag is cleared and the item rings at its own time after.
  AlarmTable items = Items({1359});
  FixedAlarmTable periodic{};
  // Called directly because Simulate would give 13:58 a second tick, which could clear the flag
  // before the hour boundary is reached.
  EXPECT_EQ(RunAlarmTick(items, periodic, {13, 58, 1}, true, 1).Item, 0);
  EXPECT_EQ(RunAlarmTick(items, periodic, {13, 59, 1}, true, 1).Item, -1);
  EXPECT_EQ(items.Fired[0], 0);
  EXPECT_EQ(RunAlarmTick(items, periodic, {13, 59, 1}, true, 1).Item, 0);
}

TEST(AlarmTick, AClearedFlagDoesNotHideAPeriodicAlarm) {
  AlarmTable items = Items({1405});
  FixedAlarmTable periodic{};
  periodic.Entries[0] = Periodic(13, 55, 0);
  // The second tick of 13:55 clears the warning's flag and still rings the
  // periodic alarm if the first tick had not.
  AlarmTickResult first = RunAlarmTick(items, periodic, {13, 55, 1}, true, 10);
  EXPECT_EQ(first.Item, 0);
  EXPECT_EQ(first.Periodic, 0);
  // Added between the ticks so that the second one has a periodic alarm that has not rung yet;
  // entry 0 is already done and cannot be the answer.
  periodic.Entries[1] = Periodic(13, 55, 0);
  AlarmTickResult second = RunAlarmTick(items, periodic, {13, 55, 1}, true, 10);
  EXPECT_EQ(second.Item, -1);
  EXPECT_EQ(items.Fired[0], 0);
  EXPECT_EQ(second.Periodic, 1);
}

// Codes -1 to -6 name the weekday of the same number, -7 names weekday 0, and 0 rings whatever the
// weekday. The rows with 5 and -8 expect codes outside that range to ring as well.
TEST(AlarmTick, PeriodicAlarmsByDayCode) {
  struct Case {
    int32_t dayCode;
    int weekday;
    bool rings;
  } cases[] = {
      {0, 0, true},   {0, 3, true},   {-1, 1, true}, {-1, 2, false}, {-1, 0, false}, {-5, 5, true},
      {-6, 6, true},  {-6, 0, false}, {-7, 0, true}, {-7, 1, false}, {5, 4, true},   {-8, 2, true},
      {-3, 3, true},  {-4, 3, false},
  };
  for (const Case& c : cases) {
    AlarmTable items{};
    FixedAlarmTable periodic{};
    // Slot 2 with empty slots before it shows that the reported index is the place in the table,
    // not a count of alarms in use.
    periodic.Entries[2] = Periodic(7, 30, c.dayCode);
    List got = Simulate(items, periodic, 728, 732, false, 0, c.weekday);
    EXPECT_EQ(got, c.rings ? List{"0730:p2"} : List{}) << "code " << c.dayCode << " weekday " << c.weekday;
  }
}

TEST(AlarmTick, PeriodicAlarmsRingOncePerDayAndOnePerTick) {
  AlarmTable items{};
  FixedAlarmTable periodic{};
  periodic.Entries[0] = Periodic(7, 30, 0);
  periodic.Entries[3] = Periodic(7, 30, 0);
  FixedAlarmEntry off = Periodic(7, 30, 0);
  off.SetOn(false);
  periodic.Entries[4] = off;
  EXPECT_EQ(Simulate(items, periodic, 729, 731, false, 0), (List{"0730:p0", "0730:p3"}));
  // Both entries are still marked from the run before, so nothing rings until ClearPeriodicFired
  // removes the marks.
  EXPECT_EQ(Simulate(items, periodic, 729, 731, false, 0), List{});
  ClearPeriodicFired(periodic);
  EXPECT_EQ(Simulate(items, periodic, 729, 731, false, 0), (List{"0730:p0", "0730:p3"}));
}

// The expected minutes follow (end - now) / 60 + 1: 5400 seconds give 91, 5395 give 90, and 0
// seconds left still give 1. The countdown has ended only once now is past end.
TEST(AlarmTick, CountdownShowsMinutesLeftAndEndsAfterItsEnd) {
  struct Case {
    int32_t end, now;
    bool ended;
    int32_t minutes;
  } cases[] = {
      {1000 + 90 * 60, 1000, false, 91}, {1000 + 90 * 60, 1005, false, 90}, {6400, 6400, false, 1},
      {6400, 6341, false, 1},            {6400, 6340, false, 2},            {6400, 6401, true, 0},
  };
  for (const Case& c : cases) {
    CountdownTick t = RunCountdownTick(c.end, c.now);
    EXPECT_EQ(t.Ended, c.ended) << c.now;
    if (!c.ended) {
      EXPECT_EQ(t.GaugeMinutes, c.minutes) << c.now;
    }
  }
}

TEST(AlarmTick, ClockTextInShiftJis) {
  struct tm t {};
  // struct tm counts months from 0, so 2 is March. One-digit numbers are padded with a space,
  // which keeps both texts in this test equally long.
  t.tm_year = 26;
  t.tm_mon = 2;
  t.tm_mday = 1;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_wday = 0;
  char text[256];
  FormatClockText(t, text, sizeof text);
  // " 3月 1日  9時 5分 日曜日" in code page 932.
  const char expected[] =
      "\x20\x33\x8c\x8e\x20\x31\x93\xfa\x20\x20\x39\x8e\x9e\x20\x35\x95\xaa\x20\x93\xfa\x97\x6a\x93\xfa";
  EXPECT_EQ(std::string(text), std::string(expected));
  t.tm_mon = 11;
  t.tm_mday = 24;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_wday = 4;
  FormatClockText(t, text, sizeof text);
  // This literal is not spelled out in bytes, so the comparison needs narrow strings compiled to
  // code page 932.
  EXPECT_EQ(std::string(text), "12月24日 23時59分 木曜日");
}

TEST(AlarmTick, SoundChoices) {
  EXPECT_EQ(SoundOfValue(0), AlarmSound::Beeps);
  EXPECT_EQ(SoundOfValue(1), AlarmSound::File);
  EXPECT_EQ(SoundOfValue(2), AlarmSound::Silent);
  EXPECT_EQ(SoundOfValue(0xFFFFFFFF), AlarmSound::Silent);
  // Levels 1 to 3 map to themselves; the others tried, below and above, fall to 3.
  int levels[][2] = {{1, 1}, {2, 2}, {3, 3}, {0, 3}, {4, 3}, {255, 3}};
  for (auto& l : levels) EXPECT_EQ(SoundLevelOf(l[0]), l[1]) << l[0];
  EXPECT_STREQ(SoundValueName(2), "F2_LVL2R");
  EXPECT_STREQ(SoundPathName(kTimerSoundLevel), "F2_LVLTPATH");
  EXPECT_STREQ(SoundValueName(kTimerSoundLevel), "F2_LVLTR");
}

TEST(AlarmTick, TickDateIsYymmdd) {
  struct tm t {};
  t.tm_year = 27;
  t.tm_mon = 0;
  t.tm_mday = 3;
  // 27 * 10000 + (0 + 1) * 100 + 3 = 270103; the month needs the added 1.
  EXPECT_EQ(TickDate(t), 270103);
}
