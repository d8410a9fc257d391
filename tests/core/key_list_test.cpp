#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/key_list.h"

namespace {

std::string Rec(const std::string& text) {
  std::string r(256, '\0');
  r.replace(0, std::min<size_t>(text.size(), 256), text.substr(0, 256));
  return r;
}

std::string Document(const std::vector<std::string>& lines) {
  std::string doc(256, '\0');
  for (const std::string& line : lines) doc += Rec(line);
  return doc;
}

TEST(KeyList, RecordsRoundTripInOrder) {
  std::vector<std::string> keys = {"会議", "英会話", std::string(255, 'k')};
  std::vector<unsigned char> bytes = SerializeKeyList(keys);
  ASSERT_EQ(bytes.size(), 3 * 256u);
  EXPECT_EQ(bytes[256 + 6], 0);
  EXPECT_EQ(bytes[3 * 256 - 1], 0) << "a 255-byte key still ends in NUL";
  EXPECT_EQ(ParseKeyList(bytes.data(), bytes.size()), keys);
}

TEST(KeyList, RecordsWithoutNulOrCutShortAreBounded) {
  std::string full(256, 'x');
  std::string kanji;
  while (kanji.size() < 256) kanji += "鍵";
  std::string file = full + kanji + "tail";
  std::vector<std::string> keys = ParseKeyList(file.data(), file.size());
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0], std::string(255, 'x'));
  EXPECT_EQ(keys[1], kanji.substr(0, 254)) << "cut on a character boundary";
  EXPECT_EQ(keys[2], "tail");
  std::string longKey = std::string(1, 'a') + kanji;
  std::vector<unsigned char> bytes = SerializeKeyList({longKey});
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), longKey.substr(0, 255));
}

TEST(KeyList, KeysAreCollectedOnceFromKeyLinesOnly) {
  std::string doc = Document({"＠0900", "TITLE=☆ではない", "☆会議", "☆会議", "☆Meeting", "☆meeting", "本文 ☆x"});
  std::set<std::string> known = {"英会話"};
  std::vector<std::string> added;
  CollectNewKeys(doc.data(), doc.size(), known, added);
  EXPECT_EQ(added, (std::vector<std::string>{"会議", "Meeting", "meeting"}));
  CollectNewKeys(doc.data(), doc.size(), known, added);
  EXPECT_EQ(added.size(), 3u) << "a second pass adds nothing";
  EXPECT_EQ(known.size(), 4u);
}

TEST(KeyList, SearchMatchesAtTheStartOfTheKey) {
  std::string doc = Document({"☆会議", "☆会議室", "☆定例会議", "☆会", "TITLE=会議"});
  EXPECT_EQ(CountKeyMatches(doc.data(), doc.size(), "会議", 4), 2u);
  EXPECT_EQ(CountKeyMatches(doc.data(), doc.size(), "会議室", 6), 1u);
  EXPECT_EQ(CountKeyMatches(doc.data(), doc.size(), "定例", 4), 1u);
  EXPECT_EQ(CountKeyMatches(doc.data(), doc.size(), "", 0), 0u);
}

TEST(KeyList, KeyLinesNeverReachPastTheirRecord) {
  // A key line without NUL, and a document cut in the middle of a record.
  std::string doc(256, '\0');
  doc += "☆" + std::string(254, 'a');
  doc += "☆abc";
  std::set<std::string> known;
  std::vector<std::string> added;
  CollectNewKeys(doc.data(), doc.size(), known, added);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0], std::string(252, 'a')) << "the text bytes of the record only";
  EXPECT_EQ(added[1], "abc");
  std::string key(300, 'a');
  EXPECT_EQ(CountKeyMatches(doc.data(), doc.size(), key.data(), key.size()), 0u);
  EXPECT_EQ(CountKeyMatches(doc.data(), doc.size(), key.data(), 252), 1u);
}

}  // namespace
