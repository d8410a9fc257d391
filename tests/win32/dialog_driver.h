// Answers the modal dialogs a test opens (the program's own and the common file
// dialogs): each queued step runs once, on the next new dialog of this thread
// that is up and enabled, from a timer that the dialogs' own loops dispatch.
// Dialogs that were up when the driver was made are never new.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TDialogDriver {
 public:
  using Step = std::function<void(HWND dialog)>;
  TDialogDriver();
  ~TDialogDriver();
  TDialogDriver(const TDialogDriver&) = delete;
  TDialogDriver& operator=(const TDialogDriver&) = delete;

  TDialogDriver& Then(Step step);
  size_t Pending() const { return Steps.size(); }
  // Titles of the dialogs the steps were run on, in order.
  std::vector<std::string> Titles;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunNext();

  UINT_PTR Timer = 0;
  std::deque<Step> Steps;
  std::vector<HWND> Seen;
};

// Presses a button of a dialog (posted, so that the step returns at once).
void Click(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const std::string& text);
std::string ItemText(HWND dialog, int id);
// Types path into a common file dialog's name field and presses its OK button.
void AnswerFileDialog(HWND dialog, const std::string& path);
