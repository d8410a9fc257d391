// The week TO-DO table: the TO-DO items of the seven days of the selected week,
// collected by level from the days' files, at most five titles per level and day.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kTodoTableLevels = 3;
constexpr int kTodoTableSlots = 5;            // titles per level and day
constexpr size_t kTodoTableTitleSize = 21;    // 20 bytes and the NUL
constexpr size_t kTodoTableLabelSize = 16;
constexpr int kTodoTableDays = 7;

struct WeekTodoDay {
  char Label[kTodoTableLabelSize];  // "　%2d月%2d日　"
  struct Level {
    char Titles[kTodoTableSlots][kTodoTableTitleSize];  // filled from the first slot
    uint8_t Done[kTodoTableSlots];                      // the FLG value of each title
  } Levels[kTodoTableLevels];
  uint8_t RowCount;  // the most titles of one level, at least 1
};
static_assert(sizeof(WeekTodoDay) == 16 + 3 * (5 * 21 + 5) + 1, "the table's day blocks have no gaps");

// Sunday to Saturday of the selected week.
struct WeekTodoTable {
  WeekTodoDay Days[kTodoTableDays];
};

// A TO-DO's title as a cell of the table holds it: cut at a character boundary to
// 20 bytes (at most titleMax bytes of title are read).
void CutCellTitle(char (&cell)[kTodoTableTitleSize], const char* title, size_t titleMax);

// Starts a day of the table: the label of the date (yymmdd), nothing collected yet.
void StartWeekTodoDay(WeekTodoDay& day, int32_t yymmdd);

// Collects the TO-DO part of a day file's bytes: the first five TO-DOs of each level
// in file order among the 16 a day holds, titles cut at a character boundary to 20 bytes. data nullptr (no
// file) or an empty file leaves the day with one empty row.
void CollectWeekTodoDay(WeekTodoDay& day, const unsigned char* data, size_t size);

// Rows of the whole table: the days' row counts added up.
int WeekTodoTableRows(const WeekTodoTable& table);
