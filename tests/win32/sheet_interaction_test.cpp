// Working on the running sheet: selecting with the mouse and copying to the
// clipboard, select all, the click into the time band, the double click on an item,
// the paging and function keys, the drag timer's scrolling and the popup menu.
#include <windows.h>
#include <imm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/band_x.h"
#include "core/line_buffer.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "winkit/device_contexts.h"

namespace {

constexpr const char* kSceCaption = "時間割り入力";
constexpr const char* kTodoCaption = "ＴＯＤＯ入力";

// Runs the message loop until done() holds, for at most ms milliseconds.
template <typename F>
void PumpUntil(F done, DWORD ms) {
  const DWORD end = ::GetTickCount() + ms;
  MSG msg;
  while (!done() && static_cast<LONG>(end - ::GetTickCount()) > 0) {
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    ::Sleep(5);
  }
}

// Runs the message loop for about ms milliseconds, timers included.
void PumpFor(DWORD ms) {
  PumpUntil([] { return false; }, ms);
}

void WriteProductDword(const char* name, DWORD value) {
  HKEY key;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kProductKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                              nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  ::RegCloseKey(key);
}

std::string ClipboardText() {
  std::string text;
  if (!::OpenClipboard(nullptr)) return "<not open>";
  if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(::GlobalLock(data))) {
      text = p;
      ::GlobalUnlock(data);
    }
  } else {
    text = "<none>";
  }
  ::CloseClipboard();
  return text;
}

class SheetInteractionTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    FirstRun();
  }
  void StartEmpty() {
    Start();
    std::memset(DaySchedules, 0, sizeof DaySchedules);
    std::memset(DayTodos, 0, sizeof DayTodos);
    TheDayRecord->ScheduleCount = 0;
    TheDayRecord->TodoCount = 0;
  }
  void AddSchedule(int start, int end, const char* title) {
    ScheduleItem& item = DaySchedules[TheDayRecord->ScheduleCount++];
    item.Start = start;
    item.End = end;
    item.Level = 1;
    std::strcpy(item.Title, title);
    std::strcpy(item.Keys[0], "仕事");
    std::strcpy(item.Body, "本文の一行目");
  }
  void AddTodo(int time, const char* title) {
    TodoItem& todo = DayTodos[TheDayRecord->TodoCount++];
    todo.Time = time;
    todo.Level = 2;
    std::strcpy(todo.Title, title);
  }
  // Rebuilds the lines from the items in memory, as a repaint does.
  void Repaint() {
    Window()->Invalidate(true);
    ::UpdateWindow(Hwnd());
    Pump();
  }
  HWND Hwnd() { return Window()->GetHandle(); }
  // The sheet's vertical scroll bar as the window last set it.
  SCROLLINFO ScrollBar() {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(Hwnd(), SB_VERT, &info);
    return info;
  }
  int Cy() const { return TheSettings->CharCell.cy; }
  int ColumnWidth() const { return TheSettings->CharCell.cx / 2; }
  // The client point of a column of a visible line.
  POINT At(int column, int line) {
    return POINT{10 + column * ColumnWidth() + 1, 40 + (line - Window()->View.FirstVisibleLine) * Cy() + Cy() / 2};
  }
  static LPARAM Pack(POINT p) { return MAKELPARAM(p.x, p.y); }
  void PointerAt(POINT client) {
    ::ClientToScreen(Hwnd(), &client);
    ::SetCursorPos(client.x, client.y);
  }
  void Drag(POINT from, POINT to) {
    PointerAt(from);
    ::SendMessageA(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Pack(from));
    PointerAt(to);
    ::SendMessageA(Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, Pack(to));
    ::SendMessageA(Hwnd(), WM_LBUTTONUP, 0, Pack(to));
    Pump();
  }
  void ClickAt(POINT at) { Drag(at, at); }
  // A tick of the drag timer as the window gets it, and the mouse move it posts.
  void DragTick() {
    ::SendMessageA(Hwnd(), WM_TIMER, TYavmorWindow::kTimerDragScroll, 0);
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  std::string Line(int i) { return Window()->Lines().Text(i); }
  // The state of an item of the sheet's popup menu after the enablers ran.
  bool PopupGreyed(UINT id) {
    HMENU menu = Window()->GetSheetMenu();
    ::SendMessageA(Hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
  }
};

TEST_F(SheetInteractionTest, DragOverThreeLinesCopiesExactlyThoseBytes) {
  StartEmpty();
  AddSchedule(900, 1030, "朝の打合せ");
  AddSchedule(1300, 1500, "午後の作業");
  Repaint();
  ASSERT_GE(Window()->Lines().LastLine, 9);
  EXPECT_TRUE(Greyed(CM_EDITCOPY));

  Drag(At(4, 0), At(4, 2));
  const SheetSelection& sel = Window()->Selection;
  EXPECT_EQ(sel.SelectionPhase, kSelectionFinished);
  EXPECT_EQ(sel.SelectionShown, 1);
  EXPECT_EQ(sel.SelAnchorPos, (TextPosition{4, 0}));
  EXPECT_EQ(sel.SelEndPos, (TextPosition{4, 2}));
  EXPECT_EQ(sel.CaretPos, sel.SelEndPos);
  EXPECT_FALSE(Greyed(CM_EDITCOPY));
  EXPECT_FALSE(PopupGreyed(CM_EDITCOPY));

  Command(CM_EDITCOPY);
  EXPECT_EQ(ClipboardText(), Line(0).substr(4) + "\r\n" + Line(1) + "\r\n" + Line(2).substr(0, 4));
  EXPECT_TRUE(seam.Boxes.empty());
  // The copy drops the selection: copy is greyed, and a copy by key says so.
  EXPECT_EQ(sel.SelectionShown, 0);
  EXPECT_TRUE(Greyed(CM_EDITCOPY));
  Command(CM_EDITCOPY);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "選択領域がありません");
  EXPECT_EQ(seam.Boxes[0].Caption, "通告");
}

