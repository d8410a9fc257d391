// The status bar at the bottom of a decorated frame: message text, the Caps Lock
// and Num Lock indicators and text gadgets, on the system's status control.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "winkit/text_gadget.h"

class TStatusBar : public TGadgetHost {
 public:
  enum TModeIndicator { CapsLock = 1, NumLock = 2 };
  // modeIndicators is a set of TModeIndicator bits.
  TStatusBar(bool recessed, unsigned modeIndicators);
  ~TStatusBar() override;

  // Adds a gadget after the indicators; the bar owns it.
  void Insert(TTextGadget* gadget);
  // The message text of the bar (its first, stretching part).
  void SetText(const char* text);
  const std::string& GetText() const { return Message; }

  // Made by the frame that holds the bar.
  void Create(HWND frame);
  void Layout();
  int Height() const;
  HWND GetHandle() const { return Handle; }
  // Shows the current state of Caps Lock and Num Lock.
  void UpdateIndicators();

 private:
  void GadgetChanged(TGadget& gadget) override;
  void ShowPart(int part, const std::string& text, bool recessed);
  int GadgetPart(const TTextGadget* gadget) const;
  int IndicatorCount() const;
  int CharWidth() const;

  HWND Handle = nullptr;
  bool Recessed;
  unsigned Indicators;
  std::string Message;
  bool CapsOn = false, NumOn = false;
  std::vector<std::unique_ptr<TTextGadget>> Gadgets;
};
