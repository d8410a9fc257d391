// A line buffer holding the given lines, as a view renders them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/line_buffer.h"

inline std::unique_ptr<LineBuffer> SheetLines(const std::vector<std::string>& texts) {
  auto lines = std::make_unique<LineBuffer>();
  lines->Clear();
  for (const std::string& t : texts) lines->AppendLine(t.c_str(), 0);
  lines->Finish();
  return lines;
}
