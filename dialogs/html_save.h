// What the three HTML exports share: the save dialog that starts in the export's
// own kept directory, and the writing of the page.
#pragma once
#include <windows.h>

#include <string>

// Asks for the file in the save dialog "HTMLファイル出力", starting in the directory
// kept in the registry value (the current directory when it is empty) with the
// default name proposed. On OK the chosen drive and directory are kept in the
// value and path is the chosen file; false on Cancel, with nothing changed.
bool AskHtmlFile(HWND parent, const char* registryValue, const std::string& defaultName, std::string& path);

// Writes the page as the whole file. A file that cannot be written is logged
// under `where` and reported, never taken for an export done.
bool WriteHtmlFile(HWND parent, const char* where, const std::string& path, const std::string& page);
