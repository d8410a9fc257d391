// The rows of the fixed timetable dialog and their checks: seven rows of start and
// end time over the eight slots of FixedDataRecord. The sleep row (row 0) uses
// slot 0, and slot 7 too when it runs across midnight.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/fixed_data.h"

constexpr int kTimetableRows = 7;

// Why a row was refused; None when it was stored.
enum class TimetableFault { None, StartHour, StartMinute, EndHour, EndMinute, Order, Overlap };

// The start and end a row shows (hhmm): the sleep row shows slot 7's start when
// that is not 0, else slot 0's, and slot 0's end; rows 1 to 6 their own slot.
void TimetableRowShown(const FixedDataRecord& record, int row, int32_t& start, int32_t& end);

// True when (start, end) overlaps a used slot other than leaveOut: one range
// starts strictly inside the other. Touching ranges and equal starts don't.
bool TimetableOverlaps(const FixedDataRecord& record, uint32_t start, uint32_t end, int leaveOut);

// Tests one row as the dialog reads it (the numbers unsigned, so a negative
// entry fails) and stores it into the record when it passes. A sleep row that
// starts at or after its end (not both 0) is split: slot 7 from the start to
// 2359, slot 0 from 0 to the end.
TimetableFault StoreTimetableRow(FixedDataRecord& record, int row, uint32_t startHour,
                                 uint32_t startMinute, uint32_t endHour, uint32_t endMinute);

// The message of a refusal, with ":" and the row number where it has one.
void TimetableFaultMessage(TimetableFault fault, int row, char* text, size_t cap);
