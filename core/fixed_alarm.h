// The five periodic alarms: the 320 bytes of the file FixedAlarm.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kFixedAlarmCount = 5;

// The ranges of an alarm's numbers: hour 0-23, minute 0-59, day code 0 (every day)
// or -1 (Monday) to -7 (Sunday).
constexpr bool IsAlarmHour(int32_t hour) { return hour >= 0 && hour <= 23; }
constexpr bool IsAlarmMinute(int32_t minute) { return minute >= 0 && minute <= 59; }
constexpr bool IsDayCode(int32_t code) { return code >= -7 && code <= 0; }

// One alarm of 64 bytes. Its 32-bit fields lie unaligned (on flag at 0, hour at 1,
// minute at 5, day code at 9, comment at 13, fired flag at 45, 18 unused bytes),
// so the entry is kept as bytes and read through accessors.
struct FixedAlarmEntry {
  static constexpr size_t kCommentSize = 32;

  unsigned char Bytes[64];

  // True when the on byte is 1.
  bool On() const;
  void SetOn(bool on);
  int32_t Hour() const;
  void SetHour(int32_t hour);
  int32_t Minute() const;
  void SetMinute(int32_t minute);
  // −1 Monday .. −7 Sunday; 0 and any other value every day.
  int32_t DayCode() const;
  void SetDayCode(int32_t code);
  // The comment field: always terminated after a parse or SetComment.
  const char* Comment() const;
  // Copies text into the comment field, cut at a character boundary to 31 bytes.
  void SetComment(const char* text);
  // True once the alarm went off today.
  bool Fired() const;
  void SetFired(bool fired);
};
static_assert(sizeof(FixedAlarmEntry) == 64, "periodic alarms are 64 bytes each");

struct FixedAlarmTable {
  FixedAlarmEntry Entries[kFixedAlarmCount];
};
static_assert(sizeof(FixedAlarmTable) == 320, "FixedAlarm holds 320 bytes");

// The table from the file's bytes: a shorter file fills the first bytes and the
// rest stay zero. An hour, minute or day code out of its range (a damaged file)
// reads as 0, the value of an empty row. The fired flags are kept as stored: an
// alarm that went off before the table was saved stays silent until the midnight
// clearing. Comments come out terminated.
FixedAlarmTable ParseFixedAlarmTable(const void* data, size_t size);

// The 320 bytes to write, fired flags as they stand.
std::vector<unsigned char> SerializeFixedAlarmTable(const FixedAlarmTable& table);
