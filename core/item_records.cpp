/*
 * Appends an item to the caller's byte vector as a run of MrdLine records, which Head writes in a
 * fixed order. The writer keeps only a reference, so the vector must outlive it.
 */
#include "core/item_records.h"

#include <cstdio>
#include <string>

#include "core/day_line.h"
#include "core/mrd_document.h"
#include "core/sjis.h"

namespace {

std::string Prefixed(const char* prefix, const char* text, size_t field) {
  // The length is bounded by the field first, so a text that fills it without a terminator isn't
  // read past its end; the cut to field - 1 bytes keeps whole characters.
  return std::string(prefix) + std::string(text, SjisCutLength(text, BoundedLength(text, field), field - 1));
}

}  // namespace

void ItemRecordWriter::Line(const char* text) {
  const MrdLine line = MakeMrdLine(text);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&line);
  File.insert(File.end(), bytes, bytes + sizeof line);
}

void ItemRecordWriter::Number(const char* prefix, int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%d", prefix, value);
  Line(text);
}

void ItemRecordWriter::Head(const char* firstTime, const char* secondTime, const char* title,
                            const char* const (&keys)[kItemKeyCount], const char* body) {
  Line((std::string(kItemMark) + firstTime).c_str());
  Line((std::string(kItemMark) + secondTime).c_str());
  Line(Prefixed(kTitlePrefix, title, kItemTitleSize).c_str());
  for (const char* key : keys)
    if (BoundedLength(key, kItemKeySize) != 0) Line(Prefixed(kKeyMark, key, kItemKeySize).c_str());
  Line("");
  const size_t bodyLength = SjisCutLength(body, BoundedLength(body, kItemBodySize), kItemBodySize - 1);
  // The pieces are finished records already, so they are appended directly and not through Line.
  for (const MrdLine& piece : SplitIntoPieces(body, bodyLength)) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&piece);
    File.insert(File.end(), bytes, bytes + sizeof piece);
  }
  Line("");
}
