/*
 * Builds a page's head line in two steps: Format writes the wording of the display mode into a
 * local buffer, and FormatPageHeader copies that into the caller's buffer.
 */
#include "core/page_header.h"

#include <cstdio>

#include "core/sjis.h"
#include "core/view_state.h"

namespace {

void Format(char* out, size_t cap, uint8_t mode, int year, int month, int day, int page, int pages) {
  switch (mode) {
    case kModeDay:
      std::snprintf(out, cap, "%2d 年 %2d 月 %2d 日    (%d/%d)", year, month, day, page, pages);
      break;
    case kModeWeek:
      std::snprintf(out, cap, "週間予定表  %2d 年 %2d 月    (%d/%d)", year, month, page, pages);
      break;
    case kModeWeekUndecided:
      std::snprintf(out, cap, "週間予定表（未決のみ）  %2d 年 %2d 月    (%d/%d)", year, month, page, pages);
      break;
    // The table's head shows no page numbers, so page and pages go unused here.
    case kModeWeekTodoTable:
      std::snprintf(out, cap, "TO-DO表   %2d 年 %2d 月", year, month);
      break;
    case kModeMonth:
      std::snprintf(out, cap, "月間予定表  %2d 年 %d 月  (%d/%d)", year, month, page, pages);
      break;
    case kModeMonthTodo:
      std::snprintf(out, cap, "TO-DOリスト  %2d 年 %d 月  (%d/%d)", year, month, page, pages);
      break;
    // An unknown mode writes nothing, which is why the caller must start with an empty text.
    default:
      break;
  }
}

}  // namespace

void FormatPageHeader(char* out, size_t cap, uint8_t mode, int year, int month, int day, int page, int pages) {
  char text[256] = "";
  Format(text, sizeof text, mode, year, month, day, page, pages);
  // snprintf counts bytes and could split a two-byte character at a small cap; CopyToField cuts
  // between characters.
  CopyToField(out, cap, text);
}
