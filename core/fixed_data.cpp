/*
 * Copies the file's record over the one in memory and then repairs it there, so titles and times
 * are checked even where a short file left the old values.
 */
#include "core/fixed_data.h"

#include <algorithm>
#include <cstring>

#include "core/sjis.h"

namespace {

// 1275 fails because its minutes are 75; 2400 passes only through its own test.
bool IsTimeOfDay(int32_t hhmm) { return hhmm == 2400 || (hhmm >= 0 && hhmm < 2400 && hhmm % 100 < 60); }

}  // namespace

void ParseFixedData(const void* data, size_t size, FixedDataRecord& record) {
  if (size > 0) std::memcpy(&record, data, std::min(size, sizeof record));
  CopyToField(record.Title5, sizeof record.Title5, record.Title5, sizeof record.Title5);
  CopyToField(record.Title6, sizeof record.Title6, record.Title6, sizeof record.Title6);
  for (int slot = 0; slot < kFixedSlotCount; ++slot) {
    if (IsTimeOfDay(record.StartTime[slot]) && IsTimeOfDay(record.EndTime[slot])) continue;
    // Both times are cleared, since a slot is empty only when both are 0: clearing just the start
    // of 2575-0700 would leave 0000-0700.
    record.StartTime[slot] = 0;
    record.EndTime[slot] = 0;
  }
}

std::vector<unsigned char> SerializeFixedData(const FixedDataRecord& record) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
  return std::vector<unsigned char>(bytes, bytes + sizeof record);
}
