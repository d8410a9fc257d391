// The person file of the address book: a document of a header and exactly twelve
// line records, each line a fixed prefix followed by one value of the person.
#pragma once
#include <cstddef>
#include <vector>

#include "core/mrd_document.h"

constexpr int kPersonLineCount = 12;
constexpr size_t kPersonTextSize = 255;  // a value with its NUL, as the dialogs hold it
constexpr size_t kPersonFileSize = (1 + kPersonLineCount) * kMrdRecordSize;

// The twelve values in line order (1 name, 2 reading, 3 and 4 address, 5 postcode,
// 6 and 7 telephone, 8 e-mail, 9 company, 10 department, 11 birthday, 12 hobby).
struct PersonValues {
  char Text[kPersonLineCount][kPersonTextSize];
};

// The twelve line records of a person file.
struct PersonLines {
  MrdLine Line[kPersonLineCount];
};

// The prefix of line 1..12 ("☆人名=" ...) and the longest value it can hold so that
// prefix, value and NUL stay within the record's text.
const char* PersonLinePrefix(int line);
size_t PersonValueLimit(int line);

// Line record 1..12 holding the prefix and the value, cut at a character boundary
// to the line's limit; length byte and hard line end set.
MrdLine MakePersonLine(int line, const char* value);
PersonLines MakePersonLines(const PersonValues& values);

// The value of line 1..12 as every reader takes it: the terminated text that
// starts after the prefix's length, whatever the record holds. Into out (255 bytes).
void PersonValueOf(const MrdLine& record, int line, char (&out)[kPersonTextSize]);

// A zeroed header for a person created now: the name (at most 225 bytes) at 26,
// both stamps and the fixed words.
MrdHeader NewPersonHeader(const char* name, const StampTime& now);

// The 3328 bytes of a person file.
std::vector<unsigned char> EncodePersonFile(const MrdHeader& header, const PersonLines& lines);

// Reads a person file's bytes. False when there is no header (an empty file);
// otherwise the header and the twelve values, a missing or short record reading
// as zero bytes.
bool DecodePersonFile(const unsigned char* data, size_t size, MrdHeader& header, PersonValues& values);
