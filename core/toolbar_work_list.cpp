/*
 * Keeps the edited slots as a vector without gaps and converts it from and to the fixed 30 slots.
 * FromSlots stops at the first kind 98 and Slots fills the tail with that kind, so the list reads
 * back at the same length. The selection stays with the caller: edits take an index but do not
 * report where the entry went.
 */
#include "core/toolbar_work_list.h"

#include <utility>

bool ToolbarTakes(const ButtonCandidate& candidate) {
  return SlotKindOf(candidate.Kind).Gadget != SlotGadget::Empty;
}

ToolbarWorkList ToolbarWorkList::FromSlots(const uint8_t kinds[kToolbarSlots], const int32_t commands[kToolbarSlots]) {
  ToolbarWorkList list;
  for (int n = 0; n < kToolbarSlots && kinds[n] != kEmptyKind; ++n) list.Entries.push_back({kinds[n], commands[n]});
  return list;
}

ToolbarWorkList::InsertResult ToolbarWorkList::Insert(int selected, const ButtonCandidate* candidate) {
  // Tested first, so a full list answers Full even when there is no selection or no candidate.
  if (Count() >= kToolbarSlots) return InsertResult::Full;
  int at;
  // With entry 3 selected the new one lands at 4 and the old 4 moves to 5.
  if (Selects(selected))
    at = selected + 1;
  else if (Entries.empty())
    at = 0;
  else
    return InsertResult::Nothing;
  if (!candidate || !ToolbarTakes(*candidate)) return InsertResult::Nothing;
  Entries.insert(Entries.begin() + at, {candidate->Kind, candidate->Command});
  return InsertResult::Inserted;
}

bool ToolbarWorkList::Delete(int selected) {
  if (!Selects(selected)) return false;
  Entries.erase(Entries.begin() + selected);
  return true;
}

bool ToolbarWorkList::MoveUp(int selected) {
  if (Count() < 2 || !Selects(selected) || selected < 1) return false;
  std::swap(Entries[selected], Entries[selected - 1]);
  return true;
}

bool ToolbarWorkList::MoveDown(int selected) {
  if (Count() < 2 || !Selects(selected) || selected == Count() - 1) return false;
  std::swap(Entries[selected], Entries[selected + 1]);
  return true;
}

std::array<ToolbarSlotValues, kToolbarSlots> ToolbarWorkList::Slots() const {
  std::array<ToolbarSlotValues, kToolbarSlots> slots;
  for (int n = 0; n < kToolbarSlots; ++n) {
    if (n < Count()) {
      const ToolbarEntry& e = Entries[n];
      // The cast to a byte loses nothing: Insert admits only kinds 1 to 25 and 99, and FromSlots
      // starts from bytes.
      slots[n] = {static_cast<uint32_t>(e.Kind), static_cast<uint32_t>(e.Command), static_cast<uint8_t>(e.Kind),
                  e.Command};
    } else {
      slots[n] = {0, 0, kEmptyKind, kEmptyCommand};
    }
  }
  return slots;
}
