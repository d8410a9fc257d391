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
  for (const Case& c : cases) {
    SlotKind k = SlotKindOf(c.kind);
    EXPECT_EQ(k.Gadget, c.gadget) << c.kind;
    EXPECT_EQ(k.Command, c.command) << c.kind;
  }
}
