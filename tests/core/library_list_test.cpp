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

namespace {
struct EditorBuffers {
  std::vector<std::vector<char>> dirStore{100, std::vector<char>(2560)};
  std::vector<std::vector<char>> nameStore{100, std::vector<char>(256)};
  char* dirs[100];
  char* names[100];
  EditorBuffers() {
    for (int i = 0; i < 100; ++i) {
      dirs[i] = dirStore[i].data();
      names[i] = nameStore[i].data();
    }
  }
};

std::vector<unsigned char> ListOf(int records, size_t extra = 0) {
  std::vector<unsigned char> bytes;
  for (int i = 0; i < records; ++i) {
    LibraryRecord r = MakeLibraryRecord(("C:\\p" + std::to_string(i)).c_str(), ("lib" + std::to_string(i)).c_str());
    auto* b = reinterpret_cast<const unsigned char*>(&r);
    bytes.insert(bytes.end(), b, b + sizeof r);
  }
  bytes.insert(bytes.end(), extra, 'x');
  return bytes;
}
}  // namespace

TEST(LibraryList, EditorBuffersTakeWholeRecordsUpToTheMaximum) {
  struct { int records; size_t extra; int filled; } cases[] = {{0, 0, 0}, {3, 0, 3}, {3, 2559, 3}, {0, 100, 0}, {105, 0, 100}};
  for (auto c : cases) {
    EditorBuffers b;
    auto bytes = ListOf(c.records, c.extra);
    EXPECT_EQ(LibraryBuffersFromBytes(bytes.data(), bytes.size(), b.dirs, b.names, 100), c.filled) << c.records;
    if (c.filled) {
      EXPECT_STREQ(b.dirs[c.filled - 1], ("C:\\p" + std::to_string(c.filled - 1)).c_str());
      EXPECT_STREQ(b.names[c.filled - 1], ("lib" + std::to_string(c.filled - 1)).c_str());
    }
  }
}

TEST(LibraryList, EditorBuffersMakeTheSameFileAgain) {
  EditorBuffers b;
  auto bytes = ListOf(4);
  int n = LibraryBuffersFromBytes(bytes.data(), bytes.size(), b.dirs, b.names, 100);
  EXPECT_EQ(LibraryListFromBuffers(b.dirs, b.names, n), bytes);
}

TEST(LibraryList, EditorBuffersKeepTheFirst2304BytesOfAParentTerminated) {
  EditorBuffers b;
  std::memset(b.dirs[0], 'd', 2560);  // an editor that left the buffer unterminated
  std::memset(b.names[0], 'n', 256);
  auto bytes = LibraryListFromBuffers(b.dirs, b.names, 1);
  ASSERT_EQ(bytes.size(), kLibraryRecordSize);
  LibraryRecord r = LibraryRecordFromBytes(bytes.data());
  EXPECT_EQ(std::strlen(r.Parent), kLibraryParentSize - 1);
  EXPECT_EQ(std::strlen(r.Name), kLibraryNameSize - 1);
  EXPECT_EQ(bytes[2303], 0);
  EXPECT_EQ(bytes[2559], 0);
}
