// Painting of the sheet: the time band, the visible lines with the selection, the
// frame lines of the day view and the day separators of the week and month views,
// on the screen or on one printed page.
#include <algorithm>
#include <cstring>
#include <optional>

#include "core/line_colour.h"
#include "core/page_header.h"
#include "core/page_layout.h"
#include "core/sheet_scroll.h"
#include "sheet/time_band.h"
#include "sheet/yavmor_window.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/yavmor_app.h"
#include "winkit/printer.h"

namespace {

constexpr int kPageFrameInset = 30;    // the page frame stops short of the right edge
constexpr int kMaxTrackSize = 32000;   // lets the printout size the window to a page
constexpr int32_t kLineEndX = 5120;    // right of every line: the hit test gives its end

// These views run over several days, so they get separators between the days where the day view
// gets its frame.
bool IsListView(uint8_t mode) {
  return mode == kModeWeek || mode == kModeWeekUndecided || mode == kModeMonth || mode == kModeMonthTodo;
}

bool IsLineView(uint8_t mode) { return mode == kModeDay || IsListView(mode); }

}  // namespace

// Draws a page only while a print is running, a printer is set and the rectangle has an area;
// otherwise the paint goes to the screen. Both requests are set back to 0 at the end, so a request
// serves one paint and has to be set again before the next.
void TYavmorWindow::Paint(TDC& dc, bool, RECT& rect) {
  TBrush whiteBrush = TBrush::Stock(WHITE_BRUSH);
  TSelection brush(dc, whiteBrush);
  // The row rectangles and the selected segments subtract this offset, so at zero every line
  // starts at the left margin.
  View.ColumnOffset = 0;
  auto* app = dynamic_cast<TYavmorApp*>(App);
  if (app) {
    bool page = app->PrintCount != 0 && app->Printer && rect.left < rect.right && rect.top < rect.bottom;
    if (page)
      PaintPage(dc, rect, app->Printer->GetSetup());
    else
      PaintScreen(dc, rect);
  }
  View.PaintRequest = 0;
  View.ExtraLineRequest = 0;
}

void TYavmorWindow::PaintScreen(TDC& dc, RECT& rect) {
  TFont fixed = TFont::Stock(SYSTEM_FIXED_FONT);
  TSelection font(dc, TheSettings->ScreenFont ? *TheSettings->ScreenFont : fixed);
  // While the button is pressed (1) or dragging (2) the band is left as it stands, and such a
  // paint touches only the text.
  if (Selection.SelectionPhase == 0 || Selection.SelectionPhase == 3) {
    TPen black(RGB(0, 0, 0));
    TSelection pen(dc, black);
    RECT client{};
    ::GetClientRect(Handle, &client);
    // The ruler comes second so that its ticks lie over the bars, and both need the black pen
    // selected above.
    DrawTimeBand(dc, client.right);
    DrawHourRuler(dc);
  }
  // The row clearing outlines its rectangle with the pen the context holds; any other colour than
  // white would leave a border round each row.
  TPen white(RGB(255, 255, 255));
  TSelection pen(dc, white);
  // The lines are renewed before anything reads them below, because the visible range and the
  // caret are fitted to the new count.
  if (RegenerationDue(Selection.SelectionPhase, View.PaintRequest)) {
    RegenerateLines();
    // An edit can leave fewer lines than the view was scrolled past.
    ScrollResult kept = KeepViewOnLines(View, Selection, Lines().LastLine, Geometry().H());
    if (kept.CaretMoved) Snap(Selection.CaretPoint, Selection.CaretPos);
  }
  if (IsLineView(View.DisplayMode)) {
    DrawLines(dc, rect, true);
    if (View.DisplayMode == kModeDay) {
      // A repaint made only for the caret leaves the frame alone, while the separators are drawn
      // at every paint.
      if (View.PaintRequest != kPaintNothing) DrawDailyFrame(dc, false, rect);
    } else {
      DrawDaySeparators(dc, false, rect);
    }
  } else if (View.DisplayMode == kModeWeekTodoTable) {
    DrawTodoTable(dc.GetHandle(), rect, true);
  }
}

