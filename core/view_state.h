// What the sheet shows: the view, the visible window of lines, and the two request
// bytes through which handlers tell the next paint what to draw.
#pragma once
#include <cstdint>

class LineBuffer;

// DisplayMode values.
enum : uint8_t {
  kModeDay = 0,
  kModeWeek = 1,
  kModeWeekUndecided = 2,
  kModeWeekTodoTable = 3,
  kModeMonth = 4,
  kModeMonthTodo = 5,
};

// PaintRequest values.
enum : uint8_t {
  kPaintAll = 0,
  kPaintFirstLine = 1,      // the view moved one line back up
  kPaintLastLine = 2,       // the last visible line and the one below it
  kPaintAllAgain = 5,       // resize, page or thumb scroll, selection, copy
  kPaintPage = 7,           // one printed page (set by Paint itself)
  kPaintSelection = 20,     // the part of the selection that changed
  kPaintNothing = 99,       // no line, and no rebuilding
};

// ExtraLineRequest values.
enum : uint8_t {
  kExtraNone = 0,
  kExtraNewFirstLine = 10,
  kExtraNewLastLine = 11,
  kExtraNothing = 99,
};

struct ViewCounters {
  int32_t FirstVisibleLine = 0;  // line in the first row of the text area
  int32_t LastVisibleLine = 0;   // line in the last whole row
  uint16_t LinesPerPage = 0;     // whole rows in the text area
  int32_t ColumnOffset = 0;      // first visible column; 0 during every paint
  uint8_t PaintRequest = 0;
  uint8_t ExtraLineRequest = 0;
  uint8_t DisplayMode = kModeDay;
};

// Empties the buffer before a view is rendered; the view stays scrolled where it was.
void DispFlush(LineBuffer& lines, ViewCounters& view);

// True when a paint rebuilds the lines: no selection gesture under way (phase 0 or
// 3) and the request is not "nothing".
bool RegenerationDue(int selectionPhase, uint8_t paintRequest);
