#include "core/resident_option.h"

#include <gtest/gtest.h>

TEST(ResidentOption, OnlyTheLastWordCounts) {
  struct Case {
    const char* line;
    bool given;
  } cases[] = {
      {"yavmor.exe /T", true},
      {"\"C:\\Program Files\\yav\\yavmor.exe\"   /t", true},
      {"yavmor.exe\t/T", true},
      {"yavmor.exe /T /X", false},
      {"yavmor.exe /T ", false},
      {"yavmor.exe /TT", false},
      {"yavmor.exe/T", false},
      {"/T", false},
      {"yavmor.exe", false},
      {"", false},
      {"yavmor.exe -T", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ResidentOptionGiven(c.line), c.given) << c.line;
  EXPECT_FALSE(ResidentOptionGiven(nullptr));
}
