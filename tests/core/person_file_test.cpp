/*
 * Checks the storage of a person and the functions that use its values: file name rule, kana
 * index, CSV export and link page. A person file is a header record and twelve line records of 256
 * bytes, each line a fixed prefix followed by its value. MakePersonLines and EncodePersonFile
 * build the bytes, and DecodePersonFile takes the values back out by position.
 */
#include "core/person_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/file_name_rule.h"
#include "core/kana_row.h"
#include "core/link_page.h"
#include "core/person_csv.h"

namespace {

const StampTime kNow = {1, 3, 5, 9, 7, 1};

// Fills the values in order, at most twelve. The struct is zeroed first, so the values not given
// are empty and the bytes behind each text are defined, which the memcmp in the decoding test
// needs.
PersonValues Values(std::initializer_list<const char*> texts) {
  PersonValues v;
  std::memset(&v, 0, sizeof v);
  int i = 0;
  for (const char* t : texts) std::strcpy(v.Text[i++], t);
  return v;
}

}  // namespace

TEST(PersonFile, NewRecordIs3328BytesWithNameInHeaderAndPrefixedLines) {
  PersonValues v = Values({"山田", ""});
  std::vector<unsigned char> bytes = EncodePersonFile(NewPersonHeader("山田", kNow), MakePersonLines(v));
  ASSERT_EQ(bytes.size(), 3328u);
  // The explicit length of 5 includes the terminator after the four name bytes.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[26]), 5), std::string("山田\0", 5));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[0]), 12), "010305090701");
  EXPECT_EQ(bytes[24], 1);
  EXPECT_EQ(bytes[252], 80);
  EXPECT_EQ(bytes[255], 3);
  // Line 1: "☆人名=" (7 bytes) and the 4-byte name.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[256])), "☆人名=山田");
  EXPECT_EQ(bytes[256 + 254], 11);
  EXPECT_EQ(bytes[256 + 255], 1);
  // An empty value keeps its prefix.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[512])), "☆ふりがな=");
  EXPECT_EQ(bytes[512 + 254], 11);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[256 * 8])), "☆EMAIL=");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[256 * 12])), "☆趣味=");
}

TEST(PersonFile, PrefixesAndLimitsKeepEveryLineInsideItsRecord) {
  const size_t prefixBytes[] = {7, 11, 9, 9, 11, 9, 9, 8, 9, 7, 9, 7};
  for (int line = 1; line <= kPersonLineCount; ++line) {
    EXPECT_EQ(std::strlen(PersonLinePrefix(line)), prefixBytes[line - 1]) << line;
    EXPECT_EQ(PersonValueLimit(line), 253 - prefixBytes[line - 1]) << line;
    std::string longValue(254, 'x');
    MrdLine rec = MakePersonLine(line, longValue.c_str());
    EXPECT_EQ(rec.Length, 253) << line;
    EXPECT_EQ(rec.Text[253], 0) << line;
  }
}

TEST(PersonFile, LongValueIsCutAtACharacterBoundary) {
  // 242 bytes fit after "☆ふりがな="; 121 double-byte characters fill them, a
  // single byte in front leaves room for 120 only.
  std::string kana = "x";
  for (int i = 0; i < 126; ++i) kana += "あ";
  // After the x, 241 bytes are left: 120 characters take 240 of them, and the last byte stays
  // unused rather than hold half a character.
  MrdLine rec = MakePersonLine(2, kana.c_str());
  EXPECT_EQ(rec.Length, 11 + 1 + 240);
  char back[kPersonTextSize];
  PersonValueOf(rec, 2, back);
  EXPECT_EQ(std::string(back), kana.substr(0, 241));
}

TEST(PersonFile, DecodeReadsValuesAfterPrefixLengthWhateverTheRecordHolds) {
  PersonValues v = Values({"鈴木", "すずき", "東京", "http://x/", "100", "03-1", "", "a@b", "", "", "", "釣り"});
  std::vector<unsigned char> bytes = EncodePersonFile(NewPersonHeader("鈴木", kNow), MakePersonLines(v));
  MrdHeader header;
  PersonValues back;
  ASSERT_TRUE(DecodePersonFile(bytes.data(), bytes.size(), header, back));
  // Compares the whole struct, so the decoder must also zero the bytes behind each text.
  EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
  EXPECT_STREQ(header.Name, "鈴木");

  // A header only, and a file cut in the middle of line 3: the rest reads empty.
  ASSERT_TRUE(DecodePersonFile(bytes.data(), 256, header, back));
  EXPECT_STREQ(back.Text[0], "");
  ASSERT_TRUE(DecodePersonFile(bytes.data(), 256 * 4 + 13, header, back));
  EXPECT_STREQ(back.Text[2], "東京");
  EXPECT_STREQ(back.Text[3], "http");  // "☆住所２=" is 9 bytes, 4 of the value are there
  EXPECT_STREQ(back.Text[4], "");
  EXPECT_FALSE(DecodePersonFile(bytes.data(), 0, header, back));

  // Zero records (left by the import) read as empty values.
  std::vector<unsigned char> zeros(3328, 0);
  // The value is read from behind the prefix length without requiring the prefix, so a zeroed
  // record is accepted and gives empty text.
  ASSERT_TRUE(DecodePersonFile(zeros.data(), zeros.size(), header, back));
  for (auto& t : back.Text) EXPECT_STREQ(t, "");
}

