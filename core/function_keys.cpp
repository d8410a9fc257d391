/*
 * Guards the key table: a binding is written only after slot and command have been checked.
 */
#include "core/function_keys.h"

#include "core/toolbar_kinds.h"

namespace {
bool IsKeySlot(int slot) { return slot >= 0 && slot < kFunctionKeys; }
}  // namespace

bool SetFunctionKey(uint16_t keys[kFunctionKeys], int slot, const ButtonCandidate& candidate) {
  if (!IsKeySlot(slot) || candidate.Kind == kSeparatorKind) return false;
  // 0 marks a key without a command, and 65535 is the most a uint16_t holds.
  if (candidate.Command < 1 || candidate.Command > 0xFFFF) return false;
  keys[slot] = static_cast<uint16_t>(candidate.Command);
  return true;
}

bool ClearFunctionKey(uint16_t keys[kFunctionKeys], int slot) {
  if (!IsKeySlot(slot)) return false;
  keys[slot] = 0;
  return true;
}
