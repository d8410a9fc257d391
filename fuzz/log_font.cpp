// The screen font file logftyav: any bytes give a font only when all 60 are
// there, and its face name is always terminated.
#include <cstddef>
#include <cstring>

#include "core/log_font.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LogFontRecord f;
  bool ok = LogFontFromBytes(data, size, f);
  FUZZ_CHECK(ok == (size >= sizeof f));
  if (ok) {
    FUZZ_CHECK(IsTerminated(f.FaceName, sizeof f.FaceName));
    FUZZ_CHECK(std::memcmp(&f, data, offsetof(LogFontRecord, FaceName)) == 0);
  }
  return 0;
}
