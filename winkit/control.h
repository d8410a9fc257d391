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
  // Sends msg to the control; 0 while the control does not exist.
  LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) const;

  TWindow* Parent;
  int Id;
};
