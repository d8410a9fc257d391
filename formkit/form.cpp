#include "formkit/form.h"

#include <algorithm>

#include "formkit/application.h"
#include "formkit/control.h"

namespace formkit {

namespace {

// The caller's enabled top-level windows of this thread, disabled for a modal form.
struct TDisabledWindows {
  HWND Form;
  std::vector<HWND> Windows;
};

BOOL CALLBACK DisableOne(HWND h, LPARAM l) {
  auto* list = reinterpret_cast<TDisabledWindows*>(l);
  if (h != list->Form && ::IsWindowVisible(h) && ::IsWindowEnabled(h)) {
    ::EnableWindow(h, FALSE);
    list->Windows.push_back(h);
  }
  return TRUE;
}

}  // namespace

TForm::TForm(const char* resourceName) {
  HINSTANCE module = Application->Module();
  Window = ::CreateDialogParamA(module, resourceName, Application->Handle, StdDlgProc, reinterpret_cast<LPARAM>(this));
  if (!Window) return;
  if (HICON icon = ::LoadIconA(module, "MAINICON")) {
    ::SendMessageA(Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ::SendMessageA(Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
}

TForm::~TForm() {
  if (Window) {
    ::SetWindowLongPtrA(Window, DWLP_USER, 0);
    ::DestroyWindow(Window);
  }
}

int TForm::ShowModal() {
  if (!Window) return IDCANCEL;
  ModalResult = 0;
  TDisabledWindows disabled{Window, {}};
  ::EnumThreadWindows(::GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabled));
  ::ShowWindow(Window, SW_SHOW);
  ::SetForegroundWindow(Window);
  MSG msg;
  while (ModalResult == 0 && ::IsWindow(Window)) {
    BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // the caller's loop ends too
      ModalResult = IDCANCEL;
      break;
    }
    if (got < 0) break;
    if (::IsDialogMessageA(Window, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  // The caller comes back before the form hides, so that it gets the activation.
  for (HWND h : disabled.Windows)
    if (::IsWindow(h)) ::EnableWindow(h, TRUE);
  if (::IsWindow(Window)) ::ShowWindow(Window, SW_HIDE);
  if (ModalResult == 0) ModalResult = IDCANCEL;
  return ModalResult;
}

void TForm::AddControl(TControl* control) { Controls.push_back(control); }

void TForm::RemoveControl(TControl* control) {
  Controls.erase(std::remove(Controls.begin(), Controls.end(), control), Controls.end());
}

TControl* TForm::ControlById(int id) const {
  for (TControl* c : Controls)
    if (c->Id() == id) return c;
  return nullptr;
}

void TForm::Cancel() {
  for (TControl* c : Controls)
    if (auto* b = dynamic_cast<TButton*>(c); b && b->Cancel) {
      b->Click();
      return;
    }
  Close(IDCANCEL);
}

INT_PTR CALLBACK TForm::StdDlgProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_INITDIALOG) {
    ::SetWindowLongPtrA(h, DWLP_USER, l);
    reinterpret_cast<TForm*>(l)->Window = h;
  }
  auto* form = reinterpret_cast<TForm*>(::GetWindowLongPtrA(h, DWLP_USER));
  if (!form) return FALSE;
  // No exception leaves a window procedure: a failing handler ends the form.
  try {
    return form->DialogProc(msg, w, l);
  } catch (...) {
    form->Close(IDABORT);
    return TRUE;
  }
}

INT_PTR TForm::DialogProc(UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(w);
      UINT code = HIWORD(w);
      if (id == IDCANCEL && (l == 0 || !ControlById(IDCANCEL))) {  // Esc
        Cancel();
        return TRUE;
      }
      // Enter arrives as a click on the default button's id.
      if (TControl* c = ControlById(id)) {
        c->Notify(code);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      if (TControl* c = ControlById(static_cast<int>(item->CtlID))) c->DrawItem(*item);
      return TRUE;
    }
    case WM_CLOSE:
      Close(IDCANCEL);  // the close box cancels without pressing a button
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace formkit
