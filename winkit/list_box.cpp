#include "winkit/list_box.h"

void TListBox::ClearList() const { Send(LB_RESETCONTENT); }

void TListBox::InitStorage(int count, size_t bytes) const {
  Send(LB_INITSTORAGE, static_cast<WPARAM>(count), static_cast<LPARAM>(bytes));
}

int TListBox::AddString(const char* text) const {
  if (!GetHandle()) return LB_ERR;
  return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int TListBox::InsertString(const char* text, int index) const {
  if (!GetHandle()) return LB_ERR;
  return static_cast<int>(Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int TListBox::GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }

int TListBox::GetSelIndex() const {
  if (!GetHandle()) return LB_ERR;
  return static_cast<int>(Send(LB_GETCURSEL));
}

void TListBox::SetSelIndex(int index) const { Send(LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

std::string TListBox::GetString(int index) const {
  if (index < 0 || !GetHandle()) return std::string();
  LRESULT len = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
  if (len == LB_ERR) return std::string();
  std::string text(static_cast<size_t>(len) + 1, '\0');
  LRESULT got = Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}
