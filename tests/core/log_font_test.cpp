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
  LogFontRecord f = DefaultLogFont(false);
  const unsigned char* b = reinterpret_cast<const unsigned char*>(&f);
  EXPECT_EQ(b[0], 10);  // height
  EXPECT_EQ(b[23], 128);  // character set
  EXPECT_EQ(b[26], 1);    // quality
  EXPECT_EQ(b[27], 0x31);
  EXPECT_EQ(b[28], 0);    // empty face name
  EXPECT_EQ(DefaultLogFont(true).PitchAndFamily, 0x12);
}
