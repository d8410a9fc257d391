/*
 * Runs CSV bytes through the import steps: a source feeds a tokenizer, a preview counts the fields
 * of the first record, and an assembler fills person lines from that count and a column map. The
 * preview uses up its input, so the import helper opens a second source on the same bytes. Odd
 * input such as bare carriage returns, short lines and stray quotes is held to the exact fields it
 * gives.
 */
#include "core/csv_import.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The result tells what ended the field: 1 a comma, 2 a carriage return, -1 the end of the data.
struct Field {
  std::string text;
  int result;
  bool operator==(const Field& o) const { return text == o.text && result == o.result; }
};
void PrintTo(const Field& f, std::ostream* os) { *os << "{" << f.text << "," << f.result << "}"; }

// Every field of the data, as the tokenizer gives them, up to the end.
std::vector<Field> Fields(const std::string& data) {
  CsvMemorySource source(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  CsvTokenizer in(source);
  std::vector<Field> out;
  char field[kCsvFieldSize + 1];
  for (;;) {
    int r = in.ReadField(field);
    // The last field arrives together with the end result, so it is stored before the test; data
    // ending in a line end thus yields one more, empty field.
    out.push_back({field, r});
    if (r == kCsvDataEnd) return out;
  }
}

// A source that hands out one byte per read, to cross every buffer boundary.
class TrickleSource : public CsvSource {
 public:
  explicit TrickleSource(const std::string& d) : Data(d) {}
  // Ignores the size offered and needs room for one byte; 0 tells the tokenizer that the data is
  // over.
  size_t Read(unsigned char* buffer, size_t) override {
    if (At == Data.size()) return 0;
    buffer[0] = static_cast<unsigned char>(Data[At++]);
    return 1;
  }

 private:
  std::string Data;
  size_t At = 0;
};

CsvColumnMap Map(std::initializer_list<std::pair<int, int>> columnToLine) {
  CsvColumnMap map{};
  // Columns count from 1 in the pairs and from 0 in the array: {2, 3} sets Line[1] to 3. Columns
  // not named keep 0, which means not imported.
  for (auto [column, line] : columnToLine) map.Line[column - 1] = static_cast<uint8_t>(line);
  return map;
}

struct Person {
  std::string name, second;
};

// The records an import of data would write: name and the value of line 2.
std::vector<Person> Import(const std::string& data, const CsvColumnMap& map) {
  CsvMemorySource preSource(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  CsvTokenizer pre(preSource);
  // Previewing consumes its tokenizer, hence the separate source; the field count found here fixes
  // the length of each record below.
  size_t columns = PreviewCsv(pre).Columns;
  CsvMemorySource source(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  CsvTokenizer in(source);
  CsvRecordAssembler records(map, columns);
  std::vector<Person> out;
  // The limit is tested before Next, so no record past it is read.
  for (int n = 0; n < kCsvRecordLimit && records.Next(in); ++n) {
    char name[kPersonTextSize], second[kPersonTextSize];
    records.Name(name);
    PersonValueOf(records.Lines().Line[1], 2, second);
    out.push_back({name, second});
  }
  return out;
}

}  // namespace

TEST(CsvTokenizer, FieldAndRecordEnds) {
  using V = std::vector<Field>;
  EXPECT_EQ(Fields(""), (V{{"", -1}}));
  EXPECT_EQ(Fields("a,b\r\nc"), (V{{"a", 1}, {"b", 2}, {"c", -1}}));
  // The byte after a carriage return is dropped whatever it is.
  EXPECT_EQ(Fields("ab\rcd\rxy"), (V{{"ab", 2}, {"d", 2}, {"y", -1}}));
  // A lone line feed is text.
  EXPECT_EQ(Fields("a\nb,c\n"), (V{{"a\nb", 1}, {"c\n", -1}}));
  // Quotes are dropped and do not protect a comma.
  EXPECT_EQ(Fields("\"a,b\",\"\"\"c\""), (V{{"a", 1}, {"b", 1}, {"c", -1}}));
  // Shift-JIS passes byte for byte, also a trail byte of 0x5C.
  EXPECT_EQ(Fields("表,ソ\r\n"), (V{{"表", 1}, {"ソ", 2}, {"", -1}}));
}

TEST(CsvTokenizer, KeepsTheFirst255BytesOfAField) {
  // The first field just fits, the second loses its last 45 bytes, and the field after it must
  // still start at its own first byte.
  std::string f255(255, 'x'), f300(300, 'y');
  auto got = Fields(f255 + "," + f300 + "\r\nz");
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].text, f255);
  EXPECT_EQ(got[1].text, std::string(255, 'y'));
  EXPECT_EQ(got[2].text, "z");
}

TEST(CsvTokenizer, SameFieldsAcrossBufferRefills) {
  std::string data;
  for (int i = 0; i < 2000; ++i) data += "名前" + std::to_string(i) + ",\"x\"\r\n";
  std::vector<Field> whole = Fields(data), trickled;
  TrickleSource source(data);
  CsvTokenizer in(source);
  char field[kCsvFieldSize + 1];
  for (int r = 0; r != kCsvDataEnd;) {
    r = in.ReadField(field);
    trickled.push_back({field, r});
  }
  EXPECT_EQ(trickled, whole);
  EXPECT_EQ(whole.size(), 4001u);
}

