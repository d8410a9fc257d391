// The help button of a dialog: "<DIR>\yavmor.hlp" at the dialog's keyword, DIR
// read at each press.
#pragma once
#include <windows.h>

void ShowDialogHelp(HWND owner, const char* keyword);
