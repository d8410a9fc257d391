#include "core/mrd_document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const StampTime kNow = {24, 3, 5, 9, 7, 1};

std::string Bytes(const void* data, size_t size) { return std::string(static_cast<const char*>(data), size); }

}  // namespace

TEST(MrdHeader, NewHeaderHasStampsAndFixedValuesAtTheirOffsets) {
  MrdHeader header;
  std::memset(&header, 0, sizeof header);
  SetMrdHeaderName(header, "YAV20240305");
  StampNewMrdHeader(header, kNow);

  std::string expect(256, '\0');
  expect.replace(0, 12, "240305090701");
  expect.replace(12, 12, "240305090701");
  expect[24] = 1;
  expect.replace(26, 11, "YAV20240305");
  expect[252] = 80;
  expect[255] = 3;
  EXPECT_EQ(Bytes(&header, sizeof header), expect);
}

TEST(MrdHeader, RenewKeepsCreationStampNameAndTheRest) {
  MrdHeader header;
  std::memset(&header, 0x55, sizeof header);
  std::memcpy(header.Created, "991231235958", 12);
  std::memcpy(header.Modified, "991231235959", 12);
  header.Word24[0] = 7;
  header.Word24[1] = 9;
  std::string before = Bytes(&header, sizeof header);

  RenewMrdHeader(header, kNow);

  std::string expect = before;
  expect.replace(12, 12, "240305090701");
  expect[24] = 1;
  expect[25] = 0;
  EXPECT_EQ(Bytes(&header, sizeof header), expect);
}

TEST(MrdHeader, SaveStampIsNewOnlyWhenTheFirstByteIsZero) {
  MrdHeader fresh;
  std::memset(&fresh, 0, sizeof fresh);
  StampMrdHeader(fresh, kNow);
  EXPECT_EQ(std::string(fresh.Created, 12), "240305090701");
  EXPECT_EQ(fresh.Byte255, 3);

  MrdHeader loaded;
  std::memset(&loaded, 0, sizeof loaded);
  std::memcpy(loaded.Created, "010203040506", 12);
  StampMrdHeader(loaded, kNow);
  EXPECT_EQ(std::string(loaded.Created, 12), "010203040506");
  EXPECT_EQ(std::string(loaded.Modified, 12), "240305090701");
  EXPECT_EQ(loaded.Byte255, 0);  // an existing header keeps its bytes
}

TEST(MrdLine, RecordIsZeroedWithLengthAndLineEnd) {
  MrdLine line;
  std::memset(&line, 0x55, sizeof line);
  line = MakeMrdLine("TITLE=会議");
  std::string expect(256, '\0');
  expect.replace(0, 10, "TITLE=会議");
  expect[254] = 10;
  expect[255] = 1;
  EXPECT_EQ(Bytes(&line, sizeof line), expect);

  MrdLine piece = MakeMrdLine("abcdef", 3, 0);
  EXPECT_EQ(std::string(piece.Text), "abc");
  EXPECT_EQ(piece.Length, 3);
  EXPECT_EQ(piece.LineEnd, 0);
}

TEST(MrdLine, LongTextIsCutTo253BytesOnACharacter) {
  std::string fits(253, 'a');
  EXPECT_EQ(MakeMrdLine(fits.c_str()).Length, 253);
  std::string doubleAtEnd = std::string(252, 'a') + "漢";  // 254 bytes
  MrdLine line = MakeMrdLine(doubleAtEnd.c_str());
  EXPECT_EQ(line.Length, 252);
  EXPECT_EQ(line.Text[252], 0);
}

TEST(MrdPieces, SplitsAt76BytesTaking77ForADoubleByteCharacter) {
  const std::string a75(75, 'a');
  struct {
    std::string text;
    std::vector<std::pair<size_t, int>> pieces;  // length, line end
  } cases[] = {
      {"", {}},
      {"abc", {{3, 1}}},
      {std::string(76, 'a'), {{76, 0}}},
      {std::string(77, 'a'), {{76, 0}, {1, 1}}},
      {std::string(152, 'a'), {{76, 0}, {76, 0}}},
      {std::string(153, 'a'), {{76, 0}, {76, 0}, {1, 1}}},
      {a75 + "漢b", {{77, 0}, {1, 1}}},
      {a75 + "漢", {{77, 0}}},
      {a75 + "ｱb", {{76, 0}, {1, 1}}},         // half-width katakana is one byte
      {std::string(74, 'a') + "＠bc", {{76, 0}, {2, 1}}},  // 0x97 at byte 76 is a trail byte
      {a75 + "\r\nx", {{76, 0}, {2, 1}}},
  };
  for (const auto& c : cases) {
    std::vector<MrdLine> pieces = SplitIntoPieces(c.text.data(), c.text.size());
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.text;
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].Length, c.pieces[i].first) << c.text << " piece " << i;
      EXPECT_EQ(pieces[i].LineEnd, c.pieces[i].second) << c.text << " piece " << i;
      joined += std::string(pieces[i].Text);
    }
    EXPECT_EQ(joined, c.text);
  }
}

TEST(MrdPieces, EveryPieceStartsOnACharacter) {
  // Double-byte characters after one single byte: each 76-byte cut would fall
  // inside a character, so every full piece is 77 bytes.
  std::string text = "a";
  for (int i = 0; i < 100; ++i) text += "漢";
  std::vector<MrdLine> pieces = SplitIntoPieces(text.data(), text.size());
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].Length, 77);
  EXPECT_EQ(pieces[1].Length, 76);  // begins on a lead byte: 38 characters fit exactly
  EXPECT_EQ(pieces[2].Length, text.size() - 153);
  EXPECT_EQ(pieces[2].LineEnd, 1);
}
