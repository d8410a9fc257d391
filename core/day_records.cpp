/*
 * Steps through the records in file order and remembers whether the last one left its line open,
 * so how a record is classified depends on the one before it.
 */
#include "core/day_records.h"

#include <cstring>

#include "core/sjis.h"

DayRecordWalker::DayRecordWalker(const void* data, size_t size)
    : data_(static_cast<const unsigned char*>(data)), size_(size), at_(kMrdRecordSize) {}

bool DayRecordWalker::Next(DayFileLine& line) {
  if (!data_ || at_ >= size_) return false;
  const size_t got = size_ - at_ < kMrdRecordSize ? size_ - at_ : kMrdRecordSize;
  const MrdLine* record = reinterpret_cast<const MrdLine*>(data_ + at_);
  if (got < kMrdRecordSize) {
    // Only a short last record is copied, to read as if padded with zeros.
    std::memset(&last_, 0, sizeof last_);
    std::memcpy(&last_, data_ + at_, got);
    record = &last_;
  }
  at_ += kMrdRecordSize;
  line.Text = record->Text;
  line.Length = BoundedLength(record->Text, sizeof record->Text);
  line.Terminated = line.Length < sizeof record->Text;
  bool lineEnds = record->LineEnd != 0;
  if (got < kMrdRecordSize) {
    cut_ = true;
    // The bytes present decide here: "abc" with its NUL has length 3 of 4 and ends, "abc" alone
    // has 3 of 3 and stays open.
    lineEnds = line.Length < got;
  }
  // Uses continued_ as the previous record left it, so it must precede the update below.
  const bool piece = continued_ || !lineEnds;
  continued_ = !lineEnds;
  line.Line = piece ? DayLine{DayLineKind::Other, line.Text, line.Length, 0} : ParseDayLine(line.Text, line.Length);
  return true;
}
