// What a day cell of the month calendar shows: its month, the colour of its
// number and the mark on its face. The painter only draws what this decides.
#pragma once
#include <cstdint>
#include <optional>

#include "core/calendar_dates.h"
#include "core/holiday_entry.h"

// COLORREF values, red in the low byte.
constexpr uint32_t kCellRed = 0x0000FF;       // Sundays and holidays of the displayed month
constexpr uint32_t kCellLightRed = 0x8080FF;  // ... of the neighbouring months
constexpr uint32_t kCellBlack = 0x000000;     // other days of the displayed month
constexpr uint32_t kCellGrey = 0x9E9E9E;      // other days of the neighbouring months
constexpr uint32_t kTodayMark = 0xFFFF00;
constexpr uint32_t kSelectionMark = 0x00FF00;
constexpr uint32_t kPressedFace = 0xCDA3CD;

// True when cell 1-37 shows a day of the displayed month.
bool CellInDisplayedMonth(const CalendarDates& grid, int cell);

// mmdd of the cell's date, in the previous or next month for a cell outside.
int32_t CellHolidayKey(const CalendarDates& grid, int cell);

// Colour of the cell's number: red for a Sunday, a holiday, or the Monday after a
// Sunday holiday (the Sunday is the cell before it), black otherwise; light red
// and grey outside the displayed month.
uint32_t CellNumberColor(const CalendarDates& grid, int cell,
                         const HolidayEntry (&holidays)[kHolidayCount]);

// Mark of the cell's face, for cells of the displayed month only: today's mark
// when the cell is today (two-digit year, month 1-12, day), else the selection
// mark for the displayed day; none otherwise.
std::optional<uint32_t> CellMarkColor(const CalendarDates& grid, int cell, int todayYear,
                                      int todayMonth, int todayDay);

// Colour of the weekday name: red on Sunday (0), black otherwise.
uint32_t WeekdayNameColor(int weekday);
