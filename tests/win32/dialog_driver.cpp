/*
 * Runs queued test steps on modal dialogs while the call that opened them is still blocked. A
 * thread timer fires inside the dialog's own message loop and leads through Tick to RunNext, which
 * looks for a dialog not yet in Seen and hands it to the front step. Steps must therefore be
 * queued before the call that opens the dialog.
 */
#include "dialog_driver.h"

#include <dlgs.h>

#include <algorithm>

namespace {

// A timer callback gets no pointer to its driver, so it finds the driver here; one driver lives at
// a time.
TDialogDriver* current = nullptr;

struct Search {
  const std::vector<HWND>* Seen;
  HWND Found;
};

BOOL CALLBACK FindNewDialog(HWND h, LPARAM l) {
  Search& s = *reinterpret_cast<Search*>(l);
  char cls[16] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  // A dialog with a modal child of its own is disabled, so the child is picked.
  if (std::string(cls) == "#32770" && ::IsWindowVisible(h) && ::IsWindowEnabled(h) &&
      std::find(s.Seen->begin(), s.Seen->end(), h) == s.Seen->end()) {
    s.Found = h;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

TDialogDriver::TDialogDriver() {
  // Dialogs already up (a modeless calendar) are not the ones a test opens.
  for (;;) {
    Search s{&Seen, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindNewDialog, reinterpret_cast<LPARAM>(&s));
    if (!s.Found) break;
    Seen.push_back(s.Found);
  }
  current = this;
  Timer = ::SetTimer(nullptr, 0, 40, Tick);
}

TDialogDriver::~TDialogDriver() {
  ::KillTimer(nullptr, Timer);
  current = nullptr;
}

TDialogDriver& TDialogDriver::Then(Step step) {
  Steps.push_back(std::move(step));
  return *this;
}

void CALLBACK TDialogDriver::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (current) current->RunNext();
}

void TDialogDriver::RunNext() {
  // With no step waiting, the dialog is not marked as seen, so a step queued later can still take
  // it.
  if (Steps.empty()) return;
  Search s{&Seen, nullptr};
  ::EnumThreadWindows(::GetCurrentThreadId(), FindNewDialog, reinterpret_cast<LPARAM>(&s));
  if (!s.Found) return;
  Seen.push_back(s.Found);
  char title[256] = "";
  ::GetWindowTextA(s.Found, title, sizeof title);
  Titles.push_back(title);
  // Removed before it runs, since a step that opens another dialog lets Tick come in again.
  Step step = std::move(Steps.front());
  Steps.pop_front();
  step(s.Found);
}

void Click(HWND dialog, int id) {
  ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

void SetItemText(HWND dialog, int id, const std::string& text) { ::SetDlgItemTextA(dialog, id, text.c_str()); }

std::string ItemText(HWND dialog, int id) {
  char text[1024] = "";
  ::GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

void AnswerFileDialog(HWND dialog, const std::string& path) {
  HWND name = ::GetDlgItem(dialog, cmb13);
  if (!name) name = ::GetDlgItem(dialog, edt1);
  ::SetWindowTextA(name, path.c_str());
  Click(dialog, IDOK);
}
