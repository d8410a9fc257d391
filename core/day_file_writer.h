// Writes the loaded day as the bytes of its day file.
#pragma once
#include <vector>

#include "core/day_record.h"
#include "core/mrd_document.h"

// Whether a save writes the file: an empty day whose file does not exist
// creates none; an existing file is always rewritten, to a bare header when the
// day became empty.
bool DayFileWanted(const DayRecord& day, bool fileExists);

// The day file: the header stamped for saving (StampMrdHeader: new when its first
// byte is 0, else a renewed modification stamp), then at most 16 schedule items
// in time order, and, when there are TO-DOs, the separator and at most 16 TO-DO
// items in time order. The header is stamped in place; each kind's cursor is left
// on the last slot written, as after every time-order walk.
std::vector<unsigned char> WriteDayFile(MrdHeader& header, DayRecord& day,
                                        const ScheduleItem (&schedules)[kDayItemCount],
                                        const TodoItem (&todos)[kDayItemCount],
                                        const StampTime& now);
