// The registry value readers: any bytes of any type give a terminated string
// within its buffer, or none, and a number only from a DWORD value.
#include <cstring>

#include "core/registry_value.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint32_t type = data[0] % 8;  // the registry's types 0 to 7
  const size_t cap = 1 + data[1] % 64;
  data += 2;
  size -= 2;
  char buffer[64];
  std::memset(buffer, 'x', sizeof buffer);
  bool taken = RegistryStringValue(type, data, size, buffer, cap);
  FUZZ_CHECK(taken == (type == kRegString || type == kRegExpandString));
  FUZZ_CHECK(std::memchr(buffer, 0, cap) != nullptr);
  if (!taken) FUZZ_CHECK(buffer[0] == 0);
  uint32_t value = 0;
  FUZZ_CHECK(RegistryDwordValue(type, data, size, value) == (type == kRegDword && size == 4));
  return 0;
}
