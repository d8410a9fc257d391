#include "winkit/gadget.h"

namespace {
constexpr int kBitmapSize = 20;
constexpr int kButtonBorder = 3;

// The shape of a button picture in one bit a pixel: black where the picture
// draws, white on its face and its white parts. Greying embosses the black of a
// mask, so greying the colour picture itself would emboss its face too and
// leave a filled square.
HBITMAP GreyedShape(HBITMAP picture) {
  HBITMAP shape = ::CreateBitmap(kBitmapSize, kBitmapSize, 1, 1, nullptr);
  HDC from = ::CreateCompatibleDC(nullptr);
  HDC to = ::CreateCompatibleDC(nullptr);
  HGDIOBJ oldFrom = ::SelectObject(from, picture);
  HGDIOBJ oldTo = ::SelectObject(to, shape);
  // A copy from colour to one bit makes the source's background colour white and
  // every other colour black.
  ::SetBkColor(from, ::GetSysColor(COLOR_BTNFACE));
  ::BitBlt(to, 0, 0, kBitmapSize, kBitmapSize, from, 0, 0, SRCCOPY);
  ::SetBkColor(from, RGB(255, 255, 255));
  ::BitBlt(to, 0, 0, kBitmapSize, kBitmapSize, from, 0, 0, SRCPAINT);
  ::SelectObject(to, oldTo);
  ::SelectObject(from, oldFrom);
  ::DeleteDC(to);
  ::DeleteDC(from);
  return shape;
}
}  // namespace

void TGadget::SetEnabled(bool enabled) {
  if (Enabled == enabled) return;
  Enabled = enabled;
  Changed();
}

void TGadget::Changed() {
  if (Host) Host->GadgetChanged(*this);
}

TButtonGadget::TButtonGadget(UINT bitmapId, int commandId, TType type, bool down)
    : TGadget(commandId), Type(type), Down(down) {
  // The pictures are drawn on silver with grey shading: loaded in the system's
  // button colours, they sit on the face whatever its colour.
  Bitmap = static_cast<HBITMAP>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP,
                                             0, 0, LR_LOADMAP3DCOLORS));
  if (Bitmap) Greyed = GreyedShape(Bitmap);
  Size = {kBitmapSize + 2 * kButtonBorder, kBitmapSize + 2 * kButtonBorder};
}

TButtonGadget::TButtonGadget(const char* text, int commandId, SIZE size)
    : TGadget(commandId), Text(text), Size(size) {}

TButtonGadget::~TButtonGadget() {
  if (Bitmap) ::DeleteObject(Bitmap);
  if (Greyed) ::DeleteObject(Greyed);
}

SIZE TButtonGadget::DesiredSize(HDC) const { return Size; }

void TButtonGadget::Paint(HDC dc) const {
  RECT r = Bounds;
  ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
  bool sunken = Pressed || Down;
  ::DrawEdge(dc, &r, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  int shift = sunken ? 1 : 0;
  if (Bitmap) {
    int x = r.left + (r.right - r.left - kBitmapSize) / 2 + shift;
    int y = r.top + (r.bottom - r.top - kBitmapSize) / 2 + shift;
    HBITMAP image = Enabled ? Bitmap : Greyed;
    UINT state = Enabled ? DSS_NORMAL : DSS_DISABLED;
    ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(image), 0, x, y, kBitmapSize, kBitmapSize,
                 DST_BITMAP | state);
  } else if (Text) {
    RECT t = r;
    ::OffsetRect(&t, shift, shift);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(Enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    ::DrawTextA(dc, Text, -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

bool TButtonGadget::LButtonDown() {
  if (!Enabled) return false;
  Pressed = true;
  Changed();
  return true;
}

void TButtonGadget::SetDown(bool down) {
  if (Down == down) return;
  Down = down;
  Changed();
}

void TButtonGadget::LButtonUp(bool inside) {
  Pressed = false;
  if (inside && Enabled && Type == Exclusive) Down = true;
  Changed();
  if (inside && Enabled && Host && Host->CommandWindow())
    ::PostMessageA(Host->CommandWindow(), WM_COMMAND, static_cast<WPARAM>(Id), 0);
}
