// The key list file schekey of a schedule library and the key lines of its
// documents: records of 256 bytes, each one key without its "☆" mark.
#pragma once
#include <cstddef>
#include <set>
#include <string>
#include <vector>

constexpr size_t kKeyRecordSize = 256;
constexpr size_t kKeyTextMax = 255;  // a record's key without its NUL
constexpr size_t kKeyListMax = 4096;  // keys the list holds: more is no list a user keeps

// The keys of the file, in file order: each record's text up to its NUL, at most
// 255 bytes (cut on a character boundary) when the record holds none. A short
// last record counts as padded with NUL bytes.
std::vector<std::string> ParseKeyList(const void* data, size_t size);

// One 256-byte record per key, in order: the text (cut to 255 bytes on a
// character boundary), then NUL bytes.
std::vector<unsigned char> SerializeKeyList(const std::vector<std::string>& keys);

// Adds the keys of a document that known does not hold yet (compared byte for
// byte) to known and, in the order found, to added.
void CollectNewKeys(const void* data, size_t size, std::set<std::string>& known, std::vector<std::string>& added);

// The number of key lines of a document whose key begins with key[0..len). An
// empty key matches nothing.
size_t CountKeyMatches(const void* data, size_t size, const char* key, size_t len);
