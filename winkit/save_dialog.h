// The common dialog that asks for the name of a file to write.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

struct TSaveRequest {
  const char* Title;
  const char* Filter;            // pairs of description and pattern, each NUL-ended, then an empty one
  const char* InitialDirectory;  // nullptr or empty: where the system starts
  const char* FileName;          // proposed in the name field
  DWORD Flags;                   // OFN_ flags
};

// Shows the dialog owned by owner. True with the chosen full path; false when the
// user cancelled or the dialog failed.
bool AskSaveFileName(HWND owner, const TSaveRequest& request, std::string& path);
