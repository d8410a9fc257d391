#include "core/pattern_file.h"

#include <algorithm>
#include <cstring>

#include "core/day_line.h"
#include "core/day_records.h"
#include "core/sjis.h"

namespace {

void Append(std::vector<unsigned char>& out, const MrdLine& line) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&line);
  out.insert(out.end(), bytes, bytes + sizeof line);
}

// text cut on a character to at most max bytes.
std::string Cut(const std::string& text, size_t max) {
  return text.substr(0, SjisCutLength(text.data(), text.size(), max));
}
std::string Cut(const char* text, size_t len, size_t max) {
  return std::string(text, SjisCutLength(text, len, max));
}

// The state machine of the reader. States: 0 before the start, 1 before the end,
// 2 before the title, 3 to 6 before key 1 to 4, 7 after key 4, 8 in the body,
// 9 after the flag.
class PatternReader {
 public:
  explicit PatternReader(PatternLoad& load) : load_(load) {}

  void Take(const DayFileLine& record) {
    // A pattern is one item: records after its level line are not all kept.
    if (!record.Terminated || (ended_ && record.Length != 0)) load_.Whole = false;
    if (TakeField(record.Line)) return;
    if (state_ >= 3 && state_ <= 8) {
      AppendBody(record.Text, record.Length);
      state_ = 8;
    } else if (record.Length != 0) {
      load_.Whole = false;  // text outside the pattern's item
    }
  }

  // An item begun and not ended by its level line is not the whole pattern.
  void Finish() {
    if (state_ != 0) load_.Whole = false;
  }

 private:
  bool TakeField(const DayLine& line) {
    switch (line.Kind) {
      case DayLineKind::Time:
        if (state_ == 0) {
          TakeTime(line, load_.StartHour, load_.StartMinute);
          load_.HasStart = true;
        } else if (state_ == 1) {
          TakeTime(line, load_.EndHour, load_.EndMinute);
          load_.HasEnd = true;
        } else {
          return false;
        }
        ++state_;
        return true;
      case DayLineKind::Title:
        if (state_ != 2) return false;
        load_.Title = Cut(line.Value, line.ValueLength, kItemTitleSize - 1);
        if (load_.Title.size() < line.ValueLength) load_.Whole = false;
        load_.HasTitle = true;
        state_ = 3;
        return true;
      case DayLineKind::Key:
        if (state_ < 3 || state_ > 6) return false;
        load_.Keys[state_ - 3] = Cut(line.Value, line.ValueLength, kItemKeySize - 1);
        if (load_.Keys[state_ - 3].size() < line.ValueLength) load_.Whole = false;
        load_.KeyCount = state_ - 2;
        ++state_;
        return true;
      case DayLineKind::Decided:
        TakeFlag(DayLineNumber(line), 0, 1, load_.Decided);
        state_ = 9;
        return true;
      case DayLineKind::Level:
        TakeFlag(DayLineNumber(line), 1, 3, load_.Level);
        state_ = 0;
        ended_ = true;
        return true;
      case DayLineKind::Alarm:
        TakeFlag(DayLineNumber(line), 0, 1, load_.Alarm);
        return true;
      default:
        return false;
    }
  }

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
  int state_ = 0;
  bool ended_ = false;
  bool bodyFull_ = false;
};

}  // namespace

std::vector<unsigned char> WritePatternFile(const PatternContent& content, const char* headerName,
                                            const StampTime& now) {
  MrdHeader header{};
  StampNewMrdHeader(header, now);
  SetMrdHeaderName(header, headerName);
  std::vector<unsigned char> out;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&header);
  out.insert(out.end(), bytes, bytes + sizeof header);

  Append(out, MakeMrdLine((kItemMark + content.StartHour + content.StartMinute).c_str()));
  Append(out, MakeMrdLine((kItemMark + content.EndHour + content.EndMinute).c_str()));
  Append(out, MakeMrdLine((kTitlePrefix + Cut(content.Title, kItemTitleSize - 1)).c_str()));
  for (const std::string& key : content.Keys)
    if (!key.empty()) Append(out, MakeMrdLine((kKeyMark + Cut(key, kItemKeySize - 1)).c_str()));
  Append(out, MakeMrdLine(""));
  std::string body = Cut(content.Body, kItemBodySize - 1);
  for (const MrdLine& piece : SplitIntoPieces(body.c_str(), body.size())) Append(out, piece);
  Append(out, MakeMrdLine(""));
  Append(out, MakeMrdLine(content.Alarm ? "ALM=1" : "ALM=0"));
  Append(out, MakeMrdLine(content.Decided ? "FLG=1" : "FLG=0"));
  const char* level = content.Level == 1 ? "LVL=1" : content.Level == 2 ? "LVL=2" : "LVL=3";
  Append(out, MakeMrdLine(level));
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
