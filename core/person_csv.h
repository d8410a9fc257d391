// One line of the address book's CSV export: the twelve values of a person in
// line order, quoted when not empty, always eleven separating commas, CR LF.
#pragma once
#include <string>

#include "core/person_file.h"

// Values are written as stored: quotes, commas and line breaks inside them are
// not escaped, which is what the import reads back.
std::string PersonCsvLine(const PersonValues& values);
