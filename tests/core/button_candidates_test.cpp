#include "core/button_candidates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "core/toolbar_kinds.h"

namespace {

std::string Record(const std::string& kind, const std::string& command, const std::string& name) {
  std::string r = kind + " " + command + " " + name;
  r.resize(29, '\0');
  return r + "\r\n";
}

std::string ReadSourceFile(const char* relative) {
  std::ifstream in(std::string(YAVMOR_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ButtonCandidates, FieldsOfARecord) {
  struct Case {
    std::string record;
    int32_t kind, command, bitmap;
    std::string name;
  } cases[] = {
      {Record("01", "24323", "コピー"), 1, 24323, 24323, "コピー"},
      {Record("99", "99999", "区切り"), 99, 99999, kSeparatorBitmap, "区切り"},
      {Record(" 7", " 5003", "後日移動"), 7, 5003, 5003, "後日移動"},
      {Record("-3", "-0012", "x"), -3, -12, -12, "x"},
      {Record("ab", "12x45", ""), 0, 12, 12, ""},
      // A name of 20 bytes fills its field; one whose last byte starts a character
      // loses that half character.
      {Record("02", "02000", "12345678901234567890"), 2, 2000, 2000, "12345678901234567890"},
      {Record("02", "02000", "1234567890123456789\x83"), 2, 2000, 2000, "1234567890123456789"},
  };
  for (const Case& c : cases) {
    std::vector<ButtonCandidate> got = ReadButtonCandidates(c.record.data(), c.record.size());
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(got[0].Kind, c.kind) << c.name;
    EXPECT_EQ(got[0].Command, c.command) << c.name;
    EXPECT_EQ(got[0].BitmapId(), c.bitmap) << c.name;
    EXPECT_EQ(std::string(got[0].Name), c.name);
  }
}

TEST(ButtonCandidates, WholeRecordsUpToAHundred) {
  std::string file;
  for (int i = 0; i < 120; ++i) file += Record("01", std::to_string(10000 + i), "n");
  struct Case {
    size_t bytes;
    size_t records;
  } cases[] = {{0, 0}, {30, 0}, {31, 1}, {31 * 3 - 1, 2}, {31 * 3, 3}, {31 * 100, 100}, {file.size(), 100}};
  for (const Case& c : cases) {
    std::vector<ButtonCandidate> got = ReadButtonCandidates(file.data(), c.bytes);
    EXPECT_EQ(got.size(), c.records) << c.bytes;
    if (!got.empty()) {
      EXPECT_EQ(got.back().Command, static_cast<int32_t>(10000 + got.size() - 1));
    }
  }
}

TEST(ButtonCandidates, SlotNamesComeFromTheFileOnly) {
  std::string file = Record("01", "24323", "コピー") + Record("02", "02000", "アドレス") + Record("99", "99999", "区切り");
  std::vector<ButtonCandidate> c = ReadButtonCandidates(file.data(), file.size());
  struct Case {
    int kind;
    std::string name;
  } cases[] = {{1, "コピー"}, {2, "アドレス"}, {3, "区切り"}, {99, "区切り"}, {4, ""}, {0, ""}, {-1, ""}, {98, ""}};
  for (const Case& k : cases) EXPECT_EQ(std::string(SlotName(c, k.kind)), k.name) << k.kind;
  EXPECT_STREQ(SlotName({}, 99), "");
  EXPECT_STREQ(SlotName({}, 1), "");
}

// The file the program ships: each tool-bar kind in its place with the command the
// tool bar gives it, the separator last, and a record for every button bitmap.
TEST(ButtonCandidates, ShippedFileDescribesEveryKind) {
  std::string file = ReadSourceFile("resources/btndfYav");
  ASSERT_EQ(file.size() % kCandidateRecordSize, 0u);
  std::vector<ButtonCandidate> c = ReadButtonCandidates(file.data(), file.size());
  ASSERT_EQ(c.size(), 26u);
  std::set<int32_t> commands;
  for (int kind = 1; kind <= 25; ++kind) {
    const ButtonCandidate& r = c[kind - 1];
    EXPECT_EQ(r.Kind, kind);
    SlotKind slot = SlotKindOf(kind);
    if (slot.Gadget == SlotGadget::Button) {
      EXPECT_EQ(r.Command, slot.Command) << kind;
    }
    EXPECT_NE(r.Name[0], 0) << kind;
    commands.insert(r.Command);
  }
  EXPECT_EQ(c.back().Kind, kSeparatorKind);
  EXPECT_EQ(c.back().Command, kSeparatorCommand);
  EXPECT_EQ(c[11].Command, 8102);  // the date gadget's bitmap

  // Every bitmap of a main-window command has its record; the print preview's
  // own bar (24500 and up), the separator and the face of an unbound key are no
  // candidates.
  std::istringstream script(ReadSourceFile("resources/bitmaps.rc"));
  std::set<int32_t> bitmaps;
  for (std::string line; std::getline(script, line);) {
    int id = 0;
    if (std::sscanf(line.c_str(), "%d BITMAP", &id) == 1 && id < 24500 && id != kSeparatorBitmap && id != 10002)
      bitmaps.insert(id);
  }
  for (int32_t id : commands) EXPECT_TRUE(bitmaps.count(id)) << id << " has no bitmap";
  EXPECT_EQ(commands, bitmaps);
}

}  // namespace
