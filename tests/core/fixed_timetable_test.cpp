/*
 * Checks the rules for storing a row of the fixed timetable. StoreTimetableRow takes hours and
 * minutes, tests the hours, the minutes, the order and the overlap with other slots, and writes
 * the times as hour × 100 + minute only if all of them pass. Row 0, the sleep row, may cross
 * midnight and then uses two slots: 7 up to 23:59 and 0 from 00:00. TimetableRowShown joins the
 * two again for display.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/fixed_timetable.h"

namespace {

// The fields are unsigned, so a negative input becomes a huge number and is caught by the test for
// the upper limit.
struct Row {
  uint32_t sh, sm, eh, em;
};

FixedDataRecord Empty() { return FixedDataRecord{}; }

// Writes a slot directly, past the checks, to set up a record for a test.
void Slot(FixedDataRecord& r, int slot, int32_t start, int32_t end) {
  r.StartTime[slot] = start;
  r.EndTime[slot] = end;
}

TimetableFault Store(FixedDataRecord& r, int row, Row v) { return StoreTimetableRow(r, row, v.sh, v.sm, v.eh, v.em); }

TEST(Timetable, SleepAcrossMidnightIsSplitAndShownWhole) {
  struct Case {
    const char* name;
    Row sleep;
    // Expected contents of slots 0 and 7; a start and end of 0 mean a free slot. An end not after
    // the start crosses midnight, so 8:00 to 8:00 becomes 800 to 2359 and 0 to 800.
    int32_t s0, e0, s7, e7;
  } cases[] = {
      {"23:00-07:00", {23, 0, 7, 0}, 0, 700, 2300, 2359},
      {"23:00-00:00 leaves slot 0 free", {23, 0, 0, 0}, 0, 0, 2300, 2359},
      {"00:00-06:00 in slot 0 alone", {0, 0, 6, 0}, 0, 600, 0, 0},
      {"equal start and end crosses midnight", {8, 0, 8, 0}, 0, 800, 800, 2359},
      {"both 00:00 is free", {0, 0, 0, 0}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedDataRecord r = Empty();
    Slot(r, 7, 2200, 2359);  // an old split that a new sleep row replaces
    ASSERT_EQ(Store(r, 0, c.sleep), TimetableFault::None);
    EXPECT_EQ(r.StartTime[0], c.s0);
    EXPECT_EQ(r.EndTime[0], c.e0);
    EXPECT_EQ(r.StartTime[7], c.s7);
    EXPECT_EQ(r.EndTime[7], c.e7);
  }
  FixedDataRecord r = Empty();
  ASSERT_EQ(Store(r, 0, {23, 0, 7, 0}), TimetableFault::None);
  int32_t start, end;
  // The start is taken from slot 7 and the end from slot 0.
  TimetableRowShown(r, 0, start, end);
  EXPECT_EQ(start, 2300);
  EXPECT_EQ(end, 700);
}

TEST(Timetable, RowsAreCheckedInOrderAndRefusalsNameTheRow) {
  struct Case {
    const char* name;
    int row;
    Row value;
    TimetableFault fault;
    const char* message;
  } cases[] = {
      {"hour 25", 1, {25, 0, 8, 0}, TimetableFault::StartHour, "ありえない時刻です（開始）:1"},
      {"hour 24 passes the hour test", 1, {24, 0, 24, 0}, TimetableFault::Order, "開始時間の方が、終了時間よりも後の設定になっています:1"},
      {"negative hour reads as a huge unsigned", 0, {static_cast<uint32_t>(-1), 0, 1, 0}, TimetableFault::StartHour, "ありえない時刻です（開始）:0"},
      {"start minute", 3, {12, 61, 13, 0}, TimetableFault::StartMinute, "ありえない時間です（開始）:3"},
      {"end hour", 4, {18, 0, 25, 0}, TimetableFault::EndHour, "ありえない時刻です（終了）:4"},
      {"end minute", 6, {18, 0, 19, 99}, TimetableFault::EndMinute, "ありえない時間です（終了）:6"},
      {"equal times on row 1", 1, {8, 0, 8, 0}, TimetableFault::Order, "開始時間の方が、終了時間よりも後の設定になっています:1"},
      {"backwards", 2, {9, 0, 8, 0}, TimetableFault::Order, "開始時間の方が、終了時間よりも後の設定になっています:2"},
      {"overlap", 2, {7, 30, 8, 30}, TimetableFault::Overlap, "設定条件に重複が発生しています"},
      {"equal starts pass", 2, {7, 0, 8, 30}, TimetableFault::None, ""},
      {"touching passes", 2, {8, 0, 9, 0}, TimetableFault::None, ""},
      {"moving a row over its own slot passes", 1, {7, 30, 8, 30}, TimetableFault::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh record, so a row stored by one case can't overlap the next.
    FixedDataRecord r = Empty();
    Slot(r, 1, 700, 800);  // breakfast
    FixedDataRecord before = r;
    EXPECT_EQ(Store(r, c.row, c.value), c.fault);
    char text[128];
    // The row number is appended to faults of the row itself; the overlap message has none, and
    // None gives an empty text.
    TimetableFaultMessage(c.fault, c.row, text, sizeof text);
    EXPECT_EQ(std::string(text), c.message);
    if (c.fault != TimetableFault::None) {
      // Compares the whole record, so a start time written before the end was tested would show up
      // too.
      EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << "a refused row stores nothing";
    }
  }
}

TEST(Timetable, SleepPartsLeaveOutOnlyTheirOwnSlot) {
  FixedDataRecord r = Empty();
  // Stored as 2200 to 2359 in slot 7 and 0 to 900 in slot 0.
  ASSERT_EQ(Store(r, 0, {22, 0, 9, 0}), TimetableFault::None);
  // 08:00-23:59 meets the old part after midnight still in slot 0 (00:00-09:00).
  EXPECT_EQ(Store(r, 0, {8, 0, 7, 0}), TimetableFault::Overlap);
  // The refused row has changed neither half of the old sleep.
  EXPECT_EQ(r.StartTime[7], 2200);
  EXPECT_EQ(r.EndTime[0], 900);
  // A new sleep inside the old one's time passes.
  EXPECT_EQ(Store(r, 0, {23, 0, 6, 0}), TimetableFault::None);
}

TEST(Timetable, RowsAreTestedAgainstNewEarlierAndOldLaterRows) {
  FixedDataRecord r = Empty();
  Slot(r, 3, 1200, 1300);  // lunch
  Slot(r, 4, 1800, 1900);  // dinner
  // Rows stored one after the other as the dialog does: lunch onto dinner's old
  // time is refused although dinner moves away in the same OK.
  EXPECT_EQ(Store(r, 1, {7, 0, 8, 0}), TimetableFault::None);
  // 1830 lies before 1900, the end of the dinner still stored in slot 4.
  EXPECT_EQ(Store(r, 3, {18, 30, 19, 30}), TimetableFault::Overlap);
  EXPECT_EQ(r.StartTime[1], 700) << "the row before the failing one stays stored";
  EXPECT_EQ(r.StartTime[3], 1200);
}

}  // namespace
