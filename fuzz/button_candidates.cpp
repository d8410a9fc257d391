// The button candidate file btndfYav: any bytes give at most 100 candidates, one
// per whole record, with terminated names that end on a character, and the names
// of the tool-bar slots are those names or empty.
#include <vector>

#include "core/button_candidates.h"
#include "core/sjis.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ButtonCandidate> candidates = ReadButtonCandidates(data, size);
  size_t whole = size / kCandidateRecordSize;
  FUZZ_CHECK(candidates.size() == (whole < kMaxCandidates ? whole : kMaxCandidates));
  for (const ButtonCandidate& c : candidates) {
    FUZZ_CHECK(IsTerminated(c.Name, sizeof c.Name));
    size_t length = std::strlen(c.Name);
    FUZZ_CHECK(SjisCutLength(c.Name, length, length) == length);
    FUZZ_CHECK(c.Kind >= -9 && c.Kind <= 99);
    FUZZ_CHECK(c.Command >= -9999 && c.Command <= 99999);
  }
  for (int kind = -1; kind <= 100; ++kind) {
    const char* name = SlotName(candidates, kind);
    FUZZ_CHECK(name[0] == 0 || (name >= candidates.front().Name && name <= candidates.back().Name));
  }
  return 0;
}
