/*
 * Searches, checks and edits a day's array of schedule items. Times are numbers of the form hhmm,
 * so 9:30 is 930. The items in use fill the first count slots without gaps, which
 * RemoveScheduleItem preserves, and the loops also stop at kDayItemCount should count be larger.
 */
#include "core/schedule_entry.h"

#include <cstring>

int FindScheduleAt(const ScheduleItem (&items)[kDayItemCount], int count, uint32_t t) {
  for (int i = 0; i < count && i < kDayItemCount; ++i) {
    uint32_t start = static_cast<uint32_t>(items[i].Start), end = static_cast<uint32_t>(items[i].End);
    // Both ends belong to the item, so at 1000 the items 900-1000 and 1000-1100 both match and the
    // one in the lower slot wins.
    if (start <= t && t <= end) return i;
  }
  return -1;
}

EntryCheck CheckEntryTimes(uint32_t startHour, uint32_t startMinute, uint32_t endHour, uint32_t endMinute,
                           const ScheduleItem (&items)[kDayItemCount], int count, int skip) {
  if (startHour * 100 > 2400) return EntryCheck::StartHour;
  if (startMinute > 60) return EntryCheck::StartMinute;
  if (endHour * 100 > 2400) return EntryCheck::EndHour;
  if (endMinute > 60) return EntryCheck::EndMinute;
  uint32_t start = startHour * 100 + startMinute, end = endHour * 100 + endMinute;
  if (start >= end) return EntryCheck::Order;
  for (int i = 0; i < count && i < kDayItemCount; ++i) {
    // Leaves out the slot being edited, which would otherwise overlap with itself; an index such
    // as -1 leaves out none.
    if (i == skip) continue;
    uint32_t otherStart = static_cast<uint32_t>(items[i].Start), otherEnd = static_cast<uint32_t>(items[i].End);
    // The three cases are another item starting inside the new entry, the new entry starting
    // inside another, and equal starts. Against 900-1000, a new 930-1030 overlaps because 900 <
    // 930 < 1000, while 1000-1100 merely touches it and passes.
    if ((start < otherStart && otherStart < end) || (otherStart < start && start < otherEnd) || otherStart == start)
      return EntryCheck::Overlap;
  }
  return EntryCheck::Ok;
}

const char* EntryCheckMessage(EntryCheck check) {
  switch (check) {
    case EntryCheck::StartHour: return "ありえない時刻です（開始）";
    case EntryCheck::StartMinute: return "ありえない時間です（開始）";
    case EntryCheck::EndHour: return "ありえない時刻です（終了）";
    case EntryCheck::EndMinute: return "ありえない時間です（終了）";
    case EntryCheck::Order: return "開始時間の方が、終了時間よりも後の設定になっています";
    case EntryCheck::Overlap: return "他の設定時間と重複してます";
    case EntryCheck::Ok: break;
  }
  return "";
}

void RemoveScheduleItem(ScheduleItem (&items)[kDayItemCount], uint8_t& count, int slot) {
  // Past this test count is at least 1 and within the array, so the move and the decrement stay in
  // range.
  if (slot < 0 || slot >= count || count > kDayItemCount) return;
  // The ranges overlap, hence memmove. Removing slot 0 of 3 moves two items down, and the freed
  // slot 2 is then zeroed; for the last slot nothing moves.
  std::memmove(&items[slot], &items[slot + 1], sizeof items[0] * static_cast<size_t>(count - 1 - slot));
  --count;
  std::memset(&items[count], 0, sizeof items[0]);
}
