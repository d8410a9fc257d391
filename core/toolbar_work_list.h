// The tool-bar page's working list: the slots being edited, up to 30 entries of a
// kind and a command, with insert, delete and the two moves, and the values the
// page writes when it is applied.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/button_candidates.h"
#include "core/toolbar_kinds.h"

struct ToolbarEntry {
  int32_t Kind;
  int32_t Command;
};

// One slot as applying the page leaves it: the registry pair E4_Bn / E4_Nn and
// the settings' kind and command.
struct ToolbarSlotValues {
  uint32_t RegistryKind;
  uint32_t RegistryCommand;
  uint8_t Kind;
  int32_t Command;
};

// True for a candidate the tool bar can show: one of its kinds or the separator.
// Any other kind would come out as an empty slot at the next start and end the
// slots read back there.
bool ToolbarTakes(const ButtonCandidate& candidate);

class ToolbarWorkList {
 public:
  enum class InsertResult { Inserted, Full, Nothing };

  // The settings' slots up to the first one marked empty (kind 98).
  static ToolbarWorkList FromSlots(const uint8_t kinds[kToolbarSlots], const int32_t commands[kToolbarSlots]);

  // Puts the candidate right after the selected entry (-1: none), or first into
  // an empty list. Full when 30 entries stand; Nothing without a selection in a
  // list that has entries, without a candidate, or for a candidate the tool bar
  // cannot show.
  InsertResult Insert(int selected, const ButtonCandidate* candidate);
  // Removes the selected entry; false when there is none.
  bool Delete(int selected);
  // Swap the selected entry with the one before or after it; false when it has none.
  bool MoveUp(int selected);
  bool MoveDown(int selected);

  int Count() const { return static_cast<int>(Entries.size()); }
  const ToolbarEntry& operator[](int i) const { return Entries[i]; }

  // The 30 slots as applying writes them: the entries, then empty slots (zeros in
  // the registry, kind 98 with command 99998 in the settings).
  std::array<ToolbarSlotValues, kToolbarSlots> Slots() const;

 private:
  bool Selects(int selected) const { return selected >= 0 && selected < Count(); }
  std::vector<ToolbarEntry> Entries;
};
