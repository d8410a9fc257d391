/*
 * Maps the dialog's rows onto the record's slots, in both directions. StoreTimetableRow checks the
 * numbers, then the order, then overlaps, and writes only after every check has passed, so a
 * refused row leaves the record unchanged. Rows 1 to 6 use the slot of their own number, while the
 * sleep row may occupy slots 0 and 7, which TimetableRowShown joins again for display.
 */
#include "core/fixed_timetable.h"

#include <cstdio>

namespace {

constexpr int kSleepRow = 0;
constexpr int kBeforeMidnightSlot = 7;

bool IsFree(const FixedDataRecord& r, int slot) { return r.StartTime[slot] == 0 && r.EndTime[slot] == 0; }

void SetSlot(FixedDataRecord& r, int slot, uint32_t start, uint32_t end) {
  r.StartTime[slot] = static_cast<int32_t>(start);
  r.EndTime[slot] = static_cast<int32_t>(end);
}

}  // namespace

void TimetableRowShown(const FixedDataRecord& record, int row, int32_t& start, int32_t& end) {
  if (row == kSleepRow) {
    // Sleep from 2300 to 0700 is held as 2300-2359 in slot 7 and 0000-0700 in slot 0, and shows as
    // 2300 and 700. A start of 0 in slot 7 means the sleep isn't split.
    start = record.StartTime[kBeforeMidnightSlot] != 0 ? record.StartTime[kBeforeMidnightSlot] : record.StartTime[0];
    end = record.EndTime[0];
    return;
  }
  start = record.StartTime[row];
  end = record.EndTime[row];
}

bool TimetableOverlaps(const FixedDataRecord& record, uint32_t start, uint32_t end, int leaveOut) {
  for (int slot = 0; slot < kFixedSlotCount; ++slot) {
    if (slot == leaveOut || IsFree(record, slot)) continue;
    // Slots are compared as the rows are: unsigned.
    uint32_t s = static_cast<uint32_t>(record.StartTime[slot]);
    uint32_t e = static_cast<uint32_t>(record.EndTime[slot]);
    // Against a slot 1000-1100, 0900-1030 overlaps because 1000 lies inside it, while 0900-1000
    // only touches. An empty range 0-0 satisfies neither half, so clearing a row is never refused
    // as an overlap.
    if ((start < s && s < end) || (s < start && start < e)) return true;
  }
  return false;
}

TimetableFault StoreTimetableRow(FixedDataRecord& record, int row, uint32_t startHour, uint32_t startMinute,
                                 uint32_t endHour, uint32_t endMinute) {
  // Wide products, so that a huge entry cannot wrap round to a small time.
  if (uint64_t{startHour} * 100 > 2400) return TimetableFault::StartHour;
  if (startMinute > 60) return TimetableFault::StartMinute;
  if (uint64_t{endHour} * 100 > 2400) return TimetableFault::EndHour;
  if (endMinute > 60) return TimetableFault::EndMinute;
  uint32_t start = startHour * 100 + startMinute;
  uint32_t end = endHour * 100 + endMinute;
  // Zero for both times is how a row is emptied, so the order test has to let it through.
  bool bothZero = start == 0 && end == 0;

  if (row != kSleepRow) {
    if (start >= end && !bothZero) return TimetableFault::Order;
    if (TimetableOverlaps(record, start, end, row)) return TimetableFault::Overlap;
    SetSlot(record, row, start, end);
    return TimetableFault::None;
  }
  if (start < end || bothZero) {
    if (TimetableOverlaps(record, start, end, 0)) return TimetableFault::Overlap;
    SetSlot(record, 0, start, end);
    // Slot 7 must be emptied here, or a start left from an earlier split would still be shown as
    // the start of the sleep row.
    SetSlot(record, kBeforeMidnightSlot, 0, 0);
    return TimetableFault::None;
  }
  // Each part leaves out only the slot it goes into.
  if (TimetableOverlaps(record, start, 2359, kBeforeMidnightSlot)) return TimetableFault::Overlap;
  if (TimetableOverlaps(record, 0, end, 0)) return TimetableFault::Overlap;
  // Reached only after both parts have passed, so the sleep is never stored by half.
  SetSlot(record, kBeforeMidnightSlot, start, 2359);
  SetSlot(record, 0, 0, end);
  return TimetableFault::None;
}

void TimetableFaultMessage(TimetableFault fault, int row, char* text, size_t cap) {
  const char* message = nullptr;
  switch (fault) {
    case TimetableFault::None: std::snprintf(text, cap, "%s", ""); return;
    case TimetableFault::Overlap: std::snprintf(text, cap, "%s", "設定条件に重複が発生しています"); return;
    case TimetableFault::StartHour: message = "ありえない時刻です（開始）"; break;
    case TimetableFault::StartMinute: message = "ありえない時間です（開始）"; break;
    case TimetableFault::EndHour: message = "ありえない時刻です（終了）"; break;
    case TimetableFault::EndMinute: message = "ありえない時間です（終了）"; break;
    case TimetableFault::Order: message = "開始時間の方が、終了時間よりも後の設定になっています"; break;
  }
  std::snprintf(text, cap, "%s:%d", message, row);
}