TEST_F(SheetInteractionTest, UpwardDragCopiesTheSameTextAndAClickSelectsNothing) {
  StartEmpty();
  AddSchedule(900, 1030, "朝の打合せ");
  AddSchedule(1300, 1500, "午後の作業");
  Repaint();
  Drag(At(4, 2), At(4, 0));
  Command(CM_EDITCOPY);
  EXPECT_EQ(ClipboardText(), Line(0).substr(4) + "\r\n" + Line(1) + "\r\n" + Line(2).substr(0, 4));

  ClickAt(At(2, 2));
  EXPECT_EQ(Window()->Selection.SelectionPhase, kSelectionNone);
  EXPECT_EQ(Window()->Selection.SelectionShown, 0);
  EXPECT_EQ(Window()->Selection.CaretPos, (TextPosition{2, 2}));
  EXPECT_TRUE(Greyed(CM_EDITCOPY));
  // The caret and the input method's composition window are at the click's column.
  POINT caret{};
  ASSERT_TRUE(::GetCaretPos(&caret));
  EXPECT_EQ(caret.x, 10 + 2 * ColumnWidth());
  EXPECT_EQ(caret.y, 40 + 2 * Cy());
  HIMC context = ::ImmGetContext(Hwnd());
  ASSERT_NE(context, nullptr);
  COMPOSITIONFORM form{};
  EXPECT_TRUE(::ImmGetCompositionWindow(context, &form));
  ::ImmReleaseContext(Hwnd(), context);
  EXPECT_EQ(form.dwStyle, static_cast<DWORD>(CFS_POINT));
  EXPECT_EQ(form.ptCurrentPos.x, caret.x);
  EXPECT_EQ(form.ptCurrentPos.y, caret.y);
}

TEST_F(SheetInteractionTest, DottedFrameLinesStayBlackAndWhiteUnderASelection) {
  StartEmpty();
  AddSchedule(900, 1030, "朝の打合せ");
  Repaint();
  Command(CM_SELECTALL);
  TMemoryDC dc(500, 300);
  RECT r{0, 0, 500, 300};
  Window()->View.PaintRequest = kPaintAll;
  Window()->Paint(dc, false, r);
  // The dotted line under the key line, between the selected lines.
  const int y = 40 + 2 * Cy() - 1;
  for (int x = 0; x < 400; ++x) {
    COLORREF c = dc.GetPixel(x, y);
    ASSERT_TRUE(c == RGB(0, 0, 0) || c == RGB(255, 255, 255)) << x << " " << std::hex << c;
  }
}

