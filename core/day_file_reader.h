// Loads a day from the bytes of its day file.
#pragma once
#include <cstddef>

#include "core/day_record.h"
#include "core/mrd_document.h"

// The most bytes a day the program holds can take in its file: the header, 16
// schedule and 16 TO-DO items of the longest form (two time lines, the title,
// four keys, two empty lines, a 2559-byte body in 34 pieces and three number
// lines) and the separator. A reader needs no more of any day file.
constexpr size_t kDayFileMaxBytes = kMrdRecordSize * (1 + 2 * kDayItemCount * (2 + 1 + 4 + 2 + 34 + 3) + 1);

// Empties the loaded day: the header zeroed, both counts and cursors 0, all 32
// item slots cleared. The marks, media file and holidays of the record stay.
void ClearLoadedDay(MrdHeader& header, DayRecord& day, ScheduleItem (&schedules)[kDayItemCount],
                    TodoItem (&todos)[kDayItemCount]);

// Reads the whole file data[0..size) into the loaded day: the counts, cursors and
// items are cleared and filled from the records (at most 16 items of a kind, the
// rest read and dropped). The header is replaced by the file's only when the file
// holds a whole header; a shorter file, an empty one included, leaves the header
// as it was and gives an empty day.
// True when the day holds everything the file does, so that writing it back loses
// nothing; false when anything was dropped or cut: a short header or record, a
// text without its NUL, a field cut to its size, an item past the 16th or left
// unfinished at the end, or text outside any item.
bool ReadDayFile(const void* data, size_t size, MrdHeader& header, DayRecord& day,
                 ScheduleItem (&schedules)[kDayItemCount], TodoItem (&todos)[kDayItemCount]);
