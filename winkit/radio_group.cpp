#include "winkit/radio_group.h"

TRadioGroup::TRadioGroup(TWindow* parent, std::initializer_list<int> ids) {
  for (int id : ids) Buttons.emplace_back(parent, id);
}

TRadioGroup::TRadioGroup(TWindow* parent, int firstId, int lastId) {
  for (int id = firstId; id <= lastId; ++id) Buttons.emplace_back(parent, id);
}

void TRadioGroup::Select(int index) const {
  for (size_t i = 0; i < Buttons.size(); ++i)
    Buttons[i].SetCheck(static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED);
}

int TRadioGroup::GetSelected(int none) const {
  for (size_t i = 0; i < Buttons.size(); ++i)
    if (Buttons[i].IsChecked()) return static_cast<int>(i);
  return none;
}

bool TRadioGroup::IsSelected(int index) const {
  return index >= 0 && static_cast<size_t>(index) < Buttons.size() && Buttons[index].IsChecked();
}
