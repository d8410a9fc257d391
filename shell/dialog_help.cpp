/*
 * Opens the help file at a keyword, or does nothing when its path does not fit.
 */
#include "shell/dialog_help.h"

#include "shell/data_path.h"
#include "winkit/seam.h"

void ShowDialogHelp(HWND owner, const char* keyword) {
  char path[kPathSize];
  if (DataFilePath("yavmor.hlp", path)) Seam().WinHelp(owner, path, HELP_KEY, reinterpret_cast<ULONG_PTR>(keyword));
}