TEST(PersonFile, HeaderNameHoldsAtMost225Bytes) {
  std::string name(120, 'a');
  for (int i = 0; i < 60; ++i) name += "名";  // 240 bytes
  MrdHeader h = NewPersonHeader(name.c_str(), kNow);
  EXPECT_EQ(std::strlen(h.Name), 224u);  // 120 + 52 characters; the 53rd would end at 226
}

// 表 and ソ have a second byte equal to a backslash and must pass, while a real separator is
// refused. Device names are refused in either case, also with an extension or a trailing blank.
TEST(FileStem, RefusesSeparatorsDevicesAndDots) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {
      {"山田", true},        {"表", true},         {"ソニー", true},     {"a.b", true},
      {"CONSOLE", true},     {"COM0", true},       {"", false},          {".", false},
      {"..", false},         {"..\\..\\x", false}, {"a/b", false},       {"c:x", false},
      {"a*", false},         {"a?", false},        {"\"a\"", false},     {"<a>", false},
      {"a|b", false},        {"a\tb", false},      {"CON", false},       {"con", false},
      {"Nul.txt", false},    {"AUX ", false},      {"prn", false},       {"COM1", false},
      {"lpt9.mrd", false},   {"\x95", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidFileStem(c.name), c.valid) << c.name;
}

// Voiced kana count with their plain row, so が is in row 2 and ぼ in row 6. ぱ, small ぁ, を, ん,
// katakana, Latin letters and a lone lead byte have no row and give 0.
TEST(KanaRow, FirstCharacterOfTheReadingPicksTheRow) {
  struct Case {
    const char* reading;
    int row;
  } cases[] = {
      {"あべ", 1}, {"おの", 1}, {"がくと", 2}, {"こ", 2},   {"ざ", 3},  {"どい", 4}, {"の", 5},
      {"ぼ", 6},   {"も", 7},   {"よしだ", 8}, {"ろ", 9},   {"わだ", 10}, {"ぱく", 0}, {"ぁ", 0},
      {"を", 0},   {"ん", 0},   {"カトウ", 0}, {"kato", 0}, {"", 0},    {"\x82", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KanaRowOf(c.reading), c.row) << c.reading;
    // As a filter, row 0 lets each of these readings through, even the empty one.
    EXPECT_TRUE(IsInKanaRow(0, c.reading));
  }
  EXPECT_TRUE(IsInKanaRow(2, "がくと"));
  EXPECT_FALSE(IsInKanaRow(1, "がくと"));
}

// Twelve values need eleven commas, which stay when values are empty so that the columns keep
// their place. Empty values get no quotes; in the others the quotes keep a comma such as the one
// in l,m from splitting the column.
TEST(PersonCsv, ExportLineQuotesValuesAndAlwaysHasElevenCommas) {
  EXPECT_EQ(PersonCsvLine(Values({})), ",,,,,,,,,,,\r\n");
  EXPECT_EQ(PersonCsvLine(Values({"山田", "やまだ"})), "\"山田\",\"やまだ\",,,,,,,,,,\r\n");
  PersonValues full = Values({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l,m"});
  EXPECT_EQ(PersonCsvLine(full), "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l,m\"\r\n");
}

TEST(LinkPage, RefreshesToTheAddressWithItsSpecialCharactersEscaped) {
  EXPECT_EQ(LinkPage(""),
            "<HTML>\r\n<BODY>\r\nちょっと待ってね！。\r\n<META HTTP-EQUIV=\"Refresh\" CONTENT=\"0;URL=\">\r\n"
            "</BODY>\r\n</HTML>\r\n");
  // The quotes and angle brackets of the address would otherwise close the CONTENT attribute or
  // open a tag. The two-byte 表 passes through unchanged.
  std::string page = LinkPage("http://a/?x=1&y=\"2\"<script>表");
  EXPECT_NE(page.find("CONTENT=\"0;URL=http://a/?x=1&amp;y=&quot;2&quot;&lt;script&gt;表\">\r\n"),
            std::string::npos);
}
