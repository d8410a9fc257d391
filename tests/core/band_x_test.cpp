#include "core/band_x.h"

#include <gtest/gtest.h>


namespace {

TEST(BandX, EdgesAndTruncatedMinutes) {
  struct Case {
    int hhmm, x;
  } cases[] = {{0, 10}, {1, 10}, {2, 10}, {3, 11}, {59, 33}, {100, 34}, {900, 226},
               {1030, 262}, {2359, 585}, {2400, 586}};
  for (const Case& c : cases) EXPECT_EQ(BandX(c.hhmm), c.x) << c.hhmm;
  // The bar of 0900-1030 covers x 227 to 262 of the band.
  EXPECT_EQ(BandX(900) + 1, 227);
}

TEST(BandX, InverseReturnsEveryWholeTenMinutes) {
  for (int h = 0; h < 24; ++h)
    for (int m = 0; m < 60; m += 10) EXPECT_EQ(BandTime(BandX(h * 100 + m)), h * 100 + m);
  EXPECT_EQ(BandTime(10), 0);
  EXPECT_EQ(BandTime(13), 0);
  EXPECT_EQ(BandTime(14), 10);
  EXPECT_EQ(BandTime(33), 50);
  EXPECT_EQ(BandTime(585), 2350);
  EXPECT_EQ(BandTime(586), 2400);
}

}  // namespace
