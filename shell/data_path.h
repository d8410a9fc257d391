// Paths of the files in the data directory (the registry value DIR).
#pragma once
#include <cstddef>

constexpr size_t kPathSize = 2560;

// "<DIR>\name" into out. False (logged, out empty) when it does not fit: a cut
// path would name another file.
bool DataFilePath(const char* name, char (&out)[kPathSize]);
// "<the program's own directory>\name" into out; false (out empty) when it does not fit.
bool ProgramFilePath(const char* name, char (&out)[kPathSize]);
