// Controls of a form, found by their id in the form's description: the object is
// made after the form's window and answers the notifications the form passes on.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace formkit {

class TForm;

class TControl {
 public:
  TControl(TForm* form, int id);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  HWND Handle() const { return Window; }
  int Id() const { return ControlId; }
  std::string Text() const;
  void SetText(const char* text) const;
  void SetFocus() const { ::SetFocus(Window); }

  // A notification (WM_COMMAND code) for this control.
  virtual void Notify(UINT code) { (void)code; }
  // An owner-drawn item of this control.
  virtual void DrawItem(const DRAWITEMSTRUCT& item) { (void)item; }

 protected:
  TForm* Form;
  HWND Window;
  int ControlId;
};

class TButton : public TControl {
 public:
  // A default button answers Enter, a cancel button Esc and the close box.
  TButton(TForm* form, int id, bool isDefault = false, bool isCancel = false);
  void Notify(UINT code) override;
  // Presses the button as a click does.
  void Click();

  std::function<void()> OnClick;
  const bool Default;
  const bool Cancel;
};

class TEdit : public TControl {
 public:
  using TControl::TControl;
  void Clear() const { SetText(""); }
};

class TLabel : public TControl {
 public:
  using TControl::TControl;
};

}  // namespace formkit
