/*
 * Keeps four colours as single bytes in Components, draws them on their buttons and stores them on
 * Apply. SetupWindow fills the bytes from the registry, a click passes one colour through the
 * dialog and back, and ColourOf joins three bytes for drawing and saving. Button ids, rows of
 * kColourSettings and triples in Components share one order, so a change to one needs the same
 * change in the others.
 */
#include "shell/color_def.h"

#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "winkit/choose_color_dialog.h"

namespace {
struct ColourSetting {
  const char* Registry[3];  // red, green, blue
  COLORREF SettingsRecord::*Field;
  const char* Title;
  DWORD Flags;
};
// CC_RGBINIT opens the dialog on the colour passed in. CC_PREVENTFULLOPEN, set for the first two
// rows, disables the part where custom colours are mixed.
const ColourSetting kColourSettings[ColorDef::kColours] = {
    {{"COLORCHRR", "COLORCHRG", "COLORCHRB"}, &SettingsRecord::TextColor, "文字の色", CC_RGBINIT | CC_PREVENTFULLOPEN},
    {{"COLORSLTR", "COLORSLTG", "COLORSLTB"}, &SettingsRecord::SelectColor, "選択色", CC_RGBINIT | CC_PREVENTFULLOPEN},
    {{"CLDBAKCLR", "CLDBAKCLG", "CLDBAKCLB"}, &SettingsRecord::CalendarBackColor, "カレンダーの背景色", CC_RGBINIT},
    {{"CLDBTNCLR", "CLDBTNCLG", "CLDBTNCLB"}, &SettingsRecord::CalendarButtonColor, "カレンダーのボタン色", CC_RGBINIT},
};
}  // namespace

DEFINE_RESPONSE_TABLE1(ColorDef, CustomizePage)
  EV_CHILD_NOTIFY_RANGE(IDC_COLORDEF_TEXT, IDC_COLORDEF_CALBTN, BN_CLICKED, BNClicked_Colour),
  EV_MESSAGE(WM_DRAWITEM, EvDrawItem),
END_RESPONSE_TABLE;

void ColorDef::SetupWindow() {
  CustomizePage::SetupWindow();
  // Colour n starts at byte n * 3, so the blue of colour 2 is Components[8]. The cast keeps the
  // low byte of the stored value: 256 would become 0.
  for (int n = 0; n < kColours; ++n)
    for (int c = 0; c < 3; ++c)
      Components[n * 3 + c] = static_cast<uint8_t>(ProductKey->ReadDword(kColourSettings[n].Registry[c]));
}

COLORREF ColorDef::ColourOf(int n) const {
  return RGB(Components[n * 3], Components[n * 3 + 1], Components[n * 3 + 2]);
}

LRESULT ColorDef::EvDrawItem(WPARAM w, LPARAM l) {
  // A dialog has no default drawing of an owner-drawn button.
  const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
  // For WM_DRAWITEM wParam is the control's id; its distance from the first button is the colour's
  // index.
  int n = static_cast<int>(w) - IDC_COLORDEF_TEXT;
  if (item->CtlType != ODT_BUTTON || n < 0 || n >= kColours) return FALSE;
  // A change of focus alone is reported as handled without drawing.
  if (item->itemAction != ODA_DRAWENTIRE && item->itemAction != ODA_SELECT) return TRUE;
  HBRUSH brush = ::CreateSolidBrush(ColourOf(n));
  // The old brush goes back before the delete, since a brush must not be deleted while a context
  // has it selected.
  HGDIOBJ old = ::SelectObject(item->hDC, brush);
  const RECT& r = item->rcItem;
  ::Rectangle(item->hDC, r.left, r.top, r.right, r.bottom);
  ::SelectObject(item->hDC, old);
  ::DeleteObject(brush);
  return TRUE;
}

void ColorDef::BNClicked_Colour(UINT id) {
  int n = static_cast<int>(id) - IDC_COLORDEF_TEXT;
  COLORREF custom[16] = {};  // new for every click: custom colours are not kept
  TChooseColorDialog::TData data;
  data.Flags = kColourSettings[n].Flags;
  data.Color = ColourOf(n);
  data.CustColors = custom;
  if (TChooseColorDialog(this, data, kColourSettings[n].Title).Execute() == kDialogOk) {
    Components[n * 3] = GetRValue(data.Color);
    Components[n * 3 + 1] = GetGValue(data.Color);
    Components[n * 3 + 2] = GetBValue(data.Color);
  }
  if (HWND button = GetItem(static_cast<int>(id))) ::InvalidateRect(button, nullptr, TRUE);
  Invalidate();
  SetChanged();
}

bool ColorDef::Apply() {
  // When the base page refuses, neither the registry nor the settings are touched.
  if (!CustomizePage::Apply()) return false;
  for (int n = 0; n < kColours; ++n) {
    for (int c = 0; c < 3; ++c) ProductKey->WriteDword(kColourSettings[n].Registry[c], Components[n * 3 + c]);
    TheSettings->*kColourSettings[n].Field = ColourOf(n);
  }
  return true;
}