TEST_F(SheetInteractionTest, SelectAllCopiesTheWholeViewWithoutALastLineEnd) {
  StartEmpty();
  // Select all on an empty day does nothing, also when it arrives by key.
  EXPECT_TRUE(Greyed(CM_SELECTALL));
  EXPECT_TRUE(PopupGreyed(CM_SELECTALL));
  Command(CM_SELECTALL);
  EXPECT_EQ(Window()->Selection.SelectionShown, 0);

  AddSchedule(900, 1030, "朝の打合せ");
  AddTodo(1415, "報告書");
  Repaint();
  EXPECT_FALSE(Greyed(CM_SELECTALL));
  Command(CM_SELECTALL);
  EXPECT_EQ(Window()->Selection.SelectionShown, 1);
  Command(CM_EDITCOPY);
  std::string all;
  for (int i = 0; i <= Window()->Lines().LastLine; ++i) all += Line(i) + (i < Window()->Lines().LastLine ? "\r\n" : "");
  EXPECT_EQ(ClipboardText(), all);
  // Unicode readers see the Japanese text.
  ASSERT_TRUE(::OpenClipboard(nullptr));
  HANDLE wide = ::GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(wide, nullptr);
  EXPECT_NE(std::wstring(static_cast<const wchar_t*>(::GlobalLock(wide))).find(L"報告書"), std::wstring::npos);
  ::GlobalUnlock(wide);
  ::CloseClipboard();
}

TEST_F(SheetInteractionTest, CopiedBodyKeepsTheLineBreaksTheSheetShowsAsBlanks) {
  StartEmpty();
  AddSchedule(900, 1000, "定例");
  std::strcpy(DaySchedules[0].Body, "会議\r\n議事録");
  Repaint();
  Command(CM_SELECTALL);
  Command(CM_EDITCOPY);
  EXPECT_NE(ClipboardText().find("\r\n  会議\r\n議事録\r\n"), std::string::npos) << ClipboardText();
}

TEST_F(SheetInteractionTest, BandClickOpensTheEntryDialogAtThatTime) {
  StartEmpty();
  std::string hour, minute;
  {
    driver.Then(kSceCaption, [&](HWND d) {
      hour = ItemText(d, IDC_SCE_STARTHOUR);
      minute = ItemText(d, IDC_SCE_STARTMINUTE);
      Click(d, IDCANCEL);
    });
    ::SendMessageA(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(BandX(1030), 10));
    EXPECT_EQ(driver.Pending(), 0u);
  }
  EXPECT_EQ(hour, "10");
  EXPECT_EQ(minute, "30");
  EXPECT_EQ(SelectedDate.tm_hour, 10);
  EXPECT_EQ(SelectedDate.tm_min, 30);
  ::SendMessageA(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(BandX(1030), 10));

  // Left of the band or past its last hour: nothing opens and the time stays.
  for (int x : {9, BandX(2400)}) {
    driver.Then(kSceCaption, [](HWND d) { Click(d, IDCANCEL); });
    ::SendMessageA(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
    ::SendMessageA(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(x, 10));
    PumpFor(50);
    EXPECT_EQ(driver.Pending(), 1u) << x;
    driver.Drop();
    EXPECT_EQ(SelectedDate.tm_hour, 10);
    EXPECT_EQ(SelectedDate.tm_min, 30);
  }
}

TEST_F(SheetInteractionTest, DoubleClickOpensTheItemUnderTheCaret) {
  StartEmpty();
  AddSchedule(1059, 1130, "朝の打合せ");
  AddSchedule(1300, 1500, "午後の作業");
  AddTodo(1415, "報告書");
  Repaint();
  std::string hour, minute, title;
  {
    driver.Then(kTodoCaption, [&](HWND d) {
      hour = ItemText(d, IDC_TODO_HOUR);
      minute = ItemText(d, IDC_TODO_MINUTE);
      title = ItemText(d, IDC_TODO_TITLE);
      Click(d, IDCANCEL);
    });
    ClickAt(At(0, 12));
    ::SendMessageA(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(At(0, 12)));
    EXPECT_EQ(driver.Pending(), 0u);
  }
  EXPECT_EQ(hour, "14");
  EXPECT_EQ(minute, "15");
  EXPECT_EQ(title, "報告書");
  EXPECT_EQ(TheDayRecord->TodoCursor, 0);

  // The first item from its second line: its start plus one minute.
  {
    driver.Then(kSceCaption, [](HWND d) { Click(d, IDCANCEL); });
    ClickAt(At(0, 1));
    ::SendMessageA(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(At(0, 1)));
    EXPECT_EQ(driver.Pending(), 0u);
  }
  EXPECT_EQ(SelectedDate.tm_hour, 10);
  EXPECT_EQ(SelectedDate.tm_min, 60);

  // The sheet's first line and below the last line open nothing.
  for (int line : {0, 15}) {
    driver.Then(kSceCaption, [](HWND d) { Click(d, IDCANCEL); });
    ClickAt(At(0, line));
    ::SendMessageA(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(At(0, line)));
    PumpFor(50);
    EXPECT_EQ(driver.Pending(), 1u) << line;
    driver.Drop();
  }
}

TEST_F(SheetInteractionTest, ChangedTodoIsWrittenAndReadBack) {
  StartEmpty();
  AddTodo(1415, "報告書");
  Repaint();
  {
    driver.Then(kTodoCaption, [](HWND d) {
      ::SetDlgItemTextA(d, IDC_TODO_TITLE, "報告書の清書");
      Click(d, IDOK);
    });
    ClickAt(At(0, 1));
    ::SendMessageA(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(At(0, 1)));
    EXPECT_EQ(driver.Pending(), 0u);
  }
  ReadClock();
  std::vector<unsigned char> bytes = ReadWholeFile(DayPath(SelectedDate.tm_year, SelectedDate.tm_mon + 1,
                                                           SelectedDate.tm_mday));
  EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("報告書の清書"), std::string::npos);
  EXPECT_STREQ(DayTodos[0].Title, "報告書の清書");
}

