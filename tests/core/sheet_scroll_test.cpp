#include "core/sheet_scroll.h"

#include <gtest/gtest.h>

#include "core/view_state.h"

namespace {

constexpr int32_t kH = 16;

ViewCounters View(int32_t first, uint16_t perPage) {
  ViewCounters v;
  v.FirstVisibleLine = first;
  v.LinesPerPage = perPage;
  v.LastVisibleLine = first + perPage - 1;
  return v;
}

SheetSelection CaretOn(int32_t line) {
  SheetSelection s;
  s.CaretPos = TextPosition{3, line};
  s.CaretPoint = SheetPoint{24, line * kH};
  return s;
}

enum class Op { LineUp, LineDown, PageUp, PageDown };

TEST(SheetScroll, LinesAndPagesStopAtTheEnds) {
  struct Case {
    const char* what;
    Op op;
    int32_t first;
    uint16_t perPage;
    int32_t lastLine, caretLine;
    bool moved;
    int32_t newFirst, newCaretLine;
    bool caretMoved;
  } cases[] = {
      {"line up", Op::LineUp, 5, 10, 40, 7, true, 4, 7, false},
      {"line up pushes the caret up", Op::LineUp, 5, 10, 40, 14, true, 4, 13, true},
      {"line up at the top", Op::LineUp, 0, 10, 40, 3, false, 0, 3, false},
      {"line down", Op::LineDown, 5, 10, 40, 9, true, 6, 9, false},
      {"line down pushes the caret down", Op::LineDown, 5, 10, 40, 5, true, 6, 6, true},
      {"line down with the last line shown", Op::LineDown, 31, 10, 40, 35, false, 31, 35, false},
      {"page up to line 0", Op::PageUp, 3, 10, 40, 12, true, 0, 9, true},
      {"page up", Op::PageUp, 25, 10, 40, 27, true, 15, 24, true},
      {"page up at the top", Op::PageUp, 0, 10, 40, 2, false, 0, 2, false},
      {"page down", Op::PageDown, 0, 10, 24, 2, true, 10, 10, true},
      {"page down to the last whole page", Op::PageDown, 10, 10, 24, 15, true, 20, 20, true},
      {"page down stops short of a page", Op::PageDown, 20, 10, 24, 22, false, 20, 22, false},
      {"page down on an empty view", Op::PageDown, 0, 10, -1, 0, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    ViewCounters v = View(c.first, c.perPage);
    SheetSelection s = CaretOn(c.caretLine);
    ScrollResult r;
    switch (c.op) {
      case Op::LineUp: r = ScrollLineUp(v, s, kH); break;
      case Op::LineDown: r = ScrollLineDown(v, s, c.lastLine, kH); break;
      case Op::PageUp: r = ScrollPageUp(v, s, kH); break;
      case Op::PageDown: r = ScrollPageDown(v, s, c.lastLine, kH); break;
    }
    EXPECT_EQ(r.Moved, c.moved) << c.what;
    EXPECT_EQ(v.FirstVisibleLine, c.newFirst) << c.what;
    EXPECT_EQ(v.LastVisibleLine, c.newFirst + c.perPage - 1) << c.what;
    EXPECT_EQ(s.CaretPos.Line, c.newCaretLine) << c.what;
    EXPECT_EQ(s.CaretPoint.y, c.newCaretLine * kH) << c.what;
    EXPECT_EQ(r.CaretMoved, c.caretMoved) << c.what;
  }
}

TEST(SheetScroll, ThumbKeepsTheCaretsColumn) {
  ViewCounters v = View(0, 10);
  SheetSelection s = CaretOn(2);
  ScrollToThumb(v, s, 17, kH);
  EXPECT_EQ(v.FirstVisibleLine, 17);
  EXPECT_EQ(v.LastVisibleLine, 26);
  EXPECT_EQ(s.CaretPos.Line, 17);
  EXPECT_EQ(s.CaretPos.Column, 3);
  EXPECT_EQ(s.CaretPoint.x, 24);
  EXPECT_EQ(s.CaretPoint.y, 17 * kH);
}

TEST(SheetScroll, LastPage) {
  struct Case {
    int32_t lastLine;
    uint16_t perPage;
    int32_t first;
  } cases[] = {{39, 15, 25}, {10, 15, 0}, {14, 15, 0}, {15, 15, 1}, {-1, 15, 0}};
  for (const Case& c : cases) {
    ViewCounters v = View(4, c.perPage);
    ScrollToLastPage(v, c.lastLine);
    EXPECT_EQ(v.FirstVisibleLine, c.first) << c.lastLine;
    EXPECT_EQ(v.LastVisibleLine, c.first + c.perPage - 1) << c.lastLine;
  }
}

TEST(SheetScroll, ANewDayStartsAtItsTop) {
  ViewCounters v = View(25, 10);
  SheetSelection s = CaretOn(31);
  ResetView(v, s);
  EXPECT_EQ(v.FirstVisibleLine, 0);
  EXPECT_EQ(v.LastVisibleLine, 9);
  EXPECT_EQ(s.CaretPos, (TextPosition{0, 0}));
  EXPECT_EQ(s.CaretPoint.x, 0);
  EXPECT_EQ(s.CaretPoint.y, 0);
}

TEST(SheetScroll, ARebuiltViewNeverStartsBeyondItsLastLine) {
  struct Case {
    const char* what;
    int32_t first, lastLine, caretLine;
    bool moved;
    int32_t newFirst, newCaretLine;
  } cases[] = {
      {"still scrolled after an edit", 10, 29, 12, false, 10, 12},
      {"the last line in the first row", 29, 29, 29, false, 29, 29},
      {"lines got fewer: the last page", 25, 19, 27, true, 10, 19},
      {"the caret above the last page stays", 25, 19, 12, true, 10, 12},
      {"shorter than a page", 25, 4, 26, true, 0, 4},
      {"no line left", 25, -1, 26, true, 0, 0},
      {"no line at the top", 0, -1, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    ViewCounters v = View(c.first, 10);
    SheetSelection s = CaretOn(c.caretLine);
    ScrollResult r = KeepViewOnLines(v, s, c.lastLine, kH);
    EXPECT_EQ(r.Moved, c.moved) << c.what;
    EXPECT_EQ(v.FirstVisibleLine, c.newFirst) << c.what;
    EXPECT_EQ(v.LastVisibleLine, c.newFirst + 9) << c.what;
    EXPECT_EQ(s.CaretPos.Line, c.newCaretLine) << c.what;
    EXPECT_EQ(r.CaretMoved, c.caretLine != c.newCaretLine) << c.what;
  }
}

}  // namespace
