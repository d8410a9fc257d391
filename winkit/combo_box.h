// A combo box of a dialog (drop-down list or drop-down with an edit).
#pragma once
#include <string>
#include <vector>

#include "winkit/control.h"

class TComboBox : public TControl {
 public:
  using TControl::TControl;
  // CB_RESETCONTENT.
  void ClearList() const;
  // CB_INITSTORAGE: room for count more entries holding bytes of text in all,
  // taken at once before a long fill instead of entry by entry.
  void InitStorage(int count, size_t bytes) const;
  // Adds text at the end of an unsorted list (sorted: in its place); its index or CB_ERR.
  int AddString(const char* text) const;
  // Adds every text as AddString does, in one fill: the storage for all taken
  // first, the drawing held off until the last.
  void AddStrings(const std::vector<std::string>& texts) const;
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
