// The time order of a day's items: ascending start (schedule) or time (TO-DO),
// equal times in slot order, no upper bound on the time.
#pragma once
#include <cstdint>

#include "core/day_record.h"

struct SlotOrder {
  uint8_t Slots[kDayItemCount];  // slot indices in time order
  uint8_t Count;
};

// The first count slots (at most 16) of the table, in time order.
SlotOrder ScheduleTimeOrder(const ScheduleItem (&items)[kDayItemCount], int count);
SlotOrder TodoTimeOrder(const TodoItem (&items)[kDayItemCount], int count);
