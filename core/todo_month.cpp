#include "core/todo_month.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/day_item_grammar.h"
#include "core/day_line.h"
#include "core/day_records.h"
#include "core/leading_number.h"
#include "core/mrd_document.h"
#include "core/sjis.h"

namespace {

// Red goes into the low byte, as in a Windows COLORREF: Rgb(228, 73, 97) is 0x6149E4.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kRed = Rgb(228, 73, 97);
constexpr uint32_t kGreen = Rgb(66, 172, 69);
constexpr uint32_t kBlue = Rgb(94, 118, 234);
constexpr size_t kTitleWidth = 40;

// "ab<sep>cd" from characters 2-3 and 4-5 of a time line's text[0..len).
void TimeLineText(const char* text, size_t len, char separator, char (&out)[6]) {
  // Gives how many of the two bytes exist: for a length of 5, pair(2) is 2 and pair(4) is 1. Used
  // as the print precision, it keeps the read inside text without needing a NUL.
  auto pair = [&](size_t at) { return at < len ? static_cast<int>(std::min<size_t>(2, len - at)) : 0; };
  std::snprintf(out, sizeof out, "%.*s%c%.*s", pair(2), len > 2 ? text + 2 : "", separator, pair(4),
                len > 4 ? text + 4 : "");
}

// The TO-DO part, one TO-DO after another.
class TodoPartScanner {
 public:
  // entries and count stay the caller's; the scanner raises count directly, so the next day goes
  // on where this one stopped.
  TodoPartScanner(int day, bool undoneOnly, TodoListEntry (&entries)[kTodoListSize], int& count)
      : day_(day), undoneOnly_(undoneOnly), entries_(entries), count_(count) {}

  // One record of the TO-DO part; false once this file gives no more entries.
  bool Take(const DayFileLine& record) {
    // Needs count_ below kTodoListSize, which ScanTodoDay tests before the first record. The same
    // element is filled until Complete counts it.
    TodoListEntry& entry = entries_[count_];
    const DayLine& line = record.Line;
    switch (grammar_.Take(line)) {
      case ItemField::FirstTime:
        // Also clears what a passed-over or incomplete TO-DO left in this element.
        std::memset(&entry, 0, sizeof entry);
        TimeLineText(record.Text, record.Length, ':', entry.Time);
        entry.Day = static_cast<uint8_t>(day_);
        break;
      case ItemField::SecondTime:
        TimeLineText(record.Text, record.Length, '/', entry.EndDate);
        break;
      case ItemField::Title:
        CopyToField(entry.Title, sizeof entry.Title, line.Value, line.ValueLength);
        break;
      case ItemField::Flag:
        entry.Done = static_cast<uint8_t>(DayLineNumber(line));
        break;
      case ItemField::Level:
        return Complete(entry, line);
      default:
        break;  // keys and the body are not listed
    }
    return true;
  }

 private:
  bool Complete(TodoListEntry& entry, const DayLine& line) {
    const int32_t level = DayLineNumber(line);
    // Every level other than 1 and 2 is listed as the third.
    std::snprintf(entry.Level, sizeof entry.Level, "%s", level == 1 ? "１" : level == 2 ? "２" : "３");
    // A day holds sixteen TO-DOs, the ones the list can open; a foreign or damaged
    // file's further ones are not listed.
    const bool dayHoldsMore = ++items_ < kDayItemCount;
    // A hidden TO-DO still uses up one of the day's sixteen, but its element is reused because
    // count_ stays.
    if (undoneOnly_ && entry.Done != 0) return dayHoldsMore;
    ++count_;
    // Ends the day when at most one element is free. A later day may still start and fill that
    // one, so count_ never passes kTodoListSize.
    return dayHoldsMore && count_ < kTodoListSize - 1;
  }

  int day_;
  bool undoneOnly_;
  TodoListEntry (&entries_)[kTodoListSize];
  int& count_;
  int items_ = 0;  // TO-DOs of this day read so far
  DayItemGrammar grammar_{false};
};

}  // namespace

std::string TodoListFileName(int year, int month, int day) {
  char name[32];
  // The year has two digits: 98, 3, 7 gives YAV19980307.mrd and 5, 3, 7 gives YAV20050307.mrd.
  std::snprintf(name, sizeof name, year > 95 ? "YAV19%02d%02d%02d.mrd" : "YAV20%02d%02d%02d.mrd", year, month, day);
  return name;
}

void ScanTodoDay(const void* data, size_t size, int day, bool undoneOnly, TodoListEntry (&entries)[kTodoListSize],
                 int& count) {
  if (count < 0 || count >= kTodoListSize) return;
  TodoPartScanner scanner(day, undoneOnly, entries, count);
  bool inTodos = false;
  DayRecordWalker walker(data, size);
  DayFileLine record;
  while (walker.Next(record)) {
    // Everything up to and including the first separator is passed over; the flag then stays set,
    // so later separators reach the scanner.
    if (!inTodos) {
      inTodos = record.Line.Kind == DayLineKind::Separator;
      continue;
    }
    if (!scanner.Take(record)) return;
  }
}

void ScanTodoMonth(const TodoListDates& dates, bool undoneOnly,
                   const std::function<bool(int day, std::vector<unsigned char>& data)>& readDay,
                   TodoListEntry (&entries)[kTodoListSize], int& count, int& selection) {
  std::memset(entries, 0, sizeof entries);
  count = 0;
  std::vector<unsigned char> data;
  // Asks for 31 days in every month, so readDay must return false for a day that does not exist or
  // has no data.
  for (int day = 1; day <= 31 && count < kTodoListSize; ++day) {
    if (!readDay(day, data)) continue;
    // Set before the scan, so it is the index of the first entry this day adds; if the day lists
    // none, the next listed entry takes that index. A selection other than -1 on entry is kept.
    if (dates.SelectedMonth == dates.TodayMonth && selection == -1 && day >= dates.TodayDay) selection = count;
    ScanTodoDay(data.data(), data.size(), day, undoneOnly, entries, count);
  }
}

