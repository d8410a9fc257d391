#include "core/day_file_writer.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "core/day_line.h"
#include "core/sjis.h"
#include "core/time_order.h"

namespace {

class DayFileBuilder {
 public:
  explicit DayFileBuilder(const MrdHeader& header) { Append(&header, sizeof header); }

  // One field line; snprintf keeps it within the record's 253 bytes of text.
  __attribute__((format(printf, 2, 3))) void Line(const char* format, ...) {
    char text[kMrdTextSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Record(MakeMrdLine(text));
  }

  void EmptyLine() { Record(MakeMrdLine("")); }

  void Body(const char* body) {
    for (const MrdLine& piece : SplitIntoPieces(body, BoundedLength(body, kItemBodySize))) Record(piece);
  }

  // Records 1 to 7 of an item: its two times, title, keys and body.
  template <class Item>
  void Head(const Item& item, int32_t first, int32_t second) {
    Line("%s%04d", kItemMark, static_cast<int>(first));
    Line("%s%04d", kItemMark, static_cast<int>(second));
    Line("%s%.*s", kTitlePrefix, static_cast<int>(BoundedLength(item.Title, sizeof item.Title)),
         item.Title);
    for (const char* key : item.Keys) {
      size_t len = BoundedLength(key, kItemKeySize);
      if (len) Line("%s%.*s", kKeyMark, static_cast<int>(len), key);
    }
    EmptyLine();
    Body(item.Body);
    EmptyLine();
  }

  std::vector<unsigned char> Take() { return std::move(bytes_); }

 private:
  void Record(const MrdLine& line) { Append(&line, sizeof line); }
  void Append(const void* data, size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }

  std::vector<unsigned char> bytes_;
};

}  // namespace

bool DayFileWanted(const DayRecord& day, bool fileExists) {
  return fileExists || day.ScheduleCount != 0 || day.TodoCount != 0;
}

std::vector<unsigned char> WriteDayFile(MrdHeader& header, DayRecord& day,
                                        const ScheduleItem (&schedules)[kDayItemCount],
                                        const TodoItem (&todos)[kDayItemCount],
                                        const StampTime& now) {
  StampMrdHeader(header, now);
  DayFileBuilder file(header);

  SlotOrder order = ScheduleTimeOrder(schedules, day.ScheduleCount);
  for (int i = 0; i < order.Count; ++i) {
    day.ScheduleCursor = order.Slots[i];
    const ScheduleItem& item = schedules[day.ScheduleCursor];
    file.Head(item, item.Start, item.End);
    file.Line("%s%d", kAlarmPrefix, item.Alarm);
    file.Line("%s%d", kDecidedPrefix, item.Decided);
    file.Line("%s%d", kLevelPrefix, item.Level);
  }

  if (day.TodoCount != 0) {
    file.Line("%s", kTodoSeparator);
    order = TodoTimeOrder(todos, day.TodoCount);
    for (int i = 0; i < order.Count; ++i) {
      day.TodoCursor = order.Slots[i];
      const TodoItem& item = todos[day.TodoCursor];
      file.Head(item, item.Time, item.Due);
      file.Line("%s%d", kDecidedPrefix, item.Done);
      file.Line("%s%d", kLevelPrefix, item.Level);
    }
  }
  return file.Take();
}
