// The pattern file: any bytes are loaded into an empty entry dialog's content;
// every loaded text must fit its control's field, and the content written as a
// pattern, loaded again and written again gives the same bytes.
#include <string>
#include <vector>

#include "core/day_line.h"
#include "core/mrd_document.h"
#include "core/pattern_file.h"
#include "fuzz/fuzz_check.h"

namespace {

const StampTime kNow = {24, 3, 5, 9, 7, 1};

// The dialog's content after a load into a new entry (level 3, undecided, no
// alarm, empty texts and times).
PatternContent Apply(const PatternLoad& load) {
  PatternContent c;
  c.StartHour = load.StartHour;
  c.StartMinute = load.StartMinute;
  c.EndHour = load.EndHour;
  c.EndMinute = load.EndMinute;
  c.Title = load.Title;
  for (int k = 0; k < load.KeyCount; ++k) c.Keys[k] = load.Keys[k];
  c.Body = load.Body;
  if (load.Alarm >= 0) c.Alarm = load.Alarm == 1;
  if (load.Decided >= 0) c.Decided = load.Decided == 1;
  if (load.Level >= 0) c.Level = load.Level;
  return c;
}

// The format has no escape: a body that is one short piece (line end 1) and is
// itself a whole "FLG", "LVL" or "ALM" line is read back as that line.
bool BodyReadsAsField(const std::string& body) {
  std::vector<MrdLine> pieces = SplitIntoPieces(body.c_str(), body.size());
  if (pieces.size() != 1 || pieces[0].LineEnd != 1) return false;
  DayLineKind kind = ParseDayLine(pieces[0].Text, pieces[0].Length).Kind;
  return kind == DayLineKind::Decided || kind == DayLineKind::Level || kind == DayLineKind::Alarm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PatternLoad load;
  if (!ReadPatternFile(data, size, load)) {
    FUZZ_CHECK(size == 0);
    return 0;
  }
  for (const std::string* time : {&load.StartHour, &load.StartMinute, &load.EndHour, &load.EndMinute})
    FUZZ_CHECK(time->size() <= 2);
  FUZZ_CHECK(load.Title.size() < kItemTitleSize);
  FUZZ_CHECK(load.KeyCount >= 0 && load.KeyCount <= kItemKeyCount);
  for (const std::string& key : load.Keys) FUZZ_CHECK(key.size() < kItemKeySize);
  FUZZ_CHECK(load.Body.size() < kItemBodySize);
  FUZZ_CHECK(load.Alarm >= -1 && load.Alarm <= 1 && load.Decided >= -1 && load.Decided <= 1);
  FUZZ_CHECK(load.Level == -1 || (load.Level >= 1 && load.Level <= 3));

  PatternContent content = Apply(load);
  std::vector<unsigned char> first = WritePatternFile(content, content.Title.c_str(), kNow);
  if (BodyReadsAsField(content.Body)) return 0;
  PatternLoad again;
  FUZZ_CHECK(ReadPatternFile(first.data(), first.size(), again));
  FUZZ_CHECK(again.Whole);
  PatternContent reread = Apply(again);
  FUZZ_CHECK(WritePatternFile(reread, reread.Title.c_str(), kNow) == first);
  return 0;
}
