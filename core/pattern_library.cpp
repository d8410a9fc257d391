/*
 * Builds pattern paths by joining strings; the search mask and the file path both start from
 * PatternDirectory, so listing and opening use the same folder.
 */
#include "core/pattern_library.h"

#include "core/file_name_rule.h"

bool IsValidPatternTitle(const char* title) { return IsValidFileStem(title); }

std::string PatternDirectory(const char* dir) { return std::string(dir) + "\\" + kPatternDirName + "\\"; }

// The stem goes in as given, so a typed title has to pass IsValidPatternTitle first.
std::string PatternPath(const char* dir, const char* stem) { return PatternDirectory(dir) + stem + ".mrd"; }

std::string PatternSearchMask(const char* dir) { return PatternDirectory(dir) + "*.MRD"; }

std::string PatternNameOfFile(const char* fileName) { return FileNameStem(fileName); }
