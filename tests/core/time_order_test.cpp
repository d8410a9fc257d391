/*
 * Checks that slot numbers come back sorted by time, schedule items by Start and to-dos by Time,
 * while the tables themselves stay in slot order.
 */
#include "core/time_order.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<int> Slots(const SlotOrder& order) { return std::vector<int>(order.Slots, order.Slots + order.Count); }

}  // namespace

TEST(TimeOrder, AscendingTimesWithEqualTimesInSlotOrder) {
  auto items = std::make_unique<ScheduleItem[]>(kDayItemCount);
  ScheduleItem (&table)[kDayItemCount] = *reinterpret_cast<ScheduleItem(*)[kDayItemCount]>(items.get());
  const int starts[] = {1200, 0, 2359, 1200, 9999, 1200, -1};
  for (int i = 0; i < 7; ++i) table[i].Start = starts[i];
  // 1200 is in slots 0, 3 and 5, which keep that order; -1 and 9999 sort as plain numbers.
  EXPECT_EQ(Slots(ScheduleTimeOrder(table, 7)), (std::vector<int>{6, 1, 0, 3, 5, 2, 4}));
  EXPECT_EQ(Slots(ScheduleTimeOrder(table, 3)), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(Slots(ScheduleTimeOrder(table, 0)), std::vector<int>{});
}

TEST(TimeOrder, TodosOrderByTheirTimeAndAtMost16AreTaken) {
  auto items = std::make_unique<TodoItem[]>(kDayItemCount);
  TodoItem (&table)[kDayItemCount] = *reinterpret_cast<TodoItem(*)[kDayItemCount]>(items.get());
  for (int i = 0; i < kDayItemCount; ++i) {
    // Times fall as slot numbers rise, so the expected order is the slots reversed. Sorting by Due
    // would give 0, 1, 2 and so on.
    table[i].Time = 1000 - i;
    table[i].Due = i;  // not the key
  }
  SlotOrder order = TodoTimeOrder(table, 40);
  ASSERT_EQ(order.Count, kDayItemCount);
  for (int i = 0; i < kDayItemCount; ++i) EXPECT_EQ(order.Slots[i], kDayItemCount - 1 - i);
}
