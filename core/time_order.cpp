/*
 * Sorts slot numbers instead of items, so the day's table stays untouched. Both public functions
 * copy their own time field into a plain array and share one sort; the whole table is read,
 * whatever count says.
 */
#include "core/time_order.h"

#include <algorithm>

namespace {

SlotOrder OrderByTime(const int32_t (&times)[kDayItemCount], int count) {
  SlotOrder order{};
  order.Count = static_cast<uint8_t>(std::clamp(count, 0, kDayItemCount));
  for (uint8_t i = 0; i < order.Count; ++i) order.Slots[i] = i;
  // Stability keeps equal times in slot order: 900, 800, 900 gives slots 1, 0, 2.
  std::stable_sort(order.Slots, order.Slots + order.Count,
                   [&](uint8_t a, uint8_t b) { return times[a] < times[b]; });
  return order;
}

}  // namespace

SlotOrder ScheduleTimeOrder(const ScheduleItem (&items)[kDayItemCount], int count) {
  int32_t times[kDayItemCount];
  for (int i = 0; i < kDayItemCount; ++i) times[i] = items[i].Start;
  return OrderByTime(times, count);
}

SlotOrder TodoTimeOrder(const TodoItem (&items)[kDayItemCount], int count) {
  int32_t times[kDayItemCount];
  for (int i = 0; i < kDayItemCount; ++i) times[i] = items[i].Time;
  return OrderByTime(times, count);
}
