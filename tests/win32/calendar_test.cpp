// The month calendar in-process: a recording parent stands in for the main
// window; dates, messages, registry and the painted pixels are checked.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data_dir_fixture.h"
#include "dialogs/calendar_pro.h"
#include "resources/yavmor_ids.h"
#include "shell/regist_work.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/user_messages.h"
#include "test_env.h"
#include "test_seam.h"
#include "work_area_check.h"

namespace {

// SetUp writes these two colours to the registry, so the paint tests can recognise the background
// and the button face by exact value.
constexpr COLORREF kBack = RGB(231, 192, 154);
constexpr COLORREF kFace = RGB(255, 255, 0);
// A COLORREF holds its bytes as 0x00BBGGRR, so 0x0000FF is pure red and 0xFFFF00 is blue plus
// green, which is cyan.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kCyan = 0xFFFF00;
constexpr COLORREF kPressed = 0xCDA3CD;

// The main window's part: keeps what the calendar posts to it.
class TRecordingParent : public TWindow {
 public:
  // Sets the creation attributes only; the window comes into being with Create() in SetUp. It
  // starts visible, which matters to the tests of closing, where the calendar's fate depends on
  // its parent being shown.
  TRecordingParent() : TWindow(nullptr, "calendar parent") {
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = 640;
    Attr.H = 480;
  }
  // The LPARAM is left out, so comparisons rest on the message and its WPARAM alone.
  struct Posted {
    UINT Msg;
    WPARAM W;
    bool operator==(const Posted& o) const { return Msg == o.Msg && W == o.W; }
  };
  std::vector<Posted> Received;

 protected:
  // Records a message and ends it here with 0, so the base class does not act on it. The first
  // test is a numeric range: a user message numbered outside UM_DATECHANGED to UM_JUMPTOFOUND
  // passes by unrecorded.
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
    if ((msg >= UM_DATECHANGED && msg <= UM_JUMPTOFOUND) || msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) {
      Received.push_back({msg, w});
      return 0;
    }
    return TWindow::WindowProc(msg, w, l);
  }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace that holds
// TRecordingParent. Without it a failed comparison would print raw bytes.
void PrintTo(const TRecordingParent::Posted& p, std::ostream* os) { *os << "{" << p.Msg << ", " << p.W << "}"; }

// The year has two digits and the month counts from 1: {0, 2, 29} is 29 February 2000.
struct Date {
  int yy, month, day;
};

// The two-digit year goes into tm_year as it is, not as years since 1900: 2024 is stored as 24,
// which mktime would take for 1924. The month becomes zero-based, so March is 2. tm_wday is not
// touched; a caller that needs it sets it itself.
void SetDate(struct tm& t, Date d) {
  t.tm_year = d.yy;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
}

// Pads each part to two digits, so {1, 2, 3} gives "01/02/03", the same form as Shown() builds
// from the edits. The tests can therefore compare both with one expected text.
std::string Text(Date d) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", d.yy, d.month, d.day);
  return text;
}

// The committed date, read from the global and turned back to a month counted from 1. Shown()
// gives the displayed one; most moves are checked against both.
std::string SelectedText() { return Text({SelectedDate.tm_year, SelectedDate.tm_mon + 1, SelectedDate.tm_mday}); }

// Empties the thread's queue and returns without waiting. No message loop runs in these tests, so
// posted messages and pending WM_PAINTs are handled only when something calls this or forces an
// update.
void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

// The pixels of a window's client area as it is shown.
std::vector<COLORREF> Pixels(HWND window) {
  // Reads what is on the window now, row by row from the top left, and paints nothing itself. A
  // caller must have the painting done first, by PaintAll(), Pump() or UpdateWindow.
  RECT r;
  ::GetClientRect(window, &r);
  std::vector<COLORREF> pixels;
  HDC dc = ::GetDC(window);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) pixels.push_back(::GetPixel(dc, x, y));
  ::ReleaseDC(window, dc);
  return pixels;
}

// Adds up exact matches, each comparison giving 0 or 1. A pixel blended between two colours counts
// for neither.
size_t Count(const std::vector<COLORREF>& pixels, COLORREF colour) {
  size_t n = 0;
  for (COLORREF p : pixels) n += p == colour;
  return n;
}

