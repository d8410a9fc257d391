#include "winkit/text_gadget.h"

TTextGadget::TTextGadget(int id, bool recessed, TAlign align, int numChars, const char* text)
    : TGadget(id), Recessed(recessed), Align(align), NumChars(numChars), Text(text ? text : "") {}

void TTextGadget::SetText(const char* text) {
  Text = text ? text : "";
  Changed();
}

SIZE TTextGadget::DesiredSize(HDC dc) const {
  TEXTMETRICA tm{};
  ::GetTextMetricsA(dc, &tm);
  return {tm.tmAveCharWidth * 2 * NumChars + 8, tm.tmHeight + 6};
}

void TTextGadget::Paint(HDC dc) const {
  RECT r = Bounds;
  ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
  if (Recessed) ::DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
  ::InflateRect(&r, -3, -1);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
  UINT align = Align == Center ? DT_CENTER : Align == Right ? DT_RIGHT : DT_LEFT;
  ::DrawTextA(dc, Text.c_str(), -1, &r, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
