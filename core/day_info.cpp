/*
 * Finds one day's note by scanning the raw bytes of dayInfo from the start and stopping at the
 * first match; nothing is kept between calls.
 */
#include "core/day_info.h"

#include <cstring>

#include "core/month_day_key.h"
#include "core/sjis.h"

namespace {

// The date field read as the C library's atoi reads a number, within its 4 bytes.
int32_t DateNumber(const char (&field)[4]) {
  // Reading stops at the first non-digit, so "0101" and "101 " both give 101, the key of 1
  // January.
  size_t i = 0;
  while (i < sizeof field && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < sizeof field && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  int32_t value = 0;
  for (; i < sizeof field && field[i] >= '0' && field[i] <= '9'; ++i) value = value * 10 + (field[i] - '0');
  return negative ? -value : value;
}

}  // namespace

void FindDayNote(const void* data, size_t size, int32_t key, char (&note)[kDayNoteSize]) {
  note[0] = 0;
  if (!IsMonthDayKey(key)) return;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  // Only whole records count: of 130 bytes, two are read.
  for (size_t i = 0; i < kDayInfoMaxRecords && (i + 1) * sizeof(DayInfoRecord) <= size; ++i) {
    DayInfoRecord record;
    std::memcpy(&record, bytes + i * sizeof record, sizeof record);
    if (DateNumber(record.Date) == key) {
      CopyToField(note, sizeof note, record.Note, sizeof record.Note);
      return;
    }
  }
}
