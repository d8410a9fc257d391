/*
 * Formats a day file's stem from its date and joins it to its folders.
 */
#include "core/day_file_name.h"

#include <cstdio>

void MakeDayFileStem(char (&stem)[kDayFileStemSize], int year, int month, int day) {
  std::snprintf(stem, sizeof stem, year > 93 ? "YAV19%02d%02d%02d" : "YAV20%02d%02d%02d", year,
                month, day);
}

bool MakeDayFilePath(char* path, size_t cap, const char* parent, const char* library,
                     const char* stem) {
  int n = std::snprintf(path, cap, "%s\\%s\\%s.mrd", parent, library, stem);
  // snprintf returns the length needed without the NUL, so n equal to cap is already one byte too
  // long.
  if (n < 0 || static_cast<size_t>(n) >= cap) {
    if (cap) path[0] = 0;
    return false;
  }
  return true;
}
