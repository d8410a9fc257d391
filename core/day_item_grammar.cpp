#include "core/day_item_grammar.h"

ItemField DayItemGrammar::Take(const DayLine& line) {
  switch (line.Kind) {
    case DayLineKind::Time:
      if (State == 0 || State == 1) return State++ == 0 ? ItemField::FirstTime : ItemField::SecondTime;
      break;
    case DayLineKind::Title:
      if (State == 2) {
        State = 3;
        return ItemField::Title;
      }
      break;
    case DayLineKind::Key:
      if (State >= 3 && State <= 6) {
        Key = State++ - 3;
        return ItemField::Key;
      }
      break;
    case DayLineKind::Decided:
      State = 9;
      return ItemField::Flag;
    case DayLineKind::Level:
      State = 0;
      return ItemField::Level;
    case DayLineKind::Alarm:
      if (Alarms) return ItemField::Alarm;
      break;
    default:
      break;
  }
  // Any other line, or a field out of its place: body text after the title (an
  // empty line after the keys begins the body), else no item's.
  if (State >= 3 && State <= 8) {
    State = 8;
    return ItemField::Body;
  }
  return ItemField::Outside;
}
