// The day view: the loaded day's schedule items, then its TO-DO items, each group in
// time order, five lines per item (title, keys, three body lines).
#pragma once
#include "core/day_record.h"

class LineBuffer;
struct ViewCounters;

constexpr int kDayViewLinesPerItem = 5;

// Renders the day into the buffer. The record's cursors are left on the last
// schedule and TO-DO slot rendered.
void ScheDisplay1(LineBuffer& lines, ViewCounters& view, DayRecord& day,
                  const ScheduleItem (&schedules)[kDayItemCount], const TodoItem (&todos)[kDayItemCount]);
