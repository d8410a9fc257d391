/*
 * Checks the colours of the numbers and marks in a 37-cell month grid, which CalendarDates builds
 * and the colour functions read together with a holiday table. Cells count from 1 in weeks that
 * start on Sunday, so cells 1, 8 and 15 are Sundays. Holidays are keys of month * 100 + day
 * without a year, and a cell is looked up by its own month, which may be a neighbour of the
 * displayed one.
 */
#include "core/calendar_cell.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Keys not given stay 0, and a key of 0 ends the table for the lookup. The list may hold at most
// kHolidayCount keys.
struct Holidays {
  HolidayEntry table[kHolidayCount] = {};
  Holidays(std::initializer_list<int32_t> keys) {
    int i = 0;
    for (int32_t key : keys) table[i++].Key = key;
  }
};

// The day matters only to tests of the selection mark. A date that does not exist is reported as a
// failure, but the grid is still returned.
CalendarDates Grid(int yy, int month, int day = 1) {
  CalendarDates c;
  EXPECT_TRUE(c.ShowDate(yy, month, day));
  return c;
}

// 1 March 2024 is a Friday, weekday 5, so the month starts in cell 5 + 1 = 6 and its 31 days end
// in cell 5 + 31 = 36.
TEST(CalendarCell, WhichCellsBelongToTheDisplayedMonth) {
  CalendarDates march = Grid(24, 3);  // cells 1-5 hold 25-29 February, 37 holds 1 April
  struct { int cell; bool inMonth; } cases[] = {
      {1, false}, {5, false}, {6, true}, {28, true}, {36, true}, {37, false}};
  for (auto k : cases) EXPECT_EQ(CellInDisplayedMonth(march, k.cell), k.inMonth) << k.cell;
}

// The month has to wrap at the year's ends: cell 1 of January 2000 is 26 December and gives 1226,
// and the cells after December give 101 and up, not 1301.
TEST(CalendarCell, HolidayKeyTakesTheMonthOfTheCell) {
  struct { int yy, month, cell; int32_t key; } cases[] = {
      {0, 1, 1, 1226},  {0, 1, 6, 1231}, {0, 1, 7, 101},  // January 2000: December before it
      {99, 12, 35, 101}, {99, 12, 37, 103},              // December 1999: January after it
      {24, 3, 8, 303},  {24, 3, 37, 401},
  };
  for (auto k : cases)
    EXPECT_EQ(CellHolidayKey(Grid(k.yy, k.month), k.cell), k.key) << k.month << " cell " << k.cell;
}

TEST(CalendarCell, SundayHolidayMakesTheFollowingMondayRed) {
  CalendarDates march = Grid(24, 3);  // 3 March 2024 is a Sunday, cell 8
  Holidays holidays{303};
  EXPECT_EQ(CellNumberColor(march, 8, holidays.table), kCellRed);
  // Cell 9 is 4 March, whose key 304 is not in the table; it is red only because the Sunday before
  // it is a holiday.
  EXPECT_EQ(CellNumberColor(march, 9, holidays.table), kCellRed);
  EXPECT_EQ(CellNumberColor(march, 10, holidays.table), kCellBlack);
  Holidays none{};
  EXPECT_EQ(CellNumberColor(march, 9, none.table), kCellBlack);
}

TEST(CalendarCell, MondayColourDoesNotDependOnWhatWasPaintedBefore) {
  CalendarDates march = Grid(24, 3);
  Holidays holidays{303, 320};
  // One element more than there are cells, so that the cell number is the index; element 0 is
  // unused.
  uint32_t forward[38];
  for (int cell = 1; cell <= 37; ++cell) forward[cell] = CellNumberColor(march, cell, holidays.table);
  for (int cell = 37; cell >= 1; --cell)
    EXPECT_EQ(CellNumberColor(march, cell, holidays.table), forward[cell]) << cell;
  EXPECT_EQ(CellNumberColor(march, 9, holidays.table), kCellRed);  // repainted alone
}

TEST(CalendarCell, SaturdayHolidayGivesNoSubstituteMonday) {
  CalendarDates march = Grid(24, 3);  // 2 March, a Saturday, is cell 7
  Holidays holidays{302};
  EXPECT_EQ(CellNumberColor(march, 7, holidays.table), kCellRed);
  EXPECT_EQ(CellNumberColor(march, 9, holidays.table), kCellBlack);
}