class CalendarTest : public DataDirFixture {
 protected:
  CalendarTest() : DataDirFixture("calendar") {}
  // The colours have to be in the registry before Open(), because the calendar reads them in its
  // constructor. Today (12 March) and the selected day (15 March) differ, so that their marks fall
  // on different cells.
  void SetUp() override {
    DataDirFixture::SetUp();
    WriteColour("CLDBAKCL", kBack);
    WriteColour("CLDBTNCL", kFace);
    TheSettings = new SettingsRecord();
    SetDate(SelectedDate, {24, 3, 15});
    // SetDate leaves the weekday alone; 15 March 2024 is a Friday, counted from Sunday as 0.
    SelectedDate.tm_wday = 5;
    SetDate(TodayDate, {24, 3, 12});
    ASSERT_TRUE(parent.Create());
  }
  // The calendar was given the parent's address, so it goes first, while the parent window and
  // TheSettings still exist.
  void TearDown() override {
    calendar.reset();
    parent.Destroy();
    delete TheSettings;
    TheSettings = nullptr;
    DataDirFixture::TearDown();
  }
  // A colour is stored as three values, one for each channel, named by a suffix: kBack under
  // "CLDBAKCL" becomes CLDBAKCLR 231, CLDBAKCLG 192 and CLDBAKCLB 154.
  static void WriteColour(const std::string& prefix, COLORREF c) {
    ProductKey->WriteDword((prefix + "R").c_str(), GetRValue(c));
    ProductKey->WriteDword((prefix + "G").c_str(), GetGValue(c));
    ProductKey->WriteDword((prefix + "B").c_str(), GetBValue(c));
  }
  // Constructs the calendar and opens its window, as the main window's set-up does.
  HWND Open() {
    // Replaces the calendar of an earlier call: the new object is constructed before the old one
    // is destroyed. The next line uses EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    calendar = std::make_unique<CalendarPro>(&parent);
    EXPECT_TRUE(calendar->Create());
    Pump();
    // Drops whatever opening posted, so that Posts() reports only what a test does afterwards.
    parent.Received.clear();
    return calendar->GetHandle();
  }
  HWND Item(int id) const { return ::GetDlgItem(calendar->GetHandle(), id); }
  // Cells are numbered from 1 to 37, enough for a month of 31 days that starts on a Saturday (6 +
  // 31). A day's cell is its number plus the weekday of the 1st: 15 March 2024 is in 15 + 5 = 20.
  HWND Cell(int cell) const { return Item(IDC_CELL_FIRST + cell - 1); }
  std::string ItemText(int id) const {
    char text[32] = "";
    ::GetDlgItemTextA(calendar->GetHandle(), id, text, sizeof text);
    return text;
  }
  // The displayed date as its three edits show it.
  std::string Shown() const { return ItemText(IDC_YEAR) + "/" + ItemText(IDC_MONTH) + "/" + ItemText(IDC_DAY); }
  // What the parent received since the last call.
  std::vector<TRecordingParent::Posted> Posts() {
    // What the calendar posts reaches the parent only through the queue, so it is pumped before
    // the list is copied and emptied.
    Pump();
    auto posts = parent.Received;
    parent.Received.clear();
    return posts;
  }
  // RDW_UPDATENOW paints before the call returns, so the pixels can be read at once without
  // Pump().
  void PaintAll() {
    ::RedrawWindow(calendar->GetHandle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  // Sends what a spin control sends its dialog: the code in the low word, the control's handle in
  // the LPARAM to say which spin it was.
  void Scroll(int id, int code) {
    ::SendMessageA(calendar->GetHandle(), WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(Item(id)));
  }

  // Declared before the calendar, so it is also destroyed after it.
  TRecordingParent parent;
  std::unique_ptr<CalendarPro> calendar;
};

const TRecordingParent::Posted kDateChanged{UM_DATECHANGED, 0};
const TRecordingParent::Posted kClosed{UM_CALENDARCLOSED, 0};

// Each value is larger than a byte: 0x101, 0x202 and 0x303 must come out as 1, 2 and 3. The button
// colour keeps 255 and 0 from kFace for red and blue, and its green is overwritten with 0. The
// object is constructed without a window, which shows that the colours do not wait for Create().
TEST_F(CalendarTest, ConstructionReadsTheLowByteOfEachColourValue) {
  ProductKey->WriteDword("CLDBAKCLR", 0x101);
  ProductKey->WriteDword("CLDBAKCLG", 0x202);
  ProductKey->WriteDword("CLDBAKCLB", 0x303);
  ProductKey->WriteDword("CLDBTNCLG", 0);
  CalendarPro c(&parent);
  EXPECT_EQ(TheSettings->CalendarBackColor, RGB(1, 2, 3));
  EXPECT_EQ(TheSettings->CalendarButtonColor, RGB(255, 0, 0));
  EXPECT_FALSE(c.IsWindow());
}

TEST_F(CalendarTest, OpensOnTheSelectedDateWithoutCommittingIt) {
  HWND cal = Open();
  ASSERT_NE(cal, nullptr);
  EXPECT_TRUE(::IsWindowVisible(cal));
  EXPECT_EQ(Shown(), "24/03/15");
  EXPECT_EQ(Posts(), std::vector<TRecordingParent::Posted>{});
  EXPECT_EQ(SelectedDate.tm_wday, 5);
  // The week around the 15th from Sunday to Saturday, each date packed as the number yymmdd.
  const int32_t week[7] = {240310, 240311, 240312, 240313, 240314, 240315, 240316};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(WeekDates[k], week[k]) << k;
  EXPECT_EQ(MonthFirstWeekday, 5);  // 1 March 2024, a Friday
  EXPECT_EQ(MonthLength, 31);
  for (int id : {IDC_YEAR, IDC_MONTH, IDC_DAY})
    EXPECT_TRUE(::GetWindowLongA(Item(id), GWL_STYLE) & ES_READONLY) << id;
  // LoadIcon returns a shared handle for the same resource, so comparing the handles is enough.
  EXPECT_EQ(::GetClassLongPtrA(cal, GCLP_HICON),
            reinterpret_cast<ULONG_PTR>(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_YAVMOR))));
}

