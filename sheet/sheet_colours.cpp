/*
 * Turns a line's colour code into its ground and text colours: codes 2 to 4 take the three level
 * colours on white, 5 to 7 the same three on the decided ground.
 */
#include "sheet/sheet_colours.h"

LineColours SheetColours(uint8_t code, COLORREF textColour, COLORREF selectColour) {
  constexpr COLORREF white = RGB(255, 255, 255);
  switch (code) {
    case 1: return {selectColour, textColour};
    case 2: return {white, kLevel1Colour};
    case 3: return {white, kLevel2Colour};
    case 4: return {white, kLevel3Colour};
    case 5: return {kDecidedGround, kLevel1Colour};
    case 6: return {kDecidedGround, kLevel2Colour};
    case 7: return {kDecidedGround, kLevel3Colour};
    default: return {white, textColour};
  }
}
