// The state of a mouse selection on the sheet and of the caret, as painting reads
// it. Zero is "no selection".
#pragma once
#include <windows.h>

#include <cstdint>

struct TextPosition {
  int32_t Column;
  int32_t Line;
};

struct SheetSelection {
  // 0 no selection gesture, 1 button pressed, 2 dragging, 3 selection finished.
  uint8_t SelectionPhase;
  uint8_t SelectionShown;  // 1 while a selection is drawn
  TextPosition SelAnchorPos;  // where the selection began
  POINT SelAnchorPoint;       // its x (from the start of the text) and y
  TextPosition SelEndPos;     // its moving end
  POINT SelEndPoint;
};
