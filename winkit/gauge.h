// A horizontal gauge on a control bar: a bar filled to its value within its
// range, with the value and a unit written across it.
#pragma once
#include <string>

#include "winkit/gadget.h"

class TGauge : public TGadget {
 public:
  // width in pixels; unit follows the number in the gauge's text.
  TGauge(int id, const char* unit, int width, int margin);

  void SetRange(int low, int high);
  void SetValue(int value);
  int GetValue() const { return Value; }
  // The text the gauge shows: the value followed by the unit.
  std::string GetText() const;
  // The height of the gauge (its width is fixed).
  void SetHeight(int height) { Height = height; }

  SIZE DesiredSize(HDC dc) const override;
  void Paint(HDC dc) const override;

 private:
  std::string Unit;
  int Width;
  int Margin;
  int Height = 0;
  int Low = 0, High = 100, Value = 0;
};
