/*
 * Checks the rows of periodic alarms: stepping and naming the day code, storing typed fields into
 * a FixedAlarmEntry, and the message for a refused field. Day codes run from 0 for every day
 * through -1 for Monday down to -7 for Sunday.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/periodic_rows.h"

namespace {

TEST(PeriodicRows, DaySpinCyclesThroughTheWeek) {
  int32_t code = 0;
  std::string up;
  // Seven steps reach Sunday and the eighth returns to 0.
  for (int i = 0; i < 8; ++i) {
    code = StepDayCode(code, true);
    up += DayCodeName(code);
  }
  EXPECT_EQ(up, "月火水木金土日毎");
  EXPECT_EQ(code, 0);
  EXPECT_STREQ(DayCodeName(StepDayCode(0, false)), "日");
  EXPECT_EQ(StepDayCode(-7, false), -6);
  EXPECT_EQ(StepDayCode(-7, true), 0);
}

// Unknown codes count as 0 before stepping, so even INT32_MIN moves to -1 or -7.
TEST(PeriodicRows, UnknownDayCodesShowAndStepAsEveryDay) {
  for (int32_t code : {1, 5, -8, -100, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(code);
    EXPECT_STREQ(DayCodeName(code), "毎");
    EXPECT_EQ(StepDayCode(code, true), -1);
    EXPECT_EQ(StepDayCode(code, false), -7);
  }
}

// Fields are stored in the order on flag, hour, minute, comment, and the first refusal stops the
// rest. With 7 and 60 the new hour stays, while minute and comment keep their old values. Empty
// text counts as 0.
TEST(PeriodicRows, FieldsAreStoredUntilTheFirstRefusal) {
  struct Case {
    const char* hour;
    const char* minute;
    PeriodicFault fault;
    int32_t storedHour, storedMinute;
    const char* comment;
  } cases[] = {
      {"", "", PeriodicFault::None, 0, 0, "新しい"},
      {"23", "59", PeriodicFault::None, 23, 59, "新しい"},
      {"24", "0", PeriodicFault::Hour, 9, 9, "古い"},
      {"-1", "0", PeriodicFault::Hour, 9, 9, "古い"},
      {"7", "60", PeriodicFault::Minute, 7, 9, "古い"},
      {"7", "-5", PeriodicFault::Minute, 7, 9, "古い"},
      {"99999999999", "0", PeriodicFault::Hour, 9, 9, "古い"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hour) + ":" + c.minute);
    FixedAlarmEntry e{};
    e.SetHour(9);
    e.SetMinute(9);
    e.SetComment("古い");
    EXPECT_EQ(StorePeriodicRow(e, true, c.hour, c.minute, "新しい"), c.fault);
    EXPECT_TRUE(e.On()) << "the on flag is stored first";
    EXPECT_EQ(e.Hour(), c.storedHour);
    EXPECT_EQ(e.Minute(), c.storedMinute);
    EXPECT_STREQ(e.Comment(), c.comment);
  }
}

TEST(PeriodicRows, CommentKeepsItsFirst31BytesOnACharacterBoundary) {
  FixedAlarmEntry e{};
  std::string forty(40, 'a');
  StorePeriodicRow(e, false, "1", "2", forty.c_str());
  EXPECT_EQ(std::string(e.Comment()), forty.substr(0, 31));
  // Fifteen characters take 30 bytes; the sixteenth would end at 32, past the limit of 31.
  std::string kanji = "あいうえおかきくけこさしすせそたち";  // 34 bytes
  StorePeriodicRow(e, false, "1", "2", kanji.c_str());
  EXPECT_EQ(std::string(e.Comment()), kanji.substr(0, 30));
}

TEST(PeriodicRows, MessagesNameTheRowInFullWidthDigits) {
  char text[128];
  PeriodicFaultMessage(PeriodicFault::Hour, 3, text, sizeof text);
  EXPECT_STREQ(text, "３番目の時間設定が間違っています");
  PeriodicFaultMessage(PeriodicFault::Minute, 5, text, sizeof text);
  EXPECT_STREQ(text, "５番目の分設定が間違っています");
}

}  // namespace
