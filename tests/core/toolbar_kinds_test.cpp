/*
 * Checks two lookups that start from the same toolbar kind number: SlotKindOf says which gadget a
 * kind makes and with which command, SlotCommandOf which command is kept beside the slot. For
 * buttons the two must agree, and the last loop compares them over kinds 1 to 25.
 */
#include "core/toolbar_kinds.h"

#include <gtest/gtest.h>

TEST(ToolbarKinds, EachKindMakesItsGadget) {
  struct Case {
    int kind;
    SlotGadget gadget;
    int32_t command;
  } cases[] = {
      {1, SlotGadget::Button, 24323},  {2, SlotGadget::Button, 2000},   {4, SlotGadget::Button, 24340},
      {8, SlotGadget::Button, 5001},   {11, SlotGadget::Button, 4002},  {12, SlotGadget::DateText, 0},
      {13, SlotGadget::Button, 6008},  {18, SlotGadget::Button, 7004},  {20, SlotGadget::Button, 7000},
      {23, SlotGadget::Button, 7001},  {25, SlotGadget::Button, 3003},  {99, SlotGadget::Separator, 0},
      {0, SlotGadget::Empty, 0},       {26, SlotGadget::Empty, 0},      {98, SlotGadget::Empty, 0},
      {255, SlotGadget::Empty, 0},     {-1, SlotGadget::Empty, 0},
  };
  // The date text and the separator have command 0 here, although SlotCommandOf keeps 8102 and
  // 99999 for them.
  for (const Case& c : cases) {
    SlotKind k = SlotKindOf(c.kind);
    EXPECT_EQ(k.Gadget, c.gadget) << c.kind;
    EXPECT_EQ(k.Command, c.command) << c.kind;
  }
}

// What is kept beside a slot (E4_N): a button's command, the date gadget's id,
// the separator's command, and the empty mark for a kind that makes nothing.
TEST(ToolbarKinds, EachKindKeepsItsCommand) {
  struct Case {
    int kind;
    int32_t command;
  } cases[] = {
      {1, 24323},  {5, 5004},   {11, 4002},  {12, 8102},  {13, 6008},  {24, 3001},
      {25, 3003},  {99, 99999}, {0, 99998},  {26, 99998}, {98, 99998}, {-1, 99998},
  };
  for (const Case& c : cases) EXPECT_EQ(SlotCommandOf(c.kind), c.command) << c.kind;
  for (int kind = 1; kind <= 25; ++kind) {
    SlotKind k = SlotKindOf(kind);
    // Kind 12 is in the range but is no button; its two commands differ, so it is left out.
    if (k.Gadget == SlotGadget::Button) {
      EXPECT_EQ(SlotCommandOf(kind), k.Command) << kind;
    }
  }
}
