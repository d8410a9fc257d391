// Drives the modal dialogs a test opens (the program's own and the common
// dialogs) from inside their own loops. Each queued step runs once, on the next
// new dialog of this thread that is up and enabled (of the step's caption, when it
// names one), from a timer that the dialog's loop dispatches; a dialog that was up
// when the step was queued is never new. A step works the controls as a user
// would, each action done when it returns, and ends its dialog: one still open
// when its loop goes on is a failure and is cancelled, so that a test never hangs
// on it. A dialog that the step's action opens is answered by the next step
// meanwhile.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TModalDriver {
 public:
  using Step = std::function<void(HWND dialog)>;
  TModalDriver();
  ~TModalDriver();
  TModalDriver(const TModalDriver&) = delete;
  TModalDriver& operator=(const TModalDriver&) = delete;

  // Queues step for the next new dialog; with a caption, for the next of it.
  TModalDriver& Then(Step step);
  TModalDriver& Then(const std::string& caption, Step step);
  // The steps that found no dialog yet.
  size_t Pending() const { return Steps.size(); }
  // Drops them, after a command that was not to open a dialog.
  void Drop();
  // Titles of the dialogs the steps ran on, in order.
  std::vector<std::string> Titles;

 private:
  struct Queued {
    std::string Caption;  // empty: any dialog
    Step Run;
  };
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunNext();
  // The timer runs while a step waits or a dialog is to be looked at again.
  void Arm();
  void Disarm();
  // Every dialog shown now is old.
  void MarkShownDialogs();

  UINT_PTR Timer = 0;
  std::deque<Queued> Steps;
  std::vector<HWND> Seen;
  std::vector<HWND> Left;  // up after their steps returned
};

// A click as the user's on a button, check box or radio button: the control takes
// the focus and its check. An id that no control has (IDCANCEL of a dialog without
// a Cancel button) is sent as its key sends it.
void Click(HWND dialog, int id);
// A press of one of the arrows of the up-down control id (SB_LINEUP, ...).
void Scroll(HWND dialog, int id, UINT code, int times = 1);
void SetItemText(HWND dialog, int id, const std::string& text);
std::string ItemText(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);
// Types path into a common file dialog's name field and presses its OK button.
void AnswerFileDialog(HWND dialog, const std::string& path);
