// The day notes of the file dayInfo, read only: records of 64 bytes.
#pragma once
#include <cstddef>
#include <cstdint>

struct DayInfoRecord {
  char Date[4];  // mmdd in ASCII digits
  char Unused1[2];
  char Note[56];  // NUL-terminated, or 56 bytes without NUL
  char Unused2[2];
};
static_assert(sizeof(DayInfoRecord) == 64, "dayInfo records are 64 bytes");
static_assert(offsetof(DayInfoRecord, Note) == 6, "layout of dayInfo");

constexpr int kDayInfoMaxRecords = 367;
constexpr size_t kDayNoteSize = sizeof(DayInfoRecord::Note) + 1;

// The note of the first record whose date reads as key (month * 100 + day), among
// the first 367 whole records; terminated, and empty when no record matches. A
// key that is no month and day finds no note, so a record dated otherwise (a
// damaged file) is never shown.
void FindDayNote(const void* data, size_t size, int32_t key, char (&note)[kDayNoteSize]);