// With 1 March in cell 6, a cell shows day number cell - 5. Cell 28 is the 23rd; cell 37 would be
// the 32nd, so 1 April; cell 1 would be day -4, and as day 0 is 29 February, that is the 25th.
TEST_F(CalendarTest, ClickOnACellOfANeighbouringMonthSelectsThatDayAndCommits) {
  struct {
    int cell;
    Date date;
    int weekday;
    int32_t sunday;
  } cases[] = {
      {1, {24, 2, 25}, 0, 240225},  // first row: February's last days
      {37, {24, 4, 1}, 1, 240331},  // last cell: April
      {28, {24, 3, 23}, 6, 240317},
  };
  for (auto c : cases) {
    Open();
    ::SendMessageA(Cell(c.cell), BM_CLICK, 0, 0);
    // Must come before Posts(), whose pump would let the parent paint and so clear its update
    // region.
    EXPECT_TRUE(::GetUpdateRect(parent.GetHandle(), nullptr, FALSE)) << "the sheet repaints";
    EXPECT_EQ(SelectedText(), Text(c.date)) << c.cell;
    EXPECT_EQ(Shown(), Text(c.date)) << c.cell;
    EXPECT_EQ(SelectedDate.tm_wday, c.weekday) << c.cell;
    EXPECT_EQ(WeekDates[0], c.sunday) << c.cell;
    EXPECT_EQ(Posts(), std::vector<TRecordingParent::Posted>{kDateChanged}) << c.cell;
    // The next turn's Open() takes its start from SelectedDate, and the cell numbers of the table
    // hold for March 2024 only.
    SetDate(SelectedDate, {24, 3, 15});
  }
}

// Changing SelectedDate behind the open calendar makes it differ from the displayed date, so a
// move that started from the display would give another result. The table covers the turn of the
// century both ways, the leap day of 2000, its absence in 2001, and a jump to TodayDate.
TEST_F(CalendarTest, MovesOfTheMainWindowStartFromTheSelectedDate) {
  // Each case starts from a selected date other than the one displayed.
  struct {
    Date selected;
    UINT msg;
    Date expected;
  } cases[] = {
      {{99, 12, 31}, UM_NEXTDAY, {0, 1, 1}},
      {{24, 3, 10}, UM_NEXTDAY, {24, 3, 11}},
      {{0, 1, 1}, UM_PREVDAY, {99, 12, 31}},
      {{0, 3, 1}, UM_PREVDAY, {0, 2, 29}},
      {{1, 3, 1}, UM_PREVDAY, {1, 2, 28}},
      {{1, 3, 1}, UM_TODAY, {24, 3, 12}},
  };
  Open();
  for (auto c : cases) {
    SetDate(SelectedDate, c.selected);
    ::SendMessageA(calendar->GetHandle(), c.msg, 0, 0);
    EXPECT_EQ(SelectedText(), Text(c.expected)) << Text(c.selected) << " " << c.msg;
    EXPECT_EQ(Shown(), Text(c.expected)) << Text(c.selected) << " " << c.msg;
    EXPECT_EQ(Posts(), std::vector<TRecordingParent::Posted>{kDateChanged}) << Text(c.selected);
  }
}

