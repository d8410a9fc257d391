/*
 * Walks 256-byte records in two layouts: a key list, where each record is one key, and a document,
 * where a header comes first and just the marked lines count. Collecting and counting both go
 * through ForEachKeyLine, so they agree on what a key line is.
 */
#include "core/key_list.h"

#include <algorithm>

#include <cstring>

#include "core/mrd_document.h"
#include "core/sjis.h"

namespace {

// Calls take(text, len) with the key of every line record (after the 256-byte
// header) whose first two bytes are "☆": the text after the mark, up to its NUL
// within the record's text bytes that the document holds.
template <class F>
void ForEachKeyLine(const void* data, size_t size, F take) {
  const char* bytes = static_cast<const char*>(data);
  for (size_t at = kMrdRecordSize; at + 2 <= size; at += kMrdRecordSize) {
    const char* record = bytes + at;
    if (std::memcmp(record, "☆", 2) != 0) continue;
    // At least two bytes remain here, so text - 2 cannot wrap. In a 300-byte document the record
    // at 256 has 44 bytes left, and its key at most 42.
    size_t text = std::min(size - at, kMrdTextSize);
    take(record + 2, BoundedLength(record + 2, text - 2));
  }
}

}  // namespace

std::vector<std::string> ParseKeyList(const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  std::vector<std::string> keys;
  for (size_t at = 0; at < size; at += kKeyRecordSize) {
    size_t len = BoundedLength(bytes + at, std::min(kKeyRecordSize, size - at));
    keys.emplace_back(bytes + at, SjisCutLength(bytes + at, len, kKeyTextMax));
  }
  return keys;
}

std::vector<unsigned char> SerializeKeyList(const std::vector<std::string>& keys) {
  std::vector<unsigned char> bytes(keys.size() * kKeyRecordSize, 0);
  for (size_t i = 0; i < keys.size(); ++i) {
    size_t len = SjisCutLength(keys[i].data(), BoundedLength(keys[i].data(), keys[i].size()), kKeyTextMax);
    // The buffer starts zeroed and len is at most 255, so the last byte of the record stays NUL.
    std::memcpy(bytes.data() + i * kKeyRecordSize, keys[i].data(), len);
  }
  return bytes;
}

void CollectNewKeys(const void* data, size_t size, std::set<std::string>& known, std::vector<std::string>& added) {
  ForEachKeyLine(data, size, [&](const char* text, size_t len) {
    // The set grows during the walk, so a key that occurs twice in one document is added once.
    auto inserted = known.emplace(text, len);
    if (inserted.second) added.push_back(*inserted.first);
  });
}

size_t CountKeyMatches(const void* data, size_t size, const char* key, size_t len) {
  if (len == 0) return 0;
  size_t n = 0;
  ForEachKeyLine(data, size, [&](const char* text, size_t textLen) {
    if (textLen >= len && std::memcmp(text, key, len) == 0) ++n;
  });
  return n;
}
