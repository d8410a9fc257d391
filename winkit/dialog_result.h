// What a modal dialog returns to its opener. The program's dialogs close with OK
// after their OK and with Cancel after any other ending of their own; the class
// layer's standard handling ends a dialog with the id of an OK (IDOK, the same
// as OK) or Cancel button (IDCANCEL, also Esc and the close box) that no handler
// of the dialog answers. The common dialogs' wrappers answer OK or Cancel.
#pragma once
#include <windows.h>

constexpr int kDialogOk = IDOK;
constexpr int kDialogCancel = 0;
