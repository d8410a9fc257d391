// A schedule pattern file: a document holding the content of the schedule entry
// dialog in the line grammar of one day-file schedule item.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/day_record.h"
#include "core/mrd_document.h"

// What a pattern keeps: the dialog's controls as they stand, texts as typed.
struct PatternContent {
  std::string StartHour, StartMinute, EndHour, EndMinute;
  std::string Title;
  std::string Keys[kItemKeyCount];  // empty keys are not written
  std::string Body;                 // CR LF line breaks
  bool Alarm = false;
  bool Decided = false;
  int Level = 3;  // 1 or 2; anything else is written as 3
};

// The file's bytes: a new header (both stamps now, headerName as its name, at
// most 225 bytes), then "＠" start, "＠" end, "TITLE=", one "☆" line per
// non-empty key, an empty line, the body in 76/77-byte pieces, an empty line,
// "ALM=", "FLG=", "LVL=". Title, keys and body are cut to their item fields.
std::vector<unsigned char> WritePatternFile(const PatternContent& content, const char* headerName,
                                            const StampTime& now);

// What a pattern file sets when it is loaded into the dialog. Controls that the
// file does not set keep what they hold.
struct PatternLoad {
  bool HasStart = false, HasEnd = false, HasTitle = false;
  std::string StartHour, StartMinute, EndHour, EndMinute;  // two bytes at most
  std::string Title;                                       // 127 bytes at most
  int KeyCount = 0;                                        // keys 1..KeyCount were read
  std::string Keys[kItemKeyCount];                         // 63 bytes at most
  std::string Body;  // always set; 2559 bytes at most
  int Alarm = -1;    // 0 or 1; -1 when not set
  int Decided = -1;  // 0 or 1; -1 when not set
  int Level = -1;    // 1 to 3; -1 when not set
  // False when the file held more than this: a text cut to its field, a value
  // outside its control's range, records outside the item, a damaged record.
  bool Whole = true;
};

// Reads the bytes of a pattern file. False, with nothing to set, when the file is
// empty; the header is not used. The records are walked as a day file's are
// (DayRecordWalker), so a piece of the body is always body text.
bool ReadPatternFile(const void* data, size_t size, PatternLoad& load);
