// The one walk over the line records of a day or pattern file that every reader
// of those files takes: the header skipped, each record's text bounded, the line
// classified, and a piece of a long body line told from structure.
#pragma once
#include <cstddef>

#include "core/day_line.h"
#include "core/mrd_document.h"

struct DayFileLine {
  DayLine Line;       // the record classified; Other for a piece of a body line
  const char* Text;   // the record's text up to its NUL, at most 254 bytes; valid
                      // while the walker and the data live
  size_t Length;
  bool Terminated;    // the text ends with a NUL inside the record
};

// A record is a piece of a longer body line, and so body text whatever it holds,
// when its line end is 0 or the record before it had line end 0: the writer
// gives every field and the separator line end 1. A short last record reads as if
// padded with zeros; its line ends where its text does, when the NUL is there.
class DayRecordWalker {
 public:
  DayRecordWalker(const void* data, size_t size);
  // The next record; false after the last.
  bool Next(DayFileLine& line);
  // Whether the file ended inside a record.
  bool EndedInsideARecord() const { return cut_; }

 private:
  const unsigned char* data_;
  size_t size_;
  size_t at_;
  bool continued_ = false;  // the record before had line end 0
  bool cut_ = false;
  MrdLine last_{};  // a short last record, padded
};
