#include <gtest/gtest.h>

#include <cstring>

#include "core/schedule_entry.h"

namespace {

struct Items {
  ScheduleItem Slots[kDayItemCount]{};
  uint8_t Count = 0;
  Items& Add(int start, int end, const char* title = "") {
    Slots[Count].Start = start;
    Slots[Count].End = end;
    std::strcpy(Slots[Count].Title, title);
    ++Count;
    return *this;
  }
};

TEST(ScheduleEntryTest, FindsTheFirstItemHoldingTheTime) {
  Items day;
  day.Add(1000, 1100).Add(900, 1000).Add(1300, 1400);
  struct Case {
    uint32_t t;
    int slot;
  } cases[] = {{930, 1}, {900, 1}, {1000, 0}, {1100, 0}, {1101, -1}, {1200, -1}, {1400, 2}, {0, -1}};
  for (const Case& c : cases) EXPECT_EQ(c.slot, FindScheduleAt(day.Slots, day.Count, c.t)) << c.t;
  // Slots past the count are not items.
  EXPECT_EQ(-1, FindScheduleAt(day.Slots, 2, 1330));
}

TEST(ScheduleEntryTest, ChecksInOrder) {
  Items day;
  day.Add(900, 1000).Add(1200, 1300);
  struct Case {
    uint32_t sh, sm, eh, em;
    int skip;
    EntryCheck expected;
  } cases[] = {
      {10, 0, 11, 0, 99, EntryCheck::Ok},
      {10, 0, 12, 0, 99, EntryCheck::Ok},           // ends where another starts
      {8, 0, 9, 0, 99, EntryCheck::Ok},             // ends where another starts
      {13, 0, 14, 0, 99, EntryCheck::Ok},           // starts where another ends
      {24, 60, 24, 60, 99, EntryCheck::Order},      // 24 and 60 pass the ranges
      {25, 0, 26, 0, 99, EntryCheck::StartHour},
      {10, 61, 11, 0, 99, EntryCheck::StartMinute},
      {10, 0, 25, 0, 99, EntryCheck::EndHour},
      {10, 0, 11, 61, 99, EntryCheck::EndMinute},
      {static_cast<uint32_t>(-1), 0, 11, 0, 99, EntryCheck::StartHour},
      {10, static_cast<uint32_t>(-1), 11, 0, 99, EntryCheck::StartMinute},
      {11, 0, 10, 0, 99, EntryCheck::Order},
      {10, 0, 10, 0, 99, EntryCheck::Order},
      {9, 30, 11, 0, 99, EntryCheck::Overlap},      // starts inside
      {8, 0, 9, 30, 99, EntryCheck::Overlap},       // ends inside
      {8, 0, 14, 0, 99, EntryCheck::Overlap},       // holds both
      {9, 0, 9, 10, 99, EntryCheck::Overlap},       // same start
      {12, 0, 23, 0, 99, EntryCheck::Overlap},      // same start, other end
      {9, 0, 10, 0, 0, EntryCheck::Ok},             // its own slot is not visited
      {9, 0, 12, 30, 0, EntryCheck::Overlap},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, CheckEntryTimes(c.sh, c.sm, c.eh, c.em, day.Slots, day.Count, c.skip))
        << c.sh << ":" << c.sm << "-" << c.eh << ":" << c.em;
}

TEST(ScheduleEntryTest, Messages) {
  EXPECT_STREQ("他の設定時間と重複してます", EntryCheckMessage(EntryCheck::Overlap));
  EXPECT_STREQ("ありえない時間です（終了）", EntryCheckMessage(EntryCheck::EndMinute));
  EXPECT_STREQ("", EntryCheckMessage(EntryCheck::Ok));
}

TEST(ScheduleEntryTest, RemoveMovesTheLaterItemsDown) {
  Items day;
  day.Add(800, 900, "a").Add(900, 1000, "b").Add(1000, 1100, "c");
  RemoveScheduleItem(day.Slots, day.Count, 0);
  ASSERT_EQ(2, day.Count);
  EXPECT_STREQ("b", day.Slots[0].Title);
  EXPECT_STREQ("c", day.Slots[1].Title);
  const ScheduleItem zero{};
  EXPECT_EQ(0, std::memcmp(&zero, &day.Slots[2], sizeof zero));
  RemoveScheduleItem(day.Slots, day.Count, 5);  // no item there
  EXPECT_EQ(2, day.Count);
  RemoveScheduleItem(day.Slots, day.Count, 1);
  RemoveScheduleItem(day.Slots, day.Count, 0);
  EXPECT_EQ(0, day.Count);
  EXPECT_EQ(0, std::memcmp(&zero, &day.Slots[0], sizeof zero));

  Items full;
  for (int i = 0; i < kDayItemCount; ++i) full.Add(i * 100, i * 100 + 50);
  RemoveScheduleItem(full.Slots, full.Count, kDayItemCount - 1);
  EXPECT_EQ(kDayItemCount - 1, full.Count);
  EXPECT_EQ(1400, full.Slots[14].Start);
}

}  // namespace
