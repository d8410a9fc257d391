// Whether a text typed or read by the user may become the name of a file inside
// one of the program's directories.
#pragma once
#include <string>

// True when name (Shift-JIS, NUL-terminated) can stand as a file's stem: not
// empty, no control character, none of \ / : * ? " < > |, not "." or "..", and
// not a reserved device name (CON, NUL, AUX, PRN, COM1-9, LPT1-9), also with an
// extension. Characters are walked, so 表 or ソ (trail byte 0x5C) are accepted.
bool IsValidFileStem(const char* name);

// A file's name without its extension (what follows the last dot).
std::string FileNameStem(const char* fileName);
