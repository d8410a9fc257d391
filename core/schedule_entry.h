// The decisions of the schedule entry dialog that need no window: which item a
// time opens, whether an item's times may be stored, and removing an item.
#pragma once
#include <cstdint>

#include "core/day_record.h"

// The first slot (0 to count - 1) whose item holds hhmm t, both ends included;
// -1 when none does.
int FindScheduleAt(const ScheduleItem (&items)[kDayItemCount], int count, uint32_t t);

enum class EntryCheck { Ok, StartHour, StartMinute, EndHour, EndMinute, Order, Overlap };

// The checks of OK, in order, on unsigned numbers (a negative number fails the
// range tests): hour × 100 above 2400 or minute above 60, start not before end,
// an overlap with an item of another slot than skip. Items that only touch pass;
// an equal start always overlaps.
EntryCheck CheckEntryTimes(uint32_t startHour, uint32_t startMinute, uint32_t endHour, uint32_t endMinute,
                           const ScheduleItem (&items)[kDayItemCount], int count, int skip);

// The message a refusal shows.
const char* EntryCheckMessage(EntryCheck check);

// Removes the item of slot: the later items move down one slot, the last used
// slot is cleared and the count falls by one. A slot that holds no item changes
// nothing.
void RemoveScheduleItem(ScheduleItem (&items)[kDayItemCount], uint8_t& count, int slot);
