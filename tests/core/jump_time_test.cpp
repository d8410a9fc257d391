#include "core/jump_time.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(JumpTime, ASelectedNumberIsHoursAndMinutes) {
  struct {
    const char* text;
    const char* hour;
    const char* minute;
  } cases[] = {
      {"1330", "13", "30"}, {"0905", "09", "05"}, {"", "00", "00"},      {"会議", "00", "00"},
      {"5", "00", "05"},    {" 930～", "09", "30"}, {"2530", "25", "30"}, {"+1200", "12", "00"},
      // A negative number is taken as unsigned; the dialog then refuses it.
      {"-5", "42949672", "91"},
  };
  for (const auto& c : cases) {
    JumpTimeTexts t = JumpTimeOfText(c.text, std::strlen(c.text));
    EXPECT_EQ(t.Hour, c.hour) << c.text;
    EXPECT_EQ(t.Minute, c.minute) << c.text;
  }
}
