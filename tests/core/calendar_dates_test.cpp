/*
 * Checks CalendarDates, which keeps a shown date together with the 37-cell grid of its month,
 * against an independent weekday formula and worked tables. Shown years have two digits, 0 to 90
 * for 20yy and 91 to 99 for 19yy, so the years run from 1991 to 2090 and a year spin past either
 * end wraps. ShowDate, the spins, the day steps, cell clicks and day file names move the date; a
 * refused request returns false and must leave it as it was. DayOfWeek also sets the leap flag
 * from which DaysInMonth takes the length of February.
 */
#include "core/calendar_dates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Zeller's congruence, as an independent reference: 0 = Sunday.
int ZellerWeekday(int year, int month, int day) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the year's end. This has to happen before k and j are taken from the year.
  if (month < 3) {
    month += 12;
    year -= 1;
  }
  int k = year % 100;
  int j = year / 100;
  // 5 * j replaces the usual -2 * j, equal modulo 7, so that the sum never turns negative. For 1
  // January 2000 (month 13 of 1999) it is 1 + 36 + 99 + 24 + 4 + 95 = 259, remainder 0, a
  // Saturday, which the next line turns into 6.
  int h = (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;  // 0 = Saturday
  return (h + 6) % 7;
}

bool GregorianLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int GregorianMonthLength(int year, int month) {
  static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && GregorianLeap(year) ? 29 : kLengths[month - 1];
}

struct Date {
  int yy, month, day;
};

::testing::AssertionResult Shows(const CalendarDates& c, Date d) {
  // Compares the date alone; tests that care about the grid check Cell as well.
  if (c.Year() == d.yy && c.Month() == d.month && c.Day() == d.day)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shows " << c.Year() << "/" << c.Month() << "/" << c.Day()
                                       << ", expected " << d.yy << "/" << d.month << "/" << d.day;
}

CalendarDates Showing(Date d) {
  CalendarDates c;
  EXPECT_TRUE(c.ShowDate(d.yy, d.month, d.day));
  return c;
}

TEST(CalendarDates, DayOfWeekAndLeapFlagMatchTheCalendarFrom1991To2090) {
  CalendarDates c;
  for (int year = 1991; year <= 2090; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= GregorianMonthLength(year, month); ++day) {
        // Has to come before the two checks below, because this call sets the leap flag they read.
        // ASSERT stops at the first wrong day instead of reporting up to 36525 of them.
        ASSERT_EQ(c.DayOfWeek(year, month, day), ZellerWeekday(year, month, day))
            << year << "-" << month << "-" << day;
        ASSERT_EQ(c.Leap(), GregorianLeap(year)) << year;
        ASSERT_EQ(c.DaysInMonth(month), GregorianMonthLength(year, month)) << year << "-" << month;
      }
    }
  }
}

TEST(CalendarDates, FebruaryFollowsTheYearOfTheLastWeekdayComputation) {
  struct { int year; int february; } cases[] = {{2000, 29}, {2004, 29}, {2001, 28}, {1999, 28}, {2024, 29}};
  // One object serves all cases, so the flag must be switched off as well as on, as from 2004 to
  // 2001.
  CalendarDates c;
  for (auto k : cases) {
    c.DayOfWeek(k.year, 7, 1);  // the month asked for does not matter
    EXPECT_EQ(c.DaysInMonth(2), k.february) << k.year;
  }
}

TEST(CalendarDates, PivotTakes90AndBelowAs20yy) {
  struct { int yy; int year; } cases[] = {{0, 2000}, {1, 2001}, {90, 2090}, {91, 1991}, {99, 1999}};
  for (auto k : cases) EXPECT_EQ(CalendarFullYear(k.yy), k.year) << k.yy;
}

TEST(CalendarDates, WeekdayNames) {
  char buffer[16];
  CalendarDates::WeekdayName(0, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "日曜日");
  CalendarDates::WeekdayName(6, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "土曜日");
  for (int w : {-1, 7}) {
    // Known content shows that an invalid weekday leaves the buffer untouched.
    std::strcpy(buffer, "keep");
    CalendarDates::WeekdayName(w, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "keep") << w;
  }
}

