// The key list schekey and the key lines of a document: any bytes give keys of at
// most 255 bytes without a NUL, a list written and read back is the same list,
// and every key taken from a document finds its own line again.
#include <set>
#include <string>
#include <vector>

#include "core/key_list.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> keys = ParseKeyList(data, size);
  FUZZ_CHECK(keys.size() == (size + kKeyRecordSize - 1) / kKeyRecordSize);
  for (const std::string& key : keys) {
    FUZZ_CHECK(key.size() <= kKeyTextMax);
    FUZZ_CHECK(key.find('\0') == std::string::npos);
  }
  std::vector<unsigned char> bytes = SerializeKeyList(keys);
  FUZZ_CHECK(bytes.size() == keys.size() * kKeyRecordSize);
  FUZZ_CHECK(ParseKeyList(bytes.data(), bytes.size()) == keys);

  // The same bytes as a document of the library.
  std::set<std::string> known;
  std::vector<std::string> added;
  CollectNewKeys(data, size, known, added);
  FUZZ_CHECK(known.size() == added.size());
  for (const std::string& key : added) {
    FUZZ_CHECK(key.find('\0') == std::string::npos);
    if (!key.empty()) FUZZ_CHECK(CountKeyMatches(data, size, key.data(), key.size()) >= 1);
  }
  std::vector<std::string> again;
  CollectNewKeys(data, size, known, again);
  FUZZ_CHECK(again.empty());
  return 0;
}
