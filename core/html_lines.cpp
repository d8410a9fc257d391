/*
 * Collects the page in one string that grows with each line, and finds the directory part of a
 * path.
 */
#include "core/html_lines.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/sjis.h"

void HtmlLines::Line(const char* format, ...) {
  va_list args, again;
  va_start(args, format);
  // The measuring call uses up args, so the formatting call needs its own copy.
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (n > 0) {
    size_t at = Page.size();
    // One byte more for vsnprintf's terminator, trimmed again afterwards.
    Page.resize(at + static_cast<size_t>(n) + 1);
    std::vsnprintf(&Page[at], static_cast<size_t>(n) + 1, format, again);
    Page.resize(at + static_cast<size_t>(n));
  }
  va_end(again);
  Page.append("\r\n");
}

void HtmlLines::Text(const char* text) { Page.append(text).append("\r\n"); }

std::string ExportDirectoryOf(const char* path) {
  size_t len = std::strlen(path), end = 0;
  // Skipping trail bytes keeps the 0x5C in 表 from counting as a backslash; a path without
  // separators gives an empty string.
  for (size_t i = 0; i < len; i += IsSjisLead(static_cast<unsigned char>(path[i])) && path[i + 1] ? 2 : 1)
    if (path[i] == '\\' || path[i] == '/' || path[i] == ':') end = i + 1;
  return std::string(path, end);
}
