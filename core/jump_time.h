// The time the jump to a time proposes for a selected number hhmm of the sheet.
#pragma once
#include <cstddef>
#include <string>

struct JumpTimeTexts {
  std::string Hour;    // "%02ld" of the number / 100
  std::string Minute;  // "%02ld" of its last two digits
};

// The selected text read as C's atol reads it (no digits give 0), taken as an
// unsigned 32-bit number: "1330" proposes 13 and 30, "0905" 09 and 05.
JumpTimeTexts JumpTimeOfText(const char* text, size_t len);
