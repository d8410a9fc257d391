// A list box of texts in the order they were added; a click (or a move of the
// selection with the keys) raises OnClick.
#pragma once
#include <functional>

#include "formkit/control.h"

namespace formkit {

class TListBox : public TControl {
 public:
  TListBox(TForm* form, int id, int itemHeight);
  void Notify(UINT code) override;

  void Clear() const { ::SendMessageA(Window, LB_RESETCONTENT, 0, 0); }
  // Adds an item at the end; its index.
  int Add(const char* text) const;
  void Delete(int index) const { ::SendMessageA(Window, LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
  int Count() const { return static_cast<int>(::SendMessageA(Window, LB_GETCOUNT, 0, 0)); }
  // The selected item, -1 for none; setting -1 selects nothing.
  int ItemIndex() const { return static_cast<int>(::SendMessageA(Window, LB_GETCURSEL, 0, 0)); }
  void SetItemIndex(int index) const { ::SendMessageA(Window, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

  std::function<void()> OnClick;
};

}  // namespace formkit
