#include "winkit/window.h"

#include <algorithm>

#include "winkit/application.h"
#include "winkit/device_contexts.h"
#include "winkit/failure_report.h"

TApplication* TWindow::App = nullptr;

namespace {
const char* const kObjectProp = "winkit.object";
}

TWindow::TWindow(TWindow* parent, const char* title) : Parent(parent), Title(title ? title : "") {
  if (Parent) Parent->Children.push_back(this);
}

TWindow::~TWindow() {
  Destroy();
  for (TWindow* child : Children) child->Parent = nullptr;
  if (Parent) {
    auto& siblings = Parent->Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TWindow::SetParent(TWindow* parent) {
  if (Parent == parent) return;
  if (Parent) {
    auto& siblings = Parent->Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  Parent = parent;
  if (Parent) Parent->Children.push_back(this);
}

void TWindow::RegisterClassOnce() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = StdWndProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = ClassName;
  registered = ::RegisterClassA(&wc) != 0;
}

bool TWindow::Create() {
  if (Handle) return true;
  RegisterClassOnce();
  HWND parentHandle = Parent ? Parent->GetHandle() : nullptr;
  HWND h = ::CreateWindowExA(Attr.ExStyle, ClassName, Title.c_str(), Attr.Style, Attr.X, Attr.Y, Attr.W,
                             Attr.H, parentHandle, Attr.Menu, ::GetModuleHandleA(nullptr), this);
  return h != nullptr;
}

void TWindow::Attach(HWND h) {
  Handle = h;
  ::SetPropA(h, kObjectProp, this);
}

void TWindow::Detach() {
  if (Handle) ::RemovePropA(Handle, kObjectProp);
  Handle = nullptr;
}

TWindow* TWindow::FromHandle(HWND h) { return static_cast<TWindow*>(::GetPropA(h, kObjectProp)); }

void TWindow::Destroy() {
  if (Handle && ::IsWindow(Handle)) ::DestroyWindow(Handle);
  Handle = nullptr;
}

bool TWindow::CanClose() {
  bool all = true;
  for (TWindow* child : Children)
    if (child->IsWindow() && !child->CanClose()) all = false;
  return all;
}

LRESULT CALLBACK TWindow::StdWndProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  TWindow* self = FromHandle(h);
  if (!self && msg == WM_NCCREATE) {
    self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams);
    if (self) self->Attach(h);
  }
  if (!self) return ::DefWindowProcA(h, msg, w, l);
  LRESULT result = 0;
  try {
    if (msg == WM_CREATE) {
      result = self->WindowProc(msg, w, l);
      if (result != -1) self->SetupWindow();
    } else {
      result = self->WindowProc(msg, w, l);
    }
  } catch (...) {
    // No exception may cross into the system's code; the log tells of it.
    ReportHandlerException("TWindow::StdWndProc", msg);
    result = ::DefWindowProcA(h, msg, w, l);
  }
  if (msg == WM_NCDESTROY) {
    self->CleanupWindow();
    self->Detach();
  }
  return result;
}

LRESULT TWindow::DefWindowProc(UINT msg, WPARAM w, LPARAM l) { return ::DefWindowProcA(Handle, msg, w, l); }

LRESULT TWindow::DefaultProcessing() { return DefWindowProc(Current.Msg, Current.W, Current.L); }

LRESULT TWindow::Dispatch(const TResponseEntry* entry, TEventInfo& ev) {
  TCurrentMessage saved = Current;
  Current = {ev.Msg, ev.WParam, ev.LParam};
  LRESULT r = entry->Dispatch(this, ev);
  Current = saved;
  return r;
}

LRESULT TWindow::DefaultFor(UINT msg, WPARAM w, LPARAM l) {
  TCurrentMessage saved = Current;
  Current = {msg, w, l};
  LRESULT r = DefaultProcessing();
  Current = saved;
  return r;
}

LRESULT TWindow::WindowProc(UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_COMMAND) return HandleCommand(msg, w, l);
  HWND control = reinterpret_cast<HWND>(l);
  if ((msg == WM_VSCROLL || msg == WM_HSCROLL) && control) {
    // A scroll bar control reports as a child notification of its parent.
    TEventInfo ev(TEventInfo::Notify, msg, w, l);
    ev.Id = ::GetDlgCtrlID(control);
    ev.Code = LOWORD(w);
    if (const TResponseEntry* e = Find(ev)) return Dispatch(e, ev);
  }
  if (msg == WM_NOTIFY) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(l);
    TEventInfo ev(TEventInfo::NotifyHeader, msg, w, l);
    ev.Id = static_cast<UINT>(header->idFrom);
    ev.Code = header->code;
    if (const TResponseEntry* e = Find(ev)) return Dispatch(e, ev);
  }
  TEventInfo ev(TEventInfo::Message, msg, w, l);
  if (const TResponseEntry* e = Find(ev)) return Dispatch(e, ev);
  // A popup menu that a child window tracks gets its enablers where the menu bar
  // gets them.
  if (msg == WM_INITMENUPOPUP && Parent && Parent->Handle) return ::SendMessageA(Parent->Handle, msg, w, l);
  return DefaultFor(msg, w, l);
}

LRESULT TWindow::HandleCommand(UINT msg, WPARAM w, LPARAM l) {
  if (l != 0) {
    TEventInfo ev(TEventInfo::Notify, msg, w, l);
    ev.Id = LOWORD(w);
    ev.Code = HIWORD(w);
    if (const TResponseEntry* e = Find(ev)) return Dispatch(e, ev);
    return DefaultFor(msg, w, l);
  }
  TEventInfo ev(TEventInfo::Command, msg, w, l);
  ev.Id = LOWORD(w);
  if (RouteCommand(ev)) return 0;
  return DefWindowProc(msg, w, l);
}

TWindow* TWindow::CommandTarget() {
  HWND focus = ::GetFocus();
  for (HWND h = focus; h && h != Handle; h = ::GetParent(h)) {
    if (TWindow* w = FromHandle(h)) {
      if (::IsChild(Handle, h)) return w;
    }
  }
  return this;
}

bool TWindow::RouteCommand(TEventInfo& ev) {
  for (TWindow* w = CommandTarget(); w; w = (w == this) ? nullptr : w->Parent) {
    if (const TResponseEntry* e = w->Find(ev)) {
      w->Dispatch(e, ev);
      return true;
    }
    if (w == this) break;
  }
  if (App) {
    if (const TResponseEntry* e = App->Find(ev)) {
      e->Dispatch(App, ev);
      return true;
    }
  }
  return false;
}

void TWindow::Paint(TDC&, bool, RECT&) {}

LRESULT TWindow::EvPaint(WPARAM, LPARAM) {
  TPaintDC dc(Handle);
  Paint(dc, dc.Erase(), dc.PaintRect());
  return 0;
}
