// The sheet's hit test, the selection gesture and the drag geometry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/clip_position.h"
#include "core/line_buffer.h"
#include "tests/core/sheet_lines.h"
#include "core/sheet_layout.h"
#include "core/sheet_selection.h"
#include "core/sjis.h"
#include "core/view_state.h"

namespace {

constexpr int32_t kH = 16;   // line height
constexpr int32_t kCx = 16;  // full-width character: a column is 8 pixels

// A proportional measure: ASCII 5 pixels, a double-byte character 12.
int32_t Measured(const char* text, int len) {
  int32_t w = 0;
  for (int i = 0; i < len; ++i) {
    if (IsSjisLead(static_cast<unsigned char>(text[i])) && i + 1 < len) {
      w += 12;
      ++i;
    } else {
      w += 5;
    }
  }
  return w;
}

struct Sheet {
  std::unique_ptr<LineBuffer> Buffer;
  ViewCounters View;
  SheetLayout Layout;
  TextWidth Width = Measured;
  Clipposition Hit;

  explicit Sheet(const std::vector<std::string>& texts, bool proportional = false, int32_t height = 40 + 10 * kH)
      : Buffer(SheetLines(texts)) {
    Layout.LineHeight = kH;
    Layout.CharWidth = kCx;
    Layout.Proportional = proportional;
    View.LinesPerPage = SizeSheet(Layout, 600, height);
    View.LastVisibleLine = View.LinesPerPage - 1;
  }
  HitContext Context() { return HitContext{*Buffer, View, Layout, Width}; }
  std::pair<SheetPoint, TextPosition> At(int32_t x, int32_t y) {
    SheetPoint pt{x, y};
    TextPosition pos{};
    Hit.PointToColumn(Context(), pt, pos);
    return {pt, pos};
  }
};

const std::string kMixed = "ab\x95\x5C" "cd";  // a b 表 c d: 表 at columns 2 and 3

TEST(HitTest, SnapsToTheCharacterUnderThePoint) {
  Sheet s({kMixed, kMixed, "last"});
  struct Case {
    const char* what;
    int32_t x, y;
    int32_t column, line, snappedX, snappedY;
  } cases[] = {
      {"left of the text", 0, 5, 0, 0, 0, 0},
      {"inside a half-width character", 13, 20, 1, 1, 8, 16},
      {"on the lead byte", 16, 0, 2, 0, 16, 0},
      {"on the trail byte", 24, 0, 2, 0, 16, 0},
      {"right half of the full-width character", 31, 0, 2, 0, 16, 0},
      {"after the full-width character", 32, 0, 4, 0, 32, 0},
      {"right of a short line", 400, 17, 6, 1, 48, 16},
      {"negative x", -30, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto [pt, pos] = s.At(c.x, c.y);
    EXPECT_EQ(pos.Column, c.column) << c.what;
    EXPECT_EQ(pos.Line, c.line) << c.what;
    EXPECT_EQ(pt.x, c.snappedX) << c.what;
    EXPECT_EQ(pt.y, c.snappedY) << c.what;
  }
}

TEST(HitTest, LastLineAndProportionalFontAreMeasured) {
  const std::string withCr = "ab\r" "cd";
  struct Case {
    const char* what;
    bool proportional;
    std::vector<std::string> lines;
    int32_t x, y;
    int32_t column, line, snappedX;
  } cases[] = {
      // 5 + 5 + 12: the walk stops before the character whose right edge passes x.
      {"proportional, inside the kanji", true, {kMixed, "z"}, 21, 0, 2, 0, 10},
      {"proportional, after the kanji", true, {kMixed, "z"}, 22, 0, 4, 0, 22},
      {"proportional, right of the line", true, {kMixed, "z"}, 999, 0, 6, 0, 32},
      {"fixed pitch, last line measured", false, {"zz", kMixed}, 21, kH, 2, 1, 10},
      {"a CR ends the measured walk", true, {withCr, "z"}, 999, 0, 2, 0, 10},
      {"below the last line: its end", false, {"zz", kMixed}, 5, 5 * kH, 6, 1, 32},
      {"empty sheet", false, {}, 50, 3 * kH, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Sheet s(c.lines, c.proportional);
    auto [pt, pos] = s.At(c.x, c.y);
    EXPECT_EQ(pos.Column, c.column) << c.what;
    EXPECT_EQ(pos.Line, c.line) << c.what;
    EXPECT_EQ(pt.x, c.snappedX) << c.what;
    EXPECT_EQ(pt.y, pos.Line * kH) << c.what;
  }
}

TEST(HitTest, StaysOnTheVisibleLines) {
  std::vector<std::string> many(30, "line");
  Sheet s(many);  // ten rows
  s.View.FirstVisibleLine = 12;
  s.View.LastVisibleLine = 21;
  EXPECT_EQ(s.At(0, 0).second.Line, 12);          // above the first visible line
  EXPECT_EQ(s.At(0, 40 * kH).second.Line, 21);    // below the last visible one
  EXPECT_EQ(s.At(0, 15 * kH + 3).second.Line, 15);
}

TEST(SheetLayout, RowsOfTheTextAreaAreAtLeastOne) {
  struct Case {
    int32_t height;
    uint16_t rows;
  } cases[] = {{40 + 10 * kH, 10}, {40 + 10 * kH + 15, 10}, {40 + kH - 1, 1}, {20, 1}, {0, 1}, {-8, 1}};
  for (const Case& c : cases) {
    SheetLayout layout;
    layout.LineHeight = kH;
    EXPECT_EQ(SizeSheet(layout, 300, c.height), c.rows) << c.height;
    EXPECT_EQ(layout.TextRect.top, 40);
    EXPECT_EQ(layout.TextRect.bottom, c.height);
    EXPECT_EQ(layout.FirstLineRect.bottom, 40 + kH);
    EXPECT_EQ(layout.LastLineRect.top, 40 + (c.rows - 1) * kH);
  }
}

TEST(SheetLayout, DragPointAboveInsideAndBelowTheRows) {
  Sheet s({"a"}, false, 40 + 10 * kH + 8);  // ten whole rows and a part row
  s.View.FirstVisibleLine = 3;
  s.View.LastVisibleLine = 12;
  struct Case {
    int32_t x, y;
    DragZone zone;
    int32_t sx, sy;
  } cases[] = {
      {50, 39, DragZone::Above, 0, 3 * kH - 41},  // raised to the first line by the hit test
      {50, 40, DragZone::Inside, 40, 3 * kH},
      {-20, 60, DragZone::Inside, 0, 3 * kH + 20},
      {900, 60, DragZone::Inside, 590, 3 * kH + 20},
      // The last whole row ends at 40 + 10 h: below starts right after it.
      {50, 40 + 10 * kH, DragZone::Inside, 40, 13 * kH},
      {50, 40 + 10 * kH + 1, DragZone::Below, 590, 10 * kH + 8 + 3 * kH},
  };
  for (const Case& c : cases) {
    DragTarget t = DragPoint(s.Layout, s.View, c.x, c.y);
    EXPECT_EQ(t.Zone, c.zone) << c.y;
    EXPECT_EQ(t.Point.x, c.sx) << c.x << "," << c.y;
    EXPECT_EQ(t.Point.y, std::max(0, c.sy)) << c.x << "," << c.y;
  }
}

TEST(SheetLayout, CaretClientPointFromSheetPoint) {
  SheetLayout layout;
  layout.LineHeight = kH;
  ViewCounters view;
  view.FirstVisibleLine = 2;
  SheetPoint p = CaretClientPoint(layout, view, SheetPoint{24, 3 * kH});
  EXPECT_EQ(p.x, 34);
  EXPECT_EQ(p.y, 40 + kH);
  p = CaretClientPoint(layout, view, SheetPoint{-1, -1});
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 40 - 2 * kH);
}

// Runs press, drags and release through the hit test as the window does.
struct Gesture {
  Sheet S;
  SheetSelection Sel;
  uint8_t Direction = 0;
  explicit Gesture(const std::vector<std::string>& lines) : S(lines) {}
  void Press(int32_t x, int32_t y) {
    ASSERT_TRUE(Sel.SelectionPhase == kSelectionNone || Sel.SelectionPhase == kSelectionFinished);
    auto [pt, pos] = S.At(x, y);
    Sel.Start(pt, pos);
    Sel.SelectionPhase = kSelectionPressed;
  }
  DragStep Drag(int32_t x, int32_t y, DragZone zone = DragZone::Inside) {
    auto [pt, pos] = S.At(x, y);
    DragStep step = Sel.Drag(pt, pos, zone, S.View, S.Buffer->LastLine);
    if (step != DragStep::Unchanged) {
      // The paint draws what changed and remembers the end it drew.
      ChangedLines(Sel, S.View, Direction);
      Sel.SelectionPhase = kSelectionDragging;
    }
    return step;
  }
  bool Release(int32_t x, int32_t y) {
    auto [pt, pos] = S.At(x, y);
    return Sel.Release(pt, pos);
  }
};

TEST(SelectionGesture, PressDragRelease) {
  struct Case {
    const char* what;
    int32_t pressX, pressY, dragX, dragY, releaseX, releaseY;
    uint8_t phase, shown;
    TextPosition caret;
  } cases[] = {
      {"a drag over three lines", 8, 0, 16, 2 * kH, 16, 2 * kH, kSelectionFinished, 1, {2, 2}},
      {"an upward drag", 16, 2 * kH, 8, 0, 8, 0, kSelectionFinished, 1, {1, 0}},
      {"a click without a move", 8, kH, 8, kH, 8, kH, kSelectionNone, 0, {1, 1}},
      {"a drag back to the start", 8, kH, 40, 2 * kH, 8, kH, kSelectionNone, 0, {1, 1}},
  };
  for (const Case& c : cases) {
    Gesture g({"abcdef", "ghijkl", "mnopqr", "stuvwx"});
    g.Press(c.pressX, c.pressY);
    EXPECT_EQ(g.Sel.CaretPos, g.Sel.SelAnchorPos) << c.what;
    g.Drag(c.dragX, c.dragY);
    EXPECT_TRUE(g.Release(c.releaseX, c.releaseY)) << c.what;
    EXPECT_EQ(g.Sel.SelectionPhase, c.phase) << c.what;
    EXPECT_EQ(g.Sel.SelectionShown, c.shown) << c.what;
    EXPECT_EQ(g.Sel.CaretPos, c.caret) << c.what;
    EXPECT_EQ(g.Sel.CaretPoint.y, c.caret.Line * kH) << c.what;
  }
}

TEST(SelectionGesture, MovesOutsideAGestureChangeNothing) {
  Gesture g({"abcdef", "ghijkl", "mnopqr"});
  EXPECT_EQ(g.Drag(30, kH), DragStep::Unchanged);
  EXPECT_EQ(g.Sel.SelectionShown, 0);
  EXPECT_EQ(g.Sel.SelectionPhase, kSelectionNone);
  EXPECT_FALSE(g.Release(30, kH));
  // A move that lands on the same column draws nothing.
  g.Press(8, 0);
  EXPECT_EQ(g.Drag(24, kH), DragStep::Redraw);
  EXPECT_EQ(g.Drag(27, kH), DragStep::Unchanged);
  EXPECT_EQ(g.Drag(32, kH), DragStep::Redraw);
}

TEST(SelectionGesture, DraggingPastTheRowsScrollsOneLineAStep) {
  std::vector<std::string> many(14, "text line");
  Gesture g(many);  // ten rows: lines 0-9 visible, LastLine 13
  g.Press(8, 2 * kH);
  int scrolls = 0;
  for (int i = 0; i < 10; ++i)
    if (g.Drag(599, 99 * kH, DragZone::Below) == DragStep::ScrollDown) ++scrolls;
  EXPECT_EQ(scrolls, 4);
  EXPECT_EQ(g.S.View.FirstVisibleLine, 4);
  EXPECT_EQ(g.S.View.LastVisibleLine, 13);
  // The end is at the end of the last visible line.
  g.Drag(599, 99 * kH, DragZone::Below);
  EXPECT_EQ(g.Sel.SelEndPos, (TextPosition{9, 13}));

  // Upwards: the window scrolls the content, the paint moves the counters.
  EXPECT_EQ(g.Drag(0, 0, DragZone::Above), DragStep::ScrollUp);
  EXPECT_EQ(g.S.View.FirstVisibleLine, 4);
  g.S.View.FirstVisibleLine = 0;
  g.S.View.LastVisibleLine = 9;
  EXPECT_EQ(g.Drag(0, 0, DragZone::Above), DragStep::Redraw);  // line 0 is at the top
}

TEST(SelectionGesture, DraggingUpOnTheAnchorsLineCollapsesOntoTheAnchor) {
  Gesture g({"abcdef", "ghijkl"});
  g.Press(24, 0);
  g.Drag(40, 0);
  EXPECT_EQ(g.Sel.SelEndPos, (TextPosition{5, 0}));
  g.Drag(0, 0, DragZone::Above);
  EXPECT_EQ(g.Sel.SelEndPos, g.Sel.SelAnchorPos);
  EXPECT_EQ(g.Sel.SelEndPoint.x, g.Sel.SelAnchorPoint.x);
}

TEST(SelectionGesture, ChangedLinesFollowTheEnd) {
  std::vector<std::string> many(12, "text line");
  Gesture g(many);
  uint8_t direction = 0;
  g.Press(8, 3 * kH);
  g.Sel.SelEndPos = TextPosition{2, 5};
  LineSpan span = ChangedLines(g.Sel, g.S.View, direction);  // phase 1: anchor to end
  EXPECT_EQ(span.First, 3);
  EXPECT_EQ(span.Last, 5);
  EXPECT_EQ(direction, 1);
  g.Sel.SelectionPhase = kSelectionDragging;
  g.Sel.SelEndPos = TextPosition{0, 7};
  span = ChangedLines(g.Sel, g.S.View, direction);  // further away
  EXPECT_EQ(span.First, 5);
  EXPECT_EQ(span.Last, 7);
  g.Sel.SelEndPos = TextPosition{4, 6};
  span = ChangedLines(g.Sel, g.S.View, direction);  // back towards the anchor
  EXPECT_EQ(span.First, 6);
  EXPECT_EQ(span.Last, 7);
  g.Sel.SelEndPos = TextPosition{0, 1};
  span = ChangedLines(g.Sel, g.S.View, direction);  // across the anchor: every row
  EXPECT_EQ(span.First, 0);
  EXPECT_EQ(span.Last, 10);
  EXPECT_EQ(direction, 2);
  EXPECT_EQ(g.Sel.SelPrevEndPos, (TextPosition{0, 1}));
}

TEST(SelectionGesture, CopyDropsEveryPairButKeepsThePhase) {
  Gesture g({"abcdef", "ghijkl"});
  g.Press(8, 0);
  g.Drag(24, kH);
  g.Release(24, kH);
  g.Sel.DropAfterCopy();
  EXPECT_EQ(g.Sel.SelectionPhase, kSelectionFinished);
  EXPECT_EQ(g.Sel.SelectionShown, 0);
  EXPECT_EQ(g.Sel.SelAnchorPos, (TextPosition{-1, -1}));
  EXPECT_EQ(g.Sel.SelEndPoint.y, -1);
  EXPECT_EQ(g.Sel.SelPrevEndPos, (TextPosition{-1, -1}));
}

}  // namespace
