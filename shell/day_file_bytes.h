// The bytes of a day file for a reader that never writes it back: the views, the
// month TO-DO list, the exports and the key search. No reader needs more of a file
// than a day can hold, so a damaged or foreign file of any size costs no more.
#pragma once
#include <vector>

// False when the file is missing or cannot be read.
bool ReadDayFileBytes(const char* path, std::vector<unsigned char>& data);
