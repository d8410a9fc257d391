/*
 * Turns the loaded day into the byte image of its file. WriteDayFile appends everything to one
 * vector through an ItemRecordWriter and visits the slots in the order the time-order functions
 * give, so the item arrays stay as they are. The header and the day's cursors do change, and the
 * caller gets the bytes back.
 */
#include "core/day_file_writer.h"

#include <cstdio>

#include "core/day_line.h"
#include "core/item_records.h"
#include "core/time_order.h"

namespace {

template <class Item>
void WriteItemHead(ItemRecordWriter& file, const Item& item, int32_t first, int32_t second) {
  char firstTime[16], secondTime[16];
  // Leading zeros fill four digits, so 930 becomes "0930"; 16 bytes hold any int32 with its sign.
  std::snprintf(firstTime, sizeof firstTime, "%04d", static_cast<int>(first));
  std::snprintf(secondTime, sizeof secondTime, "%04d", static_cast<int>(second));
  const char* const keys[kItemKeyCount] = {item.Keys[0], item.Keys[1], item.Keys[2], item.Keys[3]};
  file.Head(firstTime, secondTime, item.Title, keys, item.Body);
}

}  // namespace

bool DayFileWanted(const DayRecord& day, bool fileExists) {
  return fileExists || day.ScheduleCount != 0 || day.TodoCount != 0;
}

std::vector<unsigned char> WriteDayFile(MrdHeader& header, DayRecord& day,
                                        const ScheduleItem (&schedules)[kDayItemCount],
                                        const TodoItem (&todos)[kDayItemCount],
                                        const StampTime& now) {
  // Must come before the copy below, or the bytes would carry the old stamp.
  StampMrdHeader(header, now);
  const unsigned char* head = reinterpret_cast<const unsigned char*>(&header);
  std::vector<unsigned char> bytes(head, head + sizeof header);
  ItemRecordWriter file(bytes);

  SlotOrder order = ScheduleTimeOrder(schedules, day.ScheduleCount);
  for (int i = 0; i < order.Count; ++i) {
    day.ScheduleCursor = order.Slots[i];
    const ScheduleItem& item = schedules[day.ScheduleCursor];
    WriteItemHead(file, item, item.Start, item.End);
    file.Number(kAlarmPrefix, item.Alarm);
    file.Number(kDecidedPrefix, item.Decided);
    // The level goes last: DayItemGrammar ends the item on it, and a flag line after it would open
    // another.
    file.Number(kLevelPrefix, item.Level);
  }

  if (day.TodoCount != 0) {
    file.Line(kTodoSeparator);
    order = TodoTimeOrder(todos, day.TodoCount);
    for (int i = 0; i < order.Count; ++i) {
      day.TodoCursor = order.Slots[i];
      const TodoItem& item = todos[day.TodoCursor];
      WriteItemHead(file, item, item.Time, item.Due);
      file.Number(kDecidedPrefix, item.Done);
      file.Number(kLevelPrefix, item.Level);
    }
  }
  return bytes;
}
