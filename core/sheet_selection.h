// The sheet's selection and caret, in sheet coordinates: x from the left text
// margin, y from the top of line 0. Columns are byte offsets into a line's text and
// never fall between the two bytes of a double-byte character.
//
// A gesture runs: button down in the text area (phase 1, anchor and caret set),
// mouse moves and drag-scroll ticks (phase 2), button up (phase 3 with a selection,
// or back to 0 when the end came back to the anchor).
#pragma once
#include <cstdint>

struct ViewCounters;

struct TextPosition {
  int32_t Column;
  int32_t Line;
};

struct SheetPoint {
  int32_t x;
  int32_t y;
};

inline bool operator==(const TextPosition& a, const TextPosition& b) {
  return a.Column == b.Column && a.Line == b.Line;
}
inline bool operator!=(const TextPosition& a, const TextPosition& b) { return !(a == b); }

// True when a lies before b in reading order (line first, then column).
inline bool Before(const TextPosition& a, const TextPosition& b) {
  return a.Line < b.Line || (a.Line == b.Line && a.Column < b.Column);
}

// SelectionPhase values.
enum : uint8_t {
  kSelectionNone = 0,      // no gesture
  kSelectionPressed = 1,   // button down, not moved yet
  kSelectionDragging = 2,
  kSelectionFinished = 3,  // button up; the selection stays on screen
};

// Where the pointer of a drag lies against the rows of the text area.
enum class DragZone { Inside, Above, Below };

// What one drag step asks of the window after the end has moved.
enum class DragStep {
  Unchanged,   // nothing to draw
  Redraw,      // draw what changed of the selection
  ScrollDown,  // the view moved one line down (the counters are updated); then redraw
  ScrollUp,    // scroll the content down one line (the paint moves the counters); then redraw
};

// The lines whose highlighting a drag step changed, first to last.
struct LineSpan {
  int32_t First;
  int32_t Last;
};

struct SheetSelection {
  uint8_t SelectionPhase = kSelectionNone;
  uint8_t SelectionShown = 0;  // 1 while a non-empty selection is drawn highlighted
  SheetPoint CaretPoint{};
  TextPosition CaretPos{};
  SheetPoint SelAnchorPoint{};  // where the selection started
  TextPosition SelAnchorPos{};
  SheetPoint SelEndPoint{};     // the moving end
  TextPosition SelEndPos{};
  TextPosition SelPrevEndPos{};  // the end as the selection painter last drew it

  // True while the mouse button holds a gesture (phases 1 and 2).
  bool Dragging() const { return SelectionPhase == kSelectionPressed || SelectionPhase == kSelectionDragging; }
  // True when the moving end lies at or after the anchor.
  bool Forward() const { return !Before(SelEndPos, SelAnchorPos); }
  // Sets the anchor and the end (points and positions) and the previous end to v.
  void ResetPairs(int32_t v) {
    SelAnchorPoint = SelEndPoint = SheetPoint{v, v};
    SelAnchorPos = SelEndPos = SelPrevEndPos = TextPosition{v, v};
  }

  // A new gesture at the snapped anchor: every pair cleared, the caret on the
  // anchor. The phase is left to the caller, which places the caret first.
  void Start(SheetPoint anchorPoint, TextPosition anchorPos);
  // One drag step to the snapped end. Only in phases 1 and 2; the view scrolls
  // by at most one line towards a pointer above or below the rows.
  DragStep Drag(SheetPoint endPoint, TextPosition endPos, DragZone zone, ViewCounters& view, int32_t lastLine);
  // The button is up at the snapped end: phase 3 with a selection, or 0 when the
  // end is the anchor; the caret goes to the end. False outside a gesture.
  bool Release(SheetPoint endPoint, TextPosition endPos);
  // A copy drops the selection: every pair -1, nothing shown; the phase stays.
  void DropAfterCopy();
};

// The lines a drag step must redraw: in phase 1 those from the anchor to the end,
// later those between the previous end and the new one, and every visible line when
// the end crossed the anchor (direction: 1 after the anchor, 2 before it, kept by the
// painter between steps). The previous end then becomes the end.
LineSpan ChangedLines(SheetSelection& sel, const ViewCounters& view, uint8_t& direction);
