#include "core/toolbar_kinds.h"

SlotKind SlotKindOf(int kind) {
  static const int32_t kCommands[25] = {24323, 2000, 24337, 24340, 5004, 5002, 5003, 5001, 4005,
                                        4003,  4002, 0,     6008,  6007, 6003, 4001, 4000, 7004,
                                        6001,  7000, 7002,  7003,  7001, 3001, 3003};
  if (kind == 12) return {SlotGadget::DateText, 0};
  if (kind >= 1 && kind <= 25) return {SlotGadget::Button, kCommands[kind - 1]};
  if (kind == kSeparatorKind) return {SlotGadget::Separator, 0};
  return {SlotGadget::Empty, 0};
}
