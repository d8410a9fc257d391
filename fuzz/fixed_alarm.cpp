// The periodic alarms FixedAlarm: any bytes give terminated comments and hours,
// minutes and day codes in their ranges, and the table written and read back is
// the same table.
#include <cstring>
#include <vector>

#include "core/fixed_alarm.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FixedAlarmTable table = ParseFixedAlarmTable(data, size);
  for (const FixedAlarmEntry& entry : table.Entries) {
    FUZZ_CHECK(IsTerminated(entry.Comment(), FixedAlarmEntry::kCommentSize));
    FUZZ_CHECK(entry.Hour() >= 0 && entry.Hour() <= 23);
    FUZZ_CHECK(entry.Minute() >= 0 && entry.Minute() <= 59);
    FUZZ_CHECK(entry.DayCode() >= -7 && entry.DayCode() <= 0);
  }
  std::vector<unsigned char> bytes = SerializeFixedAlarmTable(table);
  FUZZ_CHECK(bytes.size() == sizeof table);
  FixedAlarmTable again = ParseFixedAlarmTable(bytes.data(), bytes.size());
  FUZZ_CHECK(std::memcmp(&again, &table, sizeof table) == 0);
  return 0;
}
