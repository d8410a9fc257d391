#include "winkit/combo_box.h"

void TComboBox::ClearList() const { Send(CB_RESETCONTENT); }

void TComboBox::InitStorage(int count, size_t bytes) const {
  Send(CB_INITSTORAGE, static_cast<WPARAM>(count), static_cast<LPARAM>(bytes));
}

int TComboBox::AddString(const char* text) const {
  if (!GetHandle()) return CB_ERR;
  return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void TComboBox::AddStrings(const std::vector<std::string>& texts) const {
  size_t bytes = 0;
  for (const std::string& text : texts) bytes += text.size() + 1;
  TRedrawOff quiet(*this);
  InitStorage(static_cast<int>(texts.size()), bytes);
  for (const std::string& text : texts) AddString(text.c_str());
}

int TComboBox::InsertString(const char* text, int index) const {
  if (!GetHandle()) return CB_ERR;
  return static_cast<int>(Send(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

void TComboBox::DeleteString(int index) const { Send(CB_DELETESTRING, static_cast<WPARAM>(index)); }

int TComboBox::GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }

int TComboBox::GetSelIndex() const {
  if (!GetHandle()) return CB_ERR;
  return static_cast<int>(Send(CB_GETCURSEL));
}

void TComboBox::SetSelIndex(int index) const { Send(CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

std::string TComboBox::GetString(int index) const {
  if (index < 0 || !GetHandle()) return std::string();
  LRESULT len = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
  if (len == CB_ERR) return std::string();
  std::string text(static_cast<size_t>(len) + 1, '\0');
  LRESULT got = Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}