// Day d of the month stands in cell firstWeekday + d. Cell 1 therefore holds previous length -
// firstWeekday + 1, for March 29 - 5 + 1 = 25, and cell 37 holds 37 - firstWeekday - length, for
// September 37 - 0 - 30 = 7.
TEST(CalendarDates, GridOfAMonthStartingOnEachWeekday) {
  struct {
    Date date;
    int firstWeekday, length, cell1, cell37;
  } cases[] = {
      {{24, 9, 1}, 0, 30, 1, 7},    // September 2024: cell 37 is 7 October
      {{24, 1, 1}, 1, 31, 31, 5},   // January: 31 December before it
      {{24, 10, 1}, 2, 31, 29, 4},
      {{24, 5, 1}, 3, 31, 28, 3},
      {{24, 2, 1}, 4, 29, 28, 4},   // leap February
      {{24, 3, 1}, 5, 31, 25, 1},   // after 29 February
      {{24, 6, 1}, 6, 30, 26, 1},
  };
  for (auto k : cases) {
    CalendarDates c = Showing(k.date);
    EXPECT_EQ(c.FirstWeekday(), k.firstWeekday) << k.date.month;
    EXPECT_EQ(c.MonthLength(), k.length) << k.date.month;
    EXPECT_EQ(c.Cell(1), k.cell1) << k.date.month;
    EXPECT_EQ(c.Cell(37), k.cell37) << k.date.month;
    EXPECT_EQ(c.Cell(k.firstWeekday + 1), 1) << k.date.month;
    EXPECT_EQ(c.Cell(k.firstWeekday + k.length), k.length) << k.date.month;
  }
}

// The month that needs the most room: 6 cells before the 1st plus 31 days make exactly 37, so no
// cell is left for April.
TEST(CalendarDates, SaturdayStartWith31DaysFillsCells7To37) {
  CalendarDates c = Showing({3, 3, 15});  // March 2003
  for (int cell = 1; cell <= 6; ++cell) EXPECT_EQ(c.Cell(cell), 22 + cell) << cell;  // 23-28 Feb
  for (int cell = 7; cell <= 37; ++cell) EXPECT_EQ(c.Cell(cell), cell - 6) << cell;
}

TEST(CalendarDates, SundayStartWith28DaysLeaves29To37ForTheNextMonth) {
  CalendarDates c = Showing({15, 2, 1});  // February 2015
  for (int cell = 1; cell <= 28; ++cell) EXPECT_EQ(c.Cell(cell), cell) << cell;
  for (int cell = 29; cell <= 37; ++cell) EXPECT_EQ(c.Cell(cell), cell - 28) << cell;
}

TEST(CalendarDates, JanuaryFirstRowEndsWith31December) {
  CalendarDates c = Showing({0, 1, 1});  // January 2000, the 1st a Saturday
  for (int cell = 1; cell <= 6; ++cell) EXPECT_EQ(c.Cell(cell), 25 + cell) << cell;
  EXPECT_EQ(c.Cell(7), 1);
}

// The shown years alternate between leap and common, so a flag kept from the previous call would
// give a wrong length. The last step needs it for the month before the shown one.
TEST(CalendarDates, LeapFlagDoesNotDependOnThePreviousMonthShown) {
  CalendarDates c = Showing({1, 2, 1});
  EXPECT_EQ(c.MonthLength(), 28);
  ASSERT_TRUE(c.ShowDate(0, 2, 1));
  EXPECT_EQ(c.MonthLength(), 29);
  ASSERT_TRUE(c.ShowDate(99, 2, 1));
  EXPECT_EQ(c.MonthLength(), 28);
  ASSERT_TRUE(c.ShowDate(0, 3, 1));
  EXPECT_EQ(c.Cell(3), 29);  // Wednesday 1 March 2000 follows 29 February
}

