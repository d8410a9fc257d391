#include "core/day_file_reader.h"

#include <cstring>

#include "core/day_line.h"
#include "core/day_records.h"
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

  void Take(const DayFileLine& record) {
    if (!record.Terminated) lost_ = true;
    if (TakeField(record.Line)) return;
    if (state_ >= 3 && state_ <= 8) {
      AppendBody(record.Text, record.Length);
      state_ = 8;
    } else if (record.Length != 0) {
      lost_ = true;  // text outside any item has no place in the day
    }
  }

  // Whether every record taken found its place: an item begun and never ended
  // at the end of the file is lost with it.
  bool Whole() const { return !lost_ && state_ == 0; }

 private:
  // Items past the 16th are built here and dropped.
  Item& Current() { return count_ < kDayItemCount ? items_[count_] : dropped_; }

  void Copy(char* field, size_t cap, const DayLine& line) {
    if (CopyToField(field, cap, line.Value, line.ValueLength) < line.ValueLength) lost_ = true;
  }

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
        Copy(item.Title, sizeof item.Title, line);
        state_ = 3;
        return true;
      case DayLineKind::Key:
        if (state_ < 3 || state_ > 6) return false;
        Copy(item.Keys[state_ - 3], sizeof item.Keys[0], line);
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
    if (bodyFull_) {
      if (len) lost_ = true;
      return;
    }
    char* body = Current().Body;
    size_t n = SjisCutLength(text, len, kItemBodySize - 1 - bodyLength_);
    if (n < len) bodyFull_ = lost_ = true;
    std::memcpy(body + bodyLength_, text, n);
    bodyLength_ += n;
    body[bodyLength_] = 0;
  }

  void Complete() {
    if (count_ < kDayItemCount) {
      ++count_;
    } else {
      std::memset(&dropped_, 0, sizeof dropped_);
      lost_ = true;
    }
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
  bool lost_ = false;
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

bool ReadDayFile(const void* data, size_t size, MrdHeader& header, DayRecord& day,
                 ScheduleItem (&schedules)[kDayItemCount], TodoItem (&todos)[kDayItemCount]) {
  ClearItems(day, schedules, todos);
  if (size < sizeof header) return size == 0;
  std::memcpy(&header, data, sizeof header);

  PartReader<ScheduleItem> scheduleReader(schedules, day.ScheduleCount);
  PartReader<TodoItem> todoReader(todos, day.TodoCount);
  bool inTodos = false;
  DayRecordWalker walker(data, size);
  DayFileLine record;
  while (walker.Next(record)) {
    if (inTodos)
      todoReader.Take(record);
    else if (record.Line.Kind == DayLineKind::Separator)
      inTodos = true;
    else
      scheduleReader.Take(record);
  }
  return !walker.EndedInsideARecord() && scheduleReader.Whole() && todoReader.Whole();
}
