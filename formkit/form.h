// A form built from its description in the library's resources (a dialog
// template named like the form class), shown modally over the caller's windows.
#pragma once
#include <windows.h>

#include <vector>

namespace formkit {

class TControl;

class TForm {
 public:
  // Creates the (hidden) form from the template resourceName, owned by the
  // application's window.
  explicit TForm(const char* resourceName);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  HWND Handle() const { return Window; }
  void SetCaption(const char* caption) const { ::SetWindowTextA(Window, caption); }
  // Shows the form and runs its messages until it is closed; the caller's other
  // top-level windows are disabled meanwhile. Returns the modal result.
  int ShowModal();
  // Ends ShowModal with result (a close from an event handler).
  void Close(int result = IDCANCEL) { ModalResult = result; }

  // For the controls: they join the form when made and leave when deleted.
  void AddControl(TControl* control);
  void RemoveControl(TControl* control);

 private:
  static INT_PTR CALLBACK StdDlgProc(HWND h, UINT msg, WPARAM w, LPARAM l);
  INT_PTR DialogProc(UINT msg, WPARAM w, LPARAM l);
  TControl* ControlById(int id) const;
  void Cancel();

  HWND Window = nullptr;
  int ModalResult = 0;
  std::vector<TControl*> Controls;
};

}  // namespace formkit
