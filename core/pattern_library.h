// Where the schedule patterns live and which titles can name one: a pattern is
// the file "<DIR>\パターンライブラリ\<title>.mrd".
#pragma once
#include <string>

inline constexpr char kPatternDirName[] = "パターンライブラリ";
// The pattern that keeps the last deleted schedule item.
inline constexpr char kScratchPatternName[] = "削除ワーク";

// True when title can be a file name's stem inside the pattern directory: not
// empty, no "\", "/", ":", "*", "?", "\"", "<", ">", "|" or control character
// (scanned by characters, so 表 and ソ pass), not "." or "..", and no device
// name (CON, PRN, AUX, NUL, COM1-9, LPT1-9), also not with an extension.
bool IsValidPatternTitle(const char* title);

// "<dir>\パターンライブラリ\".
std::string PatternDirectory(const char* dir);
// "<dir>\パターンライブラリ\<stem>.mrd".
std::string PatternPath(const char* dir, const char* stem);
// The search mask of the pattern files: "<dir>\パターンライブラリ\*.MRD".
std::string PatternSearchMask(const char* dir);
// The pattern name of a found file: its name without the extension.
std::string PatternNameOfFile(const char* fileName);
