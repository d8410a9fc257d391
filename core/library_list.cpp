/*
 * Converts between the raw bytes of the list file and parent and name texts. Reading takes whole
 * records and ends both fields; writing builds a zeroed record per entry and appends its bytes.
 * LibraryRecordIsWhole looks at the raw bytes, because after LibraryRecordFromBytes a field
 * without a NUL can no longer be told from a proper one.
 */
#include "core/library_list.h"

#include <cstdio>
#include <cstring>

#include "core/sjis.h"

// The division drops a partial record: 6000 bytes give 2.
uint32_t WholeLibraryRecords(uint64_t fileSize) { return static_cast<uint32_t>(fileSize / kLibraryRecordSize); }

LibraryRecord MakeLibraryRecord(const char* parent, const char* name) {
  LibraryRecord r;
  std::memset(&r, 0, sizeof r);
  CopyToField(r.Parent, sizeof r.Parent, parent);
  CopyToField(r.Name, sizeof r.Name, name);
  return r;
}

LibraryRecord LibraryRecordFromBytes(const unsigned char* bytes) {
  LibraryRecord r;
  CopyToField(r.Parent, sizeof r.Parent, reinterpret_cast<const char*>(bytes), kLibraryParentSize);
  CopyToField(r.Name, sizeof r.Name, reinterpret_cast<const char*>(bytes) + kLibraryParentSize, kLibraryNameSize);
  return r;
}

bool LibraryRecordIsWhole(const unsigned char* bytes) {
  const char* parent = reinterpret_cast<const char*>(bytes);
  const char* name = parent + kLibraryParentSize;
  // A length equal to the field size means that no NUL was found, which is why both must stay
  // below it.
  size_t parentLength = BoundedLength(parent, kLibraryParentSize), nameLength = BoundedLength(name, kLibraryNameSize);
  return parentLength > 0 && parentLength < kLibraryParentSize && nameLength > 0 && nameLength < kLibraryNameSize;
}

bool LibraryDirectory(const LibraryRecord& record, char* out, size_t cap) {
  int n = std::snprintf(out, cap, "%s\\%s", record.Parent, record.Name);
  if (n < 0 || static_cast<size_t>(n) >= cap) {
    if (cap) out[0] = 0;
    return false;
  }
  return true;
}

int LibraryBuffersFromBytes(const unsigned char* data, size_t size, char** dirs, char** names, int max) {
  uint32_t records = WholeLibraryRecords(size);
  int count = 0;
  // A max of 0 gives 0 entries without touching data or the buffers.
  for (; count < max && static_cast<uint32_t>(count) < records; ++count) {
    LibraryRecord r = LibraryRecordFromBytes(data + static_cast<size_t>(count) * kLibraryRecordSize);
    std::memcpy(dirs[count], r.Parent, sizeof r.Parent);  // the rest of the 2560 bytes stays zero
    std::memcpy(names[count], r.Name, sizeof r.Name);
  }
  return count;
}

std::vector<unsigned char> LibraryListFromBuffers(char* const* dirs, char* const* names, int count) {
  std::vector<unsigned char> out;
  for (int i = 0; i < count; ++i) {
    LibraryRecord r;
    // The whole record goes to the file, so the bytes behind the texts must be zero and not
    // leftovers of the stack.
    std::memset(&r, 0, sizeof r);
    // The source bound is the editor's 2560 bytes and the target 2304, so a parent of 2400 bytes
    // is shortened.
    CopyToField(r.Parent, sizeof r.Parent, dirs[i], kLibraryEditorParentSize);
    CopyToField(r.Name, sizeof r.Name, names[i], kLibraryNameSize);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&r);
    out.insert(out.end(), bytes, bytes + sizeof r);
  }
  return out;
}
