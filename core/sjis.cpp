/*
 * Steps through text by whole characters, because the second byte of a double-byte character can
 * have the value of an ASCII character such as the backslash. IsSjisLead decides each step's
 * width, and the cutting copy rests on WholeCharLength.
 */
#include "core/sjis.h"

#include <cstring>

bool IsSjisLead(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

size_t WholeCharLength(const char* text, size_t len) {
  size_t i = 0;
  while (i < len) {
    size_t width = IsSjisLead(static_cast<unsigned char>(text[i])) ? 2 : 1;
    // For the bytes 41 95 5C cut to 2, the lead byte at 1 would need a third byte, so the result
    // is 1.
    if (i + width > len) break;
    i += width;
  }
  return i;
}

size_t SjisCutLength(const char* text, size_t len, size_t max) {
  return len <= max ? len : WholeCharLength(text, max);
}

size_t BoundedLength(const char* text, size_t max) {
  const void* nul = std::memchr(text, 0, max);
  return nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : max;
}

size_t CopyToField(char* dst, size_t cap, const char* src, size_t srcMax) {
  if (cap == 0) return 0;
  size_t len = SjisCutLength(src, BoundedLength(src, srcMax), cap - 1);
  // Zeroing must follow the move: src may overlap dst, and clearing first could wipe text not yet
  // copied.
  std::memmove(dst, src, len);
  std::memset(dst + len, 0, cap - len);
  return len;
}

bool CopyWhole(char* dst, size_t cap, const char* src) {
  size_t len = std::strlen(src);
  if (cap == 0) return false;
  if (len >= cap) {
    dst[0] = 0;
    return false;
  }
  std::memmove(dst, src, len + 1);
  return true;
}

void BlankControlBytes(char* dst, const char* text, size_t len) {
  for (size_t i = 0; i < len;) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsSjisLead(c) && i + 1 < len) {
      dst[i] = text[i];
      dst[i + 1] = text[i + 1];
      i += 2;
      continue;
    }
    dst[i] = c < 0x20 || c == 0x7F ? ' ' : text[i];
    ++i;
  }
}

long LastSeparator(const char* text) {
  long last = -1;
  for (size_t i = 0; text[i];) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Testing the next byte keeps the double step from jumping over the NUL.
    if (IsSjisLead(c) && text[i + 1]) {
      i += 2;
      continue;
    }
    if (c == '\\') last = static_cast<long>(i);
    ++i;
  }
  return last;
}
