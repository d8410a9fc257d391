/*
 * Checks a registry value's type, then converts its bytes to a bounded string or a number.
 */
#include "core/registry_value.h"

#include <cstring>

#include "core/sjis.h"

bool RegistryStringValue(uint32_t type, const unsigned char* data, size_t size, char* buffer, size_t cap) {
  if (type != kRegString && type != kRegExpandString) {
    std::memset(buffer, 0, cap);
    return false;
  }
  // Registry strings need not be stored with a NUL, so size bounds the read.
  CopyToField(buffer, cap, reinterpret_cast<const char*>(data), size);
  return true;
}

bool RegistryDwordValue(uint32_t type, const unsigned char* data, size_t size, uint32_t& value) {
  // The size test also guards the four byte reads below. The lowest byte comes first: 01 02 00 00
  // gives 513. A refusal leaves value unchanged.
  if (type != kRegDword || size != sizeof value) return false;
  value = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 | static_cast<uint32_t>(data[2]) << 16 |
          static_cast<uint32_t>(data[3]) << 24;
  return true;
}
