// The time band at the top of the sheet: a 24-hour scale with the loaded day's items
// as bars over the bars of the fixed timetable.
#pragma once
#include "winkit/gdi.h"

// Background, frame, the fixed timetable and the items' bars with their level lines.
void DrawTimeBand(TDC& dc, int clientWidth);
// The fixed timetable's bars, unless the selected date's weekday has it off.
void DrawFixedSchedule(TDC& dc);
// Hour ticks with their labels and half-hour ticks, over the bars.
void DrawHourRuler(TDC& dc);
