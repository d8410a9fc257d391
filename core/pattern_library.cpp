#include "core/pattern_library.h"

#include <cstring>

#include "core/sjis.h"

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The device names that Windows keeps in every directory, whatever follows a dot.
bool IsDeviceName(const char* title) {
  const char* dot = std::strchr(title, '.');  // '.' is never a trail byte
  size_t len = dot ? static_cast<size_t>(dot - title) : std::strlen(title);
  while (len > 0 && title[len - 1] == ' ') --len;  // "CON " is the device too
  char stem[5] = {};
  if (len < 3 || len > 4) return false;
  for (size_t i = 0; i < len; ++i) stem[i] = Upper(title[i]);
  if (len == 3)
    return !std::strcmp(stem, "CON") || !std::strcmp(stem, "PRN") || !std::strcmp(stem, "AUX") ||
           !std::strcmp(stem, "NUL");
  bool numbered = !std::strncmp(stem, "COM", 3) || !std::strncmp(stem, "LPT", 3);
  return numbered && stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

bool IsValidPatternTitle(const char* title) {
  if (!title[0] || !std::strcmp(title, ".") || !std::strcmp(title, "..")) return false;
  for (const char* p = title; *p;) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (IsSjisLead(c)) {
      if (!p[1]) return false;  // a lead byte without its trail byte
      p += 2;
      continue;
    }
    if (c < 0x20 || std::strchr("\\/:*?\"<>|", c)) return false;
    ++p;
  }
  return !IsDeviceName(title);
}

std::string PatternDirectory(const char* dir) { return std::string(dir) + "\\" + kPatternDirName + "\\"; }

std::string PatternPath(const char* dir, const char* stem) { return PatternDirectory(dir) + stem + ".mrd"; }

std::string PatternSearchMask(const char* dir) { return PatternDirectory(dir) + "*.MRD"; }

std::string PatternNameOfFile(const char* fileName) {
  size_t dot = std::string::npos;
  for (size_t i = 0; fileName[i];) {
    if (fileName[i] == '.') dot = i;
    i += IsSjisLead(static_cast<unsigned char>(fileName[i])) && fileName[i + 1] ? 2 : 1;
  }
  return std::string(fileName, dot == std::string::npos ? std::strlen(fileName) : dot);
}
