// Painting of the week TO-DO table: a date column and three level columns, one
// block of rows per day, done TO-DOs on a green ground.
#include <windows.h>

#include <cstring>

#include "core/sjis.h"
#include "sheet/yavmor_window.h"
#include "shell/settings_record.h"
#include "winkit/gdi.h"

namespace {

constexpr int kHeaderY = 35;
constexpr int kHeaderTextY = 37;
constexpr int kFirstRowY = 65;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDoneGround = RGB(0, 255, 0);

// Left edges of the columns in character cells: date, levels 1 to 3, the end.
constexpr int kColumnCells[] = {0, 8, 18, 28, 38};

void Line(HDC dc, int x0, int y0, int x1, int y1) {
  ::MoveToEx(dc, x0, y0, nullptr);
  ::LineTo(dc, x1, y1);
}

void Text(HDC dc, int x, int y, const char* text, size_t max, COLORREF ground) {
  ::SetBkColor(dc, ground);
  ::TextOutA(dc, x, y, text, static_cast<int>(BoundedLength(text, max)));
}

}  // namespace

void TYavmorWindow::DrawTodoTable(HDC handle, const RECT&, bool screen) {
  TDC dc(handle);
  TFont fixed = TFont::Stock(SYSTEM_FIXED_FONT);
  if (screen) dc.SelectObject(TheSettings->ScreenFont ? *TheSettings->ScreenFont : fixed);
  HGDIOBJ oldPen = ::SelectObject(handle, ::GetStockObject(BLACK_PEN));
  const int cx = TheSettings->CharCell.cx;
  const int rowHeight = TheSettings->CharCell.cy + 2;
  const int right = kColumnCells[4] * cx;
  ::SetTextColor(handle, RGB(0, 0, 0));
  ::SetBkMode(handle, OPAQUE);

  Line(handle, 0, kHeaderY, right, kHeaderY);
  const char* headers[] = {"　日付　", "レベル１", "レベル２", "レベル３"};
  for (int c = 0; c < 4; ++c) Text(handle, kColumnCells[c] * cx, kHeaderTextY, headers[c], 16, kWhite);

  int r = 0;
  for (const WeekTodoDay& day : TodoTable.Days) {
    for (int j = 0; j < kTodoTableSlots; ++j) {
      // A day has as many rows as its fullest level, its label row at least.
      if (j > 0 && j >= day.RowCount) break;
      int y = kFirstRowY + r * rowHeight;
      // Rows scrolled away keep their places: the visible ones are not moved up.
      bool visible = r >= View.FirstVisibleLine && r <= View.LastVisibleLine;
      if (visible) {
        if (j == 0) Text(handle, 0, y, day.Label, sizeof day.Label, kWhite);
        for (int level = 0; level < kTodoTableLevels; ++level) {
          const WeekTodoDay::Level& column = day.Levels[level];
          if (column.Titles[j][0] == 0) continue;
          Text(handle, kColumnCells[level + 1] * cx, y, column.Titles[j], kTodoTableTitleSize,
               column.Done[j] ? kDoneGround : kWhite);
        }
      }
      if (j == 0) Line(handle, 0, y - 1, right, y - 1);
      ++r;
    }
  }
  int bottom = kFirstRowY - 1 + r * rowHeight;
  Line(handle, 0, bottom, right, bottom);
  for (int cells : kColumnCells) Line(handle, cells * cx, kHeaderY, cells * cx, bottom);
  ::SelectObject(handle, oldPen);
}
