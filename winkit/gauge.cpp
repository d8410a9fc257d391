/*
 * The setters store state and call Changed, so that the host repaints; Paint then works out the
 * fill and the text afresh from the fields.
 */
#include "winkit/gauge.h"

TGauge::TGauge(int id, const char* unit, int width, int margin)
    : TGadget(id), Unit(unit ? unit : ""), Width(width), Margin(margin) {}

void TGauge::SetRange(int low, int high) {
  Low = low;
  // Keeps High above Low, so that Paint's division has a nonzero divisor: (5, 5) becomes 5 to 6.
  High = high > low ? high : low + 1;
  Changed();
}

void TGauge::SetValue(int value) {
  // Stored unclamped: the text shows the value even outside the range, while Paint limits the
  // fill.
  Value = value;
  Changed();
}

std::string TGauge::GetText() const { return std::to_string(Value) + Unit; }

SIZE TGauge::DesiredSize(HDC dc) const {
  TEXTMETRICA tm{};
  ::GetTextMetricsA(dc, &tm);
  return {Width, Height > 0 ? Height : tm.tmHeight + 6};
}

void TGauge::Paint(HDC dc) const {
  RECT r = Bounds;
  ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_WINDOW));
  ::DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  ::InflateRect(&r, -Margin, -Margin);
  int clamped = Value < Low ? Low : Value > High ? High : Value;
  RECT filled = r;
  // Widened to 64 bits before multiplying. In a range of 0 to 100, value 25 on 200 pixels fills
  // 200 * 25 / 100 = 50.
  filled.right = r.left + static_cast<int>((static_cast<long long>(r.right - r.left) * (clamped - Low)) / (High - Low));
  ::FillRect(dc, &filled, ::GetSysColorBrush(COLOR_HIGHLIGHT));
  std::string text = GetText();
  ::SetBkMode(dc, TRANSPARENT);
  // The text reads in both halves: highlight colour over the filled part.
  HRGN clip = ::CreateRectRgnIndirect(&filled);
  ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
  ::DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::SelectClipRgn(dc, clip);
  ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
  ::DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::SelectClipRgn(dc, nullptr);
  ::DeleteObject(clip);
}
