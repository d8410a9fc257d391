/*
 * Checks the holiday table and the text list shown for it. HolidayLine turns an entry into a line
 * with month, day and name at fixed columns, and RebuildHolidays reads such lines back into the
 * table, so the two have to keep the same columns. An entry's key is month × 100 + day, and 0
 * marks a free slot. RegisterHoliday adds at the end and advances the caller's count only when it
 * succeeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/holiday_list.h"

namespace {

TEST(HolidayList, LinesPutMonthDayAndNameAtTheirColumns) {
  EXPECT_EQ(HolidayLine(5, 3, "憲法記念日"), " 5 月  3 日  憲法記念日");
  EXPECT_EQ(HolidayLine(11, 23, ""), "11 月 23 日  ");
  // The list sorts its lines as text: the blank of a one-digit month sorts first.
  std::vector<std::string> lines = {HolidayLine(11, 3, "a"), HolidayLine(2, 11, "b"), HolidayLine(1, 1, "c")};
  // A plain text sort gives calendar order only because one-digit numbers are padded with a blank,
  // which sorts before the digits.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines.front(), HolidayLine(1, 1, "c"));
  EXPECT_EQ(lines.back(), HolidayLine(11, 3, "a"));
}

TEST(HolidayList, RegisterRefusesDuplicatesAndAFullTable) {
  HolidayEntry table[kHolidayCount] = {};
  int count = 0;
  EXPECT_EQ(RegisterHoliday(table, count, 5, 1, "メーデー"), HolidayRegister::Added);
  EXPECT_EQ(RegisterHoliday(table, count, 5, 1, "again"), HolidayRegister::Duplicate);
  EXPECT_EQ(RegisterHoliday(table, count, 6, 1, ""), HolidayRegister::Added);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(table[0].Key, 501);
  EXPECT_EQ(table[1].Key, 601);
  // Month 7 with a rising day gives a new key each time. The ASSERT leaves the test on a refusal;
  // without it the count would stand still and the loop would not end.
  for (int day = 1; count < kHolidayCount; ++day) ASSERT_EQ(RegisterHoliday(table, count, 7, day, "x"), HolidayRegister::Added);
  // 1231 is not in the table yet, so the refusal can only come from the table being full.
  EXPECT_EQ(RegisterHoliday(table, count, 12, 31, "33rd"), HolidayRegister::Full);
  EXPECT_EQ(count, kHolidayCount);
  EXPECT_EQ(CountHolidays(table), kHolidayCount);
}

TEST(HolidayList, NamesAreCutToTheirFieldOnACharacterBoundary) {
  HolidayEntry table[kHolidayCount] = {};
  int count = 0;
  std::string name = "a";
  while (name.size() < 100) name += "祝";  // 1 + 2n bytes: 63 ends on a whole character
  // With "b" in front the two-byte characters start at even offsets, so a cut at 63 bytes would
  // split one and 62 are kept.
  RegisterHoliday(table, count, 1, 1, ("b" + name).c_str());
  EXPECT_EQ(std::string(table[0].Name), ("b" + name).substr(0, 62));
  RegisterHoliday(table, count, 1, 2, name.c_str());
  EXPECT_EQ(std::string(table[1].Name), name.substr(0, 63));
}

TEST(HolidayList, RebuildAfterDeleteKeepsTheListOrder) {
  HolidayEntry table[kHolidayCount] = {};
  // 3 November is not among the lines below, which is what a deleted entry looks like to the
  // rebuild.
  table[0] = {1103, "文化の日"};
  table[5] = {999, "stale"};
  std::vector<std::string> lines = {HolidayLine(1, 1, "元日"), HolidayLine(5, 5, "こどもの日"),
                                    HolidayLine(11, 23, "勤労感謝の日")};
  RebuildHolidays(table, lines);
  EXPECT_EQ(CountHolidays(table), 3);
  EXPECT_EQ(table[0].Key, 101);
  EXPECT_STREQ(table[0].Name, "元日");
  EXPECT_EQ(table[1].Key, 505);
  EXPECT_EQ(table[2].Key, 1123);
  EXPECT_STREQ(table[2].Name, "勤労感謝の日");
  EXPECT_EQ(table[5].Key, 0) << "the whole table is zeroed first";

  // An empty name and a line whose month reads 0 ends the rebuild.
  RebuildHolidays(table, {HolidayLine(2, 3, ""), "junk", HolidayLine(4, 4, "x")});
  // Only 3 February is stored, even with its empty name; the rebuild stops at "junk" and never
  // reaches 4 April.
  EXPECT_EQ(CountHolidays(table), 1);
  EXPECT_STREQ(table[0].Name, "");
}

TEST(HolidayList, SpinsWrapAtTheMonthsLength) {
  EXPECT_EQ(HolidayDayMaximum(1), 31);
  // No year is involved, so February always has 29 days.
  EXPECT_EQ(HolidayDayMaximum(2), 29);
  EXPECT_EQ(HolidayDayMaximum(4), 30);
  EXPECT_EQ(HolidayDayMaximum(11), 30);
  EXPECT_EQ(HolidayDayMaximum(12), 31);
  // The arguments are the value, its maximum and a code: 0 steps up and wraps to 1, and 1 steps
  // down and wraps to the maximum.
  EXPECT_EQ(StepHolidaySpin(12, 12, 0), 1);
  EXPECT_EQ(StepHolidaySpin(1, 12, 1), 12);
  EXPECT_EQ(StepHolidaySpin(28, 29, 0), 29);
  EXPECT_EQ(StepHolidaySpin(29, 29, 0), 1);
  EXPECT_EQ(StepHolidaySpin(1, 29, 1), 29);
  EXPECT_EQ(StepHolidaySpin(5, 31, 5), 5) << "other codes are ignored";
}

}  // namespace
