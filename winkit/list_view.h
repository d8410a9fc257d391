// A list view of a dialog in its small-icon or report style: items of a text and
// an image of the list's small-image list.
#pragma once
#include <windows.h>

#include <cstddef>

#include "winkit/control.h"

class TImageList;

class TListView : public TControl {
 public:
  using TControl::TControl;
  // Makes images the small-image list (LVSIL_SMALL). The list view should have
  // LVS_SHAREIMAGELISTS: the image list stays the caller's.
  void SetSmallImageList(const TImageList& images) const;
  // LVM_DELETEALLITEMS.
  void DeleteAllItems() const;
  // Inserts an item of text and image at index; its index, or -1.
  int InsertItem(int index, const char* text, int image) const;
  // The item of a list-view notification (LVN_ITEMCHANGED and the like) when it
  // is one of count items; -1 for none, a column or a whole-list change.
  static int NotifiedItem(const NMHDR& header, size_t count);
};
