// A gadget that shows one text, on a status bar or a control bar.
#pragma once
#include <string>

#include "winkit/gadget.h"

class TTextGadget : public TGadget {
 public:
  enum TAlign { Left, Center, Right };
  TTextGadget(int id, bool recessed, TAlign align, int numChars, const char* text);
  // Replaces the text; shows at once when the gadget is on a bar.
  void SetText(const char* text);
  const std::string& GetText() const { return Text; }
  bool IsRecessed() const { return Recessed; }
  TAlign GetAlign() const { return Align; }
  int GetNumChars() const { return NumChars; }

  // numChars counts double-byte characters: two average widths of the font.
  SIZE DesiredSize(HDC dc) const override;
  void Paint(HDC dc) const override;

 private:
  bool Recessed;
  TAlign Align;
  int NumChars;
  std::string Text;
};
