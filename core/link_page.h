// The small page the address book opens to jump to a person's home page: it
// refreshes at once to the address.
#pragma once
#include <string>

// The six lines of the page, CR LF each. The address is written with & " < >
// as character references, so that no typed or imported text can leave the
// attribute it stands in.
std::string LinkPage(const char* url);
