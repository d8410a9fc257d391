/*
 * Checks the pattern file format in both directions, and the rules for pattern titles and paths.
 * WritePatternFile turns a PatternContent into 256-byte records, a header and then one record for
 * each line; ReadPatternFile walks such records and fills a PatternLoad. Some tests compare the
 * written bytes, others feed hand-built records to the reader, and the round trip joins the two.
 * Text is double-byte, so each cut has to fall between characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pattern_file.h"
#include "core/pattern_library.h"

namespace {

// Year, month, day, hour, minute, second; the header writes it twice as 240305090701.
const StampTime kNow = {24, 3, 5, 9, 7, 1};

std::string Bytes(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// A line record built by hand: text, zero padding, length byte, line end.
std::string Rec(const std::string& text, int lineEnd = 1) {
  // Bytes 0 to 253 hold the text, 254 its length and 255 the line end, where 0 means that the text
  // goes on in the next record. The replaced range and the inserted text have equal length, so the
  // record stays at 256 bytes.
  std::string r(256, '\0');
  r.replace(0, std::min<size_t>(text.size(), 254), text.substr(0, 254));
  r[254] = static_cast<char>(text.size());
  r[255] = static_cast<char>(lineEnd);
  return r;
}

// The text of record n (0 is the header) and its line end.
std::string TextOf(const std::string& file, size_t n) { return std::string(file.c_str() + n * 256); }
int LineEndOf(const std::string& file, size_t n) { return file[n * 256 + 255]; }

// Reads a file that has to be accepted; refused input is tested by calling ReadPatternFile
// directly.
PatternLoad Load(const std::string& file) {
  PatternLoad load;
  EXPECT_TRUE(ReadPatternFile(file.data(), file.size(), load));
  return load;
}

// Baseline content that the tests copy and alter. It sets two of the keys and leaves the others
// empty, and 表 brings in a character whose second byte equals a backslash.
PatternContent Meeting() {
  PatternContent c;
  c.StartHour = "09";
  c.StartMinute = "30";
  c.EndHour = "10";
  c.EndMinute = "45";
  c.Title = "定例会議";
  c.Keys[0] = "会議";
  c.Keys[1] = "表計算";
  c.Body = "議題\r\n予算";
  c.Alarm = true;
  c.Decided = true;
  c.Level = 2;
  return c;
}

TEST(PatternFileTest, WritesTheItemGrammar) {
  std::string file = Bytes(WritePatternFile(Meeting(), "定例会議", kNow));
  ASSERT_EQ(0u, file.size() % 256);
  std::string expected = "240305090701240305090701";
  EXPECT_EQ(expected, file.substr(0, 24));
  // The length is given because the expected text contains a zero byte, at which a plain literal
  // would end.
  EXPECT_EQ(std::string("\x01\x00", 2), file.substr(24, 2));
  EXPECT_EQ("定例会議", std::string(file.c_str() + 26));
  EXPECT_EQ(std::string("\x50\x00\x00\x03", 4), file.substr(252, 4));
  // An empty record closes the keys and another closes the body. The body's line break stays
  // inside its record as two bytes, because records are split by length, not by line.
  std::vector<std::string> lines = {"＠0930", "＠1045", "TITLE=定例会議", "☆会議", "☆表計算", "",
                                    "議題\r\n予算", "", "ALM=1", "FLG=1", "LVL=2"};
  ASSERT_EQ(lines.size() + 1, file.size() / 256);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Rec(lines[i]), file.substr((i + 1) * 256, 256)) << i;
}

// The name starts at byte 26 and the next header bytes at 252, which leaves 225 bytes and a
// terminator.
TEST(PatternFileTest, HeaderNameTakesAtMost225Bytes) {
  std::string name(224, 'a');
  name += "表";  // would end at byte 226: cut before it
  std::string file = Bytes(WritePatternFile(Meeting(), name.c_str(), kNow));
  EXPECT_EQ(std::string(224, 'a'), std::string(file.c_str() + 26));
  EXPECT_EQ(std::string(226 - 224, '\0'), file.substr(26 + 224, 2));
}

// A piece closes once it has 76 bytes, or 77 when a two-byte character begins at the 76th. A full
// piece has line end 0 even if nothing follows, so 76 bytes give the single end 0, while a shorter
// remainder has 1.
TEST(PatternFileTest, BodyPieces) {
  struct Case {
    std::string body;
    std::vector<size_t> lengths;
    std::vector<int> ends;
  } cases[] = {
      {std::string(76, 'x'), {76}, {0}},
      {std::string(77, 'x'), {76, 1}, {0, 1}},
      {std::string(75, 'x') + "表x", {77, 1}, {0, 1}},
      {std::string(75, 'x') + "\xB1x", {76, 1}, {0, 1}},  // half-width katakana is one byte
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    PatternContent content = Meeting();
    // Without keys the first piece is at record 5 in each case.
    content.Keys[0] = content.Keys[1] = "";
    content.Body = c.body;
    std::string file = Bytes(WritePatternFile(content, "t", kNow));
    // header, 2 times, title, empty line, then the pieces, then 4 more lines.
    ASSERT_EQ(5 + c.lengths.size() + 4, file.size() / 256) << c.body;
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      EXPECT_EQ(c.lengths[i], TextOf(file, 5 + i).size()) << c.body;
      EXPECT_EQ(c.ends[i], LineEndOf(file, 5 + i)) << c.body;
    }
    // The empty record after the pieces is written even when there are no pieces.
    EXPECT_EQ("", TextOf(file, 5 + c.lengths.size()));
  }
}

TEST(PatternFileTest, StoreThenLoadGivesEveryField) {
  std::string longBody;
  for (int i = 0; i < 40; ++i) longBody += "行" + std::to_string(i) + "ソ表\r\n";
  PatternContent plain = Meeting();
  plain.Alarm = plain.Decided = false;
  plain.Level = 3;
  plain.Keys[0] = plain.Keys[1] = "";
  plain.Body = "";
  PatternContent full = Meeting();
  full.Level = 1;
  full.Body = longBody;
  for (int k = 0; k < 4; ++k) full.Keys[k] = "キー" + std::to_string(k);
  PatternContent exact = Meeting();
  exact.Body = std::string(152, 'y');  // two full pieces, no remainder
  PatternContent fieldLikeBody = Meeting();
  // The second piece has to come back as body text, although a line such as LVL=2 after a
  // completed line would end the body.
  fieldLikeBody.Body = std::string(76, 'z') + "LVL=1 ALM=0 FLG=0";  // the second piece starts like a field
  for (const PatternContent& c : {Meeting(), plain, full, exact, fieldLikeBody}) {
    std::string file = Bytes(WritePatternFile(c, c.Title.c_str(), kNow));
    PatternLoad load = Load(file);
    EXPECT_TRUE(load.HasStart && load.HasEnd && load.HasTitle);
    EXPECT_EQ(c.StartHour + c.StartMinute + c.EndHour + c.EndMinute,
              load.StartHour + load.StartMinute + load.EndHour + load.EndMinute);
    EXPECT_EQ(c.Title, load.Title);
    int keys = 0;
    // Only keys with text are written, so the loaded ones are packed from index 0. The contents
    // here fill their keys from the front, which lets both sides use the same index.
    for (const std::string& k : c.Keys) keys += !k.empty();
    ASSERT_EQ(keys, load.KeyCount);
    for (int k = 0; k < keys; ++k) EXPECT_EQ(c.Keys[k], load.Keys[k]);
    EXPECT_EQ(c.Body, load.Body);
    // The loaded value is a number, not a bool, because -1 stands for a missing field.
    EXPECT_EQ(c.Alarm ? 1 : 0, load.Alarm);
    EXPECT_EQ(c.Decided ? 1 : 0, load.Decided);
    EXPECT_EQ(c.Level, load.Level);
  }
}

// The limits are 127 bytes for the title, 63 for a key and 2559 for the body. A two-byte character
// that would pass the limit is dropped whole: 126 + 2 = 128 leaves 126.
TEST(PatternFileTest, FieldsAreCutToTheDialogsFields) {
  PatternContent c = Meeting();
  c.Title = std::string(126, 't') + "表";  // 128 bytes: the character goes
  c.Keys[0] = std::string(62, 'k') + "表";
  c.Body = std::string(2558, 'b') + "表";
  PatternLoad load = Load(Bytes(WritePatternFile(c, "t", kNow)));
  EXPECT_EQ(std::string(126, 't'), load.Title);
  EXPECT_EQ(std::string(62, 'k'), load.Keys[0]);
  EXPECT_EQ(std::string(2558, 'b'), load.Body);

  // A file written by another hand is bounded the same way.
  std::string file(256, '\0');
  file += Rec("＠0900") + Rec("＠1000") + Rec("TITLE=" + std::string(200, 'T')) + Rec("☆" + std::string(100, 'K')) +
          Rec("");
  // Twenty continued records bring 4000 bytes, more than the body takes. This file bypasses the
  // writer, so the cut must come from the reader.
  for (int i = 0; i < 20; ++i) file += Rec(std::string(200, 'B'), 0);
  load = Load(file);
  EXPECT_EQ(std::string(127, 'T'), load.Title);
  EXPECT_EQ(std::string(63, 'K'), load.Keys[0]);
  EXPECT_EQ(std::string(2559, 'B'), load.Body);
}

// Follows the reader from times to title, keys and body. FLG and LVL end the body, while ALM is
// taken out and the body continues. Records are joined without a line break, so 前 and 後 give 前後.
TEST(PatternFileTest, ReaderStates) {
  const std::string head(256, '\0');
  const std::string times = Rec("＠0800") + Rec("＠0900") + Rec("TITLE=朝");
  struct Case {
    const char* what;
    std::string records;
    std::string body;
    // For the first three, -1 means that the field was absent or its number was refused, as with
    // ALM=2, FLG=-1 and LVL=4.
    int alarm, decided, level, keys;
  } cases[] = {
      {"FLG ends the body", times + Rec("") + Rec("本文") + Rec("FLG=1") + Rec("後"), "本文", -1, 1, -1, 0},
      {"LVL as the first body line", times + Rec("") + Rec("LVL=2") + Rec("後"), "", -1, -1, 2, 0},
      {"ALM goes on with the body", times + Rec("") + Rec("前") + Rec("ALM=1") + Rec("後"), "前後", 1, -1, -1, 0},
      {"marks in the body stay text", times + Rec("") + Rec("＠1200") + Rec("TITLE=x") + Rec("☆k"),
       "＠1200TITLE=x☆k", -1, -1, -1, 0},
      {"keys then text", times + Rec("☆a") + Rec("☆b") + Rec("本"), "本", -1, -1, -1, 2},
      {"a fifth key is body", times + Rec("☆1") + Rec("☆2") + Rec("☆3") + Rec("☆4") + Rec("☆5"), "☆5", -1, -1, -1,
       4},
      {"numbers outside the values", times + Rec("ALM=2") + Rec("FLG=-1") + Rec("LVL=4"), "", -1, -1, -1, 0},
      {"text before the title is ignored", Rec("前") + times, "", -1, -1, -1, 0},
      {"a short last record", times + Rec("") + Rec("abc").substr(0, 10), "abc", -1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    PatternLoad load = Load(head + c.records);
    EXPECT_EQ(c.body, load.Body) << c.what;
    EXPECT_EQ(c.alarm, load.Alarm) << c.what;
    EXPECT_EQ(c.decided, load.Decided) << c.what;
    EXPECT_EQ(c.level, load.Level) << c.what;
    EXPECT_EQ(c.keys, load.KeyCount) << c.what;
    EXPECT_EQ("朝", load.Title) << c.what;
    EXPECT_EQ("08", load.StartHour) << c.what;
    EXPECT_EQ("00", load.EndMinute) << c.what;
  }
}

TEST(PatternFileTest, EmptyAndHeaderOnlyFiles) {
  PatternLoad load;
  EXPECT_FALSE(ReadPatternFile("", 0, load));
  // Less than a whole header is still accepted and leaves the fields unset; only zero bytes are
  // refused.
  load = Load(std::string(100, 'h'));
  EXPECT_FALSE(load.HasStart || load.HasTitle);
  EXPECT_EQ(0, load.KeyCount);
  EXPECT_EQ("", load.Body);
  EXPECT_EQ(-1, load.Level);
}

// The hour takes two bytes after the mark. In 0表5 the second would be half of 表, so the hour is 0
// alone and the minute starts at 表, which fills its two bytes and leaves the 5 out.
TEST(PatternFileTest, TimeBytesAreCutOnCharacters) {
  std::string file = std::string(256, '\0') + Rec("＠0表5") + Rec("＠1");
  PatternLoad load = Load(file);
  EXPECT_EQ("0", load.StartHour);
  EXPECT_EQ("表", load.StartMinute);
  EXPECT_EQ("1", load.EndHour);
  EXPECT_EQ("", load.EndMinute);
}

// Device names are refused in either case, before the first dot and with a trailing blank, but
// COM0 and LPT10 are ordinary names. 予定表 ends in a byte equal to a backslash and passes; 表
// followed by a real backslash does not. A lone lead byte is refused too.
TEST(PatternLibraryTest, ValidTitles) {
  struct Case {
    const char* title;
    bool valid;
  } cases[] = {
      {"会議", true},      {"予定表", true},   {"ソフト", true},   {"a.b", true},     {"CONSOLE", true},
      {"COM0", true},      {"LPT10", true},    {"...", true},      {"削除ワーク", true},
      {"", false},         {".", false},       {"..", false},      {"a\\b", false},   {"a/b", false},
      {"c:x", false},      {"a*", false},      {"a?", false},      {"\"q\"", false},  {"<a>", false},
      {"a|b", false},      {"tab\there", false}, {"\x1f", false},  {"CON", false},    {"con", false},
      {"Nul.txt", false},  {"AUX", false},     {"PRN.a.b", false}, {"COM1", false},   {"lpt9.mrd", false},
      {"CON ", false},     {"\x95", false},    {"表\\", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.valid, IsValidPatternTitle(c.title)) << c.title;
}

TEST(PatternLibraryTest, PathsAndNames) {
  EXPECT_EQ("C:\\yav\\パターンライブラリ\\会議.mrd", PatternPath("C:\\yav", "会議"));
  EXPECT_EQ("C:\\yav\\パターンライブラリ\\*.MRD", PatternSearchMask("C:\\yav"));
  EXPECT_EQ("削除ワーク", PatternNameOfFile("削除ワーク.mrd"));
  // Only the last extension goes, in either case, so a dot inside the title survives.
  EXPECT_EQ("a.b", PatternNameOfFile("a.b.MRD"));
  EXPECT_EQ("noext", PatternNameOfFile("noext"));
}

}  // namespace
