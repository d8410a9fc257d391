// The side files of the data directory that the program reads whole and writes
// back whole: the fixed timetable FixedData, the holiday table 祝日ﾌｧｲﾙ and the
// periodic alarms FixedAlarm. Each is kept with what its read found, so that a
// write never replaces what could not be read (KeptFile).
#pragma once
#include <windows.h>

#include "core/fixed_alarm.h"
#include "winkit/record_file.h"

extern FixedAlarmTable TheFixedAlarmTable;  // the five periodic alarms

enum class SideFile {
  FixedData,   // *TheFixedDataRecord
  Holidays,    // TheDayRecord->Holidays
  FixedAlarm,  // TheFixedAlarmTable
};

// Reads the file into its table. A file that is missing or cannot be read leaves
// the table as it was (the user is told of one that cannot be read).
FileRead LoadSideFile(SideFile file, HWND owner);
// Writes the table as the file; false, the user told, when it was not written.
bool StoreSideFile(SideFile file, HWND owner);
// Whether the table may be changed and stored: a file that could not be read is
// read again first; false, the user told, while it still cannot be.
bool SideFileWritable(SideFile file, HWND owner);
// Whether the file could not be read: the program's end then leaves it alone.
bool SideFileUnreadable(SideFile file);
