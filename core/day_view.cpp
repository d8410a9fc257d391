#include "core/day_view.h"

#include <cstdio>
#include <cstring>

#include "core/line_buffer.h"
#include "core/line_colour.h"
#include "core/sjis.h"
#include "core/time_order.h"
#include "core/view_state.h"

namespace {

constexpr size_t kWorkSize = 2560;
constexpr size_t kKeyColumn = 20;
constexpr size_t kBodyPiece = 76;
constexpr int kBodyLines = 3;

int TitleLength(const char* title) { return static_cast<int>(BoundedLength(title, kItemTitleSize)); }

// "☆" and the key in a 20-byte column for each key that is not empty. A key runs on
// into the columns after it up to the next key that is not empty, and is cut there at
// a character boundary; the line ends at the first empty slot it leaves.
void AppendKeyLine(LineBuffer& lines, const char (&keys)[kItemKeyCount][kItemKeySize]) {
  char work[kWorkSize] = {};
  for (int k = 0; k < kItemKeyCount; ++k) {
    size_t len = BoundedLength(keys[k], kItemKeySize);
    if (len == 0) continue;
    size_t column = kKeyColumn * k;
    std::memset(work + column, ' ', kKeyColumn);
    std::memcpy(work + column, "☆", 2);
    size_t room = kWorkSize - 1 - (column + 2);
    for (int next = k + 1; next < kItemKeyCount; ++next) {
      if (keys[next][0] != 0) {
        room = kKeyColumn * next - (column + 2);
        break;
      }
    }
    size_t kept = SjisCutLength(keys[k], len, room);
    std::memcpy(work + column + 2, keys[k], kept);
  }
  lines.AppendLine(work, kColourPlain);
}

void AppendBodyPiece(LineBuffer& lines, const char* piece, size_t len) {
  char work[kWorkSize] = {};
  std::snprintf(work, sizeof work, "  %.*s", static_cast<int>(len), piece);
  lines.AppendLine(work, kColourPlain);
}

// Up to three pieces of 76 bytes (77 when the 76th starts a double-byte character),
// then empty lines up to three.
void AppendBody(LineBuffer& lines, const char* body) {
  size_t len = BoundedLength(body, kItemBodySize);
  char piece[256] = {};
  size_t pieceLen = 0;
  int emitted = 0;
  bool leadPending = false;
  for (size_t i = 0; i < len && emitted < kBodyLines; ++i) {
    unsigned char c = static_cast<unsigned char>(body[i]);
    piece[pieceLen++] = static_cast<char>(c);
    if (!leadPending && IsSjisLead(c)) {
      leadPending = true;
      continue;
    }
    leadPending = false;
    if (pieceLen >= kBodyPiece) {
      AppendBodyPiece(lines, piece, pieceLen);
      ++emitted;
      pieceLen = 0;
    }
  }
  if (pieceLen > 0 && emitted < kBodyLines) {
    AppendBodyPiece(lines, piece, pieceLen);
    ++emitted;
  }
  for (; emitted < kBodyLines; ++emitted) lines.AppendLine("", kColourPlain);
}

}  // namespace

void ScheDisplay1(LineBuffer& lines, ViewCounters& view, DayRecord& day,
                  const ScheduleItem (&schedules)[kDayItemCount], const TodoItem (&todos)[kDayItemCount]) {
  DispFlush(lines, view);
  char work[kWorkSize];

  SlotOrder order = ScheduleTimeOrder(schedules, day.ScheduleCount);
  for (int n = 0; n < order.Count; ++n) {
    day.ScheduleCursor = order.Slots[n];
    const ScheduleItem& item = schedules[day.ScheduleCursor];
    std::memset(work, 0, sizeof work);
    std::snprintf(work, sizeof work, "%04d～%04d:%s:%.*s", static_cast<int>(item.Start),
                  static_cast<int>(item.End), item.Alarm != 0 ? "◎" : "　", TitleLength(item.Title), item.Title);
    lines.AppendLine(work, ItemColourCode(item.Level, item.Decided));
    AppendKeyLine(lines, item.Keys);
    AppendBody(lines, item.Body);
  }

  order = TodoTimeOrder(todos, day.TodoCount);
  for (int n = 0; n < order.Count; ++n) {
    day.TodoCursor = order.Slots[n];
    const TodoItem& item = todos[day.TodoCursor];
    std::memset(work, 0, sizeof work);
    std::snprintf(work, sizeof work, "TODO : %04d : %.*s", static_cast<int>(item.Time), TitleLength(item.Title),
                  item.Title);
    lines.AppendLine(work, ItemColourCode(item.Level, item.Done));
    AppendKeyLine(lines, item.Keys);
    AppendBody(lines, item.Body);
  }

  lines.Finish();
}