TEST(CalendarDates, ShowDateRefusesDatesThatDoNotExist) {
  CalendarDates c = Showing({24, 5, 17});
  // Besides fields out of range, the list has dates whose fields look valid one by one, such as 31
  // April and 29 February 2023, and years that do not fit two digits.
  Date refused[] = {{24, 0, 1}, {24, 13, 1}, {24, 5, 0}, {24, 4, 31}, {23, 2, 29}, {100, 1, 1}, {-1, 1, 1}};
  for (Date d : refused) {
    EXPECT_FALSE(c.ShowDate(d.yy, d.month, d.day)) << d.yy << "/" << d.month << "/" << d.day;
    EXPECT_TRUE(Shows(c, {24, 5, 17}));
    EXPECT_EQ(c.Cell(1), 28);
  }
  EXPECT_TRUE(c.Leap());  // 2024's flag survives the test of 2023
}

// A date is packed as yy * 10000 + month * 100 + day, so leading zeros vanish: 31 December 2000 is
// 1231 and the next day 10101. That Sunday stands in cell 36, and the grid ends at 37, so the rest
// of its week cannot be read from the cells.
TEST(CalendarDates, WeekDatesRunAcrossMonthAndYearEnds) {
  struct {
    Date selected;
    int32_t week[7];
  } cases[] = {
      {{0, 12, 31}, {1231, 10101, 10102, 10103, 10104, 10105, 10106}},  // a Sunday in the sixth row
      {{0, 1, 1}, {991226, 991227, 991228, 991229, 991230, 991231, 101}},
      {{99, 12, 31}, {991226, 991227, 991228, 991229, 991230, 991231, 101}},
      {{24, 3, 31}, {240331, 240401, 240402, 240403, 240404, 240405, 240406}},
      {{24, 3, 1}, {240225, 240226, 240227, 240228, 240229, 240301, 240302}},
      {{24, 3, 15}, {240310, 240311, 240312, 240313, 240314, 240315, 240316}},
      {{15, 2, 28}, {150222, 150223, 150224, 150225, 150226, 150227, 150228}},
  };
  for (auto k : cases) {
    CalendarDates c = Showing(k.selected);
    int32_t week[7];
    c.BuildWeekDates(week);
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(week[i], k.week[i]) << k.selected.yy << "/" << k.selected.month << "/"
                                    << k.selected.day << " [" << i << "]";
  }
}

enum Spin { kYear, kMonth, kDay };

// Lets one table drive the three spins; the final return is reached only by a value outside the
// enum.
bool Step(CalendarDates& c, Spin spin, int code) {
  switch (spin) {
    case kYear:
      return c.SpinYear(code);
    case kMonth:
      return c.SpinMonth(code);
    case kDay:
      return c.SpinDay(code);
  }
  return false;
}

// Each spin wraps within its own field and carries nothing over: December up gives January of the
// same year, and the last day up gives the 1st. A day too large for the new month is cut to its
// end, so 31 March becomes 30 April.
TEST(CalendarDates, SpinsWrapAndCutTheDay) {
  struct {
    Date from;
    Spin spin;
    int code;
    Date to;
  } cases[] = {
      {{0, 2, 29}, kYear, kSpinUp, {1, 2, 28}},
      {{0, 2, 29}, kYear, kSpinDown, {99, 2, 28}},
      {{3, 2, 28}, kYear, kSpinUp, {4, 2, 28}},
      {{99, 5, 5}, kYear, kSpinUp, {0, 5, 5}},
      {{90, 5, 5}, kYear, kSpinUp, {91, 5, 5}},
      {{91, 5, 5}, kYear, kSpinDown, {90, 5, 5}},
      {{0, 5, 5}, kYear, kSpinDown, {99, 5, 5}},
      {{24, 3, 31}, kMonth, kSpinUp, {24, 4, 30}},
      {{24, 3, 31}, kMonth, kSpinDown, {24, 2, 29}},
      {{23, 3, 31}, kMonth, kSpinDown, {23, 2, 28}},
      {{24, 12, 15}, kMonth, kSpinUp, {24, 1, 15}},
      {{24, 1, 15}, kMonth, kSpinDown, {24, 12, 15}},
      {{24, 2, 29}, kDay, kSpinUp, {24, 2, 1}},
      {{24, 2, 1}, kDay, kSpinDown, {24, 2, 29}},
      {{23, 2, 28}, kDay, kSpinUp, {23, 2, 1}},
      {{24, 4, 30}, kDay, kSpinUp, {24, 4, 1}},
      {{24, 4, 10}, kDay, kSpinDown, {24, 4, 9}},
  };
  for (auto k : cases) {
    CalendarDates c = Showing(k.from);
    EXPECT_TRUE(Step(c, k.spin, k.code));
    EXPECT_TRUE(Shows(c, k.to)) << "spin " << k.spin << " code " << k.code << " from " << k.from.yy
                                << "/" << k.from.month << "/" << k.from.day;
  }
}

