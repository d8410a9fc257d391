// The holiday table: any bytes give terminated names, every key 0 or a month
// (1-12) and day (1-31), every key before the first 0 a holiday, and the table
// written and read back is the same table.
#include <cstring>
#include <vector>

#include "core/holiday_table.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HolidayEntry table[kHolidayCount];
  ParseHolidayTable(data, size, table);
  int used = 0;
  while (used < kHolidayCount && table[used].Key != 0) ++used;
  for (int i = 0; i < kHolidayCount; ++i) {
    FUZZ_CHECK(IsTerminated(table[i].Name, sizeof table[i].Name));
    const int32_t month = table[i].Key / 100, day = table[i].Key % 100;
    FUZZ_CHECK(table[i].Key == 0 || (month >= 1 && month <= 12 && day >= 1 && day <= 31));
  }
  for (int i = 0; i < used; ++i) FUZZ_CHECK(IsHoliday(table, table[i].Key));
  FUZZ_CHECK(!IsHoliday(table, 0));

  std::vector<unsigned char> bytes = SerializeHolidayTable(table);
  FUZZ_CHECK(bytes.size() == used * sizeof(HolidayEntry));
  HolidayEntry again[kHolidayCount];
  ParseHolidayTable(bytes.data(), bytes.size(), again);
  FUZZ_CHECK(std::memcmp(again, table, used * sizeof(HolidayEntry)) == 0);
  return 0;
}
