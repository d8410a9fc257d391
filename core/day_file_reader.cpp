#include "core/day_file_reader.h"

#include <cstring>

#include "core/day_item_grammar.h"
#include "core/day_records.h"
#include "core/sjis.h"

namespace {

int32_t& FirstTime(ScheduleItem& item) { return item.Start; }
int32_t& FirstTime(TodoItem& item) { return item.Time; }
int32_t& SecondTime(ScheduleItem& item) { return item.End; }
int32_t& SecondTime(TodoItem& item) { return item.Due; }
uint8_t& Flag(ScheduleItem& item) { return item.Decided; }
uint8_t& Flag(TodoItem& item) { return item.Done; }

// Only schedule items have an alarm; the TO-DO part's grammar has no "ALM" field.
void SetAlarm(ScheduleItem& item, int32_t alarm) { item.Alarm = static_cast<uint8_t>(alarm); }
void SetAlarm(TodoItem&, int32_t) {}

// One part of the file, filling the slot at count item by item.
template <class Item>
class PartReader {
 public:
  PartReader(Item (&items)[kDayItemCount], uint8_t& count, bool alarms)
      : items_(items), count_(count), grammar_(alarms) {}

  void Take(const DayFileLine& record) {
    if (!record.Terminated) lost_ = true;
    const DayLine& line = record.Line;
    Item& item = Current();
    switch (grammar_.Take(line)) {
      case ItemField::FirstTime:
        FirstTime(item) = DayLineNumber(line);
        break;
      case ItemField::SecondTime:
        SecondTime(item) = DayLineNumber(line);
        break;
      case ItemField::Title:
        Copy(item.Title, sizeof item.Title, line);
        break;
      case ItemField::Key:
        Copy(item.Keys[grammar_.KeyIndex()], sizeof item.Keys[0], line);
        break;
      case ItemField::Body:
        AppendBody(record.Text, record.Length);
        break;
      case ItemField::Flag:
        Flag(item) = static_cast<uint8_t>(DayLineNumber(line));
        break;
      case ItemField::Level:
        item.Level = static_cast<uint8_t>(DayLineNumber(line));
        Complete();
        break;
      case ItemField::Alarm:
        SetAlarm(item, DayLineNumber(line));
        break;
      case ItemField::Outside:
        if (record.Length != 0) lost_ = true;  // text outside any item has no place in the day
        break;
    }
  }

  // Whether every record taken found its place: an item begun and never ended
  // at the end of the file is lost with it.
  bool Whole() const { return !lost_ && !grammar_.InItem(); }

 private:
  // Items past the 16th are built here and dropped.
  Item& Current() { return count_ < kDayItemCount ? items_[count_] : dropped_; }

  void Copy(char* field, size_t cap, const DayLine& line) {
    if (CopyToField(field, cap, line.Value, line.ValueLength) < line.ValueLength) lost_ = true;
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
    bodyLength_ = 0;
    bodyFull_ = false;
  }

  Item (&items_)[kDayItemCount];
  uint8_t& count_;
  Item dropped_{};
  DayItemGrammar grammar_;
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

  PartReader<ScheduleItem> scheduleReader(schedules, day.ScheduleCount, true);
  PartReader<TodoItem> todoReader(todos, day.TodoCount, false);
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
