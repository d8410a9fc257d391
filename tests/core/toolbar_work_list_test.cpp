/*
 * Checks the list that is edited while a toolbar is being set up, and the setting and clearing of
 * function keys. A work list is read from parallel arrays of kinds and commands, changed by
 * insert, delete and move at a selected index, and turned back into a full set of slot values.
 * Refused edits must leave the list as it was, so the tests compare the return value and the
 * resulting kinds together. Both parts take their commands from the same ButtonCandidate type.
 */
#include "core/toolbar_work_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/function_keys.h"

namespace {

ButtonCandidate Candidate(int32_t kind, int32_t command) { return {kind, command, "n"}; }

const ButtonCandidate kCopy = Candidate(1, 24323);
const ButtonCandidate kToday = Candidate(6, 5002);
const ButtonCandidate kSeparator = Candidate(99, 99999);

// Builds a list through FromSlots. It takes at most kToolbarSlots entries, since the arrays are
// filled without a bounds check.
ToolbarWorkList ListOf(const std::vector<ToolbarEntry>& entries) {
  uint8_t kinds[kToolbarSlots];
  int32_t commands[kToolbarSlots];
  // Every slot gets the empty mark first, because FromSlots reads up to the first empty one; the
  // entries then overwrite the front.
  for (int n = 0; n < kToolbarSlots; ++n) {
    kinds[n] = kEmptyKind;
    commands[n] = kEmptyCommand;
  }
  for (size_t n = 0; n < entries.size(); ++n) {
    kinds[n] = static_cast<uint8_t>(entries[n].Kind);
    commands[n] = entries[n].Command;
  }
  return ToolbarWorkList::FromSlots(kinds, commands);
}

std::vector<int32_t> Kinds(const ToolbarWorkList& list) {
  std::vector<int32_t> kinds;
  for (int i = 0; i < list.Count(); ++i) kinds.push_back(list[i].Kind);
  return kinds;
}

TEST(ToolbarWorkList, FromSlotsStopsAtTheFirstEmptySlot) {
  // Kind 5 stands behind the empty mark and must not be read. The slots after it are 0, which is
  // not the mark.
  uint8_t kinds[kToolbarSlots] = {1, 99, 12, kEmptyKind, 5};
  int32_t commands[kToolbarSlots] = {24323, 99999, 8102, kEmptyCommand, 5004};
  ToolbarWorkList list = ToolbarWorkList::FromSlots(kinds, commands);
  EXPECT_EQ(Kinds(list), (std::vector<int32_t>{1, 99, 12}));
  EXPECT_EQ(list[2].Command, 8102);

  uint8_t full[kToolbarSlots];
  int32_t fullCommands[kToolbarSlots] = {};
  // No slot is empty here, so only the size of the array ends the reading, at 30 entries.
  for (uint8_t& k : full) k = 99;
  EXPECT_EQ(ToolbarWorkList::FromSlots(full, fullCommands).Count(), 30);
}

TEST(ToolbarWorkList, Insert) {
  using R = ToolbarWorkList::InsertResult;
  // A new entry goes directly behind the selected one: 6 inserted at selection 0 of {1, 5} gives
  // {1, 6, 5}. An empty list has nothing to select and ignores the index, while a list with
  // entries needs a valid one.
  struct Case {
    const char* what;
    std::vector<ToolbarEntry> start;
    int selected;
    const ButtonCandidate* candidate;
    R result;
    std::vector<int32_t> kinds;
  } cases[] = {
      {"into an empty list", {}, -1, &kToday, R::Inserted, {6}},
      {"into an empty list, a stale selection", {}, 3, &kToday, R::Inserted, {6}},
      {"after the selected entry", {{1, 24323}, {5, 5004}}, 0, &kToday, R::Inserted, {1, 6, 5}},
      {"after the last entry", {{1, 24323}, {5, 5004}}, 1, &kSeparator, R::Inserted, {1, 5, 99}},
      {"nothing selected", {{1, 24323}}, -1, &kToday, R::Nothing, {1}},
      {"no candidate", {{1, 24323}}, 0, nullptr, R::Nothing, {1}},
      {"no candidate, empty list", {}, -1, nullptr, R::Nothing, {}},
  };
  for (const Case& c : cases) {
    ToolbarWorkList list = ListOf(c.start);
    EXPECT_EQ(list.Insert(c.selected, c.candidate), c.result) << c.what;
    EXPECT_EQ(Kinds(list), c.kinds) << c.what;
  }
  ToolbarWorkList list = ListOf({{1, 24323}});
  ASSERT_EQ(list.Insert(0, &kSeparator), R::Inserted);
  EXPECT_EQ(list[1].Kind, 99);
  EXPECT_EQ(list[1].Command, 99999);
}

TEST(ToolbarWorkList, InsertOffersOnlyWhatTheToolBarShows) {
  // These kinds lie just outside the accepted ones, 1 to 25 and 99.
  for (int32_t kind : {0, 26, 98, -1, 100}) {
    ButtonCandidate odd = Candidate(kind, 5002);
    EXPECT_FALSE(ToolbarTakes(odd)) << kind;
    ToolbarWorkList list = ListOf({{1, 24323}});
    EXPECT_EQ(list.Insert(0, &odd), ToolbarWorkList::InsertResult::Nothing) << kind;
    EXPECT_EQ(list.Count(), 1);
  }
  for (int32_t kind : {1, 12, 25, 99}) EXPECT_TRUE(ToolbarTakes(Candidate(kind, 1))) << kind;
}

TEST(ToolbarWorkList, ThirtySlotsAtMost) {
  ToolbarWorkList list = ListOf({});
  // Selecting n - 1, the last entry, appends each time; the first round passes -1, which an empty
  // list accepts. The same button may be in the list many times.
  for (int n = 0; n < 30; ++n) ASSERT_EQ(list.Insert(n - 1, &kCopy), ToolbarWorkList::InsertResult::Inserted);
  // Full comes first: also with no selection or no candidate.
  EXPECT_EQ(list.Insert(5, &kToday), ToolbarWorkList::InsertResult::Full);
  EXPECT_EQ(list.Insert(-1, nullptr), ToolbarWorkList::InsertResult::Full);
  EXPECT_EQ(list.Count(), 30);
}

TEST(ToolbarWorkList, DeleteAndMoves) {
  enum Op { Delete, Up, Down };
  struct Case {
    const char* what;
    Op op;
    int selected;
    bool changed;
    std::vector<int32_t> kinds;
  } cases[] = {
      {"delete the middle", Delete, 1, true, {1, 7}},
      {"delete the last", Delete, 2, true, {1, 6}},
      {"delete, none selected", Delete, -1, false, {1, 6, 7}},
      {"delete, past the end", Delete, 3, false, {1, 6, 7}},
      {"up", Up, 2, true, {1, 7, 6}},
      {"up on the first", Up, 0, false, {1, 6, 7}},
      {"up, none selected", Up, -1, false, {1, 6, 7}},
      {"down", Down, 0, true, {6, 1, 7}},
      {"down on the last", Down, 2, false, {1, 6, 7}},
      {"down, none selected", Down, -1, false, {1, 6, 7}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh list, as a successful edit changes it.
    ToolbarWorkList list = ListOf({{1, 24323}, {6, 5002}, {7, 5003}});
    bool changed = c.op == Delete ? list.Delete(c.selected) : c.op == Up ? list.MoveUp(c.selected) : list.MoveDown(c.selected);
    EXPECT_EQ(changed, c.changed) << c.what;
    EXPECT_EQ(Kinds(list), c.kinds) << c.what;
  }
  // A single entry is first and last at once, so it can move neither way.
  ToolbarWorkList one = ListOf({{1, 24323}});
  EXPECT_FALSE(one.MoveUp(0));
  EXPECT_FALSE(one.MoveDown(0));
  EXPECT_FALSE(ListOf({}).Delete(0));
}

TEST(ToolbarWorkList, SlotsAfterTheEntriesAreEmpty) {
  ToolbarWorkList list = ListOf({{1, 24323}, {99, 99999}, {12, 8102}});
  auto slots = list.Slots();
  EXPECT_EQ(slots[0].RegistryKind, 1u);
  EXPECT_EQ(slots[0].RegistryCommand, 24323u);
  EXPECT_EQ(slots[1].RegistryKind, 99u);
  EXPECT_EQ(slots[1].RegistryCommand, 99999u);
  EXPECT_EQ(slots[1].Kind, 99);
  EXPECT_EQ(slots[1].Command, 99999);
  EXPECT_EQ(slots[2].Kind, 12);
  // An empty slot is written in two ways: zeros in the registry values, but kEmptyKind and
  // kEmptyCommand in the values for use in memory. Mixing them up would make kind 0 look like an
  // entry to FromSlots, which stops only at kEmptyKind.
  for (int n = 3; n < kToolbarSlots; ++n) {
    EXPECT_EQ(slots[n].RegistryKind, 0u) << n;
    EXPECT_EQ(slots[n].RegistryCommand, 0u) << n;
    EXPECT_EQ(slots[n].Kind, kEmptyKind) << n;
    EXPECT_EQ(slots[n].Command, kEmptyCommand) << n;
  }
  // Deleting every slot leaves sixty zero values.
  for (int n = 0; n < 3; ++n) ASSERT_TRUE(list.Delete(0));
  for (const ToolbarSlotValues& s : list.Slots()) {
    EXPECT_EQ(s.RegistryKind, 0u);
    EXPECT_EQ(s.RegistryCommand, 0u);
    EXPECT_EQ(s.Kind, kEmptyKind);
  }
}

TEST(FunctionKeys, SetAndClear) {
  // A key holds 16 bits, so command 65535 fits and 65536 is refused, as are 0 and negative ones. A
  // separator is refused even with a usable command, whereas kind 30, which the toolbar does not
  // take, is accepted. Slots run from 0 to 11.
  struct Case {
    int slot;
    ButtonCandidate candidate;
    bool bound;
    uint16_t key;
  } cases[] = {
      {4, Candidate(6, 5002), true, 5002},      {0, Candidate(1, 24323), true, 24323},
      {11, Candidate(30, 65535), true, 65535},  {11, Candidate(99, 99999), false, 7},
      {3, Candidate(99, 5002), false, 7},       {3, Candidate(1, 65536), false, 7},
      {3, Candidate(1, 0), false, 7},           {3, Candidate(1, -5), false, 7},
      {12, Candidate(6, 5002), false, 7},       {-1, Candidate(6, 5002), false, 7},
  };
  for (const Case& c : cases) {
    uint16_t keys[kFunctionKeys];
    for (uint16_t& k : keys) k = 7;
    EXPECT_EQ(SetFunctionKey(keys, c.slot, c.candidate), c.bound) << c.slot << " " << c.candidate.Command;
    // All keys start at 7, so this also shows that a refused call, or one for another slot,
    // changes nothing.
    for (int n = 0; n < kFunctionKeys; ++n) EXPECT_EQ(keys[n], n == c.slot ? c.key : 7) << n;
  }
  uint16_t keys[kFunctionKeys] = {5002, 5003};
  EXPECT_TRUE(ClearFunctionKey(keys, 1));
  EXPECT_EQ(keys[0], 5002);
  // A cleared key holds 0. SetFunctionKey refuses command 0, so a bound key cannot be mistaken for
  // a cleared one.
  EXPECT_EQ(keys[1], 0);
  EXPECT_FALSE(ClearFunctionKey(keys, 12));
  EXPECT_FALSE(ClearFunctionKey(keys, -1));
}

}  // namespace
