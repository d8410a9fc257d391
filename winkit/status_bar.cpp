#include "winkit/status_bar.h"

#include <commctrl.h>

namespace {
const char* const kCapsText = "CAPS";
const char* const kNumText = "NUM";
}  // namespace

TStatusBar::TStatusBar(bool recessed, unsigned modeIndicators) : Recessed(recessed), Indicators(modeIndicators) {}

TStatusBar::~TStatusBar() {
  for (auto& g : Gadgets) g->SetHost(nullptr);
}

void TStatusBar::Insert(TTextGadget* gadget) {
  gadget->SetHost(this);
  Gadgets.emplace_back(gadget);
  if (Handle) Layout();
}

int TStatusBar::IndicatorCount() const { return ((Indicators & CapsLock) ? 1 : 0) + ((Indicators & NumLock) ? 1 : 0); }

int TStatusBar::GadgetPart(const TTextGadget* gadget) const {
  for (size_t i = 0; i < Gadgets.size(); ++i)
    if (Gadgets[i].get() == gadget) return 1 + IndicatorCount() + static_cast<int>(i);
  return -1;
}

void TStatusBar::Create(HWND frame) {
  if (Handle) return;
  Handle = ::CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
  Layout();
}

int TStatusBar::CharWidth() const {
  HDC dc = ::GetDC(Handle);
  HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(Handle, WM_GETFONT, 0, 0)));
  TEXTMETRICA tm{};
  ::GetTextMetricsA(dc, &tm);
  ::SelectObject(dc, old);
  ::ReleaseDC(Handle, dc);
  return tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 8;
}

int TStatusBar::Height() const {
  if (!Handle) return 0;
  RECT r;
  ::GetWindowRect(Handle, &r);
  return r.bottom - r.top;
}

void TStatusBar::Layout() {
  if (!Handle) return;
  ::SendMessageA(Handle, WM_SIZE, 0, 0);
  RECT r;
  ::GetClientRect(Handle, &r);
  int cw = CharWidth();
  std::vector<int> widths;
  if (Indicators & CapsLock) widths.push_back(cw * 5 + 8);
  if (Indicators & NumLock) widths.push_back(cw * 4 + 8);
  for (auto& g : Gadgets) widths.push_back(cw * 2 * g->GetNumChars() + 8);
  int total = 0;
  for (int w : widths) total += w;
  // The message part takes what the other parts leave; each entry is a right edge.
  std::vector<int> edges;
  int x = r.right - total;
  edges.push_back(x > 0 ? x : 0);
  for (int w : widths) edges.push_back(x += w);
  edges.back() = -1;
  ::SendMessageA(Handle, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  ShowPart(0, Message, Recessed);
  CapsOn = NumOn = false;
  int part = 1;
  if (Indicators & CapsLock) ShowPart(part++, "", true);
  if (Indicators & NumLock) ShowPart(part++, "", true);
  for (auto& g : Gadgets) ShowPart(part++, g->GetText(), g->IsRecessed());
  UpdateIndicators();
}

void TStatusBar::ShowPart(int part, const std::string& text, bool recessed) {
  if (!Handle || part < 0) return;
  std::string shown = text;
  if (part > IndicatorCount()) {
    const TTextGadget* g = Gadgets[part - 1 - IndicatorCount()].get();
    // The status control centres after one tab and right-aligns after two.
    if (g->GetAlign() == TTextGadget::Center) shown = "\t" + text;
    if (g->GetAlign() == TTextGadget::Right) shown = "\t\t" + text;
  }
  ::SendMessageA(Handle, SB_SETTEXTA, part | (recessed ? 0 : SBT_POPOUT), reinterpret_cast<LPARAM>(shown.c_str()));
}

void TStatusBar::GadgetChanged(TGadget& gadget) {
  auto* text = static_cast<TTextGadget*>(&gadget);
  ShowPart(GadgetPart(text), text->GetText(), text->IsRecessed());
}

void TStatusBar::SetText(const char* text) {
  Message = text ? text : "";
  ShowPart(0, Message, Recessed);
}

void TStatusBar::UpdateIndicators() {
  if (!Handle) return;
  int part = 1;
  if (Indicators & CapsLock) {
    bool on = (::GetKeyState(VK_CAPITAL) & 1) != 0;
    if (on != CapsOn) ShowPart(part, on ? kCapsText : "", true);
    CapsOn = on;
    ++part;
  }
  if (Indicators & NumLock) {
    bool on = (::GetKeyState(VK_NUMLOCK) & 1) != 0;
    if (on != NumOn) ShowPart(part, on ? kNumText : "", true);
    NumOn = on;
  }
}
