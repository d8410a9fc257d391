// The one configuration and layout record of the running program, created zeroed
// by the application and reached through TheSettings for the whole run.
#pragma once
#include <windows.h>

#include <cstdint>

class TDockableControlBar;
class TFont;
class THarbor;
class TStatusBar;
class TTextGadget;
class ToolbarBase;

struct SettingsRecord {
  struct { int32_t cx, cy; } CharCell;  // extent of "城"; the height includes LineGap
  uint8_t LineGap;
  uint8_t TextGap;
  uint8_t BandHeight;
  uint8_t LeftMargin;
  uint8_t ProportionalFont;
  COLORREF TextColor;
  COLORREF SelectColor;
  COLORREF CalendarBackColor;
  COLORREF CalendarButtonColor;
  TFont* ScreenFont;            // owned; none means the system fixed font
  TStatusBar* StatusBar;        // the frame's, not owned
  uint16_t FunctionKeys[12];
  uint8_t ToolbarKinds[30];
  int32_t ToolbarCommands[30];
  uint8_t Previewing;
  TTextGadget* ClockGadget;     // the frame's, not owned
  TTextGadget* DateGadget;      // the tool bar's date text, or none
  uint8_t ResidentState;        // 0 normal, 1 resident, 2 hidden in the tray
  THarbor* Harbor;              // the frame's, not owned
  TDockableControlBar* ToolBar; // the harbor's, not owned
  ToolbarBase* FunctionBar;     // the harbor's, not owned
};

extern SettingsRecord* TheSettings;
