// The option "/T" of the command line, which starts the program resident.
#pragma once

// True when, after some run of blanks, the rest of the command line is "/T" in
// either case: the option counts only as the last word.
bool ResidentOptionGiven(const char* commandLine);
