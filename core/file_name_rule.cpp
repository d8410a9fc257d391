#include "core/file_name_rule.h"

#include <cstring>

#include "core/sjis.h"

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The part before the first dot, blanks at its end dropped, names a device.
bool IsDeviceName(const char* name) {
  size_t len = 0;
  while (name[len] && name[len] != '.') ++len;
  while (len > 0 && name[len - 1] == ' ') --len;
  char base[5] = {};
  if (len < 3 || len > 4) return false;
  for (size_t i = 0; i < len; ++i) base[i] = Upper(name[i]);
  static const char* const kThree[] = {"CON", "NUL", "AUX", "PRN"};
  if (len == 3) {
    for (const char* d : kThree)
      if (std::memcmp(base, d, 3) == 0) return true;
    return false;
  }
  return (std::memcmp(base, "COM", 3) == 0 || std::memcmp(base, "LPT", 3) == 0) && base[3] >= '1' &&
         base[3] <= '9';
}

}  // namespace

bool IsValidFileStem(const char* name) {
  if (!name[0] || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (size_t i = 0; name[i];) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (IsSjisLead(c)) {
      if (!name[i + 1]) return false;  // a lead byte without its trail byte
      i += 2;
      continue;
    }
    if (c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c)) return false;
    ++i;
  }
  return !IsDeviceName(name);
}

std::string FileNameStem(const char* fileName) {
  const char* dot = std::strrchr(fileName, '.');  // '.' is never the second byte of a character
  return std::string(fileName, dot ? static_cast<size_t>(dot - fileName) : std::strlen(fileName));
}
