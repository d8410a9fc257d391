// The library list MIRNLIBN32, shared with the editor Mirn: records of 2560 bytes,
// no header; the current library is record D1_LIBNUM.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kLibraryRecordSize = 2560;
constexpr size_t kLibraryParentSize = 2304;
constexpr size_t kLibraryNameSize = 256;
// The editor's parent buffers are a whole record long.
constexpr size_t kLibraryEditorParentSize = 2560;

struct LibraryRecord {
  char Parent[kLibraryParentSize];  // parent directory, NUL-terminated
  char Name[kLibraryNameSize];      // library name, NUL-terminated
};
static_assert(sizeof(LibraryRecord) == kLibraryRecordSize, "library records are 2560 bytes");

// Number of whole records in a list file of that size; a partial last record is
// not a library.
uint32_t WholeLibraryRecords(uint64_t fileSize);

// A zeroed record holding the parent directory and the name (each bounded).
LibraryRecord MakeLibraryRecord(const char* parent, const char* name);

// Reads a record from raw bytes, terminating both fields whatever the bytes hold.
LibraryRecord LibraryRecordFromBytes(const unsigned char* bytes);
// Whether the raw record names a library: a parent directory and a name, each
// ending within its field.
bool LibraryRecordIsWhole(const unsigned char* bytes);

// The library's directory: parent, backslash, name. False when it does not fit
// into cap bytes (nothing is cut: a shortened path names another directory).
bool LibraryDirectory(const LibraryRecord& record, char* out, size_t cap);

// The editor's view of the list: the whole records of a list file (at most max)
// into the caller's zeroed buffers of 2560 (parent) and 256 (name) bytes, each
// terminated. Returns the number of entries filled.
int LibraryBuffersFromBytes(const unsigned char* data, size_t size, char** dirs, char** names, int max);

// The list file of count entries from those buffers: each record keeps the first
// 2304 bytes of the parent and the name, both terminated.
std::vector<unsigned char> LibraryListFromBuffers(char* const* dirs, char* const* names, int count);