TEST_F(SheetInteractionTest, DoubleClickInTheTodoTableOpensTheTodoOfTheCell) {
  StartEmpty();
  AddTodo(930, "週報の提出");
  Window()->ScheClose();
  Command(CM_TODOTABLE);
  const int day = SelectedDate.tm_wday;
  const int saved = SelectedDate.tm_mday;
  ASSERT_STREQ(Window()->GetWeekTodoTable().Days[day].Levels[1].Titles[0], "週報の提出");
  // Every day of an otherwise empty week has one row: the selected day's is row day.
  const int cx = TheSettings->CharCell.cx;
  const POINT cell{20 * cx, 65 + (Cy() + 2) * day + 2};
  std::string month, dayText, hour, minute, title;
  {
    driver.Then(kTodoCaption, [&](HWND d) {
      month = ItemText(d, IDC_TODO_MONTH);
      dayText = ItemText(d, IDC_TODO_DAY);
      hour = ItemText(d, IDC_TODO_HOUR);
      minute = ItemText(d, IDC_TODO_MINUTE);
      title = ItemText(d, IDC_TODO_TITLE);
      Click(d, IDCANCEL);
    });
    ::SendMessageA(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(cell));
    EXPECT_EQ(driver.Pending(), 0u);
  }
  char expected[8];
  std::snprintf(expected, sizeof expected, "%02d", SelectedDate.tm_mon + 1);
  EXPECT_EQ(month, expected);
  std::snprintf(expected, sizeof expected, "%02d", saved);
  EXPECT_EQ(dayText, expected);
  EXPECT_EQ(hour, "09");
  EXPECT_EQ(minute, "30");
  EXPECT_EQ(title, "週報の提出");
  EXPECT_EQ(SelectedDate.tm_mday, saved);

  // An empty cell opens nothing and leaves the day as it was.
  {
    driver.Then(kTodoCaption, [](HWND d) { Click(d, IDCANCEL); });
    ::SendMessageA(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(POINT{30 * cx, cell.y}));
    PumpFor(50);
    EXPECT_EQ(driver.Pending(), 1u);
    driver.Drop();
  }
  EXPECT_EQ(SelectedDate.tm_mday, saved);
  EXPECT_EQ(TheDayRecord->TodoCount, 1);
}

TEST_F(SheetInteractionTest, DoubleClickInTheTodoTableOpensATitleCutBeforeASplitCharacter) {
  StartEmpty();
  AddTodo(1400, "A会議資料の作成と確認をする");
  Window()->ScheClose();
  Command(CM_TODOTABLE);
  const int day = SelectedDate.tm_wday;
  ASSERT_STREQ(Window()->GetWeekTodoTable().Days[day].Levels[1].Titles[0], "A会議資料の作成と確");
  const POINT cell{20 * TheSettings->CharCell.cx, 65 + (Cy() + 2) * day + 2};
  std::string title;
  driver.Then(kTodoCaption, [&](HWND d) {
    title = ItemText(d, IDC_TODO_TITLE);
    Click(d, IDCANCEL);
  });
  ::SendMessageA(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(cell));
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_EQ(title, "A会議資料の作成と確認をする");
}