TodoDeadline TodoDeadlineOf(const TodoListDates& dates, int day) {
  // Adding 100 makes 2005 sort after 1999: 5 becomes 105, and 7 March of that year is compared as
  // 1050307.
  auto year = [](int yy) { return yy < 95 ? yy + 100 : yy; };
  long deadline = (year(dates.SelectedYear) * 100L + dates.SelectedMonth) * 100 + day;
  long today = (year(dates.TodayYear) * 100L + dates.TodayMonth) * 100 + dates.TodayDay;
  if (deadline < today) return TodoDeadline::Past;
  return deadline == today ? TodoDeadline::Today : TodoDeadline::Future;
}

TodoRowColours TodoRowColoursOf(const TodoListEntry& entry, TodoDeadline deadline) {
  TodoRowColours c{};
  // A finished TO-DO is blue even when overdue, while its end date below still follows the
  // deadline alone.
  if (entry.Done != 0)
    c.Deadline = kBlue;
  else
    c.Deadline = deadline == TodoDeadline::Past ? kRed : deadline == TodoDeadline::Today ? kGreen : kBlack;
  c.Title = c.Deadline;
  c.EndDate = deadline == TodoDeadline::Past ? kRed : kBlack;
  c.Level = std::strcmp(entry.Level, "１") == 0 ? kRed : std::strcmp(entry.Level, "２") == 0 ? kGreen : kBlue;
  return c;
}

std::vector<std::string> TodoRowPieces(const TodoListEntry& entry, int selectedMonth) {
  char head[32];
  std::snprintf(head, sizeof head, "%02d/%02d %5s ", selectedMonth, entry.Day, entry.Time);
  // The length is bounded by the field, and the padding counts bytes, so a double-byte character
  // takes two of the 40. A longer title is not cut.
  std::string title(entry.Title, BoundedLength(entry.Title, sizeof entry.Title));
  if (title.size() < kTitleWidth) title.append(kTitleWidth - title.size(), ' ');
  return {head, std::string(entry.EndDate) + " ", title, entry.Level};
}

std::string TodoEntryHour(const TodoListEntry& entry) {
  const char* colon = static_cast<const char*>(std::memchr(entry.Time, ':', sizeof entry.Time));
  if (!colon) return std::string();
  size_t before = static_cast<size_t>(colon - entry.Time);
  // Takes at most the two characters before the colon: "09:30" gives "09" and ":30" an empty
  // string.
  return std::string(colon - std::min<size_t>(before, 2), std::min<size_t>(before, 2));
}

std::string TodoEntryMinute(const TodoListEntry& entry) {
  const char* colon = static_cast<const char*>(std::memchr(entry.Time, ':', sizeof entry.Time));
  if (!colon) return std::string();
  const char* after = colon + 1;
  // The limit is the smaller of two and the bytes left in the field, so a colon near its end is no
  // problem.
  return std::string(after, BoundedLength(after, std::min<size_t>(2, entry.Time + sizeof entry.Time - after)));
}

int32_t TodoEntryTime(const TodoListEntry& entry) {
  std::string hour = TodoEntryHour(entry), minute = TodoEntryMinute(entry);
  return LeadingNumber(hour.data(), hour.size()) * 100 + LeadingNumber(minute.data(), minute.size());
}

// Leaves entry.Day as it was, since the item does not supply it here; the caller has to have set
// it.
void TodoListEntryFromItem(const TodoItem& item, TodoListEntry& entry) {
  // Two digits each, whatever the item holds.
  auto high = [](int32_t v) { return static_cast<uint32_t>(v) / 100 % 100; };
  // The unsigned cast rules out a minus sign and the remainder a third digit, so "%02u:%02u" fits
  // its six bytes: 12345 prints as 23:45.
  auto low = [](int32_t v) { return static_cast<uint32_t>(v) % 100; };
  std::snprintf(entry.Time, sizeof entry.Time, "%02u:%02u", high(item.Time), low(item.Time));
  std::snprintf(entry.EndDate, sizeof entry.EndDate, "%02u/%02u", high(item.Due), low(item.Due));
  CopyToField(entry.Title, sizeof entry.Title, item.Title, sizeof item.Title);
  entry.Done = item.Done;
  std::snprintf(entry.Level, sizeof entry.Level, "%s", item.Level == 1 ? "１" : item.Level == 2 ? "２" : "３");
}

bool CutTodoAt(DayRecord& day, TodoItem (&todos)[kDayItemCount], int32_t time, TodoItem& clipboard) {
  int count = std::min<int>(day.TodoCount, kDayItemCount);
  int slot = 0;
  while (slot < count && todos[slot].Time != time) ++slot;
  if (slot == count) return false;
  // Must come before the move, which overwrites this slot.
  clipboard = todos[slot];
  // With 5 TO-DOs and slot 1, three items move down and slot 4 is then cleared; for the last slot
  // nothing moves.
  std::memmove(&todos[slot], &todos[slot + 1], sizeof(TodoItem) * static_cast<size_t>(count - slot - 1));
  std::memset(&todos[count - 1], 0, sizeof(TodoItem));
  day.TodoCount = static_cast<uint8_t>(count - 1);
  return true;
}