// Borrows the window's own state for the page: the drawers read the cell size from TheSettings and
// the visible range from View, so both are set to the page's values and put back at the end. An
// early return added in between would leave the screen with the printer's measures.
void TYavmorWindow::PaintPage(TDC& dc, RECT& rect, PRINTDLGA& print) {
  PrintingPage = 1;
  auto savedCell = TheSettings->CharCell;
  ViewCounters saved = View;

  // Measured in the page's context, so that rows are spaced for the printer's font. The length is
  // 2 because the character takes two bytes.
  SIZE cell = dc.GetTextExtent("城", 2);
  TheSettings->CharCell.cx = cell.cx;
  TheSettings->CharCell.cy = cell.cy + TheSettings->LineGap;
  int cy = TheSettings->CharCell.cy;
  char correction[2560] = {};
  ProductKey->ReadString("F6_HOSEI", correction, sizeof correction);
  View.LinesPerPage = PageLinesPerPage(rect.bottom - rect.top, cy, HoseiCorrection(correction));
  print.nMinPage = 1;
  // The dialog record keeps page numbers in 16 bits. A larger count is held at 65535, where a
  // plain cast would turn 65537 into 1.
  print.nMaxPage = static_cast<WORD>(std::min(PageCount(Lines().LastLine, View.LinesPerPage), 0xFFFF));
  View.FirstVisibleLine = PageFirstLine(print.nFromPage, View.LinesPerPage);
  View.LastVisibleLine = View.FirstVisibleLine + View.LinesPerPage - 1;
  PageHeader(dc, print.nFromPage, print.nMaxPage);

  TPen white(RGB(255, 255, 255));
  TSelection pen(dc, white);
  if (RegenerationDue(Selection.SelectionPhase, View.PaintRequest)) RegenerateLines();
  if (IsLineView(View.DisplayMode)) {
    // Set only after the regeneration test, which reads the request the paint came with.
    View.PaintRequest = kPaintPage;
    DrawLines(dc, rect, false);
    // The frame encloses the head gap and every line of the page.
    RECT frame{rect.left, rect.top + kSheetTextTop - 1, rect.right - kPageFrameInset,
               rect.top + kSheetTextTop + (View.LinesPerPage + 1) * cy + 1};
    {
      TPen thick(RGB(0, 0, 0), 2);
      // Rectangle fills its inside with the current brush, so without the hollow one the frame
      // would wipe out the lines just drawn.
      TBrush hollow = TBrush::Stock(NULL_BRUSH);
      TSelection framePen(dc, thick), frameBrush(dc, hollow);
      dc.Rectangle(frame);
    }
    if (View.DisplayMode == kModeDay)
      DrawDailyFrame(dc, true, frame);
    else
      DrawDaySeparators(dc, true, frame);
  } else if (View.DisplayMode == kModeWeekTodoTable) {
    DrawTodoTable(dc.GetHandle(), rect, false);
  }

  // Of the view only the line range is put back here; the paint request is left to Paint, which
  // clears it after either kind of painting.
  TheSettings->CharCell = savedCell;
  View.FirstVisibleLine = saved.FirstVisibleLine;
  View.LastVisibleLine = saved.LastVisibleLine;
  View.LinesPerPage = saved.LinesPerPage;
  PrintingPage = 0;
}

void TYavmorWindow::PageHeader(TDC& dc, int page, int pages) {
  char text[256];
  // The month goes over as 1 to 12, while the year is handed on just as SelectedDate holds it.
  FormatPageHeader(text, sizeof text, View.DisplayMode, SelectedDate.tm_year, SelectedDate.tm_mon + 1,
                   SelectedDate.tm_mday, page, pages);
  dc.TextOut(0, 0, text, static_cast<int>(std::strlen(text)));
}

// The screen takes the edge of the client area and not of the paint rectangle, which may cover
// only part of a row.
int TYavmorWindow::RightEnd(bool print, const RECT& rect) const {
  if (print) return rect.right;
  RECT client{};
  ::GetClientRect(Handle, &client);
  return client.right;
}

