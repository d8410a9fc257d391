#include "core/log_font.h"

#include <cstring>

bool LogFontFromBytes(const unsigned char* data, size_t size, LogFontRecord& out) {
  if (size < sizeof out) return false;
  std::memcpy(&out, data, sizeof out);
  out.FaceName[sizeof out.FaceName - 1] = 0;
  return true;
}

LogFontRecord DefaultLogFont(bool proportional) {
  LogFontRecord f;
  std::memset(&f, 0, sizeof f);
  f.Height = 10;
  f.CharSet = 128;
  f.Quality = 1;
  f.PitchAndFamily = proportional ? 0x12 : 0x31;
  return f;
}
