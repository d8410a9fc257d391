// The colours of the sheet's colour codes: the text colour tells the level (1 red,
// 2 green, 3 blue), a light cyan ground marks a decided item or a done TO-DO.
#pragma once
#include <windows.h>

#include <cstdint>

struct LineColours {
  COLORREF Back;
  COLORREF Text;
};

constexpr COLORREF kLevel1Colour = RGB(228, 73, 97);
constexpr COLORREF kLevel2Colour = RGB(66, 172, 69);
constexpr COLORREF kLevel3Colour = RGB(94, 118, 234);
constexpr COLORREF kDecidedGround = RGB(165, 227, 228);
constexpr COLORREF kEofMarkColour = RGB(228, 44, 108);

// The colours of a code with the user's text and selection colours; an unknown
// code is drawn as a plain line.
LineColours SheetColours(uint8_t code, COLORREF textColour, COLORREF selectColour);
