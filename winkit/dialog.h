// Dialogs from dialog resources: modal (Execute) or modeless (Create). A modal
// dialog is made on the heap by the code that needs it and run once with
// ExecuteDialog. A modeless dialog joins the message loop and can be created again
// from the same object after it was closed.
#pragma once
#include <memory>
#include <vector>

#include "winkit/dialog_result.h"
#include "winkit/window.h"

class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, UINT resourceId);
  ~TDialog() override;

  // Runs the dialog modally; returns the code given to CloseWindow (kDialogOk,
  // kDialogCancel, or IDCANCEL from the standard handling).
  virtual INT_PTR Execute();
  // Creates the dialog modelessly; false when the system refused.
  bool Create() override;
  // Ends the dialog: a modal one returns retValue, a modeless one is destroyed.
  virtual void CloseWindow(int retValue = IDCANCEL);
  // WM_INITDIALOG; the base runs SetupWindow.
  virtual bool EvInitDialog(HWND focus);
  // The background of the dialog and of its static texts.
  void SetBkgndColor(COLORREF color);
  // The background of one control (an edit or a static), in place of the dialog's.
  void SetControlBkgndColor(int id, COLORREF color);
  // Makes an icon resource the icon of the dialog's window class.
  void SetClassIcon(UINT iconId);

  HWND GetItem(int id) const { return ::GetDlgItem(Handle, id); }

 protected:
  LRESULT DefWindowProc(UINT msg, WPARAM w, LPARAM l) override;
  void CleanupWindow() override;
  // The dialog procedure of every dialog object, attached at WM_INITDIALOG.
  static INT_PTR CALLBACK StdDlgProc(HWND h, UINT msg, WPARAM w, LPARAM l);

 private:
  INT_PTR DialogProc(UINT msg, WPARAM w, LPARAM l);

  UINT ResourceId;
  bool Modal = false;
  bool DefaultWanted = false;
  HBRUSH Background = nullptr;
  COLORREF BackgroundColor = 0;
  struct TControlBackground {
    int Id;
    COLORREF Color;
    HBRUSH Brush;
  };
  std::vector<TControlBackground> ControlBackgrounds;
  // The background set for a control of this dialog, or nullptr.
  const TControlBackground* ControlBackgroundOf(HWND control) const;
};

// Runs a dialog that its opener made on the heap for this one run: modally over
// its parent, then deleted, on every path. Returns the dialog's result.
INT_PTR ExecuteDialog(std::unique_ptr<TDialog> dialog);
