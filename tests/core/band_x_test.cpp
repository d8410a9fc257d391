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

// A click is the inverse of the scale: every whole ten minutes comes back, and a
// click between two marks gives the ten minutes it lies in.
int ClickedTime(int x) {
  int hour = -1, minute = -1;
  if (!BandClickTime(x, hour, minute)) return -1;
  return hour * 100 + minute;
}

TEST(BandX, InverseReturnsEveryWholeTenMinutes) {
  for (int h = 0; h < 24; ++h)
    for (int m = 0; m < 60; m += 10) EXPECT_EQ(ClickedTime(BandX(h * 100 + m)), h * 100 + m);
  EXPECT_EQ(ClickedTime(10), 0);
  EXPECT_EQ(ClickedTime(13), 0);
  EXPECT_EQ(ClickedTime(14), 10);
  EXPECT_EQ(ClickedTime(33), 50);
  EXPECT_EQ(ClickedTime(585), 2350);
  EXPECT_EQ(ClickedTime(586), -1);  // 2400 is the band's end, no time to click
}

}  // namespace

namespace {

TEST(BandX, ClickTimeIsCheckedBeforeItIsGiven) {
  struct Case {
    int x;
    bool valid;
    int hour, minute;
  } cases[] = {{10, true, 0, 0},   {33, true, 0, 50},   {34, true, 1, 0},  {585, true, 23, 50},
               {586, false, 0, 0}, {9, false, 0, 0},    {-500, false, 0, 0}, {262, true, 10, 30}};
  for (const Case& c : cases) {
    int hour = -7, minute = -7;
    EXPECT_EQ(BandClickTime(c.x, hour, minute), c.valid) << c.x;
    EXPECT_EQ(hour, c.valid ? c.hour : -7) << c.x;
    EXPECT_EQ(minute, c.valid ? c.minute : -7) << c.x;
  }
  EXPECT_FALSE(InBandRows(4));
  EXPECT_TRUE(InBandRows(5));
  EXPECT_TRUE(InBandRows(30));
  EXPECT_FALSE(InBandRows(31));
}

}  // namespace
