// The fixed daily timetable: the one 352-byte record of the file FixedData.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kFixedSlotCount = 8;

// Little-endian on file as in memory (both targets are little-endian x86).
struct FixedDataRecord {
  int32_t StartTime[kFixedSlotCount];  // hhmm; start and end both 0 = empty slot
  int32_t Unused1[8];
  int32_t EndTime[kFixedSlotCount];
  int32_t Unused2[8];
  char Title5[32];  // titles of the two rows the user names
  char Title6[32];
  uint8_t WeekdayOff[7];  // Monday first, Sunday last: 1 = no fixed items that day
  uint8_t Unused3[153];
};
static_assert(sizeof(FixedDataRecord) == 352, "FixedData is one 352-byte record");
static_assert(offsetof(FixedDataRecord, Unused1) == 32, "layout of FixedData");
static_assert(offsetof(FixedDataRecord, EndTime) == 64, "layout of FixedData");
static_assert(offsetof(FixedDataRecord, Unused2) == 96, "layout of FixedData");
static_assert(offsetof(FixedDataRecord, Title5) == 128, "layout of FixedData");
static_assert(offsetof(FixedDataRecord, Title6) == 160, "layout of FixedData");
static_assert(offsetof(FixedDataRecord, WeekdayOff) == 192, "layout of FixedData");
static_assert(offsetof(FixedDataRecord, Unused3) == 199, "layout of FixedData");

// Overwrites the record with the file's first bytes (at most 352); a shorter file
// leaves the rest as it was. The titles come out cut to their field and terminated.
// A slot whose start or end is no time of the day (hhmm from 0000 to 2359, or 2400
// for the day's end; a damaged file) reads as an empty slot.
void ParseFixedData(const void* data, size_t size, FixedDataRecord& record);

// The 352 bytes to write to FixedData.
std::vector<unsigned char> SerializeFixedData(const FixedDataRecord& record);
