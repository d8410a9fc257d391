// The HTML export of the loaded day (command 2001).
#pragma once
#include <windows.h>

class DateHtml {
 public:
  virtual ~DateHtml() = default;
  // Asks for the file and writes the page of the day of SelectedDate.
  void HtmlMake(HWND parent);
};
