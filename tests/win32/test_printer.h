// A PostScript printer in the test prefix (Wine's PostScript driver with a small
// description of an A4 printer), the default printer while the object lives; its
// port writes every job to a file, without the print-to-file question.
#pragma once
#include <string>

class TTestPrinter {
 public:
  static constexpr const char* Name = "YavmorTestPrinter";
  TTestPrinter();
  ~TTestPrinter();
  bool Installed() const { return Ok; }
  // What the last jobs wrote (each job replaces the file), and whether a job did.
  std::string Output() const;
  void ClearOutput() const;

 private:
  bool Ok = false;
  std::string UnixPath, WindowsPath;
};

// Removes every printer trace the test printer left: no default printer remains.
void RemoveTestPrinter();

// The pages a PostScript job has, by its %%Page comments.
int PostScriptPages(const std::string& ps);
// The text a page of a PostScript job shows with the IPA fonts, whose glyphs are
// named by their Adobe-Japan1 number: printable ASCII and the Japanese characters
// of the page headers come back as themselves (Shift-JIS), any other glyph as '?'.
std::string ShownText(const std::string& ps, int page);
