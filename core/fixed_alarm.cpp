/*
 * Keeps the alarm table as the file's raw bytes: the accessors read and write fields in place
 * within an entry's 64 bytes, so bytes that no accessor covers go back to the file as they came.
 * Hour, minute and day code are checked only in ParseFixedAlarmTable, through KeepInRange; their
 * setters store whatever they are given.
 */
#include "core/fixed_alarm.h"

#include <algorithm>
#include <cstring>

#include "core/sjis.h"

namespace {

constexpr size_t kOnOffset = 0;
constexpr size_t kHourOffset = 1;
constexpr size_t kMinuteOffset = 5;
constexpr size_t kDayCodeOffset = 9;
constexpr size_t kCommentOffset = 13;
// 13 + 32 = 45, so this flag directly follows the comment field and a comment written past its
// size would change it.
constexpr size_t kFiredOffset = 45;

// The numbers start at offsets 1, 5 and 9, where an int32_t pointer would be misaligned; memcpy
// works at any address.
int32_t ReadInt32(const unsigned char* bytes) {
  int32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

void WriteInt32(unsigned char* bytes, int32_t value) { std::memcpy(bytes, &value, sizeof value); }

char* CommentField(unsigned char* bytes) { return reinterpret_cast<char*>(bytes + kCommentOffset); }

// Only numbers in range are taken from a file, so the dialog and the alarm timer
// never see an hour such as 1147914654.
void KeepInRange(FixedAlarmEntry& entry) {
  // Each number is reset on its own: 25:30 becomes 0:30, and the on flag stays.
  if (!IsAlarmHour(entry.Hour())) entry.SetHour(0);
  if (!IsAlarmMinute(entry.Minute())) entry.SetMinute(0);
  if (!IsDayCode(entry.DayCode())) entry.SetDayCode(0);
}

}  // namespace

bool FixedAlarmEntry::On() const { return Bytes[kOnOffset] == 1; }
void FixedAlarmEntry::SetOn(bool on) { Bytes[kOnOffset] = on ? 1 : 0; }
int32_t FixedAlarmEntry::Hour() const { return ReadInt32(Bytes + kHourOffset); }
void FixedAlarmEntry::SetHour(int32_t hour) { WriteInt32(Bytes + kHourOffset, hour); }
int32_t FixedAlarmEntry::Minute() const { return ReadInt32(Bytes + kMinuteOffset); }
void FixedAlarmEntry::SetMinute(int32_t minute) { WriteInt32(Bytes + kMinuteOffset, minute); }
int32_t FixedAlarmEntry::DayCode() const { return ReadInt32(Bytes + kDayCodeOffset); }
void FixedAlarmEntry::SetDayCode(int32_t code) { WriteInt32(Bytes + kDayCodeOffset, code); }

const char* FixedAlarmEntry::Comment() const {
  return reinterpret_cast<const char*>(Bytes + kCommentOffset);
}

void FixedAlarmEntry::SetComment(const char* text) {
  CopyToField(CommentField(Bytes), kCommentSize, text);
}

bool FixedAlarmEntry::Fired() const { return Bytes[kFiredOffset] != 0; }
void FixedAlarmEntry::SetFired(bool fired) { Bytes[kFiredOffset] = fired ? 1 : 0; }

FixedAlarmTable ParseFixedAlarmTable(const void* data, size_t size) {
  FixedAlarmTable table;
  std::memset(&table, 0, sizeof table);
  // An empty file skips the copy, so data may then be null; bytes beyond the table's 320 are
  // ignored.
  if (size > 0) std::memcpy(&table, data, std::min(size, sizeof table));
  for (FixedAlarmEntry& entry : table.Entries) {
    char* comment = CommentField(entry.Bytes);
    // Source and target are the same field: the text stays in place and is only cut and
    // terminated.
    CopyToField(comment, FixedAlarmEntry::kCommentSize, comment, FixedAlarmEntry::kCommentSize);
    KeepInRange(entry);
  }
  return table;
}

std::vector<unsigned char> SerializeFixedAlarmTable(const FixedAlarmTable& table) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&table);
  return std::vector<unsigned char>(bytes, bytes + sizeof table);
}