TEST(CalendarDates, SpinRebuildsTheGridForTheNewYear) {
  CalendarDates c = Showing({0, 2, 29});
  ASSERT_TRUE(c.SpinYear(kSpinUp));
  EXPECT_EQ(c.MonthLength(), 28);
  EXPECT_EQ(c.FirstWeekday(), 4);  // 1 February 2001, a Thursday
  // Four cells before the 1st and 28 days fill cells 1 to 32, so 1 March is in 33. A grid left
  // from 2000, with 29 days from a Tuesday, would show something else.
  EXPECT_EQ(c.Cell(33), 1);
}

// Codes other than kSpinUp and kSpinDown are refused by all three spins, and the date stays put.
TEST(CalendarDates, SpinIgnoresOtherCodes) {
  for (int code : {2, 3, 4, 5, 8, -1}) {
    CalendarDates c = Showing({24, 3, 31});
    EXPECT_FALSE(c.SpinYear(code));
    EXPECT_FALSE(c.SpinMonth(code));
    EXPECT_FALSE(c.SpinDay(code));
    EXPECT_TRUE(Shows(c, {24, 3, 31})) << code;
  }
}

TEST(CalendarDates, NextAndPreviousDay) {
  struct {
    Date from;
    Date next, previous;
  } cases[] = {
      {{99, 12, 31}, {0, 1, 1}, {99, 12, 30}},
      {{0, 1, 1}, {0, 1, 2}, {99, 12, 31}},
      {{0, 3, 1}, {0, 3, 2}, {0, 2, 29}},
      {{1, 3, 1}, {1, 3, 2}, {1, 2, 28}},
      {{0, 2, 28}, {0, 2, 29}, {0, 2, 27}},
      {{1, 2, 28}, {1, 3, 1}, {1, 2, 27}},
      {{24, 4, 30}, {24, 5, 1}, {24, 4, 29}},
  };
  for (auto k : cases) {
    CalendarDates c;
    ASSERT_TRUE(c.ShowNextDay(k.from.yy, k.from.month, k.from.day));
    EXPECT_TRUE(Shows(c, k.next));
    // Starts from the date passed in, not from the one shown, so the step forward just made has no
    // influence.
    ASSERT_TRUE(c.ShowPreviousDay(k.from.yy, k.from.month, k.from.day));
    EXPECT_TRUE(Shows(c, k.previous));
  }
}

// The prefix and extension match in either case. Only the last two digits of the year are kept, so
// 2096 is shown as 96, a leap year under either century.
TEST(CalendarDates, DayFileNameGivesItsDate) {
  struct {
    const char* name;
    Date date;
  } cases[] = {
      {"YAV19991231.mrd", {99, 12, 31}}, {"YAV20010203.mrd", {1, 2, 3}},
      {"YAV20950101.mrd", {95, 1, 1}},   {"YAV20960229.mrd", {96, 2, 29}},
      {"YAV19910101.mrd", {91, 1, 1}},   {"yav20000101.MRD", {0, 1, 1}},
  };
  for (auto k : cases) {
    CalendarDates c;
    EXPECT_TRUE(c.ShowDayFile(k.name, 256)) << k.name;
    EXPECT_TRUE(Shows(c, k.date)) << k.name;
  }
}

