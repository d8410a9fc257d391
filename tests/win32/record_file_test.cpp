// The reads of record files on real files: the whole read and the read of a
// file's start give the same bytes and the same answer up to their bound.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_env.h"
#include "winkit/record_file.h"

namespace {

std::vector<unsigned char> Bytes(size_t size) {
  std::vector<unsigned char> bytes(size);
  // The bytes run 1, 8, 15 and wrap at 256: byte 37 is 260, kept as 4. Neighbours differ, so a
  // read that starts one byte off is noticed.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 1);
  return bytes;
}

TEST(RecordFile, TheStartOfAFileReadsAsTheWholeReadUpToTheBound) {
  TScratchDir dir("rf");
  // The sizes stand on both sides of the bound: 768 bytes under a bound of 768 are still Whole,
  // 769 are Larger.
  const struct {
    size_t Size, Bound;
    FileRead Read;
  } cases[] = {
      {0, 768, FileRead::Whole},     {100, 768, FileRead::Whole},   {767, 768, FileRead::Whole},
      {768, 768, FileRead::Whole},   {769, 768, FileRead::Larger},  {3328, 768, FileRead::Larger},
      {70000, 65536, FileRead::Larger}, {70000, 0, FileRead::Larger}, {0, 0, FileRead::Whole},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File("f" + std::to_string(c.Size) + ".mrd");
    const std::vector<unsigned char> bytes = Bytes(c.Size);
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    std::vector<unsigned char> start, whole;
    EXPECT_EQ(ReadRecordFileStart(path.c_str(), start, c.Bound), c.Read) << c.Size << " " << c.Bound;
    EXPECT_EQ(ReadRecordFile(path.c_str(), whole, c.Bound), c.Read) << c.Size << " " << c.Bound;
    EXPECT_EQ(start, whole) << c.Size << " " << c.Bound;
    // A file answered as Larger still delivers its first Bound bytes: 768 of 769, and none of
    // 70000 under a bound of 0.
    EXPECT_EQ(start, std::vector<unsigned char>(bytes.begin(), bytes.begin() + std::min(c.Size, c.Bound)));
  }
}

TEST(RecordFile, TheStartOfAMissingOrHeldFileIsNotRead) {
  TScratchDir dir("rf");
  // Filled beforehand, so that the empty check below shows the failed read clearing old bytes.
  std::vector<unsigned char> data = Bytes(10);
  EXPECT_EQ(ReadRecordFileStart(dir.File("none.mrd").c_str(), data, 768), FileRead::Missing);
  EXPECT_TRUE(data.empty());
  // Windows reports a missing folder with another error code than a missing file; both must come
  // out as Missing.
  EXPECT_EQ(ReadRecordFileStart(dir.File("none\\none.mrd").c_str(), data, 768), FileRead::Missing);
  // Held by another program that shares it with nobody.
  const std::string held = dir.File("held.mrd");
  ASSERT_TRUE(WriteWholeFile(held, Bytes(300)));
  // Share mode 0 refuses a second open, by this process too, until the handle is closed.
  HANDLE other = ::CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  data = Bytes(10);
  EXPECT_EQ(ReadRecordFileStart(held.c_str(), data, 768), FileRead::Unreadable);
  EXPECT_TRUE(data.empty());
  ::CloseHandle(other);
  EXPECT_EQ(ReadRecordFileStart(held.c_str(), data, 768), FileRead::Whole);
  EXPECT_EQ(data.size(), 300u);
}

}  // namespace
