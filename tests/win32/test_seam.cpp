#include "test_seam.h"

int TTestSeam::MessageBox(HWND, const char* text, const char* caption, UINT type) {
  Boxes.push_back({text ? text : "", caption ? caption : "", type});
  return Answer;
}

BOOL TTestSeam::WinHelp(HWND, const char* file, UINT, ULONG_PTR) {
  HelpFiles.push_back(file ? file : "");
  return TRUE;
}
