// The HTML export of the week's TO-DO table (command 2003).
#pragma once
#include <windows.h>

class TYavmorWindow;

class MtrHtml {
 public:
  virtual ~MtrHtml() = default;
  // Asks for the file, then has the window collect the selected week's table
  // from the day files and writes its page.
  void HtmlMake(HWND parent, TYavmorWindow& window);
};
