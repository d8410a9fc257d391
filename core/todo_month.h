// The month TO-DO list: the entries collected from the day files of one month,
// their deadline class and colours, the row text, and the cut of a TO-DO from the
// loaded day.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/day_record.h"

constexpr int kTodoListSize = 256;

struct TodoListEntry {
  char Time[6];     // "hh:mm" from the first time line, terminated
  char EndDate[6];  // "mm/dd" from the second time line, terminated
  char Title[kItemTitleSize];
  uint8_t Day;   // day of month of its day file
  uint8_t Done;  // 0 undone
  char Level[3];  // "１", "２" or "３"
};

// The dates the scan and the colours compare: two-digit years, months 1-12.
struct TodoListDates {
  int SelectedYear, SelectedMonth;
  int TodayYear, TodayMonth, TodayDay;
};

// "YAV19yymmdd.mrd" when the two-digit year is above 95, else "YAV20yymmdd.mrd".
std::string TodoListFileName(int year, int month, int day);

// Reads the TO-DO part of one day file into entries from count on: at most up to
// 255 entries when it starts below, one more when it starts at 255. With
// undoneOnly, done TO-DOs do not join and the next one takes their place.
void ScanTodoDay(const void* data, size_t size, int day, bool undoneOnly, TodoListEntry (&entries)[kTodoListSize],
                 int& count);

// The scan of days 1 to 31: readDay fills the bytes of a day's file and answers
// false when there is none. Before a file is read, and while selection is still
// -1, a day at or after today's day of month in today's month (the years are not
// compared) makes selection the number of entries held so far. Ends once 256 are
// held.
void ScanTodoMonth(const TodoListDates& dates, bool undoneOnly,
                   const std::function<bool(int day, std::vector<unsigned char>& data)>& readDay,
                   TodoListEntry (&entries)[kTodoListSize], int& count, int& selection);

enum class TodoDeadline { Past, Today, Future };

// The entry's day in the selected month against today; years below 95 count as
// year + 100.
TodoDeadline TodoDeadlineOf(const TodoListDates& dates, int day);

// COLORREF values (red in the low byte) of the four pieces of a row.
struct TodoRowColours {
  uint32_t Deadline, EndDate, Title, Level;
};
TodoRowColours TodoRowColoursOf(const TodoListEntry& entry, TodoDeadline deadline);

// The four pieces of a row, drawn one after the other: "mm/dd hh:mm ", the end
// date and a blank, the title padded to 40 bytes, the level.
std::vector<std::string> TodoRowPieces(const TodoListEntry& entry, int selectedMonth);

// The entry's time as hhmm: the digits before and after its colon.
int32_t TodoEntryTime(const TodoListEntry& entry);
// The two characters before and after the colon of the entry's time.
std::string TodoEntryHour(const TodoListEntry& entry);
std::string TodoEntryMinute(const TodoListEntry& entry);

// The entry takes a TO-DO's time, end date, title, state and level; its day stays.
void TodoListEntryFromItem(const TodoItem& item, TodoListEntry& entry);

// Moves the first TO-DO of the loaded day whose time is hhmm into clipboard: the
// later ones move up a slot, the last slot is zeroed and the count drops. False,
// and nothing changed, when no TO-DO has that time.
bool CutTodoAt(DayRecord& day, TodoItem (&todos)[kDayItemCount], int32_t time, TodoItem& clipboard);
