// The radio buttons of one choice in a dialog, by index in the order given: one
// is checked and the others unchecked at once, and the checked one is read back.
#pragma once
#include <initializer_list>
#include <vector>

#include "winkit/radio_button.h"

class TRadioGroup {
 public:
  // The buttons of the ids, in that order.
  TRadioGroup(TWindow* parent, std::initializer_list<int> ids);
  // The buttons of the ids firstId to lastId.
  TRadioGroup(TWindow* parent, int firstId, int lastId);

  // Checks the button at index and unchecks the others; none stays checked for
  // an index outside the group.
  void Select(int index) const;
  // The index of the first checked button, or none when no button is checked.
  int GetSelected(int none = -1) const;
  bool IsSelected(int index) const;

 private:
  std::vector<TRadioButton> Buttons;
};
