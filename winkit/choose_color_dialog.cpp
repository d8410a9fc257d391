#include "winkit/choose_color_dialog.h"

#include <commdlg.h>

#include "winkit/late_function.h"
#include "winkit/window.h"

TChooseColorDialog::TChooseColorDialog(TWindow* parent, TData& data, const char* title)
    : Parent(parent), Data(data), Title(title ? title : "") {}

int TChooseColorDialog::Execute() {
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = Parent ? Parent->GetHandle() : nullptr;
  cc.rgbResult = Data.Color;
  cc.lpCustColors = Data.CustColors;
  // The hook only gives the dialog its caption.
  cc.Flags = Data.Flags | CC_ENABLEHOOK;
  cc.lCustData = reinterpret_cast<LPARAM>(this);
  cc.lpfnHook = Hook;
  if (!late::ChooseColorA(&cc)) return kDialogCancel;
  Data.Color = cc.rgbResult;
  return kDialogOk;
}

UINT_PTR CALLBACK TChooseColorDialog::Hook(HWND dialog, UINT msg, WPARAM, LPARAM l) {
  if (msg == WM_INITDIALOG) {
    auto* self = reinterpret_cast<TChooseColorDialog*>(reinterpret_cast<const CHOOSECOLORA*>(l)->lCustData);
    if (!self->Title.empty()) ::SetWindowTextA(dialog, self->Title.c_str());
  }
  return 0;
}
