// The records the application object creates and every window reaches for the
// whole run.
#pragma once
#include "core/day_record.h"
#include "core/fixed_data.h"

extern DayRecord* TheDayRecord;
extern FixedDataRecord* TheFixedDataRecord;
