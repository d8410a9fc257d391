/*
 * Copies the record out of the file's bytes, ignoring bytes beyond it.
 */
#include "core/log_font.h"

#include <cstring>

bool LogFontFromBytes(const unsigned char* data, size_t size, LogFontRecord& out) {
  if (size < sizeof out) return false;
  std::memcpy(&out, data, sizeof out);
  out.FaceName[sizeof out.FaceName - 1] = 0;
  return true;
}
