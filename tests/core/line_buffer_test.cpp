#include "core/line_buffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/view_state.h"

namespace {

TEST(LineBuffer, LinesAreCutTo255BytesAtACharacterBoundary) {
  auto lines = std::make_unique<LineBuffer>();
  lines->Clear();
  std::string ascii(300, 'a');
  std::string kanji;
  while (kanji.size() < 300) kanji += "表";  // 255 falls inside a character
  lines->AppendLine(ascii.c_str(), 2);
  lines->AppendLine(kanji.c_str(), 3);
  lines->AppendLine(("a" + kanji).c_str(), 4);
  lines->Finish();
  ASSERT_EQ(lines->LastLine, 2);
  EXPECT_EQ(std::string(lines->Text(0)), ascii.substr(0, 255));
  EXPECT_EQ(lines->Length(0), 255);
  EXPECT_EQ(std::string(lines->Text(1)), kanji.substr(0, 254));
  EXPECT_EQ(lines->Length(1), 254);
  EXPECT_EQ(std::string(lines->Text(2)), ("a" + kanji).substr(0, 255));
  EXPECT_EQ(lines->Colour(1), 3);
  EXPECT_EQ(lines->Colour(3), 0);
}

TEST(LineBuffer, CapacityOf2500LinesIsEnforced) {
  auto lines = std::make_unique<LineBuffer>();
  lines->Clear();
  for (int i = 0; i < 2600; ++i) lines->AppendLine(std::to_string(i).c_str(), 2);
  lines->Finish();
  EXPECT_EQ(lines->LastLine, kLineCapacity - 1);
  EXPECT_EQ(std::string(lines->Text(2499)), "2499");
  EXPECT_EQ(std::string(lines->Text(2500)), "");
  EXPECT_EQ(lines->Length(2500), 0);
  EXPECT_EQ(lines->Colour(2500), 0);
}

TEST(LineBuffer, FlushEmptiesTheLinesAndKeepsTheScroll) {
  auto lines = std::make_unique<LineBuffer>();
  ViewCounters view;
  view.FirstVisibleLine = 3;
  view.LinesPerPage = 10;
  lines->AppendLine("old", 5);
  lines->Finish();
  DispFlush(*lines, view);
  EXPECT_EQ(lines->LastLine, 0);
  EXPECT_EQ(lines->Length(0), 0);
  EXPECT_EQ(std::string(lines->Text(0)), "");
  EXPECT_EQ(view.FirstVisibleLine, 3);
  EXPECT_EQ(view.LastVisibleLine, 12);
  lines->Finish();
  EXPECT_EQ(lines->LastLine, -1);
}

TEST(LineBuffer, RegenerationRule) {
  struct Case {
    int phase;
    uint8_t request;
    bool due;
  } cases[] = {{0, 0, true}, {3, 5, true}, {0, 20, true}, {1, 0, false}, {2, 5, false},
               {0, 99, false}, {3, 99, false}, {0, 7, true}};
  for (const Case& c : cases) EXPECT_EQ(RegenerationDue(c.phase, c.request), c.due) << c.phase << "/" << int(c.request);
}

}  // namespace
