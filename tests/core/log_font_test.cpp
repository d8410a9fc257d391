#include "core/log_font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(LogFont, OnlyAWholeRecordIsAFont) {
  std::vector<unsigned char> bytes(60, 'A');
  bytes[0] = 12;
  LogFontRecord f;
  for (size_t size : {0u, 1u, 59u}) EXPECT_FALSE(LogFontFromBytes(bytes.data(), size, f)) << size;
  ASSERT_TRUE(LogFontFromBytes(bytes.data(), 60, f));
  EXPECT_EQ(f.Height & 0xFF, 12);
  EXPECT_EQ(std::strlen(f.FaceName), 31u) << "an unterminated face name is cut at its field";
  EXPECT_EQ(f.CharSet, 'A');
}

TEST(LogFont, LayoutIsThePlatformsLogicalFont) {
  std::vector<unsigned char> bytes(60, 0);
  bytes[0] = 10;     // height
  bytes[16] = 0x90;  // weight 400
  bytes[17] = 0x01;
  bytes[23] = 128;   // character set
  bytes[26] = 1;     // quality
  bytes[27] = 0x31;  // pitch and family
  const char face[] = "ＭＳ ゴシック";
  std::memcpy(&bytes[28], face, sizeof face);
  LogFontRecord f;
  ASSERT_TRUE(LogFontFromBytes(bytes.data(), bytes.size(), f));
  EXPECT_EQ(f.Height, 10);
  EXPECT_EQ(f.Weight, 400);
  EXPECT_EQ(f.CharSet, 128);
  EXPECT_EQ(f.Quality, 1);
  EXPECT_EQ(f.PitchAndFamily, 0x31);
  EXPECT_STREQ(f.FaceName, "ＭＳ ゴシック");
}