// Works in three steps: the lines the paint request names, then the extra line a scroll asks for,
// then the caret. A request without a case here draws no lines but still goes through the other
// two steps.
void TYavmorWindow::DrawLines(TDC& dc, const RECT& rect, bool screen) {
  // A page keeps the font its context holds.
  TFont fixed = TFont::Stock(SYSTEM_FIXED_FONT);
  // Optional, so that a selected screen font lasts to the end of the method while a page selects
  // none.
  std::optional<TSelection> font;
  if (screen) font.emplace(dc, TheSettings->ScreenFont ? *TheSettings->ScreenFont : fixed);
  SheetText s{Lines(), View, RightEnd(!screen, rect)};
  const int32_t last = Lines().LastLine;
  switch (View.PaintRequest) {
    case kPaintAll:
    case kPaintAllAgain:
    case kPaintPage: {
      // On a page the line drawer adds the line below the last visible one; a page
      // of one line (no visible line before it) draws that line here.
      int32_t end = View.PaintRequest == kPaintPage ? std::max(View.LastVisibleLine, View.FirstVisibleLine)
                                                    : View.LastVisibleLine + 1;
      for (int32_t l = View.FirstVisibleLine; l <= std::min(last, end); ++l) DrawLineWithSelection(dc, s, l);
      break;
    }
    case kPaintFirstLine:
      DrawLineWithSelection(dc, s, View.FirstVisibleLine);
      break;
    case kPaintLastLine:
      DrawLineWithSelection(dc, s, View.LastVisibleLine);
      break;
    case kPaintSelection:
      // With no lines at all there is nothing a selection could cover.
      if (last >= 0)
        SelectionPainter.DrawSelection(Selection, View, last,
                                       [&](int32_t line) { DrawLineWithSelection(dc, s, line); });
      break;
    default:
      break;
  }

  const bool dragging = Selection.Dragging();
  if (View.ExtraLineRequest == kExtraNewFirstLine) {
    if (!dragging || View.FirstVisibleLine > 0) {
      if (dragging) {
        --View.FirstVisibleLine;
        --View.LastVisibleLine;
      }
      TextWriter.DrawLine(dc, s, View.FirstVisibleLine, kColourPlain);
    }
  } else if (View.ExtraLineRequest == kExtraNewLastLine) {
    bool backwards =
        Selection.SelAnchorPos.Line > Selection.SelEndPos.Line && Selection.SelAnchorPos.Line != View.LastVisibleLine;
    TextWriter.DrawLine(dc, s, View.LastVisibleLine, backwards ? kColourSelected : kColourPlain);
  }
  // The caret stays where the button left it until the drag ends.
  if (screen && !dragging) PlaceCaret();
}

void TYavmorWindow::DrawLineWithSelection(TDC& dc, const SheetText& s, int32_t line) {
  const uint8_t code = Lines().Colour(line);
  if (Selection.SelectionShown != 1) {
    TextWriter.DrawLine(dc, s, line, code);
    return;
  }
  // S is the earlier end of the selection, T the later one.
  const TextPosition& a = Selection.SelAnchorPos;
  const TextPosition& e = Selection.SelEndPos;
  // Equal positions count as not forward, which does no harm: the segment then spans no columns
  // and nothing is marked.
  bool forward = e.Line > a.Line || (e.Line == a.Line && e.Column > a.Column);
  const TextPosition& sPos = forward ? a : e;
  const TextPosition& tPos = forward ? e : a;
  const SheetPoint& sPt = forward ? Selection.SelAnchorPoint : Selection.SelEndPoint;
  const SheetPoint& tPt = forward ? Selection.SelEndPoint : Selection.SelAnchorPoint;
  if (line == sPos.Line && line == tPos.Line) {
    TextWriter.DrawLine(dc, s, line, code);
    TextWriter.DrawLineSegment(dc, s, line, kColourSelected, sPt.x, tPt.x, sPos.Column, tPos.Column);
  } else if (line == sPos.Line) {
    // To the end of the line, found as the hit test finds it.
    SheetPoint end{kLineEndX, sPt.y};
    TextPosition endPos{};
    Snap(end, endPos);
    TextWriter.DrawLine(dc, s, line, code);
    TextWriter.DrawLineSegment(dc, s, line, kColourSelected, sPt.x, end.x, sPos.Column, endPos.Column);
  } else if (line > sPos.Line && line < tPos.Line) {
    TextWriter.DrawLine(dc, s, line, kColourSelected);
  } else if (line == tPos.Line) {
    TextWriter.DrawLine(dc, s, line, code);
    TextWriter.DrawLineSegment(dc, s, line, kColourSelected, 0, tPt.x, 0, tPos.Column);
  } else {
    TextWriter.DrawLine(dc, s, line, code);
  }
}

// Windows normally holds a window to about the size of the screen. While a print is running both
// limits are raised so that the window can take the size of a page; at other times the defaults
// stand.
LRESULT TYavmorWindow::EvGetMinMaxInfo(WPARAM, LPARAM l) {
  auto* app = dynamic_cast<TYavmorApp*>(App);
  if (!app || app->PrintCount == 0) return DefaultProcessing();
  auto* info = reinterpret_cast<MINMAXINFO*>(l);
  info->ptMaxSize = POINT{kMaxTrackSize, kMaxTrackSize};
  info->ptMaxTrackSize = POINT{kMaxTrackSize, kMaxTrackSize};
  return 0;
}
