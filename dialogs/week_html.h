// The HTML export of the selected week's schedule items, read from the day files
// of the current library (command 2002).
#pragma once
#include <windows.h>

class WeekHtml {
 public:
  virtual ~WeekHtml() = default;
  // Asks for the file and writes the page of the week of WeekDates.
  void HtmlMake(HWND parent);
};
