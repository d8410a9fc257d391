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

  // The control in the parent's present window; nullptr while there is none.
  HWND GetHandle() const;
  std::string GetText() const;
  void SetText(const char* text) const;
  void Invalidate(bool erase = true) const;
  // WM_SETREDRAW: false holds the control's drawing off while many changes go in;
  // true draws it again, repainted whole.
  void SetRedraw(bool redraw) const;

 protected:
  // Sends msg to the control; 0 while the control does not exist.
  LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) const;

  TWindow* Parent;
  int Id;

 private:
  // The control found last, reused while it is still the parent's child of that id:
  // finding a control asks the system for every child of the dialog.
  mutable HWND Found = nullptr;
};

// A control's drawing held off for a scope while many entries go in, then one
// repaint of the whole control.
class TRedrawOff {
 public:
  explicit TRedrawOff(const TControl& control) : Control(control) { Control.SetRedraw(false); }
  ~TRedrawOff() { Control.SetRedraw(true); }
  TRedrawOff(const TRedrawOff&) = delete;
  TRedrawOff& operator=(const TRedrawOff&) = delete;

 private:
  const TControl& Control;
};
