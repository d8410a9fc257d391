// The address directory "<DIR>\人名ライブラリ\" and its person files, one per person,
// named after the person.
#pragma once
#include <functional>
#include <string>

#include "core/person_file.h"
#include "shell/data_path.h"

inline constexpr char kAddressDirName[] = "人名ライブラリ";

// "<DIR>\人名ライブラリ\<name>.mrd". False when the name cannot be a file's name (a
// separator, a device name, "." or "..") or the path does not fit: no text ever
// names a file outside the address directory.
bool PersonFilePath(const char* name, char (&path)[kPathSize]);

enum class PersonRead { Missing, Empty, Loaded };
// Reads a person file: Missing when it does not open, Empty without a header.
PersonRead ReadPersonFile(const char* path, MrdHeader& header, PersonValues& values);
// Reads no more of a person file than its header and lines 1 to lines; the values
// of later lines stay empty. For a listing that needs only the first values.
PersonRead ReadPersonFileStart(const char* path, int lines, MrdHeader& header, PersonValues& values);
// Writes the file whole; false (the old file kept) when it could not be written.
bool WritePersonFile(const char* path, const MrdHeader& header, const PersonLines& lines);

// Calls visit with each person's name (a person file's name without ".mrd") and
// the path PersonFilePath gives it (empty when it gives none), in the order of the
// directory search; folders, hidden and system files are passed over.
void ForEachPerson(const std::function<void(const char* name, const char* path)>& visit);

// The clock read anew (CurrentTime and TodayDate) as a stamp for a header.
StampTime StampNow();

// Whether two person names name the same file: compared as the file system
// compares names, without regard to case (Ａ and ａ too), not byte for byte.
bool IsSamePersonName(const char* a, const char* b);
// Whether two paths lead to one and the same existing file.
bool IsSameFile(const char* a, const char* b);