TEST_F(CalendarTest, NextDayIntoANewYearGivesItsWeekAndMonth) {
  SetDate(SelectedDate, {99, 12, 31});
  Open();
  ::SendMessageA(calendar->GetHandle(), UM_NEXTDAY, 0, 0);
  EXPECT_EQ(SelectedDate.tm_wday, 6);  // 1 January 2000, a Saturday
  // The week spans two years. 1 January 2000 packs to 000101, which as a number is 101, so these
  // values do not rise through the week.
  const int32_t week[7] = {991226, 991227, 991228, 991229, 991230, 991231, 101};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(WeekDates[k], week[k]) << k;
  EXPECT_EQ(MonthFirstWeekday, 6);
  EXPECT_EQ(MonthLength, 31);
}

// The file name comes from the registry value MRDFILE, and its four-digit year is cut to two. The
// right form is not enough: month 13 and 30 February are refused, with neither a move nor a post.
TEST_F(CalendarTest, JumpToFoundTakesTheDateOfADayFileNameOnly) {
  // In order: a name that is no day file's leaves the date of the case before.
  struct {
    const char* mrdFile;
    Date expected;
    bool commits;
  } cases[] = {
      {"YAV20010203.mrd", {1, 2, 3}, true},
      {"YAV20011345.mrd", {1, 2, 3}, false},
      {"YAV19991231.mrd", {99, 12, 31}, true},
      {"YAV20010230.mrd", {99, 12, 31}, false},
      {"メモ.mrd", {99, 12, 31}, false},
      {"", {99, 12, 31}, false},
  };
  Open();
  for (auto c : cases) {
    ProductKey->WriteString("MRDFILE", c.mrdFile);
    ::SendMessageA(calendar->GetHandle(), UM_JUMPTOFOUND, 0, 0);
    EXPECT_EQ(SelectedText(), Text(c.expected)) << c.mrdFile;
    EXPECT_EQ(Shown(), Text(c.expected)) << c.mrdFile;
    EXPECT_EQ(Posts().size(), c.commits ? 1u : 0u) << c.mrdFile;
  }
}

// A step that lands on a day the month lacks is cut to its last day and stays there: 29 February
// 2000, a year up, gives 28 February 2001, and a year down again still the 28th. The day wraps
// within its month (29 to 1), the month within its year (January 2000 down to December 2000), and
// the year between 99 and 0.
TEST_F(CalendarTest, SpinsStepOnLineUpAndDownOnly) {
  // In order, from 29 February 2000; year and month wrap without carrying.
  struct {
    int spin, code;
    Date expected;
  } cases[] = {
      {IDC_YEARSPIN, SB_LINEUP, {1, 2, 28}},
      {IDC_YEARSPIN, SB_LINEDOWN, {0, 2, 28}},
      {IDC_DAYSPIN, SB_LINEUP, {0, 2, 29}},
      {IDC_DAYSPIN, SB_LINEUP, {0, 2, 1}},
      {IDC_DAYSPIN, SB_LINEDOWN, {0, 2, 29}},
      {IDC_MONTHSPIN, SB_LINEDOWN, {0, 1, 29}},
      {IDC_MONTHSPIN, SB_LINEDOWN, {0, 12, 29}},
      {IDC_YEARSPIN, SB_ENDSCROLL, {0, 12, 29}},
      {IDC_DAYSPIN, SB_PAGEUP, {0, 12, 29}},
      {IDC_MONTHSPIN, SB_THUMBTRACK, {0, 12, 29}},
      {IDC_YEARSPIN, SB_LINEDOWN, {99, 12, 29}},
      {IDC_YEARSPIN, SB_LINEUP, {0, 12, 29}},
      {IDC_DAYSPIN, SB_LINEUP, {0, 12, 30}},
      {IDC_DAYSPIN, SB_LINEUP, {0, 12, 31}},
      {IDC_MONTHSPIN, SB_LINEUP, {0, 1, 31}},
      {IDC_MONTHSPIN, SB_LINEUP, {0, 2, 29}},
  };
  SetDate(SelectedDate, {0, 2, 29});
  Open();
  for (auto c : cases) {
    Scroll(c.spin, c.code);
    // Other scroll codes must neither move the date nor post anything.
    bool moves = c.code == SB_LINEUP || c.code == SB_LINEDOWN;
    EXPECT_EQ(SelectedText(), Text(c.expected)) << c.spin << " " << c.code;
    EXPECT_EQ(Shown(), Text(c.expected)) << c.spin << " " << c.code;
    EXPECT_EQ(Posts().size(), moves ? 1u : 0u) << c.spin << " " << c.code;
  }
}

