// The grammar of the items of a day or pattern file, the one state machine every
// reader of items follows: which field of the item being read a line fills, and
// where the item ends.
#pragma once
#include "core/day_records.h"

enum class ItemField {
  FirstTime,   // the first "＠" line: a start, or a TO-DO's time
  SecondTime,  // the second "＠" line: an end, or a TO-DO's due date
  Title,
  Key,         // KeyIndex() tells which of the four
  Body,        // a piece of the body, or a line in the body's place
  Flag,        // "FLG": decided, or done
  Level,       // "LVL": the item is complete
  Alarm,       // "ALM", in the schedule part only
  Outside,     // a line where no item takes it
};

class DayItemGrammar {
 public:
  // alarms: whether "ALM" lines are a field (the schedule part) or text (TO-DOs).
  explicit DayItemGrammar(bool alarms) : Alarms(alarms) {}

  // The field the record fills in the item being read, and the state after it.
  ItemField Take(const DayLine& line);
  // The key a Key line filled (0 to 3).
  int KeyIndex() const { return Key; }
  // Whether an item has begun and not yet ended with its level line.
  bool InItem() const { return State != 0; }

 private:
  // 0 before the first time, 1 before the second, 2 before the title, 3 to 6
  // before key 1 to 4, 7 after the fourth key, 8 in the body, 9 after the flag.
  int State = 0;
  int Key = 0;
  bool Alarms;
};
