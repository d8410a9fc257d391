// Numbers typed or stored as text, read the way C's atoi reads them.
#pragma once
#include <cstddef>
#include <cstdint>

// The leading decimal integer of text[0..len): leading blanks, a sign, digits;
// 0 without digits. Values out of range stop at the int32 limits.
int32_t LeadingNumber(const char* text, size_t len);
