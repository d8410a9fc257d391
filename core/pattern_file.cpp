#include "core/pattern_file.h"

#include <algorithm>
#include <cstring>

#include "core/day_item_grammar.h"
#include "core/day_line.h"
#include "core/day_records.h"
#include "core/item_records.h"
#include "core/sjis.h"

namespace {

// text cut on a character to at most max bytes.
std::string Cut(const char* text, size_t len, size_t max) {
  return std::string(text, SjisCutLength(text, len, max));
}

// The reader of a pattern's one item.
class PatternReader {
 public:
  explicit PatternReader(PatternLoad& load) : load_(load) {}

  void Take(const DayFileLine& record) {
    // A pattern is one item: records after its level line are not all kept.
    if (!record.Terminated || (ended_ && record.Length != 0)) load_.Whole = false;
    const DayLine& line = record.Line;
    switch (grammar_.Take(line)) {
      case ItemField::FirstTime:
        TakeTime(line, load_.StartHour, load_.StartMinute);
        load_.HasStart = true;
        break;
      case ItemField::SecondTime:
        TakeTime(line, load_.EndHour, load_.EndMinute);
        load_.HasEnd = true;
        break;
      case ItemField::Title:
        load_.Title = Cut(line.Value, line.ValueLength, kItemTitleSize - 1);
        if (load_.Title.size() < line.ValueLength) load_.Whole = false;
        load_.HasTitle = true;
        break;
      case ItemField::Key: {
        std::string& key = load_.Keys[grammar_.KeyIndex()];
        key = Cut(line.Value, line.ValueLength, kItemKeySize - 1);
        if (key.size() < line.ValueLength) load_.Whole = false;
        load_.KeyCount = grammar_.KeyIndex() + 1;
        break;
      }
      case ItemField::Body:
        AppendBody(record.Text, record.Length);
        break;
      case ItemField::Flag:
        TakeFlag(DayLineNumber(line), 0, 1, load_.Decided);
        break;
      case ItemField::Level:
        TakeFlag(DayLineNumber(line), 1, 3, load_.Level);
        ended_ = true;
        break;
      case ItemField::Alarm:
        TakeFlag(DayLineNumber(line), 0, 1, load_.Alarm);
        break;
      case ItemField::Outside:
        if (record.Length != 0) load_.Whole = false;  // text outside the pattern's item
        break;
    }
  }

  // An item begun and not ended by its level line is not the whole pattern.
  void Finish() {
    if (grammar_.InItem()) load_.Whole = false;
  }

 private:
  // The two bytes after the mark are the hour, the next two the minute.
  static void TakeTime(const DayLine& line, std::string& hour, std::string& minute) {
    hour = Cut(line.Value, line.ValueLength, 2);
    minute = Cut(line.Value + hour.size(), line.ValueLength - hour.size(), 2);
  }

  // A number outside the control's values changes nothing.
  void TakeFlag(int32_t value, int32_t low, int32_t high, int& field) {
    if (value >= low && value <= high)
      field = value;
    else
      load_.Whole = false;
  }

  // Pieces are appended whole or, at the limit, cut on a character; after a cut
  // nothing more is taken.
  void AppendBody(const char* text, size_t len) {
    if (bodyFull_) {
      if (len) load_.Whole = false;
      return;
    }
    size_t n = SjisCutLength(text, len, kItemBodySize - 1 - load_.Body.size());
    if (n < len) {
      bodyFull_ = true;
      load_.Whole = false;
    }
    load_.Body.append(text, n);
  }

  PatternLoad& load_;
  DayItemGrammar grammar_{true};
  bool ended_ = false;
  bool bodyFull_ = false;
};

}  // namespace

std::vector<unsigned char> WritePatternFile(const PatternContent& content, const char* headerName,
                                            const StampTime& now) {
  MrdHeader header{};
  StampNewMrdHeader(header, now);
  SetMrdHeaderName(header, headerName);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&header);
  std::vector<unsigned char> out(bytes, bytes + sizeof header);
  ItemRecordWriter file(out);
  const char* const keys[kItemKeyCount] = {content.Keys[0].c_str(), content.Keys[1].c_str(), content.Keys[2].c_str(),
                                          content.Keys[3].c_str()};
  file.Head((content.StartHour + content.StartMinute).c_str(), (content.EndHour + content.EndMinute).c_str(),
            content.Title.c_str(), keys, content.Body.c_str());
  file.Number(kAlarmPrefix, content.Alarm ? 1 : 0);
  file.Number(kDecidedPrefix, content.Decided ? 1 : 0);
  file.Number(kLevelPrefix, content.Level == 1 || content.Level == 2 ? content.Level : 3);
  return out;
}

bool ReadPatternFile(const void* data, size_t size, PatternLoad& load) {
  if (size == 0) return false;
  load = PatternLoad();
  PatternReader reader(load);
  DayRecordWalker walker(data, size);
  DayFileLine record;
  while (walker.Next(record)) reader.Take(record);
  reader.Finish();
  if (size < kMrdRecordSize || walker.EndedInsideARecord()) load.Whole = false;
  return true;
}
