/*
 * Runs queued steps from a thread timer while a modal dialog's own loop dispatches messages. Then
 * marks the dialogs already shown, stores the step and starts the timer; a tick goes through Tick
 * to RunNext, which first deals with dialogs that outlived their step and then gives the front
 * step a new dialog that fits it. A dialog opened by a step dispatches the same timer, so RunNext
 * can be entered again before it returns, and its queue and lists are brought up to date before
 * the step is called.
 */
#include "modal_driver.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A timer without a window hands its callback no pointer of the caller's, so Tick finds the driver
// here.
TModalDriver* current = nullptr;

std::string Title(HWND window) {
  char title[256] = "";
  ::GetWindowTextA(window, title, sizeof title);
  return title;
}

bool IsDialog(HWND h) {
  char cls[16] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  return std::string(cls) == "#32770" && ::IsWindowVisible(h);
}

bool IsDialogUp(HWND h) { return IsDialog(h) && ::IsWindowEnabled(h); }

BOOL CALLBACK CollectDialog(HWND h, LPARAM out) {
  if (IsDialog(h)) reinterpret_cast<std::vector<HWND>*>(out)->push_back(h);
  return TRUE;
}

// The dialogs of this thread that are shown, in z-order.
std::vector<HWND> Dialogs() {
  std::vector<HWND> found;
  ::EnumThreadWindows(::GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

TModalDriver::TModalDriver() {
  if (current) ADD_FAILURE() << "one dialog driver at a time";
  current = this;
}

TModalDriver::~TModalDriver() {
  if (Timer) ::KillTimer(nullptr, Timer);
  if (current == this) current = nullptr;
}

TModalDriver& TModalDriver::Then(Step step) { return Then("", std::move(step)); }

TModalDriver& TModalDriver::Then(const std::string& caption, Step step) {
  MarkShownDialogs();
  Steps.push_back({caption, std::move(step)});
  Arm();
  return *this;
}

void TModalDriver::Drop() {
  Steps.clear();
  Left.clear();
  Disarm();
}

void TModalDriver::Arm() {
  if (!Timer) Timer = ::SetTimer(nullptr, 0, 20, Tick);
}

void TModalDriver::Disarm() {
  if (Timer) ::KillTimer(nullptr, Timer);
  Timer = 0;
}

void TModalDriver::MarkShownDialogs() {
  for (HWND h : Dialogs())
    if (std::find(Seen.begin(), Seen.end(), h) == Seen.end()) Seen.push_back(h);
}

void CALLBACK TModalDriver::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (current) current->RunNext();
}

void TModalDriver::RunNext() {
  // A dialog that is still up once its loop went on was left open by its step.
  std::vector<HWND> left;
  left.swap(Left);
  for (HWND h : left)
    if (::IsWindow(h) && IsDialogUp(h)) {
      ADD_FAILURE() << "the step left the dialog \"" << Title(h) << "\" open";
      ::EndDialog(h, IDCANCEL);
    }
  if (Steps.empty()) {
    if (Left.empty()) Disarm();
    return;
  }
  // Only the front step is tried: while it waits for caption "A", a dialog "B" is passed over even
  // if the second step names it.
  HWND dialog = nullptr;
  for (HWND h : Dialogs())
    if (IsDialogUp(h) && std::find(Seen.begin(), Seen.end(), h) == Seen.end() &&
        (Steps.front().Caption.empty() || Title(h) == Steps.front().Caption)) {
      dialog = h;
      break;
    }
  if (!dialog) return;
  // Marked before the step runs: a nested tick could otherwise hand this dialog, if still enabled,
  // to the next step.
  Seen.push_back(dialog);
  Titles.push_back(Title(dialog));
  // Taken off the queue first, so that a nested tick finds the following step in front; the local
  // function also outlives a Drop made by the step.
  Step step = std::move(Steps.front().Run);
  Steps.pop_front();
  // The step's actions may run further dialogs, each answered by a later step
  // from this same timer while this one waits.
  step(dialog);
  // A property sheet ends only when its loop goes on: it is looked at again then.
  if (::IsWindow(dialog) && IsDialogUp(dialog)) {
    Left.push_back(dialog);
    // A nested tick may have stopped the timer on finding no steps, and without it the second look
    // would not come.
    Arm();
  }
}

void Click(HWND dialog, int id) {
  HWND control = ::GetDlgItem(dialog, id);
  if (control)
    ::SendMessageA(control, BM_CLICK, 0, 0);
  else
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void Scroll(HWND dialog, int id, UINT code, int times) {
  for (int i = 0; i < times; ++i)
    ::SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

void SetItemText(HWND dialog, int id, const std::string& text) { ::SetDlgItemTextA(dialog, id, text.c_str()); }

std::string ItemText(HWND dialog, int id) {
  // Longer text is cut to 4095 bytes and the terminator.
  char text[4096] = "";
  ::GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

bool IsChecked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void AnswerFileDialog(HWND dialog, const std::string& path) {
  HWND name = ::GetDlgItem(dialog, cmb13);
  if (!name) name = ::GetDlgItem(dialog, edt1);
  ::SetWindowTextA(name, path.c_str());
  Click(dialog, IDOK);
}