// Each cell takes its shade from its own month, even when the holiday behind it lies in another.
// In January 2024 the Sunday, 31 December, is light red while the Monday, 1 January, is full red.
TEST(CalendarCell, SubstituteMondayAcrossTheEdgesOfTheGrid) {
  struct {
    int yy, month;
    int32_t holiday;
    int monday;
    uint32_t color;
  } cases[] = {
      {24, 5, 428, 2, kCellLightRed},  // May 2024: Sunday and Monday both of April
      {24, 1, 1231, 2, kCellRed},      // January 2024: Sunday 31 December, Monday 1 January
      {15, 2, 301, 30, kCellLightRed}, // February 2015: Sunday and Monday of March
      {24, 3, 331, 37, kCellLightRed}, // March 2024: Sunday 31 March, Monday 1 April
      {24, 6, 623, 30, kCellRed},      // June 2024: Sunday 23 and Monday 24 June in row 5
  };
  for (auto k : cases) {
    CalendarDates grid = Grid(k.yy, k.month);
    Holidays holidays{k.holiday};
    EXPECT_EQ(CellNumberColor(grid, k.monday, holidays.table), k.color) << k.holiday;
    uint32_t sunday = CellInDisplayedMonth(grid, k.monday - 1) ? kCellRed : kCellLightRed;
    EXPECT_EQ(CellNumberColor(grid, k.monday - 1, holidays.table), sunday) << k.holiday;
  }
}

TEST(CalendarCell, HolidayOfTheNeighbouringMonthIsLightRed) {
  Holidays holidays{1231};
  // December 2024 starts on a Sunday, so cell number and day are the same.
  EXPECT_EQ(CellNumberColor(Grid(24, 12), 31, holidays.table), kCellRed);     // Tuesday 31 December
  CalendarDates january = Grid(25, 1);                                        // cells 1-3: 29-31 Dec
  EXPECT_EQ(CellNumberColor(january, 3, holidays.table), kCellLightRed);
  EXPECT_EQ(CellNumberColor(january, 2, holidays.table), kCellGrey);
}

TEST(CalendarCell, EmptyTableMarksOnlySundays) {
  CalendarDates march = Grid(24, 3);
  Holidays empty{};
  // The keys after the leading 0 must not be read: 303 would turn Monday 4 March red as a
  // substitute, and 304 and 320 are weekdays in the grid.
  Holidays endsAtOnce{0, 303, 304, 320};
  for (const Holidays* table : {&empty, &endsAtOnce}) {
    for (int cell = 1; cell <= 37; ++cell) {
      bool sunday = (cell - 1) % 7 == 0;
      uint32_t expected = CellInDisplayedMonth(march, cell) ? (sunday ? kCellRed : kCellBlack)
                                                            : (sunday ? kCellLightRed : kCellGrey);
      EXPECT_EQ(CellNumberColor(march, cell, table->table), expected) << cell;
    }
  }
}

TEST(CalendarCell, TodayMarkOnlyInTodaysMonthElseSelectionMark) {
  CalendarDates may = Grid(24, 5, 1);  // cells 1-3: 28-30 April; 29 May is cell 32
  struct { int cell; std::optional<uint32_t> mark; } cases[] = {
      {2, std::nullopt},      // 29 April carries today's day number
      {32, kTodayMark},       // 29 May
      {4, kSelectionMark},    // 1 May, the displayed day
      {10, std::nullopt},
  };
  for (auto k : cases) EXPECT_EQ(CellMarkColor(may, k.cell, 24, 5, 29), k.mark) << k.cell;

  EXPECT_EQ(CellMarkColor(may, 4, 24, 5, 1), kTodayMark);  // today wins over the selection
  // The displayed 1 May keeps its selection mark elsewhere; here the day and month match today but
  // the year does not, so cell 32 stays unmarked.
  EXPECT_EQ(CellMarkColor(may, 32, 23, 5, 29), std::nullopt);  // another year
  EXPECT_EQ(CellMarkColor(Grid(24, 6, 1), 7, 24, 5, 29), kSelectionMark);
  // The June grid also holds 29 May itself, in cell 4, and 29 June with the same number; neither
  // may get the mark of today.
  for (int cell = 1; cell <= 37; ++cell)
    EXPECT_NE(CellMarkColor(Grid(24, 6, 1), cell, 24, 5, 29), kTodayMark) << cell;
}

TEST(CalendarCell, WeekdayNameRedOnlyOnSunday) {
  EXPECT_EQ(WeekdayNameColor(0), kCellRed);
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(WeekdayNameColor(w), kCellBlack) << w;
}

}  // namespace
