#include "core/day_file_reader.h"

#include <algorithm>
#include <cstring>

#include "core/day_line.h"
#include "core/sjis.h"

namespace {

int32_t& FirstTime(ScheduleItem& item) { return item.Start; }
int32_t& FirstTime(TodoItem& item) { return item.Time; }
int32_t& SecondTime(ScheduleItem& item) { return item.End; }
int32_t& SecondTime(TodoItem& item) { return item.Due; }
uint8_t& Flag(ScheduleItem& item) { return item.Decided; }
uint8_t& Flag(TodoItem& item) { return item.Done; }

// The "ALM" line belongs to schedule items only; for a TO-DO it is plain text.
bool TakeAlarm(ScheduleItem& item, const DayLine& line) {
  item.Alarm = static_cast<uint8_t>(DayLineNumber(line));
  return true;
}
bool TakeAlarm(TodoItem&, const DayLine&) { return false; }

// The state machine of one part of the file, filling the slot at count. States:
// 0 before the first time, 1 before the second, 2 before the title, 3 to 6
// before key 1 to 4, 8 in the body, 9 after the flag.
template <class Item>
class PartReader {
 public:
  PartReader(Item (&items)[kDayItemCount], uint8_t& count) : items_(items), count_(count) {}

  // One record's text; a continuation goes on with the body piece before it.
  void Take(const char* text, size_t len, bool continuation) {
    DayLine line = continuation ? DayLine{DayLineKind::Other, text, len} : ParseDayLine(text, len);
    if (TakeField(line)) return;
    if (state_ >= 3 && state_ <= 8) {
      AppendBody(text, len);
      state_ = 8;
    }
  }

 private:
  // Items past the 16th are built here and dropped.
  Item& Current() { return count_ < kDayItemCount ? items_[count_] : dropped_; }

  bool TakeField(const DayLine& line) {
    Item& item = Current();
    switch (line.Kind) {
      case DayLineKind::Time:
        if (state_ > 1) return false;
        (state_ == 0 ? FirstTime(item) : SecondTime(item)) = DayLineNumber(line);
        ++state_;
        return true;
      case DayLineKind::Title:
        if (state_ != 2) return false;
        CopyToField(item.Title, sizeof item.Title, line.Value, line.ValueLength);
        state_ = 3;
        return true;
      case DayLineKind::Key:
        if (state_ < 3 || state_ > 6) return false;
        CopyToField(item.Keys[state_ - 3], sizeof item.Keys[0], line.Value, line.ValueLength);
        ++state_;
        return true;
      case DayLineKind::Decided:
        Flag(item) = static_cast<uint8_t>(DayLineNumber(line));
        state_ = 9;
        return true;
      case DayLineKind::Level:
        item.Level = static_cast<uint8_t>(DayLineNumber(line));
        Complete();
        return true;
      case DayLineKind::Alarm:
        return TakeAlarm(item, line);
      default:
        return false;
    }
  }

  // Pieces are appended whole or, at the limit, cut on a character; after a cut
  // nothing more is taken, so the body never misses text in its middle.
  void AppendBody(const char* text, size_t len) {
    if (bodyFull_) return;
    char* body = Current().Body;
    size_t n = SjisCutLength(text, len, kItemBodySize - 1 - bodyLength_);
    if (n < len) bodyFull_ = true;
    std::memcpy(body + bodyLength_, text, n);
    bodyLength_ += n;
    body[bodyLength_] = 0;
  }

  void Complete() {
    if (count_ < kDayItemCount)
      ++count_;
    else
      std::memset(&dropped_, 0, sizeof dropped_);
    state_ = 0;
    bodyLength_ = 0;
    bodyFull_ = false;
  }

  Item (&items_)[kDayItemCount];
  uint8_t& count_;
  Item dropped_{};
  int state_ = 0;
  size_t bodyLength_ = 0;
  bool bodyFull_ = false;
};

void ClearItems(DayRecord& day, ScheduleItem (&schedules)[kDayItemCount],
                TodoItem (&todos)[kDayItemCount]) {
  day.ScheduleCount = day.ScheduleCursor = 0;
  day.TodoCount = day.TodoCursor = 0;
  std::memset(schedules, 0, sizeof schedules);
  std::memset(todos, 0, sizeof todos);
}

}  // namespace

void ClearLoadedDay(MrdHeader& header, DayRecord& day, ScheduleItem (&schedules)[kDayItemCount],
                    TodoItem (&todos)[kDayItemCount]) {
  std::memset(&header, 0, sizeof header);
  ClearItems(day, schedules, todos);
}

void ReadDayFile(const void* data, size_t size, MrdHeader& header, DayRecord& day,
                 ScheduleItem (&schedules)[kDayItemCount], TodoItem (&todos)[kDayItemCount]) {
  ClearItems(day, schedules, todos);
  if (size < sizeof header) return;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  std::memcpy(&header, bytes, sizeof header);

  PartReader<ScheduleItem> scheduleReader(schedules, day.ScheduleCount);
  PartReader<TodoItem> todoReader(todos, day.TodoCount);
  bool inTodos = false;
  bool continuation = false;  // the record before ended with line end 0
  for (size_t at = sizeof header; at < size; at += kMrdRecordSize) {
    // A short last record reads as if padded with zeros.
    MrdLine record{};
    std::memcpy(&record, bytes + at, std::min(kMrdRecordSize, size - at));
    size_t len = BoundedLength(record.Text, sizeof record.Text);
    if (inTodos) {
      todoReader.Take(record.Text, len, continuation);
    } else if (!continuation && ParseDayLine(record.Text, len).Kind == DayLineKind::Separator) {
      inTodos = true;
    } else {
      scheduleReader.Take(record.Text, len, continuation);
    }
    continuation = record.LineEnd == 0;
  }
}
