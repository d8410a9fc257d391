// The common colour dialog, run modally over its parent, with a caption of its own.
#pragma once
#include <windows.h>

#include <string>

#include "winkit/dialog_result.h"

class TWindow;

class TChooseColorDialog {
 public:
  struct TData {
    DWORD Flags = 0;            // CC_RGBINIT, CC_PREVENTFULLOPEN, ...
    COLORREF Color = 0;         // the first colour in, the chosen one out
    COLORREF* CustColors = nullptr;  // 16 custom colours
  };

  TChooseColorDialog(TWindow* parent, TData& data, const char* title);
  // Runs the dialog; kDialogOk with the chosen colour in the data, or kDialogCancel.
  int Execute();

 private:
  static UINT_PTR CALLBACK Hook(HWND dialog, UINT msg, WPARAM w, LPARAM l);

  TWindow* Parent;
  TData& Data;
  std::string Title;
};
