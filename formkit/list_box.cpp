/*
 * Drives a Windows list box by messages sent to its window.
 */
#include "formkit/list_box.h"

namespace formkit {

TListBox::TListBox(TForm* form, int id, int itemHeight) : TControl(form, id) {
  ::SendMessageA(Window, LB_SETITEMHEIGHT, 0, MAKELPARAM(itemHeight, 0));
}

void TListBox::Notify(UINT code) {
  // Calling an empty std::function would throw, so OnClick is tested first.
  if (code == LBN_SELCHANGE && OnClick) OnClick();
}

int TListBox::Add(const char* text) const {
  return static_cast<int>(::SendMessageA(Window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

}  // namespace formkit