// March 2024: the 1st is a Friday (cell 6); 3 March, a Sunday, is a holiday here.
class CalendarPaintTest : public CalendarTest {
 protected:
  // The holiday's key is month * 100 + day, so 303 is 3 March. It is entered before Open() and
  // PaintAll(), so that the first painting already shows it.
  void SetUp() override {
    CalendarTest::SetUp();
    TheDayRecord->Holidays[0].Key = 303;
    Open();
    PaintAll();
  }
};

TEST_F(CalendarPaintTest, CellsShowSundaysHolidaysTodayAndTheSelectedDay) {
  // The day in a cell is its number minus 5. The 4th is an ordinary Monday and is red only because
  // the holiday before it fell on a Sunday; the 11th is the Monday to compare it with.
  struct {
    int cell;
    const char* what;
    COLORREF colour;
    bool present;
  } cases[] = {
      {15, "Sunday 10th", kRed, true},
      {9, "Monday 4th after the Sunday holiday", kRed, true},
      {16, "Monday 11th", kRed, false},
      {16, "Monday 11th", kBlack, true},
      {13, "Friday 8th", kFace, true},
  };
  for (auto c : cases) EXPECT_EQ(Count(Pixels(Cell(c.cell)), c.colour) > 0, c.present) << c.what;
  // The marks cover the face: most of the cell.
  auto selected = Pixels(Cell(20));
  EXPECT_GT(Count(selected, kGreen), selected.size() / 2) << "15th, the displayed day";
  auto today = Pixels(Cell(17));
  EXPECT_GT(Count(today, kCyan), today.size() / 2) << "12th, today";
  EXPECT_EQ(Count(Pixels(Cell(13)), kGreen) + Count(Pixels(Cell(13)), kCyan), 0u);
}

TEST_F(CalendarPaintTest, DialogAndYearEditBackgrounds) {
  HDC dc = ::GetDC(calendar->GetHandle());
  EXPECT_EQ(::GetPixel(dc, 1, 1), kBack);
  ::ReleaseDC(calendar->GetHandle(), dc);
  // The bottom right pixel is used because the edit's text is not expected there, so it shows the
  // background alone.
  auto corner = [](HWND edit) {
    RECT r;
    ::GetClientRect(edit, &r);
    HDC edc = ::GetDC(edit);
    COLORREF c = ::GetPixel(edc, r.right - 1, r.bottom - 1);
    ::ReleaseDC(edit, edc);
    return c;
  };
  EXPECT_EQ(corner(Item(IDC_YEAR)), RGB(255, 255, 255));
  EXPECT_EQ(corner(Item(IDC_MONTH)), kBack);
}

