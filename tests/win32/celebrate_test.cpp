// The holiday dialog run by its command: the list of the table, register and
// delete on the table in memory, the spins and the file written at the end.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/holiday_table.h"
#include "dialogs/calendar_pro.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"

namespace {

// Drives the holiday dialog through a started main window. The tests put entries into the table in
// memory, queue a lambda with driver.Then and send CM_HOLIDAYS; the lambda has to be queued first,
// because it works the dialog while the command runs. Afterwards they compare
// TheDayRecord->Holidays with the list lines and with the message boxes caught in seam.Boxes. A
// key is month * 100 + day, so 3 November is 1103, and a key of 0 marks an unused slot.
class CelebrateTest : public MainWindowFixture {
 protected:
  // Reads the rows in the order shown. LB_GETTEXT is given no buffer size, so a row has to stay
  // below 512 bytes.
  static std::vector<std::string> Lines(HWND d) {
    HWND list = ::GetDlgItem(d, IDC_CEL_LIST);
    std::vector<std::string> lines;
    int n = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[512] = "";
      ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      lines.push_back(text);
    }
    return lines;
  }
  // Returns nothing about success: a refusal shows only in seam.Boxes and in an unchanged list.
  static void Register(HWND d, const char* month, const char* day, const char* name) {
    SetItemText(d, IDC_CEL_MONTH, month);
    SetItemText(d, IDC_CEL_DAY, day);
    SetItemText(d, IDC_CEL_NAME, name);
    Click(d, IDC_CEL_REGIST);
  }
  static void Select(HWND d, int index) { ::SendDlgItemMessageA(d, IDC_CEL_LIST, LB_SETCURSEL, index, 0); }
  // Writes the slot directly, past the dialog's checks, so the caller picks a free slot and a name
  // that fits the field.
  void Holiday(int i, int32_t key, const char* name) {
    TheDayRecord->Holidays[i].Key = key;
    std::strcpy(TheDayRecord->Holidays[i].Name, name);
  }
};

TEST_F(CelebrateTest, ListsTheTableInDateOrderAndRefusesDuplicates) {
  Start();
  // November stands before January here, so that the sorted list can be told from the unsorted
  // table.
  Holiday(0, 1103, "文化の日");
  Holiday(1, 101, "元日");
  driver.Then([&](HWND d) {
    EXPECT_EQ(ItemText(d, IDC_CEL_MONTH), "01");
    EXPECT_EQ(ItemText(d, IDC_CEL_DAY), "01");
    EXPECT_EQ(Lines(d), (std::vector<std::string>{" 1 月  1 日  元日", "11 月  3 日  文化の日"}));
    Register(d, "5", "1", "メーデー");
    // "05" and "01" make the same key 501 as "5" and "1", so this call causes the one box expected
    // below. The empty name in the next call is accepted without a box.
    Register(d, "05", "01", "again");
    Register(d, "06", "01", "");
    Click(d, IDC_CEL_DELETE);  // nothing selected: nothing changes
    EXPECT_EQ(Lines(d), (std::vector<std::string>{" 1 月  1 日  元日", " 5 月  1 日  メーデー", " 6 月  1 日  ",
                                                   "11 月  3 日  文化の日"}));
    Click(d, IDC_CEL_CLOSE);
  });
  Command(CM_HOLIDAYS);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "既に登録日が存在しています");
  EXPECT_EQ(seam.Boxes[0].Caption, "通告");
  // The table keeps the order of registration.
  EXPECT_EQ(TheDayRecord->Holidays[2].Key, 501);
  EXPECT_EQ(TheDayRecord->Holidays[3].Key, 601);
  // The refused duplicate took no slot: two entries set by hand and two registered fill slots 0 to
  // 3.
  EXPECT_EQ(TheDayRecord->Holidays[4].Key, 0);
  EXPECT_FALSE(FileExists(data.File("祝日ﾌｧｲﾙ"))) << "the file waits for the end of the program";
  Stop();
  std::vector<unsigned char> bytes = ReadWholeFile(data.File("祝日ﾌｧｲﾙ"));
  // Only the used entries are written, not all kHolidayCount slots.
  EXPECT_EQ(bytes.size(), 4 * sizeof(HolidayEntry));
}

TEST_F(CelebrateTest, DeleteRebuildsTheTableInDateOrder) {
  Start();
  Holiday(0, 1123, "勤労感謝の日");
  Holiday(1, 505, "こどもの日");
  Holiday(2, 101, "元日");
  driver.Then([&](HWND d) {
    // The index is a row of the sorted list, 101, 505, 1123, so row 1 is 505.
    Select(d, 1);  // 5 May
    Click(d, IDC_CEL_DELETE);
    EXPECT_EQ(Lines(d).size(), 2u);
    Register(d, "05", "05", "こどもの日");  // registers again after the delete
    Click(d, IDC_CEL_CLOSE);
  });
  Command(CM_HOLIDAYS);
  EXPECT_TRUE(seam.Boxes.empty());
  // The delete leaves 101 and 1123 in date order, where the table began as 1123, 505, 101. The
  // registration after it appends, so 505 lands in slot 2, behind 1123.
  EXPECT_EQ(TheDayRecord->Holidays[0].Key, 101);
  EXPECT_STREQ(TheDayRecord->Holidays[0].Name, "元日");
  EXPECT_EQ(TheDayRecord->Holidays[1].Key, 1123);
  EXPECT_STREQ(TheDayRecord->Holidays[1].Name, "勤労感謝の日");
  EXPECT_EQ(TheDayRecord->Holidays[2].Key, 505);
  EXPECT_EQ(TheDayRecord->Holidays[3].Key, 0);
}

