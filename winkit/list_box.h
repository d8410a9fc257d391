// A single-selection list box of a dialog.
#pragma once
#include <string>

#include "winkit/control.h"

class TListBox : public TControl {
 public:
  using TControl::TControl;
  // LB_RESETCONTENT.
  void ClearList() const;
  // LB_INITSTORAGE: room for count more entries holding bytes of text in all,
  // taken at once before a long fill instead of entry by entry.
  void InitStorage(int count, size_t bytes) const;
  // Adds text at the end of an unsorted list (sorted: in its place); its index or LB_ERR.
  int AddString(const char* text) const;
  // Puts text at index without sorting (-1: at the end); its index or LB_ERR.
  int InsertString(const char* text, int index) const;
  int GetCount() const;
  // The selected index, or LB_ERR when nothing is selected.
  int GetSelIndex() const;
  // Selects index (-1: nothing).
  void SetSelIndex(int index) const;
  // The text of entry index; empty for an index that names no entry.
  std::string GetString(int index) const;
  // The text of the selected entry; empty when nothing is selected.
  std::string GetSelString() const { return GetString(GetSelIndex()); }
};
