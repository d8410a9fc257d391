// Shift-JIS text helpers: every scan and every cut walks characters, never bytes.
#pragma once
#include <cstddef>

// True for a byte that starts a double-byte character (0x81-0x9F, 0xE0-0xFC).
bool IsSjisLead(unsigned char c);

// Length of the longest prefix of text[0..len) that ends on a character boundary
// and is at most max bytes long.
size_t SjisCutLength(const char* text, size_t len, size_t max);

// Length of the prefix of text[0..len) made of whole characters: a lead byte
// at the end, whose second byte is missing, is left out.
size_t WholeCharLength(const char* text, size_t len);

// Length of text up to its NUL, looking at no more than max bytes.
size_t BoundedLength(const char* text, size_t max);

// Copies the text src (at most srcMax bytes, or up to its NUL) into the field
// dst of cap bytes: cut at a character boundary to at most cap - 1 bytes, always
// NUL-terminated, the rest of the field zeroed. Returns the copied length.
size_t CopyToField(char* dst, size_t cap, const char* src, size_t srcMax = static_cast<size_t>(-1));

// Like CopyToField but refuses instead of cutting: false (and dst left empty) when
// the text does not fit. For paths, where a shortened text names another file.
bool CopyWhole(char* dst, size_t cap, const char* src);

// Copies len bytes of text to dst (len bytes, no NUL added) with every control
// byte (below 0x20, and 0x7F) that stands as a character of its own turned into a
// blank: line breaks and tabs kept in a text are not drawn as glyphs, and every
// other byte keeps its place.
void BlankControlBytes(char* dst, const char* text, size_t len);

// Offset of the last backslash that is a character of its own (never the trail
// byte of a double-byte character such as 表), or -1.
long LastSeparator(const char* text);
