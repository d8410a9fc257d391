// The library list MIRNLIBN32: every whole record of any bytes gives terminated
// fields, and its directory is parent, backslash, name, or refused when too long.
#include <cstring>
#include <string>

#include "core/library_list.h"
#include "fuzz/fuzz_check.h"

namespace {

// The program's path buffers, and one too small for most directories.
const size_t kCaps[] = {260, 2560, 8};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t count = WholeLibraryRecords(size);
  FUZZ_CHECK(count * kLibraryRecordSize <= size && size - count * kLibraryRecordSize < kLibraryRecordSize);
  for (uint32_t i = 0; i < count; ++i) {
    LibraryRecord record = LibraryRecordFromBytes(data + i * kLibraryRecordSize);
    FUZZ_CHECK(IsTerminated(record.Parent, sizeof record.Parent));
    FUZZ_CHECK(IsTerminated(record.Name, sizeof record.Name));
    const std::string whole = std::string(record.Parent) + "\\" + record.Name;
    for (size_t cap : kCaps) {
      std::string out(cap, 'x');
      if (LibraryDirectory(record, &out[0], cap))
        FUZZ_CHECK(out.c_str() == whole);
      else
        FUZZ_CHECK(whole.size() >= cap && out[0] == 0);
    }
  }
  return 0;
}