TEST_F(SheetInteractionTest, PagingKeysAndTheScrollBarMoveTheSheet) {
  StartEmpty();
  for (int i = 0; i < 6; ++i) AddSchedule(800 + i * 100, 830 + i * 100, "定例");
  // Five whole rows.
  ::MoveWindow(Hwnd(), 0, 0, 500, 40 + 5 * Cy() + 3, TRUE);
  Repaint();
  ASSERT_EQ(Window()->View.LinesPerPage, 5);
  ASSERT_EQ(Window()->Lines().LastLine, 29);
  struct Step {
    UINT msg;
    WPARAM key;
    int first;
  } steps[] = {
      {WM_KEYDOWN, VK_NEXT, 5}, {WM_KEYDOWN, VK_DOWN, 10},  {WM_KEYDOWN, VK_PRIOR, 5},
      {WM_KEYDOWN, VK_UP, 0},   {WM_KEYDOWN, VK_UP, 0},     {WM_VSCROLL, SB_LINEDOWN, 1},
      {WM_VSCROLL, SB_LINEUP, 0}, {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 22), 22},
      {WM_VSCROLL, SB_PAGEDOWN, 27},  {WM_VSCROLL, SB_PAGEDOWN, 27},  // less than a page below: stays
      {WM_VSCROLL, SB_LINEDOWN, 27},  // the last line is visible
  };
  for (const Step& s : steps) {
    ::PostMessageA(Hwnd(), s.msg, s.key, 0);
    Pump();
    EXPECT_EQ(Window()->View.FirstVisibleLine, s.first) << s.msg << " " << s.key;
    SCROLLINFO info = ScrollBar();
    // The bar's thumb stops where the last page begins.
    EXPECT_EQ(info.nPos, std::min(s.first, 25));
    EXPECT_EQ(info.nMax, 29);
    EXPECT_EQ(info.nPage, 5u);
    // The caret stays on a visible line.
    EXPECT_GE(Window()->Selection.CaretPos.Line, Window()->View.FirstVisibleLine);
    EXPECT_LE(Window()->Selection.CaretPos.Line, Window()->View.LastVisibleLine);
  }
}

TEST_F(SheetInteractionTest, AnotherDayIsShownFromItsTopAndAnEditedDayStaysScrolled) {
  StartEmpty();
  for (int i = 0; i < 6; ++i) AddSchedule(800 + i * 100, 830 + i * 100, "定例");
  ::MoveWindow(Hwnd(), 0, 0, 500, 40 + 5 * Cy() + 3, TRUE);
  Repaint();
  ASSERT_EQ(Window()->View.LinesPerPage, 5);
  ::SendMessageA(Hwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 22), 0);
  Pump();
  ASSERT_EQ(Window()->View.FirstVisibleLine, 22);

  // An edit of the same day keeps the view where it was while the lines reach it.
  TheDayRecord->ScheduleCount = 5;
  Repaint();
  EXPECT_EQ(Window()->View.FirstVisibleLine, 22);
  EXPECT_EQ(Window()->Selection.CaretPos.Line, 22);
  // One that leaves fewer lines shows the last page, with the caret on the last line.
  TheDayRecord->ScheduleCount = 4;
  Repaint();
  EXPECT_EQ(Window()->View.FirstVisibleLine, 15);
  EXPECT_EQ(Window()->View.LastVisibleLine, 19);
  EXPECT_EQ(Window()->Selection.CaretPos.Line, 19);
  EXPECT_EQ(ScrollBar().nPos, 15);

  // The next day, from a day scrolled down, starts at its first line.
  TheDayRecord->ScheduleCount = 6;
  Window()->ScheClose();
  Repaint();
  ::SendMessageA(Hwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 25), 0);
  Pump();
  ASSERT_EQ(Window()->View.FirstVisibleLine, 25);
  const int today = SelectedDate.tm_mday;
  Command(CM_NEXTDAY);
  ASSERT_NE(SelectedDate.tm_mday, today);
  AddSchedule(900, 1000, "翌日の打合せ");
  Repaint();
  EXPECT_EQ(Window()->View.FirstVisibleLine, 0);
  EXPECT_EQ(Window()->View.LastVisibleLine, 4);
  EXPECT_EQ(Window()->Selection.CaretPos, (TextPosition{0, 0}));
  EXPECT_EQ(ScrollBar().nPos, 0);
  // Back on the scrolled day: its top again.
  ::SendMessageA(Hwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 4), 0);
  Pump();
  Command(CM_PREVDAY);
  Repaint();
  EXPECT_EQ(Window()->Lines().LastLine, 29);
  EXPECT_EQ(Window()->View.FirstVisibleLine, 0);
}

