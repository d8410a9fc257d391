// The day notes dayInfo: looking up any date in any bytes gives a terminated note.
#include <cstddef>
#include <cstring>

#include "core/day_info.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Dates of the calendar and a few that no valid record holds.
  const int32_t keys[] = {101, 229, 1231, 0, -1, 9999};
  for (int32_t key : keys) {
    char note[kDayNoteSize];
    std::memset(note, 'x', sizeof note);
    FindDayNote(data, size, key, note);
    FUZZ_CHECK(IsTerminated(note, sizeof note));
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
