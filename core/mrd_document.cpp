#include "core/mrd_document.h"

#include <cstdio>
#include <cstring>

#include "core/sjis.h"

namespace {

void WriteStamp(char (&field)[12], const StampTime& t) {
  // Wide enough for any int, so snprintf never cuts; valid fields give 12 digits.
  char text[80];
  std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d", t.Year, t.Month, t.Day, t.Hour,
                t.Minute, t.Second);
  std::memcpy(field, text, sizeof field);
}

}  // namespace

void SetMrdHeaderName(MrdHeader& header, const char* name) {
  CopyToField(header.Name, sizeof header.Name, name);
}

void StampNewMrdHeader(MrdHeader& header, const StampTime& now) {
  WriteStamp(header.Created, now);
  WriteStamp(header.Modified, now);
  header.Word24[0] = 1;
  header.Word24[1] = 0;
  header.Word252[0] = 80;
  header.Word252[1] = 0;
  header.Byte254 = 0;
  header.Byte255 = 3;
}

void RenewMrdHeader(MrdHeader& header, const StampTime& now) {
  WriteStamp(header.Modified, now);
  header.Word24[0] = 1;
  header.Word24[1] = 0;
}

void StampMrdHeader(MrdHeader& header, const StampTime& now) {
  if (header.Created[0] == 0)
    StampNewMrdHeader(header, now);
  else
    RenewMrdHeader(header, now);
}

MrdLine MakeMrdLine(const char* text, size_t len, uint8_t lineEnd) {
  MrdLine line;
  line.Length = static_cast<uint8_t>(CopyToField(line.Text, sizeof line.Text, text, len));
  line.LineEnd = lineEnd;
  return line;
}

MrdLine MakeMrdLine(const char* text) { return MakeMrdLine(text, std::strlen(text), 1); }

std::vector<MrdLine> SplitIntoPieces(const char* text, size_t len) {
  std::vector<MrdLine> pieces;
  size_t at = 0;
  while (at < len) {
    size_t rest = len - at;
    // Every piece starts on a character; a cut short of 76 means a double-byte
    // character starts at the 76th byte, and the piece takes its trail byte too.
    size_t n = SjisCutLength(text + at, rest, kMrdPieceSize);
    if (n < kMrdPieceSize && n < rest) n += 2;
    pieces.push_back(MakeMrdLine(text + at, n, n >= kMrdPieceSize ? 0 : 1));
    at += n;
  }
  return pieces;
}
