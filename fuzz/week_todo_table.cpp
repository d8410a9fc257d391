// A day of the week TO-DO table from a day file's bytes: its label untouched, at
// most five titles of 20 bytes per level, each terminated, and one to five rows.
#include <cstring>

#include "core/week_todo_table.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WeekTodoDay day;
  std::memset(&day, 0, sizeof day);
  StartWeekTodoDay(day, 261230);
  char label[kTodoTableLabelSize];
  std::memcpy(label, day.Label, sizeof label);
  CollectWeekTodoDay(day, data, size);
  FUZZ_CHECK(std::memcmp(label, day.Label, sizeof label) == 0);
  FUZZ_CHECK(day.RowCount >= 1 && day.RowCount <= kTodoTableSlots);
  for (const WeekTodoDay::Level& level : day.Levels)
    for (const char* title : level.Titles) FUZZ_CHECK(IsTerminated(title, kTodoTableTitleSize));
  return 0;
}
