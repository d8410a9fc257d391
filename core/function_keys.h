// The twelve function keys' commands as the function-key page sets and clears them.
#pragma once
#include <cstdint>

#include "core/button_candidates.h"

constexpr int kFunctionKeys = 12;

// Binds the candidate's command to key slot 0 (F1) .. 11 (F12). False, and the
// key left as it was, for a slot out of range or a command a key cannot carry:
// the separator, or an id outside 1..65535.
bool SetFunctionKey(uint16_t keys[kFunctionKeys], int slot, const ButtonCandidate& candidate);
// Leaves the key without a command; false for a slot out of range.
bool ClearFunctionKey(uint16_t keys[kFunctionKeys], int slot);
