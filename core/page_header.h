// The head line of a printed page of the sheet, by display mode.
#pragma once
#include <cstddef>
#include <cstdint>

// Formats the head line of mode into out (cap bytes, always terminated): the
// two-digit year, the month 1-12 and the day, the page and the page count.
void FormatPageHeader(char* out, size_t cap, uint8_t mode, int year, int month, int day, int page, int pages);
