// Mirn's document format, shared by day, pattern and person files: one 256-byte
// header record, then 256-byte line records, all text Shift-JIS.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kMrdRecordSize = 256;
constexpr size_t kMrdTextSize = 254;  // text bytes of a line record, NUL included
constexpr size_t kMrdPieceSize = 76;  // a long text is cut into pieces of this size

// The 16-bit fields are byte pairs, low byte first, so that the layout is the
// file's on every compiler.
struct MrdHeader {
  char Created[12];   // yymmddhhmmss, no NUL
  char Modified[12];  // same form
  uint8_t Word24[2];  // 1
  char Name[226];     // NUL-terminated
  uint8_t Word252[2];  // 80
  uint8_t Byte254;     // 0
  uint8_t Byte255;     // 3
};
static_assert(sizeof(MrdHeader) == kMrdRecordSize, "a document header is 256 bytes");
static_assert(offsetof(MrdHeader, Modified) == 12, "layout of MrdHeader");
static_assert(offsetof(MrdHeader, Word24) == 24, "layout of MrdHeader");
static_assert(offsetof(MrdHeader, Name) == 26, "layout of MrdHeader");
static_assert(offsetof(MrdHeader, Word252) == 252, "layout of MrdHeader");
static_assert(offsetof(MrdHeader, Byte254) == 254, "layout of MrdHeader");
static_assert(offsetof(MrdHeader, Byte255) == 255, "layout of MrdHeader");

struct MrdLine {
  char Text[kMrdTextSize];  // NUL-terminated, the rest zero
  uint8_t Length;           // bytes of text
  uint8_t LineEnd;          // 1: the line ends here; 0: it goes on in the next record
};
static_assert(sizeof(MrdLine) == kMrdRecordSize, "a document line is 256 bytes");
static_assert(offsetof(MrdLine, Length) == 254, "layout of MrdLine");
static_assert(offsetof(MrdLine, LineEnd) == 255, "layout of MrdLine");

// The local time a header is stamped with.
struct StampTime {
  int Year;  // two-digit year, 0-99
  int Month;  // 1-12
  int Day;
  int Hour;
  int Minute;
  int Second;
};

// Copies name into the header's name field, cut at a character boundary.
void SetMrdHeaderName(MrdHeader& header, const char* name);

// Stamps a header that was never written: both stamps now and the fixed values
// (1 at 24, 80 at 252, 0 at 254, 3 at 255). The name and other bytes stay.
void StampNewMrdHeader(MrdHeader& header, const StampTime& now);

// Stamps a header read from a file: a new modification stamp and 1 at 24.
void RenewMrdHeader(MrdHeader& header, const StampTime& now);

// Stamps a header before it is written: new when its first byte is 0 (no file
// held it yet), else renewed.
void StampMrdHeader(MrdHeader& header, const StampTime& now);

// A zeroed line record holding text[0..len) up to any NUL, cut at a character
// boundary to 253 bytes, with its length and line end (1 or 0).
MrdLine MakeMrdLine(const char* text, size_t len, uint8_t lineEnd);

// A line record holding the terminated text, ending the line.
MrdLine MakeMrdLine(const char* text);

// The records of a long text[0..len): pieces of 76 bytes, 77 when the 76th byte
// starts a double-byte character, each with line end 0; then the remainder, when
// there is one, with line end 1. An empty text gives no record.
std::vector<MrdLine> SplitIntoPieces(const char* text, size_t len);
