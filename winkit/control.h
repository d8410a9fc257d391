// A control of a dialog, reached by its id: the object outlives the dialog's
// window and finds the control again in each new window.
#pragma once
#include <windows.h>

#include <string>

class TWindow;

class TControl {
 public:
  TControl(TWindow* parent, int id) : Parent(parent), Id(id) {}
  virtual ~TControl() = default;

  HWND GetHandle() const;
  int GetId() const { return Id; }
  std::string GetText() const;
  void SetText(const char* text) const;
  void Invalidate(bool erase = true) const;

 protected:
  TWindow* Parent;
  int Id;
};

class TEdit : public TControl {
 public:
  using TControl::TControl;
  void SetReadOnly(bool readOnly) const;
};

class TButton : public TControl {
 public:
  using TControl::TControl;
};
