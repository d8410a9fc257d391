/*
 * Keeps one displayed date and the grid built from it. The Show moves and ClickCell work on local
 * values and end in ShowDate, which checks them before storing; the Spin steps change the stored
 * date directly, cut the day where needed and rebuild the grid themselves. Both rest on DayOfWeek,
 * which also sets the leap flag that DaysInMonth reads, so it has to run for the right year before
 * a February length is taken.
 */
#include "core/calendar_dates.h"

#include <algorithm>

#include "core/sjis.h"

namespace {

// Moves month (1-12) by delta (-1, 0 or 1), the two-digit year wrapping 99 <-> 0.
void StepMonth(int& yy, int& month, int delta) {
  month += delta;
  if (month < 1) {
    month = 12;
    yy = yy == 0 ? 99 : yy - 1;
  } else if (month > 12) {
    month = 1;
    // Year 99 to 0 is 1999 to 2000. The calendar's own ends meet between 90 and 91, so the day
    // after 31 December 2090 is 1 January 1991.
    yy = yy == 99 ? 0 : yy + 1;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Digits(const char* text, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// ASCII comparison without regard to case; file names on Windows ignore it.
bool SameLetters(const char* text, const char* ascii, int count) {
  for (int i = 0; i < count; ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    char a = ascii[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (c != a) return false;
  }
  return true;
}

}  // namespace

int CalendarFullYear(int yy) { return yy <= 90 ? 2000 + yy : 1900 + yy; }

int CalendarDates::DayOfWeek(int Y, int m, int d) {
  // A mod 7 is the weekday of 1 January of Y, B mod 7 that of the next year:
  // a gap of one day means a common year.
  int A = Y + (Y - 1) / 4 + 5;
  if (Y > 1800) A = A - (Y - 1701) / 100 + (Y - 1601) / 400;
  if (Y > 1752) A = A + 10;
  int B = Y + Y / 4 + 6;
  if (Y > 1800) B = B - (Y - 1700) / 100 + (Y - 1600) / 400;
  if (Y > 1752) B = B + 10;
  // For 2024, A is 2542 and B is 2544, remainders 1 and 3: a gap of two, so a leap year. The flag
  // must be set before the loop, which adds February through DaysInMonth: for 1 March A grows to
  // 2602, remainder 5, a Friday.
  leap_ = ((B % 7) + 7 - (A % 7)) % 7 == 1 ? 0 : 1;
  for (int month = 1; month < m && month <= 12; ++month) A += DaysInMonth(month);
  return (A + d - 1) % 7;
}

int CalendarDates::DaysInMonth(int m) const {
  switch (m) {
    case 2:
      return leap_ == 1 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

void CalendarDates::WeekdayName(int w, char* buffer, size_t size) {
  static const char* const kNames[7] = {"日曜日", "月曜日", "火曜日", "水曜日",
                                        "木曜日", "金曜日", "土曜日"};
  if (w >= 0 && w < 7) CopyToField(buffer, size, kNames[w]);
}

int CalendarDates::LengthOf(int yy, int month) {
  int leap = leap_;
  DayOfWeek(CalendarFullYear(yy), month, 1);
  int length = DaysInMonth(month);
  // Dates are measured before they are accepted, so a refused one must not leave its year's flag
  // behind for the displayed month.
  leap_ = leap;
  return length;
}

bool CalendarDates::IsDate(int yy, int month, int day) {
  return yy >= 0 && yy <= 99 && month >= 1 && month <= 12 && day >= 1 && day <= LengthOf(yy, month);
}

bool CalendarDates::ShowDate(int yy, int month, int day) {
  if (!IsDate(yy, month, day)) return false;
  year_ = yy;
  month_ = month;
  day_ = day;
  BuildMonthGrid();
  return true;
}

bool CalendarDates::ShowNextDay(int yy, int month, int day) {
  if (!IsDate(yy, month, day)) return false;
  if (day + 1 > LengthOf(yy, month)) {
    StepMonth(yy, month, 1);
    day = 1;
  } else {
    ++day;
  }
  return ShowDate(yy, month, day);
}

bool CalendarDates::ShowPreviousDay(int yy, int month, int day) {
  if (!IsDate(yy, month, day)) return false;
  if (day == 1) {
    StepMonth(yy, month, -1);
    // Measured after the step, in the month being entered: 1 March 2024 goes to 29 February.
    day = LengthOf(yy, month);
  } else {
    --day;
  }
  return ShowDate(yy, month, day);
}

bool CalendarDates::ShowDayFile(const char* name, size_t max) {
  // "YAV" + yyyymmdd + ".mrd"
  if (BoundedLength(name, max) != 15) return false;
  if (!SameLetters(name, "YAV", 3) || !SameLetters(name + 11, ".mrd", 4)) return false;
  if (!std::all_of(name + 3, name + 11, IsDigit)) return false;
  int Y = Digits(name + 3, 4);
  int yy = Y - 1900;
  // 2024 gives 124 first, then 24. Years before 1900 or after 2099 stay outside 0-99, and ShowDate
  // refuses them.
  if (yy >= 100) yy = Y - 2000;
  return ShowDate(yy, Digits(name + 7, 2), Digits(name + 9, 2));
}

bool CalendarDates::SpinYear(int code) {
  if (code != kSpinUp && code != kSpinDown) return false;
  // Adding 99 modulo 100 is one step back that never goes negative: 0 becomes 99.
  year_ = (year_ + (code == kSpinUp ? 1 : 99)) % 100;
  day_ = std::min(day_, LengthOf(year_, month_));
  BuildMonthGrid();
  return true;
}

bool CalendarDates::SpinMonth(int code) {
  if (code != kSpinUp && code != kSpinDown) return false;
  // The year stays as it is: December steps up to 1, and January down to (1 + 10) % 12 + 1 = 12.
  month_ = code == kSpinUp ? month_ % 12 + 1 : (month_ + 10) % 12 + 1;
  day_ = std::min(day_, LengthOf(year_, month_));
  BuildMonthGrid();
  return true;
}

bool CalendarDates::SpinDay(int code) {
  if (code != kSpinUp && code != kSpinDown) return false;
  int length = LengthOf(year_, month_);
  if (code == kSpinUp) {
    day_ = day_ >= length ? 1 : day_ + 1;
  } else {
    day_ = day_ <= 1 ? length : day_ - 1;
  }
  BuildMonthGrid();
  return true;
}

bool CalendarDates::ClickCell(int cell) {
  if (cell < 1 || cell > kCalendarCells) return false;
  int yy = year_;
  int month = month_;
  StepMonth(yy, month, CellMonthOffset(cell));
  // Until a first date is shown the cells hold 0, which ShowDate refuses as a day.
  return ShowDate(yy, month, cells_[cell - 1]);
}

// The number alone tells the month. At most six cells precede the 1st, and they hold 23 or more,
// while the displayed month has at most 6 there. From cell 29 on, the displayed month has 23 or
// more and the next month at most 9.
int CalendarDates::CellMonthOffset(int cell) const {
  int number = Cell(cell);
  if (cell >= 1 && cell <= 6 && number > 20) return -1;
  if (cell >= 29 && cell <= kCalendarCells && number < 20) return 1;
  return 0;
}

void CalendarDates::BuildWeekDates(int32_t (&weekDates)[7]) const {
  int row = (firstWeekday_ + day_ - 1) / 7;
  // With the 1st on a Friday (5) and day 1 displayed, row is 0 and sunday is -4; in March 2024 the
  // 29 days of February turn that into the 25th, stored as 240225.
  int sunday = row * 7 - firstWeekday_ + 1;  // its day of month; below 1 before the 1st
  for (int k = 0; k < 7; ++k) {
    int yy = year_;
    int month = month_;
    int day = sunday + k;
    if (day < 1) {
      // Reads the leap flag, which must still be that of the displayed year; it matters in March.
      day += PreviousMonthLength();
      StepMonth(yy, month, -1);
    } else if (day > monthLength_) {
      day -= monthLength_;
      StepMonth(yy, month, 1);
    }
    weekDates[k] = yy * 10000 + month * 100 + day;
  }
}

int CalendarDates::DisplayedWeekday() { return DayOfWeek(CalendarFullYear(year_), month_, day_); }

int CalendarDates::Cell(int cell) const {
  return cell >= 1 && cell <= kCalendarCells ? cells_[cell - 1] : 0;
}

int CalendarDates::PreviousMonthLength() const {
  // December's length needs no leap flag.
  return month_ == 1 ? 31 : DaysInMonth(month_ - 1);
}

void CalendarDates::BuildMonthGrid() {
  // Has to come first: it sets the leap flag that both month lengths below depend on.
  firstWeekday_ = DayOfWeek(CalendarFullYear(year_), month_, 1);
  int previous = PreviousMonthLength();
  // Fills backwards from the cell before the 1st: with firstWeekday_ 5 and previous 29, cells 5 to
  // 1 get 29 to 25.
  for (int k = 0; k < firstWeekday_; ++k) cells_[firstWeekday_ - k - 1] = previous - k;
  monthLength_ = DaysInMonth(month_);
  int cell = firstWeekday_;
  for (int day = 1; day <= monthLength_; ++day) cells_[cell++] = day;
  for (int day = 1; cell < kCalendarCells; ++day) cells_[cell++] = day;
}
