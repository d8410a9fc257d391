#include "winkit/gadget.h"

#include <map>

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

// The pictures of one bitmap resource, loaded once for all the buttons that show
// it while any does (a function bar has up to twelve blank keys; each load and
// shape costs the start a fraction of a millisecond).
struct TButtonPictures {
  HBITMAP Bitmap = nullptr;
  // The picture's shape, embossed when the button is disabled.
  HBITMAP Greyed = nullptr;

  ~TButtonPictures() {
    if (Bitmap) ::DeleteObject(Bitmap);
    if (Greyed) ::DeleteObject(Greyed);
  }

  static std::shared_ptr<const TButtonPictures> Of(UINT bitmapId) {
    static std::map<UINT, std::weak_ptr<const TButtonPictures>> loaded;
    if (auto shared = loaded[bitmapId].lock()) return shared;
    auto pictures = std::make_shared<TButtonPictures>();
    // The pictures are drawn on silver with grey shading: loaded in the system's
    // button colours, they sit on the face whatever its colour.
    pictures->Bitmap = static_cast<HBITMAP>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapId),
                                                         IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (pictures->Bitmap) pictures->Greyed = GreyedShape(pictures->Bitmap);
    loaded[bitmapId] = pictures;
    return pictures;
  }
};

void TGadget::SetEnabled(bool enabled) {
  if (Enabled == enabled) return;
  Enabled = enabled;
  Changed();
}

void TGadget::Changed() {
  if (Host) Host->GadgetChanged(*this);
}

TButtonGadget::TButtonGadget(UINT bitmapId, int commandId, TType type, bool down)
    : TGadget(commandId), Pictures(TButtonPictures::Of(bitmapId)), Type(type), Down(down) {
  Size = {kBitmapSize + 2 * kButtonBorder, kBitmapSize + 2 * kButtonBorder};
}

TButtonGadget::TButtonGadget(const char* text, int commandId, SIZE size)
    : TGadget(commandId), Text(text), Size(size) {}

TButtonGadget::~TButtonGadget() = default;

SIZE TButtonGadget::DesiredSize(HDC) const { return Size; }

void TButtonGadget::Paint(HDC dc) const {
  RECT r = Bounds;
  ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
  bool sunken = Pressed || Down;
  ::DrawEdge(dc, &r, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  int shift = sunken ? 1 : 0;
  if (Pictures && Pictures->Bitmap) {
    int x = r.left + (r.right - r.left - kBitmapSize) / 2 + shift;
    int y = r.top + (r.bottom - r.top - kBitmapSize) / 2 + shift;
    HBITMAP image = Enabled ? Pictures->Bitmap : Pictures->Greyed;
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
