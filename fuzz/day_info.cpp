// The day notes dayInfo: looking up any date in any bytes gives a terminated note,
// and a date outside the calendar (a month not 1-12, a day not 1-31) finds none.
#include <cstddef>
#include <cstring>

#include "core/day_info.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Dates of the calendar and a few that no valid record holds.
  const struct {
    int32_t key;
    bool calendar;
  } keys[] = {{101, true}, {229, true}, {1231, true}, {0, false}, {-1, false}, {9999, false}, {1301, false},
              {132, false}, {100, false}};
  for (const auto& k : keys) {
    char note[kDayNoteSize];
    std::memset(note, 'x', sizeof note);
    FindDayNote(data, size, k.key, note);
    FUZZ_CHECK(IsTerminated(note, sizeof note));
    if (!k.calendar) FUZZ_CHECK(note[0] == 0);
  }
  // A first record dated in four digits is the one found: its note, or its start.
  if (size >= sizeof(DayInfoRecord)) {
    int32_t key = 0;
    int digits = 0;
    for (; digits < 4 && data[digits] >= '0' && data[digits] <= '9'; ++digits) key = key * 10 + (data[digits] - '0');
    if (digits == 4) {
      char note[kDayNoteSize];
      FindDayNote(data, size, key, note);
      FUZZ_CHECK(std::memcmp(note, data + offsetof(DayInfoRecord, Note), std::strlen(note)) == 0);
    }
  }
  return 0;
}
