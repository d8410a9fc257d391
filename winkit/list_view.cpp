#include "winkit/list_view.h"

#include <commctrl.h>

#include "winkit/image_list.h"

void TListView::SetSmallImageList(const TImageList& images) const {
  Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images.GetHandle()));
}

void TListView::DeleteAllItems() const { Send(LVM_DELETEALLITEMS); }

int TListView::InsertItem(int index, const char* text, int image) const {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.pszText = const_cast<char*>(text);
  item.iImage = image;
  return static_cast<int>(Send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

int TListView::NotifiedItem(const NMHDR& header, size_t count) {
  int item = reinterpret_cast<const NMLISTVIEW&>(header).iItem;
  return item >= 0 && static_cast<size_t>(item) < count ? item : -1;
}
