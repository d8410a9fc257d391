// The current library's record of the library list MIRNLIBN32 in the data
// directory: the record D1_LIBNUM names.
#pragma once
#include <windows.h>

#include "core/library_list.h"
#include "shell/data_path.h"

enum class LibraryLookup {
  NoList,    // the list does not open
  NoRecord,  // D1_LIBNUM is past the list's whole records
  Damaged,   // the record names no library: a field empty or not ended
  Found,
};

// Reads the current library's record; listPath gets the list's path (for the log).
LibraryLookup ReadCurrentLibraryRecord(LibraryRecord& record, char (&listPath)[kPathSize]);

// The notice that there is no library to read or save a day in.
void ReportMissingLibrary(HWND owner);
