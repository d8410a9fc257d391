/*
 * Reads, writes and searches the holiday table, in which the first key 0 ends the used entries.
 * Parsing has to close the gaps of refused entries, because a key 0 left among them would hide the
 * later ones from both IsHoliday and SerializeHolidayTable.
 */
#include "core/holiday_table.h"

#include <algorithm>
#include <cstring>

#include "core/month_day_key.h"
#include "core/sjis.h"

void ParseHolidayTable(const void* data, size_t size, HolidayEntry (&table)[kHolidayCount]) {
  std::memset(table, 0, sizeof table);
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  size_t used = 0;
  for (size_t i = 0; i < kHolidayCount; ++i) {
    size_t offset = i * sizeof(HolidayEntry);
    if (offset >= size) break;
    size_t left = size - offset;
    HolidayEntry& entry = table[used];
    // The key is 0 beforehand, so a file that ends inside it leaves the missing bytes 0.
    std::memcpy(&entry.Key, bytes + offset, std::min(left, sizeof entry.Key));
    if (entry.Key != 0 && !IsMonthDayKey(entry.Key)) {
      entry.Key = 0;
      // used stays, so the next entry overwrites this one: keys 101, 9999, 503 become 101, 503.
      continue;
    }
    if (left > sizeof entry.Key) {
      CopyToField(entry.Name, sizeof entry.Name, reinterpret_cast<const char*>(bytes + offset + sizeof entry.Key),
                  left - sizeof entry.Key);
    }
    ++used;
  }
}

std::vector<unsigned char> SerializeHolidayTable(const HolidayEntry (&table)[kHolidayCount]) {
  std::vector<unsigned char> bytes;
  for (const HolidayEntry& entry : table) {
    if (entry.Key == 0) break;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&entry);
    bytes.insert(bytes.end(), p, p + sizeof entry);
  }
  return bytes;
}

bool IsHoliday(const HolidayEntry (&table)[kHolidayCount], int32_t key) {
  for (const HolidayEntry& entry : table) {
    if (entry.Key == 0) return false;
    if (entry.Key == key) return true;
  }
  return false;
}
