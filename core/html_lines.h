// The text of an exported HTML page, built line by line: every line is its text
// followed by CR LF, also a text that ends in a line feed of its own.
#pragma once
#include <string>

class HtmlLines {
 public:
  // One formatted line.
  __attribute__((format(printf, 2, 3))) void Line(const char* format, ...);
  // One line holding the text as it is.
  void Text(const char* text);
  const std::string& Bytes() const { return Page; }

 private:
  std::string Page;
};

// The drive and directory of a chosen file, with the trailing separator: what the
// exports keep to start the next save dialog in. Walks characters.
std::string ExportDirectoryOf(const char* path);