TEST(CsvPreview, CountsTheFieldsOfTheFirstRecord) {
  struct Case {
    std::string data;
    size_t columns;
    std::string first, last;
  } cases[] = {
      {"", 1, "", ""},
      {"a,b,c\r\nd,e", 3, "a", "c"},
      {"a,b,c", 3, "a", "c"},
      {"a,b\nc,d\n", 3, "a", "d\n"},  // line feeds alone never end the record
  };
  for (const Case& c : cases) {
    CsvMemorySource source(reinterpret_cast<const unsigned char*>(c.data.data()), c.data.size());
    CsvTokenizer in(source);
    CsvPreview p = PreviewCsv(in);
    EXPECT_EQ(p.Columns, c.columns) << c.data;
    EXPECT_EQ(std::string(p.Samples[0]), c.first) << c.data;
    EXPECT_EQ(std::string(p.Samples[c.columns - 1]), c.last) << c.data;
  }
  // More than 28 columns: the count is not kept in a byte, the samples stop at 28.
  std::string wide;
  // Each number is followed by a comma, so 300 of them give 301 fields, the last one empty.
  for (int i = 0; i < 300; ++i) wide += std::to_string(i) + ",";
  CsvMemorySource source(reinterpret_cast<const unsigned char*>(wide.data()), wide.size());
  CsvTokenizer in(source);
  CsvPreview p = PreviewCsv(in);
  EXPECT_EQ(p.Columns, 301u);
  EXPECT_STREQ(p.Samples[27], "27");
}

TEST(CsvColumnMap, FieldNumberMustBeOneToTwelveAndChecked) {
  bool checked[kCsvColumns] = {};
  const char* numbers[kCsvColumns];
  for (auto& n : numbers) n = "";
  const char* texts[] = {"1", " 2", "+3x", "0", "13", "", "abc", "-1", "12", "99999999999"};
  for (int k = 0; k < 10; ++k) {
    checked[k] = true;
    numbers[k] = texts[k];
  }
  numbers[10] = "5";  // not checked
  CsvColumnMap map = MakeCsvColumnMap(checked, numbers);
  // Leading blanks, a plus sign and trailing letters are accepted, as in " 2" and "+3x"; results
  // outside 1 to 12 give 0. Index 10 holds a good number but no check, so it gives 0 too.
  const uint8_t expect[11] = {1, 2, 3, 0, 0, 0, 0, 0, 12, 0, 0};
  for (int k = 0; k < 11; ++k) EXPECT_EQ(map.Line[k], expect[k]) << k;
}

TEST(CsvRecordAssembler, RecordsOfTheFirstRecordsFieldCount) {
  // Records are cut by field count, not by line ends. In the short line case the fields a, x, b,
  // c, z and an empty one pair up as a-x, b-c and z-empty.
  CsvColumnMap nameAndReading = Map({{1, 1}, {2, 2}});
  struct Case {
    const char* what;
    std::string data;
    std::vector<std::pair<std::string, std::string>> persons;
  } cases[] = {
      {"empty file", "", {}},
      {"no final line end", "a,x\r\nb,y", {{"a", "x"}, {"b", "y"}}},
      {"final line end", "a,x\r\nb,y\r\n", {{"a", "x"}, {"b", "y"}}},
      {"LF only: one record", "a,x\nb,y\n", {{"a", "x\nb"}}},
      {"CR only drops the first byte", "ab,x\rcd,y\r", {{"ab", "x"}, {"d", "y"}}},
      {"short line borrows from the next", "a,x\r\nb\r\nc,z\r\n", {{"a", "x"}, {"b", "c"}, {"z", ""}}},
      {"end of data mid-record", "a,x,1\r\nb", {{"a", "x"}, {"b", ""}}},
      {"quoted comma splits", "\"a,b\",\"c\"\r\nd,e,f\r\n", {{"a", "b"}, {"d", "e"}}},
  };
  for (const Case& c : cases) {
    std::vector<Person> got = Import(c.data, nameAndReading);
    ASSERT_EQ(got.size(), c.persons.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, c.persons[i].first) << c.what << " " << i;
      EXPECT_EQ(got[i].second, c.persons[i].second) << c.what << " " << i;
    }
  }
}

TEST(CsvRecordAssembler, LaterColumnWinsAndUnmappedLinesStayZero) {
  std::string data = "n,a,b,c\r\n";
  CsvMemorySource source(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  CsvTokenizer in(source);
  CsvRecordAssembler records(Map({{1, 1}, {2, 3}, {4, 3}}), 4);
  ASSERT_TRUE(records.Next(in));
  EXPECT_STREQ(records.Lines().Line[2].Text, "☆住所１=c");
  MrdLine zero{};
  EXPECT_EQ(std::memcmp(&records.Lines().Line[1], &zero, sizeof zero), 0);
  EXPECT_FALSE(records.Next(in));
}

TEST(CsvRecordAssembler, StopsAfter256Records) {
  std::string data;
  for (int i = 0; i < 300; ++i) data += "p" + std::to_string(i) + "\r\n";
  std::vector<Person> got = Import(data, Map({{1, 1}}));
  ASSERT_EQ(got.size(), 256u);
  EXPECT_EQ(got.back().name, "p255");
}

TEST(CsvRecordAssembler, NoRecordsWithoutColumns) {
  std::string data = "a,b\r\n";
  CsvMemorySource source(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  CsvTokenizer in(source);
  // With a count of zero no field can belong to a record, so Next must refuse even though data and
  // a mapping exist.
  CsvRecordAssembler records(Map({{1, 1}}), 0);
  EXPECT_FALSE(records.Next(in));
}
