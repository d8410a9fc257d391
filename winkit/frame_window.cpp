#include "winkit/frame_window.h"

#include <vector>

#include "winkit/application.h"
#include "winkit/command_enabler.h"

TFrameWindow::TFrameWindow(const char* title, TWindow* client, TWindow* parent)
    : TWindow(parent, title), Client(client) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  if (Client) Client->SetParent(this);
}

TFrameWindow::~TFrameWindow() {
  Destroy();
  delete Client;
}

void TFrameWindow::AssignMenu(UINT menuId) {
  Attr.Menu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(menuId));
  if (Handle) ::SetMenu(Handle, Attr.Menu);
}

void TFrameWindow::SetAccelerators(UINT tableId) {
  Accelerators = ::LoadAcceleratorsA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(tableId));
}

void TFrameWindow::SetIcon(UINT iconId) {
  SetIconOf(BigIcon, iconId, SM_CXICON, SM_CYICON);
  GiveIcon(BigIcon, ICON_BIG);
}

void TFrameWindow::SetIconSm(UINT iconId) {
  SetIconOf(SmallIcon, iconId, SM_CXSMICON, SM_CYSMICON);
  GiveIcon(SmallIcon, ICON_SMALL);
}

void TFrameWindow::SetIconOf(TIcon& icon, UINT iconId, int widthMetric, int heightMetric) {
  if (icon.Icon && icon.Id == iconId) return;
  icon.Id = iconId;
  icon.Icon = static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId), IMAGE_ICON,
                                              ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric), 0));
}

void TFrameWindow::GiveIcon(TIcon& icon, WPARAM kind) {
  if (!Handle || !icon.Icon || icon.Given == icon.Icon) return;
  SendMessage(WM_SETICON, kind, reinterpret_cast<LPARAM>(icon.Icon));
  icon.Given = icon.Icon;
}

void TFrameWindow::SetupWindow() {
  // A new window has no icon yet.
  BigIcon.Given = SmallIcon.Given = nullptr;
  GiveIcon(BigIcon, ICON_BIG);
  GiveIcon(SmallIcon, ICON_SMALL);
  if (Client) {
    Client->Attr.Style |= WS_CHILD | WS_VISIBLE;
    Client->Create();
  }
  Layout();
}

bool TFrameWindow::PreProcessMessage(MSG& msg) {
  return Accelerators && Handle && ::TranslateAcceleratorA(Handle, Accelerators, &msg);
}

TWindow* TFrameWindow::CommandTarget() {
  TWindow* focus = TWindow::CommandTarget();
  if (focus != this) return focus;
  return Client ? Client : this;
}

void TFrameWindow::Layout() {
  if (!Handle || !Client || !Client->GetHandle()) return;
  RECT r;
  ::GetClientRect(Handle, &r);
  ::MoveWindow(Client->GetHandle(), 0, 0, r.right, r.bottom, TRUE);
}

void TFrameWindow::EnableCommand(TCommandEnabler& enabler) {
  TEventInfo ev;
  ev.kind = TEventInfo::CommandEnable;
  ev.Id = enabler.Id;
  ev.Enabler = &enabler;
  if (RouteCommand(ev) && enabler.Handled) return;
  // No enabler: enabled exactly when some table handles the command.
  TEventInfo probe;
  probe.kind = TEventInfo::Command;
  probe.Id = enabler.Id;
  bool handled = false;
  for (TWindow* w = CommandTarget(); w && !handled; w = (w == this) ? nullptr : w->GetParentObject())
    handled = w->Find(probe) != nullptr;
  if (!handled && App) handled = App->Find(probe) != nullptr;
  enabler.Enable(handled);
}

void TFrameWindow::InitMenuPopup(HMENU popup) {
  int count = ::GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_SUBMENU;
    if (!::GetMenuItemInfoA(popup, i, TRUE, &info)) continue;
    if ((info.fType & MFT_SEPARATOR) || info.hSubMenu) continue;
    TCommandEnabler enabler(info.wID);
    EnableCommand(enabler);
    ::EnableMenuItem(popup, i, MF_BYPOSITION | (enabler.Enabled ? MF_ENABLED : MF_GRAYED));
    ::CheckMenuItem(popup, i, MF_BYPOSITION | (enabler.Checked ? MF_CHECKED : MF_UNCHECKED));
  }
}

LRESULT TFrameWindow::WindowProc(UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_INITMENUPOPUP:
      InitMenuPopup(reinterpret_cast<HMENU>(w));
      return 0;
    case WM_SIZE: {
      LRESULT r = TWindow::WindowProc(msg, w, l);
      Layout();
      return r;
    }
    case WM_SETFOCUS:
      if (Client && Client->GetHandle()) {
        ::SetFocus(Client->GetHandle());
        return 0;
      }
      break;
    case WM_CLOSE: {
      // A frame's own table may decide what closing means.
      TEventInfo close(TEventInfo::Message, msg, w, l);
      if (const TResponseEntry* e = Find(close)) return Dispatch(e, close);
      bool isMain = App && App->GetMainWindow() == this;
      if (isMain ? App->CanClose() : CanClose()) Destroy();
      return 0;
    }
    case WM_DESTROY:
      if (App && App->GetMainWindow() == this) ::PostQuitMessage(0);
      break;
    default:
      break;
  }
  TEventInfo ev(TEventInfo::Message, msg, w, l);
  bool forApp = msg >= WM_USER || (msg == WM_WININICHANGE && App && App->GetMainWindow() == this);
  if (forApp && !Find(ev) && App) {
    // Messages that no window of the frame answers go to the application's table,
    // and so does the system's notice of a changed setting.
    if (const TResponseEntry* e = App->Find(ev)) return e->Dispatch(App, ev);
  }
  return TWindow::WindowProc(msg, w, l);
}

void TFrameWindow::KeepOwnedWindowsAbove() {
  // Windows keeps owned windows above their owner at every change of the z-order.
  // Wine without a window manager, and on its virtual desktop, raises an activated
  // window's X window alone and then takes the X stacking as the z-order, so a
  // window the frame owns can end up beneath it.
  if (!IsWindowVisible()) return;
  std::vector<HWND> below;  // top to bottom
  for (HWND h = ::GetWindow(Handle, GW_HWNDNEXT); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::GetWindow(h, GW_OWNER) == Handle && ::IsWindowVisible(h)) below.push_back(h);
  // Each goes directly above the frame, the lowest first, so that they keep their order.
  for (auto it = below.rbegin(); it != below.rend(); ++it) {
    HWND above = ::GetWindow(Handle, GW_HWNDPREV);
    ::SetWindowPos(*it, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}
