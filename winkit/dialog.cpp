#include "winkit/dialog.h"

#include <algorithm>

#include "winkit/application.h"
#include "winkit/failure_report.h"

TDialog::TDialog(TWindow* parent, UINT resourceId) : TWindow(parent), ResourceId(resourceId) {}

TDialog::~TDialog() {
  Destroy();
  if (Background) ::DeleteObject(Background);
  for (const TControlBackground& c : ControlBackgrounds) ::DeleteObject(c.Brush);
}

INT_PTR TDialog::Execute() {
  Modal = true;
  INT_PTR r = ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(ResourceId),
                                Parent ? Parent->GetHandle() : nullptr, StdDlgProc, reinterpret_cast<LPARAM>(this));
  Modal = false;
  return r;
}

INT_PTR ExecuteDialog(std::unique_ptr<TDialog> dialog) { return dialog->Execute(); }

bool TDialog::Create() {
  if (Handle) return true;
  Modal = false;
  HWND h = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(ResourceId),
                                Parent ? Parent->GetHandle() : nullptr, StdDlgProc, reinterpret_cast<LPARAM>(this));
  if (h && App) App->AddModeless(h);
  return h != nullptr;
}

void TDialog::CloseWindow(int retValue) {
  if (!Handle) return;
  if (Modal)
    ::EndDialog(Handle, retValue);
  else
    Destroy();
}

bool TDialog::EvInitDialog(HWND) {
  SetupWindow();
  return true;
}

void TDialog::SetBkgndColor(COLORREF color) {
  if (Background) ::DeleteObject(Background);
  Background = ::CreateSolidBrush(color);
  BackgroundColor = color;
  Invalidate();
}

void TDialog::SetControlBkgndColor(int id, COLORREF color) {
  auto it = std::find_if(ControlBackgrounds.begin(), ControlBackgrounds.end(),
                         [id](const TControlBackground& c) { return c.Id == id; });
  if (it == ControlBackgrounds.end())
    it = ControlBackgrounds.insert(it, {id, color, nullptr});
  else
    ::DeleteObject(it->Brush);
  it->Color = color;
  it->Brush = ::CreateSolidBrush(color);
  if (HWND control = GetItem(id)) ::InvalidateRect(control, nullptr, TRUE);
}

const TDialog::TControlBackground* TDialog::ControlBackgroundOf(HWND control) const {
  int id = ::GetDlgCtrlID(control);
  for (const TControlBackground& c : ControlBackgrounds)
    if (c.Id == id && ::GetParent(control) == Handle) return &c;
  return nullptr;
}

void TDialog::SetClassIcon(UINT iconId) {
  if (!Handle) return;
  HICON icon = ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId));
  ::SetClassLongPtrA(Handle, GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
}

void TDialog::CleanupWindow() {
  if (App) App->RemoveModeless(Handle);
}

LRESULT TDialog::DefWindowProc(UINT, WPARAM, LPARAM) {
  // The dialog manager does the default work once the dialog procedure returns.
  DefaultWanted = true;
  return 0;
}

INT_PTR CALLBACK TDialog::StdDlgProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  TDialog* self = static_cast<TDialog*>(FromHandle(h));
  if (!self && msg == WM_INITDIALOG) {
    self = reinterpret_cast<TDialog*>(l);
    self->Attach(h);
  }
  if (!self) return FALSE;
  INT_PTR result = FALSE;
  try {
    result = self->DialogProc(msg, w, l);
  } catch (...) {
    // No exception may cross into the system's code; the log tells of it.
    ReportHandlerException("TDialog::StdDlgProc", msg);
    result = FALSE;
  }
  if (msg == WM_NCDESTROY) {
    self->CleanupWindow();
    self->Detach();
  }
  return result;
}

INT_PTR TDialog::DialogProc(UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_INITDIALOG:
      return EvInitDialog(reinterpret_cast<HWND>(w)) ? TRUE : FALSE;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
      if (const TControlBackground* c = ControlBackgroundOf(reinterpret_cast<HWND>(l))) {
        ::SetBkColor(reinterpret_cast<HDC>(w), c->Color);
        return reinterpret_cast<INT_PTR>(c->Brush);
      }
      if (Background && msg != WM_CTLCOLOREDIT) {
        ::SetBkColor(reinterpret_cast<HDC>(w), BackgroundColor);
        return reinterpret_cast<INT_PTR>(Background);
      }
      break;
    default:
      break;
  }
  // Messages sent while a handler runs (EndDialog's focus and hide messages) come
  // through here nested: each keeps its own answer.
  bool outer = DefaultWanted;
  DefaultWanted = false;
  LRESULT r = TWindow::WindowProc(msg, w, l);
  bool wanted = DefaultWanted;
  DefaultWanted = outer;
  if (wanted) {
    // Nothing answered, or the handler asked for the default as well. Closing
    // and Cancel end the dialog the way it was started.
    if (msg == WM_CLOSE || (msg == WM_COMMAND && LOWORD(w) == IDCANCEL && HIWORD(w) == BN_CLICKED)) {
      CloseWindow(IDCANCEL);
      return TRUE;
    }
    if (msg == WM_COMMAND && LOWORD(w) == IDOK && HIWORD(w) == BN_CLICKED) {
      CloseWindow(IDOK);
      return TRUE;
    }
    return FALSE;
  }
  ::SetWindowLongPtrA(Handle, DWLP_MSGRESULT, r);
  return TRUE;
}
