// The holiday table: the file 祝日ﾌｧｲﾙ and the lookup of a day in it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/holiday_entry.h"

// Fills the table from the file's bytes: up to 32 entries of 68 bytes; a shorter
// file fills the first entries and the rest stay zero. Names come out cut to
// their field and terminated. An entry whose key is neither 0 nor a month and day
// (a damaged file) reads as no entry: the entries after it move up, so that they
// are still holidays and are written back.
void ParseHolidayTable(const void* data, size_t size, HolidayEntry (&table)[kHolidayCount]);

// The bytes to write: the entries in table order up to, not including, the first
// key 0, at most 32.
std::vector<unsigned char> SerializeHolidayTable(const HolidayEntry (&table)[kHolidayCount]);

// True when an entry before the first key 0 has the key (month * 100 + day).
bool IsHoliday(const HolidayEntry (&table)[kHolidayCount], int32_t key);