TEST_F(SheetInteractionTest, DraggingBelowTheRowsScrollsByTheTimer) {
  StartEmpty();
  for (int i = 0; i < 4; ++i) AddSchedule(800 + i * 100, 830 + i * 100, "定例");
  ::MoveWindow(Hwnd(), 0, 0, 500, 40 + 5 * Cy(), TRUE);
  Repaint();
  POINT from = At(0, 1);
  PointerAt(from);
  ::SendMessageA(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Pack(from));
  PointerAt(POINT{100, 40 + 5 * Cy() + 30});
  // The press set the window's timer: its own ticks scroll.
  PumpUntil([&] { return Window()->View.FirstVisibleLine > 0; }, 10000);
  ASSERT_GT(Window()->View.FirstVisibleLine, 0) << "the drag timer does not tick";
  // The later ticks are given here, so that the test does not wait for them:
  // one line a tick until the last line is visible.
  const int32_t last = Window()->Lines().LastLine;
  for (int tick = 0; tick <= last && Window()->View.LastVisibleLine != last; ++tick) DragTick();
  EXPECT_EQ(Window()->View.LastVisibleLine, last);
  const int32_t firstAtTheEnd = Window()->View.FirstVisibleLine;
  for (int tick = 0; tick < 5; ++tick) DragTick();
  EXPECT_EQ(Window()->View.FirstVisibleLine, firstAtTheEnd) << "no scrolling past the last line";
  EXPECT_EQ(Window()->Selection.SelEndPos.Line, last);
  // And back up past the top.
  PointerAt(POINT{100, 10});
  for (int tick = 0; tick <= last && Window()->View.FirstVisibleLine != 0; ++tick) DragTick();
  EXPECT_EQ(Window()->View.FirstVisibleLine, 0);
  ::SendMessageA(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(100, 10));
  Pump();
  EXPECT_EQ(Window()->Selection.SelectionPhase, kSelectionFinished);
  EXPECT_EQ(Window()->Selection.SelEndPos, (TextPosition{0, 0}));
}

TEST_F(SheetInteractionTest, FunctionKeysPostTheCommandsBoundInTheRegistry) {
  WriteProductDword("F4_B5", CM_TODOTABLE);
  WriteProductDword("F4_B6", 0);
  WriteProductDword("F4_B10", CM_DAILYSHEET);
  StartEmpty();
  ::SendMessageA(Hwnd(), WM_KEYDOWN, VK_F6, 0);  // unbound
  Pump();
  EXPECT_EQ(Window()->View.DisplayMode, kModeDay);
  ::SendMessageA(Hwnd(), WM_KEYDOWN, VK_F5, 0);
  Pump();
  EXPECT_EQ(Window()->View.DisplayMode, kModeWeekTodoTable);
  // F10 counts only as a system key.
  ::SendMessageA(Hwnd(), WM_KEYDOWN, VK_F10, 0);
  Pump();
  EXPECT_EQ(Window()->View.DisplayMode, kModeWeekTodoTable);
  ::SendMessageA(Hwnd(), WM_SYSKEYDOWN, VK_F10, 0);
  Pump();
  EXPECT_EQ(Window()->View.DisplayMode, kModeDay);
}

TEST_F(SheetInteractionTest, PopupMenuItemsFollowTheEnablers) {
  StartEmpty();
  HMENU menu = Window()->GetSheetMenu();
  ASSERT_NE(menu, nullptr);
  const UINT order[] = {CM_EDITCOPY, CM_SELECTALL, 0, CM_TODOINPUT, CM_TODOTABLE, CM_TODOLIST,
                        0,           CM_STOPMEDIA, 0, CM_EXIT};
  ASSERT_EQ(::GetMenuItemCount(menu), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(::GetMenuItemID(menu, i), order[i]) << i;
  char text[64] = "";
  ::GetMenuStringA(menu, CM_SELECTALL, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "全部選択");

  EXPECT_TRUE(PopupGreyed(CM_EDITCOPY));
  EXPECT_TRUE(PopupGreyed(CM_SELECTALL));
  EXPECT_FALSE(PopupGreyed(CM_TODOTABLE));
  EXPECT_FALSE(PopupGreyed(CM_TODOINPUT));
  EXPECT_FALSE(PopupGreyed(CM_EXIT));
  Command(CM_TODOTABLE);
  EXPECT_TRUE(PopupGreyed(CM_TODOTABLE));
}

}  // namespace
