// The page "配色": the sheet's text and selection colours and the calendar's
// background and day-button colours, each on an owner-drawn button and picked in
// the colour dialog.
#pragma once
#include <cstdint>

#include "resources/yavmor_ids.h"
#include "shell/customize_page.h"

class ColorDef : public CustomizePage {
 public:
  explicit ColorDef(TPropertySheet* parent, UINT resourceId = IDD_COLORDEF) : CustomizePage(parent, resourceId) {}
  void SetupWindow() override;
  bool Apply() override;

  static constexpr int kColours = 4;

 private:
  void BNClicked_Colour(UINT id);
  LRESULT EvDrawItem(WPARAM w, LPARAM l);
  COLORREF ColourOf(int n) const;

  // Red, green and blue of each colour in the order of the buttons.
  uint8_t Components[kColours * 3] = {};

  DECLARE_RESPONSE_TABLE(ColorDef);
};
