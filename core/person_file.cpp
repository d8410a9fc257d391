/*
 * Converts a person between the values the dialogs hold and the file's fixed-size records. Writing
 * runs from MakePersonLines to EncodePersonFile with a header beside it; reading runs through
 * DecodePersonFile, which takes one record at a time. Both directions place a value by the length
 * of its line's prefix, so changing a prefix shifts where values in existing files are read. Line
 * numbers count from 1, array indexes from 0.
 */
#include "core/person_file.h"

#include <cstring>

#include "core/sjis.h"

namespace {

const char* const kPrefixes[kPersonLineCount] = {
    "☆人名=",   "☆ふりがな=", "☆住所１=", "☆住所２=", "☆郵便番号=", "☆電話１=",
    "☆電話２=", "☆EMAIL=",    "☆勤務先=", "☆部署=",   "☆誕生日=",   "☆趣味=",
};

// The bytes of record i (0 header, 1..12 lines) or zeros where the data end.
void RecordBytes(const unsigned char* data, size_t size, int i, void* out) {
  // Zeroing first makes a short record end in zeros and a missing one read as empty. With 300
  // bytes of data, record 1 gets the 44 bytes from offset 256 on.
  std::memset(out, 0, kMrdRecordSize);
  size_t at = static_cast<size_t>(i) * kMrdRecordSize;
  if (at < size) std::memcpy(out, data + at, size - at < kMrdRecordSize ? size - at : kMrdRecordSize);
}

}  // namespace

const char* PersonLinePrefix(int line) { return kPrefixes[line - 1]; }

size_t PersonValueLimit(int line) { return kMrdTextSize - 1 - std::strlen(PersonLinePrefix(line)); }

MrdLine MakePersonLine(int line, const char* value) {
  char text[kMrdTextSize];
  size_t prefix = std::strlen(PersonLinePrefix(line));
  std::memcpy(text, PersonLinePrefix(line), prefix);
  // The length is bounded by the value's field first, then cut to the room left after the prefix,
  // so the copy below cannot overrun text. No NUL is added; MakeMrdLine gets the length instead.
  size_t len = SjisCutLength(value, BoundedLength(value, kPersonTextSize), PersonValueLimit(line));
  std::memcpy(text + prefix, value, len);
  return MakeMrdLine(text, prefix + len, 1);
}

PersonLines MakePersonLines(const PersonValues& values) {
  PersonLines lines;
  for (int i = 0; i < kPersonLineCount; ++i) lines.Line[i] = MakePersonLine(i + 1, values.Text[i]);
  return lines;
}

void PersonValueOf(const MrdLine& record, int line, char (&out)[kPersonTextSize]) {
  size_t prefix = std::strlen(PersonLinePrefix(line));
  CopyToField(out, sizeof out, record.Text + prefix, sizeof record.Text - prefix);
}

MrdHeader NewPersonHeader(const char* name, const StampTime& now) {
  MrdHeader header;
  // Must come before the name and the stamps are set, since it would wipe them.
  std::memset(&header, 0, sizeof header);
  SetMrdHeaderName(header, name);
  StampNewMrdHeader(header, now);
  return header;
}

std::vector<unsigned char> EncodePersonFile(const MrdHeader& header, const PersonLines& lines) {
  std::vector<unsigned char> bytes(kPersonFileSize);
  // The structs are copied byte for byte, so their memory layout is the file format, and both
  // record types must fill exactly kMrdRecordSize bytes.
  std::memcpy(bytes.data(), &header, kMrdRecordSize);
  std::memcpy(bytes.data() + kMrdRecordSize, lines.Line, sizeof lines.Line);
  return bytes;
}

bool DecodePersonFile(const unsigned char* data, size_t size, MrdHeader& header, PersonValues& values) {
  // Values and header are filled before the size test, so an empty file leaves zeros in both, not
  // old contents.
  std::memset(&values, 0, sizeof values);
  RecordBytes(data, size, 0, &header);
  if (size == 0) return false;
  for (int i = 1; i <= kPersonLineCount; ++i) {
    MrdLine record;
    RecordBytes(data, size, i, &record);
    PersonValueOf(record, i, values.Text[i - 1]);
  }
  return true;
}
