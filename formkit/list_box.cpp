#include "formkit/list_box.h"

namespace formkit {

TListBox::TListBox(TForm* form, int id, int itemHeight) : TControl(form, id) {
  ::SendMessageA(Window, LB_SETITEMHEIGHT, 0, MAKELPARAM(itemHeight, 0));
}

void TListBox::Notify(UINT code) {
  if (code == LBN_SELCHANGE && OnClick) OnClick();
}

int TListBox::Add(const char* text) const {
  return static_cast<int>(::SendMessageA(Window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

std::string TListBox::Item(int index) const {
  LRESULT len = ::SendMessageA(Window, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (len < 0) return std::string();
  std::string text(static_cast<size_t>(len) + 1, '\0');
  LRESULT got = ::SendMessageA(Window, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

}  // namespace formkit
