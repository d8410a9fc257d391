#include "winkit/layout_window.h"

#include <algorithm>

TLayoutWindow::TLayoutWindow(TWindow* parent) : TWindow(parent), Background(::GetSysColor(COLOR_WINDOW)) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
}

void TLayoutWindow::SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics) {
  RemoveChildLayoutMetrics(child);
  Placed.push_back({&child, metrics, {}});
}

bool TLayoutWindow::RemoveChildLayoutMetrics(TWindow& child) {
  auto it = std::find_if(Placed.begin(), Placed.end(), [&](const TPlaced& p) { return p.Child == &child; });
  if (it == Placed.end()) return false;
  Placed.erase(it);
  return true;
}

const TLayoutWindow::TPlaced* TLayoutWindow::PlacedOf(const TWindow* child) const {
  for (const TPlaced& p : Placed)
    if (p.Child == child) return &p;
  return nullptr;
}

void TLayoutWindow::Layout() {
  if (!Handle) return;
  RECT client;
  ::GetClientRect(Handle, &client);
  // A child that follows a sibling comes after it, so the sibling is placed first.
  for (TPlaced& p : Placed) {
    const TLayoutMetrics& m = p.Metrics;
    const TPlaced* sibling = m.Sibling ? PlacedOf(m.Sibling) : nullptr;
    RECT r;
    r.left = sibling ? sibling->Bounds.right + m.X : m.X;
    r.top = sibling ? sibling->Bounds.top : m.Y;
    int width, height;
    switch (m.Size) {
      case TLayoutMetrics::FillHeight:
        height = std::max(0L, client.bottom - m.Margin - r.top);
        width = ::MulDiv(height, m.Percent, 100);
        break;
      case TLayoutMetrics::FillWidth:
        width = std::max(0L, client.right - m.Margin - r.left - (m.Across - 1) * m.Gap) / std::max(m.Across, 1);
        height = ::MulDiv(width, m.Percent, 100);
        break;
      default:
        width = sibling ? sibling->Bounds.right - sibling->Bounds.left : 0;
        height = sibling ? sibling->Bounds.bottom - sibling->Bounds.top : 0;
        break;
    }
    r.right = r.left + width;
    r.bottom = r.top + height;
    p.Bounds = r;
    if (p.Child->GetHandle()) ::MoveWindow(p.Child->GetHandle(), r.left, r.top, width, height, TRUE);
  }
}

LRESULT TLayoutWindow::WindowProc(UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_SIZE:
      Layout();
      break;
    case WM_ERASEBKGND: {
      RECT r;
      ::GetClientRect(Handle, &r);
      HBRUSH brush = ::CreateSolidBrush(Background);
      ::FillRect(reinterpret_cast<HDC>(w), &r, brush);
      ::DeleteObject(brush);
      return 1;
    }
    default:
      break;
  }
  return TWindow::WindowProc(msg, w, l);
}
