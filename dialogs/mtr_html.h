// The HTML export of the week's TO-DO table (command 2003).
#pragma once
#include <windows.h>

#include <functional>

#include "core/week_todo_table.h"

class MtrHtml {
 public:
  virtual ~MtrHtml() = default;
  // Asks for the file, then has collect gather the selected week's table from the
  // day files and writes its page.
  void HtmlMake(HWND parent, const std::function<const WeekTodoTable&()>& collect);
};
