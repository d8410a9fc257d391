// The screen font file logftyav: one 60-byte logical font record, the platform's
// layout, no header.
#pragma once
#include <cstddef>
#include <cstdint>

struct LogFontRecord {
  int32_t Height, Width, Escapement, Orientation, Weight;
  uint8_t Italic, Underline, StrikeOut, CharSet, OutPrecision, ClipPrecision, Quality, PitchAndFamily;
  char FaceName[32];
};
static_assert(sizeof(LogFontRecord) == 60, "logftyav holds a 60-byte record");

// The record of a file's bytes: false unless all 60 bytes are there; the face
// name comes back terminated.
bool LogFontFromBytes(const unsigned char* data, size_t size, LogFontRecord& out);
