// The kinds of the tool bar's slots: what gadget a slot's kind makes and which
// command (and bitmap, the same number) a button carries.
#pragma once
#include <cstdint>

enum class SlotGadget { Button, DateText, Separator, Empty };

struct SlotKind {
  SlotGadget Gadget;
  int32_t Command;  // buttons only; also the bitmap resource
};

constexpr int kToolbarSlots = 30;
constexpr int kSeparatorKind = 99;
constexpr int kSeparatorSize = 6;
// What an unknown kind is marked with, once its slot came out empty.
constexpr int kEmptyKind = 98;
constexpr int32_t kEmptyCommand = 99998;

// The gadget of a kind: 1-25 (12 is the date text), 99 a separator, every other
// kind an empty slot.
SlotKind SlotKindOf(int kind);

// The command id kept beside a slot of this kind: a button's command, the date
// text's gadget id, the separator's command; kEmptyCommand for an empty slot.
int32_t SlotCommandOf(int kind);
