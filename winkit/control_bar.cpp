#include "winkit/control_bar.h"

#include "winkit/command_enabler.h"
#include "winkit/frame_window.h"

namespace {
constexpr int kEdge = 2;  // space around the row of gadgets

HFONT MakeGadgetFont(int points) {
  LOGFONTA lf{};
  ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  HDC screen = ::GetDC(nullptr);
  lf.lfHeight = -::MulDiv(points, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
  ::ReleaseDC(nullptr, screen);
  lf.lfWidth = 0;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  return ::CreateFontIndirectA(&lf);
}
}  // namespace

TDockableControlBar::TDockableControlBar(TWindow* parent, int fontPoints, const char* caption)
    : TWindow(parent, caption), Font(MakeGadgetFont(fontPoints)) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  Attr.X = Attr.Y = 0;
  Attr.W = 100;
  Attr.H = DesiredHeight();
}

TDockableControlBar::~TDockableControlBar() {
  Destroy();
  for (auto& g : Items) g->SetHost(nullptr);
  if (Font) ::DeleteObject(Font);
}

void TDockableControlBar::Insert(TGadget* gadget) {
  gadget->SetHost(this);
  Items.emplace_back(gadget);
  if (Handle) LayoutGadgets();
}

TGadget* TDockableControlBar::GadgetWithId(int id) const {
  for (auto& g : Items)
    if (g->GetId() == id) return g.get();
  return nullptr;
}

int TDockableControlBar::DesiredHeight() const {
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, Font);
  int height = 0;
  for (auto& g : Items) {
    SIZE s = g->DesiredSize(dc);
    if (s.cy > height) height = s.cy;
  }
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  return height + 2 * kEdge;
}

void TDockableControlBar::LayoutGadgets() {
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, Font);
  int height = DesiredHeight() - 2 * kEdge;
  int x = kEdge;
  for (auto& g : Items) {
    SIZE s = g->DesiredSize(dc);
    int top = kEdge + (height - s.cy) / 2;
    g->SetBounds({x, top, x + s.cx, top + s.cy});
    x += s.cx;
  }
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  Invalidate();
}

void TDockableControlBar::EnableCommands(TFrameWindow& frame) {
  for (auto& g : Items) {
    auto* button = dynamic_cast<TButtonGadget*>(g.get());
    if (!button || !button->IsCommandEnabled()) continue;
    TCommandEnabler enabler(static_cast<UINT>(button->GetId()));
    frame.EnableCommand(enabler);
    button->SetEnabled(enabler.Enabled);
  }
}

void TDockableControlBar::GadgetChanged(TGadget& gadget) {
  if (Handle) ::InvalidateRect(Handle, &gadget.GetBounds(), FALSE);
}

void TDockableControlBar::SetupWindow() {
  TWindow::SetupWindow();
  LayoutGadgets();
}

void TDockableControlBar::Paint() {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(Handle, &ps);
  RECT r;
  ::GetClientRect(Handle, &r);
  ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ old = ::SelectObject(dc, Font);
  for (auto& g : Items) {
    RECT unused;
    if (::IntersectRect(&unused, &g->GetBounds(), &ps.rcPaint)) g->Paint(dc);
  }
  ::SelectObject(dc, old);
  ::EndPaint(Handle, &ps);
}

void TDockableControlBar::ReleaseNeighbours(const TGadget& down) {
  auto exclusive = [](const std::unique_ptr<TGadget>& g) {
    auto* b = dynamic_cast<TButtonGadget*>(g.get());
    return b && b->GetType() == TButtonGadget::Exclusive ? b : nullptr;
  };
  size_t at = 0;
  while (at < Items.size() && Items[at].get() != &down) ++at;
  if (at == Items.size()) return;
  for (size_t i = at; i-- > 0 && exclusive(Items[i]);) exclusive(Items[i])->SetDown(false);
  for (size_t i = at + 1; i < Items.size() && exclusive(Items[i]); ++i) exclusive(Items[i])->SetDown(false);
}

TGadget* TDockableControlBar::GadgetAt(POINT p) const {
  for (auto& g : Items)
    if (::PtInRect(&g->GetBounds(), p)) return g.get();
  return nullptr;
}

LRESULT TDockableControlBar::WindowProc(UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      TGadget* g = GadgetAt({static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))});
      if (g && g->LButtonDown()) {
        Captured = g;
        ::SetCapture(Handle);
      }
      return 0;
    }
    case WM_LBUTTONUP:
      if (TGadget* g = Captured) {
        Captured = nullptr;
        ::ReleaseCapture();
        POINT p{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        g->LButtonUp(::PtInRect(&g->GetBounds(), p) != FALSE);
        auto* button = dynamic_cast<TButtonGadget*>(g);
        if (button && button->GetType() == TButtonGadget::Exclusive && button->IsDown()) ReleaseNeighbours(*g);
      }
      return 0;
    case WM_COMMAND:
      if (l == 0) {
        // A button's command: the bar's own table, else the frame's way.
        TEventInfo ev(TEventInfo::Command, msg, w, l);
        ev.Id = LOWORD(w);
        if (const TResponseEntry* e = Find(ev)) return Dispatch(e, ev);
        if (Parent) return Parent->SendMessage(WM_COMMAND, w, 0);
        return 0;
      }
      break;
    default:
      break;
  }
  return TWindow::WindowProc(msg, w, l);
}
