/*
 * Looks at the last blank of each run and compares all that follows it with the option.
 */
#include "core/resident_option.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool ResidentOptionGiven(const char* commandLine) {
  if (!commandLine) return false;
  for (const char* p = commandLine; *p; ++p) {
    if (!IsBlank(*p) || IsBlank(p[1])) continue;
    const char* rest = p + 1;
    // The test for the final NUL refuses "/Tx" and also "/T" with a blank after it.
    if (rest[0] == '/' && (rest[1] == 'T' || rest[1] == 't') && rest[2] == 0) return true;
  }
  return false;
}
