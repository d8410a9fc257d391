// The library list read into the editor's buffers and written back: every entry
// terminated in its buffer, the count bounded, and the rewritten file read back
// gives the same entries.
#include <cstring>
#include <vector>

#include "core/library_list.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static char dirStore[100][2560], nameStore[100][256];
  char* dirs[100];
  char* names[100];
  for (int i = 0; i < 100; ++i) {
    std::memset(dirStore[i], 0, sizeof dirStore[i]);
    std::memset(nameStore[i], 0, sizeof nameStore[i]);
    dirs[i] = dirStore[i];
    names[i] = nameStore[i];
  }
  int n = LibraryBuffersFromBytes(data, size, dirs, names, 100);
  FUZZ_CHECK(n >= 0 && n <= 100 && static_cast<uint32_t>(n) <= WholeLibraryRecords(size));
  for (int i = 0; i < n; ++i) {
    FUZZ_CHECK(IsTerminated(dirs[i], 2560));
    FUZZ_CHECK(IsTerminated(names[i], 256));
  }
  std::vector<unsigned char> file = LibraryListFromBuffers(dirs, names, n);
  FUZZ_CHECK(file.size() == static_cast<size_t>(n) * kLibraryRecordSize);
  static char againDirs[100][2560], againNames[100][256];
  char* d2[100];
  char* n2[100];
  for (int i = 0; i < 100; ++i) {
    d2[i] = againDirs[i];
    n2[i] = againNames[i];
  }
  FUZZ_CHECK(LibraryBuffersFromBytes(file.data(), file.size(), d2, n2, 100) == n);
  for (int i = 0; i < n; ++i) {
    FUZZ_CHECK(std::strcmp(d2[i], dirs[i]) == 0);
    FUZZ_CHECK(std::strcmp(n2[i], names[i]) == 0);
  }
  return 0;
}
