// A combo box of a dialog (drop-down list or drop-down with an edit).
#pragma once
#include <string>

#include "winkit/control.h"

class TComboBox : public TControl {
 public:
  using TControl::TControl;
  // CB_RESETCONTENT.
  void ClearList() const;
  // Adds text at the end of an unsorted list (sorted: in its place); its index or CB_ERR.
  int AddString(const char* text) const;
  // Puts text at index without sorting (-1: at the end); its index or CB_ERR.
  int InsertString(const char* text, int index) const;
  // Removes entry index.
  void DeleteString(int index) const;
  int GetCount() const;
  // The selected index, or CB_ERR when nothing is selected.
  int GetSelIndex() const;
  // Selects index (-1: nothing).
  void SetSelIndex(int index) const;
  // The text of entry index; empty for an index that names no entry.
  std::string GetString(int index) const;
  // The text of the selected entry; empty when nothing is selected.
  std::string GetSelString() const { return GetString(GetSelIndex()); }
};