// Among the names are impossible dates, seven or nine digits, a letter or a space among the
// digits, another prefix or extension, and centuries other than 19 and 20.
TEST(CalendarDates, OtherNamesLeaveTheDateAsItWas) {
  const char* names[] = {
      "YAV19991331.mrd", "YAV19990001.mrd", "YAV19990100.mrd", "YAV19990230.mrd",
      "YAV20010229.mrd", "YAV19990145.mrd", "YAV1999123.mrd",  "YAV199912310.mrd",
      "",                "YAV1999l231.mrd", "YAV 9991231.mrd", "ABC19991231.mrd",
      "YAV19991231.txt", "YAV19991231.mrdx", "YAV21000101.mrd", "YAV18991231.mrd",
      "削除ワーク.mrd",
  };
  for (const char* name : names) {
    CalendarDates c = Showing({24, 5, 17});
    EXPECT_FALSE(c.ShowDayFile(name, 256)) << name;
    EXPECT_TRUE(Shows(c, {24, 5, 17})) << name;
    EXPECT_EQ(c.Cell(1), 28) << name;
    // Several refused names carry a common year, and checking their dates must not leave its flag
    // behind in place of that of 2024.
    EXPECT_TRUE(c.Leap()) << name;
  }
}

TEST(CalendarDates, DayFileNameIsReadNoFurtherThanItsBuffer) {
  const char name[15] = {'Y', 'A', 'V', '1', '9', '9', '9', '1', '2', '3', '1', '.', 'm', 'r', 'd'};
  CalendarDates c = Showing({24, 5, 17});
  EXPECT_TRUE(c.ShowDayFile(name, 15));  // fifteen bytes, no terminator needed
  EXPECT_TRUE(Shows(c, {99, 12, 31}));
  // The name needs 3 + 8 + 4 = 15 characters; with a limit of 14 its last letter is out of reach
  // and the name is refused.
  EXPECT_FALSE(c.ShowDayFile(name, 14));
}

// The same number can stand twice in a grid, so the cell's position has to decide the month: in
// March 2024 the 1 in cell 6 is 1 March and the 1 in cell 37 is 1 April.
TEST(CalendarDates, ClickOnACellShowsItsDate) {
  struct {
    Date grid;
    int cell;
    int number;
    Date shown;
  } cases[] = {
      {{24, 3, 10}, 1, 25, {24, 2, 25}},   // previous month
      {{0, 1, 5}, 1, 26, {99, 12, 26}},    // previous month across the year
      {{99, 12, 5}, 35, 1, {0, 1, 1}},     // next month across the year
      {{15, 2, 10}, 29, 1, {15, 3, 1}},
      {{15, 2, 10}, 28, 28, {15, 2, 28}},
      {{24, 3, 10}, 6, 1, {24, 3, 1}},     // a small number in the first row is this month's
      {{24, 3, 10}, 36, 31, {24, 3, 31}},  // a large number in the last rows too
      {{24, 3, 10}, 37, 1, {24, 4, 1}},
  };
  for (auto k : cases) {
    CalendarDates c = Showing(k.grid);
    // Confirms that the table describes the right cell before the click replaces the grid.
    ASSERT_EQ(c.Cell(k.cell), k.number) << k.cell;
    EXPECT_TRUE(c.ClickCell(k.cell));
    EXPECT_TRUE(Shows(c, k.shown)) << "cell " << k.cell;
  }
}

TEST(CalendarDates, ClickOutsideTheCellsIsRefused) {
  CalendarDates c = Showing({24, 3, 10});
  // Valid cells run from 1 to 37, so these are the nearest numbers outside on either side.
  EXPECT_FALSE(c.ClickCell(0));
  EXPECT_FALSE(c.ClickCell(38));
  EXPECT_TRUE(Shows(c, {24, 3, 10}));
}

// Gives the weekday of the shown day, not of the 1st of its month: 31 December 2000 is 0, a
// Sunday, though that month starts on a Friday.
TEST(CalendarDates, DisplayedWeekday) {
  struct { Date date; int weekday; } cases[] = {{{0, 1, 1}, 6}, {{0, 12, 31}, 0}, {{99, 12, 31}, 5}, {{24, 3, 4}, 1}};
  for (auto k : cases) EXPECT_EQ(Showing(k.date).DisplayedWeekday(), k.weekday);
}

}  // namespace