// The colour must not depend on the order of painting. Cell 37 is painted in between, so Monday
// the 4th has to find out about Sunday the 3rd by itself, not from what was drawn last.
TEST_F(CalendarPaintTest, MondayRepaintedAloneKeepsTheRedOfItsSundayHoliday) {
  // The last cell painted before it is anything but its Sunday.
  ::RedrawWindow(Cell(37), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  ::RedrawWindow(Cell(9), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_GT(Count(Pixels(Cell(9)), kRed), 0u);
}

// BM_SETSTATE changes only the button's highlight and, unlike BM_CLICK, does not press and release
// it. The pressed colour has to replace the normal face entirely, hence the count of 0.
TEST_F(CalendarPaintTest, PressedCellShowsThePressedFace) {
  ::SendMessageA(Cell(13), BM_SETSTATE, TRUE, 0);
  ::UpdateWindow(Cell(13));
  EXPECT_GT(Count(Pixels(Cell(13)), kPressed), 0u);
  EXPECT_EQ(Count(Pixels(Cell(13)), kFace), 0u);
}

TEST_F(CalendarPaintTest, CellKeepsItsNumberWhenTheFocusComesAndGoes) {
  // Only the focus changes here: nothing else repaints the cell.
  ::SetFocus(Cell(13));
  // If the focus did not really move, the checks below would pass without testing anything. There
  // is no pump here, so the pixels show what the focus change itself drew.
  ASSERT_EQ(::GetFocus(), Cell(13));
  EXPECT_GT(Count(Pixels(Cell(13)), kBlack), 0u) << "focus gained";
  ::SetFocus(Item(IDC_WEEKDAY));
  EXPECT_GT(Count(Pixels(Cell(13)), kBlack), 0u) << "focus lost";
}

TEST_F(CalendarPaintTest, AMoveRepaintsTheWholeGrid) {
  ::SendMessageA(Cell(28), BM_CLICK, 0, 0);  // 23 March
  // Lets any paint still pending reach the cells before their pixels are read.
  Pump();
  auto now = Pixels(Cell(28));
  EXPECT_GT(Count(now, kGreen), now.size() / 2);
  EXPECT_EQ(Count(Pixels(Cell(20)), kGreen), 0u) << "the 15th is no longer marked";
}

TEST_F(CalendarPaintTest, WeekdayNameIsRedOnSundayOnly) {
  EXPECT_EQ(Count(Pixels(Item(IDC_WEEKDAY)), kRed), 0u) << "Friday 15th";
  EXPECT_GT(Count(Pixels(Item(IDC_WEEKDAY)), kBlack), 0u) << "Friday 15th";
  ::SendMessageA(Cell(15), BM_CLICK, 0, 0);  // Sunday 10th
  Pump();
  EXPECT_GT(Count(Pixels(Item(IDC_WEEKDAY)), kRed), 0u) << "Sunday 10th";
}

// Neighbours go by cell number, not by place in the grid: cell 7, a Saturday, has 8 in the next
// row as a neighbour. The first and last cells have only one, and a double click repaints none.
TEST_F(CalendarPaintTest, FocusNotificationsRepaintTheNeighbouringCells) {
  struct {
    int cell;
    UINT code;
    std::vector<int> repainted;
  } cases[] = {
      {1, BN_KILLFOCUS, {2}},
      {37, 8, {36}},
      {7, BN_KILLFOCUS, {6, 8}},
      {10, BN_DOUBLECLICKED, {}},
  };
  for (const auto& c : cases) {
    // Leaves every cell without an update region, so that those found below come from the
    // notification alone. Nothing may pump before they are read, or the cells would paint and the
    // regions vanish.
    PaintAll();
    ::SendMessageA(calendar->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_CELL_FIRST + c.cell - 1, c.code),
                   reinterpret_cast<LPARAM>(Cell(c.cell)));
    std::vector<int> repainted;
    for (int k = 1; k <= 37; ++k)
      if (::GetUpdateRect(Cell(k), nullptr, FALSE)) repainted.push_back(k);
    EXPECT_EQ(repainted, c.repainted) << c.cell << " " << c.code;
  }
  EXPECT_EQ(SelectedText(), "24/03/15") << "notifications select nothing";
}

// Both turns store the place and post the closing message; only the window's fate differs. Beside
// a hidden parent it stays, beside a visible one it is destroyed.
TEST_F(CalendarTest, CloseKeepsThePlaceAndDestroysTheWindowOnlyBesideAVisibleMainWindow) {
  for (bool mainVisible : {false, true}) {
    HWND cal = Open();
    ::SetWindowPos(cal, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Measured after the move, so the registry is compared with the place the window really got.
    RECT r;
    ::GetWindowRect(cal, &r);
    parent.Show(mainVisible ? SW_SHOW : SW_HIDE);
    ::SendMessageA(cal, WM_CLOSE, 0, 0);
    EXPECT_EQ(RegDword("E2_KEEP2X"), static_cast<DWORD>(r.left)) << mainVisible;
    EXPECT_EQ(RegDword("E2_KEEP2Y"), static_cast<DWORD>(r.top)) << mainVisible;
    EXPECT_EQ(RegDword("E2_KEEP2W"), static_cast<DWORD>(r.right - r.left)) << mainVisible;
    EXPECT_EQ(RegDword("E2_KEEP2H"), static_cast<DWORD>(r.bottom - r.top)) << mainVisible;
    EXPECT_EQ(calendar->IsWindow(), !mainVisible);
    EXPECT_EQ(::IsWindow(cal) != FALSE, !mainVisible);
    EXPECT_EQ(Posts(), std::vector<TRecordingParent::Posted>{kClosed}) << mainVisible;
  }
}

// Sends the command instead of a key press, as no dialog manager runs here. With the frame hidden,
// the place must still be kept and the message posted while the window stays.
TEST_F(CalendarTest, EscapeIsTheCloseBoxAndLeavesTheCalendarBesideAHiddenFrame) {
  HWND cal = Open();
  parent.Show(SW_HIDE);
  ::SendMessageA(cal, WM_COMMAND, IDCANCEL, 0);  // what the dialog manager makes of Esc
  EXPECT_TRUE(calendar->IsWindow());
  EXPECT_TRUE(RegValueExists("E2_KEEP2X"));
  EXPECT_EQ(Posts(), std::vector<TRecordingParent::Posted>{kClosed});
}

// The rectangle is taken before minimising, because GetWindowRect on an iconic window gives the
// icon's place, which must not be the one stored.
TEST_F(CalendarTest, MinimisedCalendarKeepsItsNormalPlace) {
  HWND cal = Open();
  RECT r;
  ::GetWindowRect(cal, &r);
  ::ShowWindow(cal, SW_MINIMIZE);
  ASSERT_TRUE(::IsIconic(cal));
  ::SendMessageA(cal, WM_CLOSE, 0, 0);
  EXPECT_EQ(RegDword("E2_KEEP2X"), static_cast<DWORD>(r.left));
  EXPECT_EQ(RegDword("E2_KEEP2Y"), static_cast<DWORD>(r.top));
  EXPECT_EQ(RegDword("E2_KEEP2W"), static_cast<DWORD>(r.right - r.left));
  EXPECT_EQ(RegDword("E2_KEEP2H"), static_cast<DWORD>(r.bottom - r.top));
}

// The query goes to the parent, not to the calendar, which stores its place in passing, agrees to
// the close and keeps its window.
TEST_F(CalendarTest, TheMainWindowsCloseQueryKeepsThePlace) {
  HWND cal = Open();
  RECT r;
  ::GetWindowRect(cal, &r);
  EXPECT_TRUE(parent.CanClose());
  EXPECT_EQ(RegDword("E2_KEEP2X"), static_cast<DWORD>(r.left));
  EXPECT_EQ(RegDword("E2_KEEP2H"), static_cast<DWORD>(r.bottom - r.top));
  EXPECT_TRUE(calendar->IsWindow());
}

// The first opening, with no stored place, gives the template's rectangle to fall back on. Then
// 40, 50, 300 x 260 becomes the rectangle 40, 50, 340, 310, but only with E2_KEEP2 set and both
// sizes above 0. A height of -5 is stored as the DWORD 4294967291 and has to be read back as
// signed.
TEST_F(CalendarTest, KeptPlacementIsUsedOnlyWhenAskedForAndNotEmpty) {
  RECT templ;
  ::GetWindowRect(Open(), &templ);
  calendar.reset();
  struct {
    DWORD keep;
    int x, y, w, h;
    bool used;
  } cases[] = {
      {1, 40, 50, 300, 260, true},
      {0, 40, 50, 300, 260, false},
      {1, 40, 50, 0, 260, false},
      {1, 40, 50, 300, static_cast<int>(-5), false},
  };
  for (auto c : cases) {
    ProductKey->WriteDword("E2_KEEP2", c.keep);
    ProductKey->WriteDword("E2_KEEP2X", c.x);
    ProductKey->WriteDword("E2_KEEP2Y", c.y);
    ProductKey->WriteDword("E2_KEEP2W", c.w);
    ProductKey->WriteDword("E2_KEEP2H", static_cast<DWORD>(c.h));
    RECT r;
    ::GetWindowRect(Open(), &r);
    RECT expected = c.used ? RECT{c.x, c.y, c.x + c.w, c.y + c.h} : templ;
    EXPECT_TRUE(::EqualRect(&r, &expected)) << c.keep << " " << c.w << "x" << c.h << ": " << r.left << ","
                                            << r.top << " " << r.right << "," << r.bottom;
    calendar.reset();
  }
}

// With the largest int as width, the right edge 40 + 2147483647 no longer fits an int, so the
// place has to be brought into range without relying on that sum.
TEST_F(CalendarTest, KeptPlacementOffTheScreenOrLargerThanItIsBroughtOntoTheScreen) {
  struct {
    int x, y, w, h;
  } cases[] = {
      {-100000, -100000, 300, 260},
      {40, 50, 2147483647, 260},
      {2147483647, 2147483647, 2147483647, 2147483647},
      {40, 100000, 300, 260},
  };
  for (auto c : cases) {
    ProductKey->WriteDword("E2_KEEP2", 1);
    ProductKey->WriteDword("E2_KEEP2X", static_cast<DWORD>(c.x));
    ProductKey->WriteDword("E2_KEEP2Y", static_cast<DWORD>(c.y));
    ProductKey->WriteDword("E2_KEEP2W", static_cast<DWORD>(c.w));
    ProductKey->WriteDword("E2_KEEP2H", static_cast<DWORD>(c.h));
    ExpectOnWorkArea(Open(), c.w, c.h, std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" +
                                           std::to_string(c.h));
    calendar.reset();
  }
}

TEST_F(CalendarTest, ReopenedWindowShowsTheSelectedDateWithoutCommitting) {
  Open();
  ::SendMessageA(calendar->GetHandle(), WM_CLOSE, 0, 0);
  ASSERT_FALSE(calendar->IsWindow());
  // Takes away the closing message, so that the later check sees only what reopening posts.
  Posts();
  SetDate(SelectedDate, {1, 2, 3});
  // Create() on the same object, not Open(), which would construct a new calendar and throw away
  // the posts this test looks at.
  ASSERT_TRUE(calendar->Create());
  EXPECT_EQ(Shown(), "01/02/03");
  EXPECT_EQ(Posts(), std::vector<TRecordingParent::Posted>{});
  ::SendMessageA(calendar->GetHandle(), UM_NEXTDAY, 0, 0);
  EXPECT_EQ(SelectedText(), "01/02/04") << "the new window works on";
}

// F1 to F12 pass on as WM_KEYDOWN, while F13 and letters stay. Windows delivers F10 as
// WM_SYSKEYDOWN, so it is the one key shown passing in that form; F5 there means Alt+F5 and is
// held back.
TEST_F(CalendarTest, FunctionKeysGoOnToTheMainWindow) {
  struct {
    UINT msg;
    WPARAM key;
    bool forwarded;
  } cases[] = {
      {WM_KEYDOWN, VK_F5, true},     {WM_KEYDOWN, VK_F1, true},      {WM_KEYDOWN, VK_F12, true},
      {WM_KEYDOWN, VK_F13, false},   {WM_KEYDOWN, 'A', false},       {WM_SYSKEYDOWN, VK_F10, true},
      {WM_SYSKEYDOWN, VK_F5, false},
  };
  HWND cal = Open();
  for (auto c : cases) {
    ::SendMessageA(cal, c.msg, c.key, 0);
    std::vector<TRecordingParent::Posted> expected;
    if (c.forwarded) expected.push_back({c.msg, c.key});
    EXPECT_EQ(Posts(), expected) << c.msg << " " << c.key;
  }
}

// For HELP_KEY the data of a help call is the address of a keyword string, hence the cast.
TEST_F(CalendarTest, HelpButtonOpensTheHelpFileAtTheCalendarsKeyword) {
  Open();
  ::SendMessageA(Item(IDC_CALHELP), BM_CLICK, 0, 0);
  EXPECT_EQ(seam.HelpFiles, std::vector<std::string>{data.Path() + "\\yavmor.hlp"});
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].Command, static_cast<UINT>(HELP_KEY));
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "カレンダの説明");
}

// The parent only records the messages and stays visible, so the change from 0 to 1 at the second
// click cannot come from the parent's visibility.
TEST_F(CalendarTest, SwitchHidesTheFrameThenShowsIt) {
  Open();
  ::SendMessageA(Item(IDC_SWITCH), BM_CLICK, 0, 0);
  ::SendMessageA(Item(IDC_SWITCH), BM_CLICK, 0, 0);
  std::vector<TRecordingParent::Posted> expected{{UM_SHOWFRAME, 0}, {UM_SHOWFRAME, 1}};
  EXPECT_EQ(Posts(), expected);
}

}  // namespace