TEST_F(CelebrateTest, DaySpinFollowsTheShownMonthAndFebruaryAccepts29) {
  Start();
  driver.Then([&](HWND d) {
    Scroll(d, IDC_CEL_DAYSPIN, SB_LINEDOWN);
    EXPECT_EQ(ItemText(d, IDC_CEL_DAY), "31") << "January runs 1-31";
    Scroll(d, IDC_CEL_MONTHSPIN, SB_LINEUP);
    EXPECT_EQ(ItemText(d, IDC_CEL_MONTH), "02");
    EXPECT_EQ(ItemText(d, IDC_CEL_DAY), "31") << "the month leaves the day as it is";
    // 31 lies beyond February's range, so a step up wraps to 01; the step down from there shows
    // the range ends at 29.
    Scroll(d, IDC_CEL_DAYSPIN, SB_LINEUP);
    EXPECT_EQ(ItemText(d, IDC_CEL_DAY), "01");
    Scroll(d, IDC_CEL_DAYSPIN, SB_LINEDOWN);
    EXPECT_EQ(ItemText(d, IDC_CEL_DAY), "29");
    Scroll(d, IDC_CEL_DAYSPIN, SB_THUMBPOSITION);
    EXPECT_EQ(ItemText(d, IDC_CEL_DAY), "29");
    // Two steps down go from 02 to 01 and then wrap to 12.
    Scroll(d, IDC_CEL_MONTHSPIN, SB_LINEDOWN);
    Scroll(d, IDC_CEL_MONTHSPIN, SB_LINEDOWN);
    EXPECT_EQ(ItemText(d, IDC_CEL_MONTH), "12");
    Register(d, "02", "29", "閏");
    Click(d, IDC_CEL_CLOSE);
  });
  Command(CM_HOLIDAYS);
  EXPECT_EQ(TheDayRecord->Holidays[0].Key, 229);
}

TEST_F(CelebrateTest, AFullTableRefusesAndLongNamesAreCutToTheirField) {
  Start();
  // Leaves exactly one slot free. The keys 701 to 731 are all dates in July, so they do not clash
  // with the January dates registered below.
  for (int i = 0; i < kHolidayCount - 1; ++i) Holiday(i, 701 + i, "x");
  std::string name;
  while (name.size() < 100) name += "祝";
  driver.Then([&](HWND d) {
    Register(d, "01", "01", name.c_str());
    Register(d, "01", "02", "33rd");
    EXPECT_EQ(Lines(d).size(), 32u);
    EXPECT_EQ(Lines(d)[0], " 1 月  1 日  " + name) << "the list shows the name whole";
    Click(d, IDC_CEL_CLOSE);
  });
  Command(CM_HOLIDAYS);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Caption, "通告");
  // Slot 31 is the last one; it keeps 62 bytes of the name that the list showed whole.
  EXPECT_EQ(std::string(TheDayRecord->Holidays[31].Name), name.substr(0, 62));
}

TEST_F(CelebrateTest, TheCalendarShowsANewHolidayAtOnce) {
  Start();
  CalendarPro* calendar = Window()->GetCalendar();
  ASSERT_TRUE(calendar && calendar->IsWindowVisible());
  // A Tuesday to Saturday of the shown month that is neither today nor selected.
  int day = 1;
  while ((MonthFirstWeekday + day - 1) % 7 < 2 || day == TodayDate.tm_mday || day == SelectedDate.tm_mday) ++day;
  // Day 1 sits in the cell at index MonthFirstWeekday: with a first weekday of 3, day 10 is at
  // index 12.
  HWND cell = ::GetDlgItem(calendar->GetHandle(), IDC_CELL_FIRST + MonthFirstWeekday + day - 1);
  // Counts pure red pixels on the screen. UpdateWindow comes first so that a pending paint is done
  // before the pixels are read.
  auto reds = [&] {
    ::UpdateWindow(cell);
    RECT r;
    ::GetClientRect(cell, &r);
    HDC dc = ::GetDC(cell);
    int n = 0;
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) n += ::GetPixel(dc, x, y) == RGB(255, 0, 0);
    ::ReleaseDC(cell, dc);
    return n;
  };
  // The count has to start at 0, or red found at the end would not prove that the new holiday was
  // drawn.
  ASSERT_EQ(reds(), 0);
  char month[8], date[8];
  std::snprintf(month, sizeof month, "%02d", SelectedDate.tm_mon + 1);
  std::snprintf(date, sizeof date, "%02d", day);
  driver.Then([&](HWND d) {
    // Away from the calendar, so that its closing uncovers no cell.
    ::SetWindowPos(d, nullptr, 2000, 2000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Register(d, month, date, "記念日");
    ::RedrawWindow(calendar->GetHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Click(d, IDC_CEL_CLOSE);
  });
  Command(CM_HOLIDAYS);
  EXPECT_GT(reds(), 0) << day;
}

}  // namespace
