// The fixed timetable FixedData: any bytes give a record with terminated titles
// and every slot's start and end a time of the day (0000-2359, or 2400), and the
// record written and read back is the same record.
#include <cstring>
#include <vector>

#include "core/fixed_data.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FixedDataRecord record{};
  ParseFixedData(data, size, record);
  FUZZ_CHECK(IsTerminated(record.Title5, sizeof record.Title5));
  FUZZ_CHECK(IsTerminated(record.Title6, sizeof record.Title6));
  for (int slot = 0; slot < kFixedSlotCount; ++slot) {
    for (int32_t hhmm : {record.StartTime[slot], record.EndTime[slot]})
      FUZZ_CHECK(hhmm == 2400 || (hhmm >= 0 && hhmm / 100 <= 23 && hhmm % 100 <= 59));
  }

  std::vector<unsigned char> bytes = SerializeFixedData(record);
  FUZZ_CHECK(bytes.size() == sizeof record);
  FixedDataRecord again{};
  ParseFixedData(bytes.data(), bytes.size(), again);
  FUZZ_CHECK(std::memcmp(&again, &record, sizeof record) == 0);
  return 0;
}
