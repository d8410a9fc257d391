// Drives a modal form from inside its own message loop: each step runs on a
// thread timer tick; once the steps are done, a form still open is closed so a
// failing test cannot hang.
#pragma once
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class TFormScript {
 public:
  TFormScript(std::initializer_list<std::function<void()>> steps);
  ~TFormScript();
  // True when the form had to be closed after the last step.
  static bool LeftOpen();

 private:
  UINT_PTR Timer;
};

// The texts of a list box.
std::vector<std::string> ListItems(HWND list);
// Presses a key in a form as a user does: at the focus window, through the dialog keys.
void PressKey(HWND form, WPARAM key);
// The current directory of the process.
std::string CurrentDirectory();
