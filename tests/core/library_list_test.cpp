#include "core/library_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(LibraryList, OnlyWholeRecordsCount) {
  struct { uint64_t size; uint32_t records; } cases[] = {
      {0, 0}, {2559, 0}, {2560, 1}, {2561, 1}, {7680, 3}, {10239, 3}, {10240, 4}};
  for (auto c : cases) EXPECT_EQ(WholeLibraryRecords(c.size), c.records) << c.size;
}

TEST(LibraryList, RecordLayoutIsParentThenName) {
  LibraryRecord r = MakeLibraryRecord("C:\\yav", "ＹＡＶのライブラリ");
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&r);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes)), "C:\\yav");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 2304)), "ＹＡＶのライブラリ");
  for (size_t i = 7; i < 2304; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST(LibraryList, UnterminatedFieldsAreTerminatedOnRead) {
  std::vector<unsigned char> raw(kLibraryRecordSize, 'x');
  LibraryRecord r = LibraryRecordFromBytes(raw.data());
  EXPECT_EQ(std::strlen(r.Parent), kLibraryParentSize - 1);
  EXPECT_EQ(std::strlen(r.Name), kLibraryNameSize - 1);
}

TEST(LibraryList, DirectoryIsRefusedWhenTooLong) {
  LibraryRecord r = MakeLibraryRecord("C:\\予定表", "lib");
  char out[64];
  ASSERT_TRUE(LibraryDirectory(r, out, sizeof out));
  EXPECT_EQ(std::string(out), "C:\\予定表\\lib");
  char small[8];
  EXPECT_FALSE(LibraryDirectory(r, small, sizeof small));
  EXPECT_EQ(small[0], 0);
}
