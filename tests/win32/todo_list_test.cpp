// The month TO-DO list over day files written by the test: the scan with its
// filter and preselection, the rows' colours, and opening and cutting a TO-DO on
// its own day through the main window.
#include <windows.h>

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/day_file_reader.h"
#include "dialogs/todo_list.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/loaded_day.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "shell/user_messages.h"
#include "tests/shared/day_file_builder.h"

namespace {

struct Todo {
  int32_t Time;
  const char* Title;
  int Done;
  int Level;
  int32_t Due;
};

// tm counts years from 1900 and months from 0, so May 2027 becomes 127 and 4. The -1 lets mktime
// work out daylight saving for that date, and the arguments are taken as local time.
time_t Local(int year, int month, int day, int hour, int minute) {
  struct tm t {};
  t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day, t.tm_hour = hour, t.tm_min = minute;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

class TodoListTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    seam.FixedNow = Local(2027, 5, 12, 10, 0);  // today is 27/05/12
  }
  std::string May(int day) { return DayPath(27, 5, day); }
  // Replaces the whole file of that day. A failed assertion here leaves only this helper, not the
  // calling test.
  void WriteDay(int day, const std::vector<Todo>& items) {
    DayFileBuilder file;
    // The arguments are not in the order of the fields: the due date comes second and the level
    // before the done mark.
    for (const Todo& t : items) file.Todo(t.Time, t.Due, t.Title, t.Level, t.Done);
    ASSERT_TRUE(WriteWholeFile(May(day), file.Bytes()));
  }
  // The titles of a day file's TO-DOs in slot order.
  std::vector<std::string> TitlesOf(const std::string& path) {
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    MrdHeader header{};
    DayRecord record{};
    static ScheduleItem schedules[kDayItemCount];
    static TodoItem todos[kDayItemCount];
    ReadDayFile(bytes.data(), bytes.size(), header, record, schedules, todos);
    std::vector<std::string> titles;
    for (int i = 0; i < record.TodoCount; ++i) titles.push_back(todos[i].Title);
    return titles;
  }
  // Gives the list entries 0 and 1 on the 3rd, 2 on the 12th, and 3 and 4 on the 20th, the indexes
  // the tests rely on.
  void WriteMonth() {
    WriteDay(3, {{900, "過去の用事", 0, 3, 505}, {1000, "済んだ用事", 1, 2, 0}});
    WriteDay(12, {{930, "今日の用事", 0, 1, 512}});
    WriteDay(20, {{1100, "先の用事", 0, 2, 531}, {1500, "&印の用事", 0, 3, 0}});
  }
  // The library made by a first start, the month's files, then the program that
  // loads today's day from them.
  void StartOverMonth() {
    FirstRun();
    WriteMonth();
    Start();
  }
  // Runs the list on a dialog object the test can look into.
  void RunList(std::function<void(HWND, TodoList&)> script) {
    TodoList list(Window());
    // The script has to close the dialog, or Execute does not return.
    driver.Then([&](HWND d) { script(d, list); });
    list.Execute();
  }
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the notification a user's click would cause is sent by
  // hand; without it the dialog would not be told of the new index.
  static void Select(HWND d, int index) {
    ::SendDlgItemMessageA(d, IDC_TL_LIST, LB_SETCURSEL, index, 0);
    ::SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_TL_LIST, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(d, IDC_TL_LIST)));
  }
  static int Rows(HWND d) { return static_cast<int>(::SendDlgItemMessageA(d, IDC_TL_LIST, LB_GETCOUNT, 0, 0)); }
  static int ListSelection(HWND d) {
    return static_cast<int>(::SendDlgItemMessageA(d, IDC_TL_LIST, LB_GETCURSEL, 0, 0));
  }
  // Draws the row of entry index into a bitmap and counts the pixels of colour.
  static int PixelsOf(HWND d, int index, COLORREF colour) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    // Made for the screen, because a new memory DC holds a monochrome bitmap and one compatible
    // with that would lose the colours.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 700, 20);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::SelectObject(dc, ::GetStockObject(SYSTEM_FIXED_FONT));
    // itemState stays 0, so the row is not marked as selected here; the grey ground has to come
    // from the dialog's own selection.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = IDC_TL_LIST;
    item.itemID = static_cast<UINT>(index);
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = ::GetDlgItem(d, IDC_TL_LIST);
    item.hDC = dc;
    item.rcItem = {0, 0, 700, 20};
    item.itemData = static_cast<ULONG_PTR>(index);
    ::SendMessageA(d, WM_DRAWITEM, IDC_TL_LIST, reinterpret_cast<LPARAM>(&item));
    int n = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 700; ++x) n += ::GetPixel(dc, x, y) == colour;
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return n;
  }
};

TEST_F(TodoListTest, ListsTheMonthPreselectsTodayAndFiltersUndone) {
  StartOverMonth();
  RunList([&](HWND d, TodoList& list) {
    char caption[64] = "";
    ::GetWindowTextA(d, caption, sizeof caption);
    EXPECT_STREQ(caption, "TODOリスト(ALL)");
    EXPECT_EQ(ItemText(d, IDC_TL_YEAR) + ItemText(d, IDC_TL_MONTH) + ItemText(d, IDC_TL_DAY), "270512");
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(Rows(d), 5);
    const TodoListEntry& past = list.GetEntry(0);
    EXPECT_STREQ(past.Time, "09:00");
    EXPECT_STREQ(past.EndDate, "05/05");
    EXPECT_STREQ(past.Title, "過去の用事");
    EXPECT_EQ(past.Day, 3);
    EXPECT_STREQ(list.GetEntry(1).Level, "２");
    EXPECT_EQ(list.GetEntry(1).Done, 1);
    EXPECT_EQ(list.GetSelection(), 2) << "the first entry of today or later";
    EXPECT_EQ(ListSelection(d), 2);
    ::SendMessageA(d, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.GetSelection(), 3);
    // From 3, five steps up would reach -2; the index stops at 0.
    for (int i = 0; i < 5; ++i) ::SendMessageA(d, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(list.GetSelection(), 0) << "not above the first entry";
    EXPECT_EQ(ListSelection(d), 0);
    ::SendMessageA(d, WM_KEYDOWN, VK_DOWN, 0);
    ::SendMessageA(d, WM_KEYDOWN, VK_DOWN, 0);
    // The two steps down put the index at 2. Without the done entry 1 the later ones move up, so
    // index 2 now means the 11:00 TO-DO of the 20th.
    Click(d, IDC_TL_UNDONE);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_STREQ(list.GetEntry(1).Title, "今日の用事");
    EXPECT_EQ(list.GetSelection(), 2) << "a new scan keeps the index";
    Click(d, IDCANCEL);
  });
}

TEST_F(TodoListTest, RowsAreColouredByDeadlineAndState) {
  StartOverMonth();
  const COLORREF red = RGB(228, 73, 97), green = RGB(66, 172, 69), blue = RGB(94, 118, 234);
  RunList([&](HWND d, TodoList&) {
    // Entries: 0 past undone, 1 past done, 2 today (selected), 3 and 4 future.
    EXPECT_GT(PixelsOf(d, 0, red), 0);
    EXPECT_EQ(PixelsOf(d, 0, green), 0);
    // This TO-DO is of level 2 and its day is past, so the blue has to come from its being done.
    EXPECT_GT(PixelsOf(d, 1, blue), 0) << "done";
    EXPECT_GT(PixelsOf(d, 2, green), 0) << "today";
    EXPECT_GT(PixelsOf(d, 2, RGB(192, 192, 192)), 0) << "the selected row's ground";
    EXPECT_EQ(PixelsOf(d, 3, RGB(192, 192, 192)), 0);
    EXPECT_GT(PixelsOf(d, 3, RGB(0, 0, 0)), 0) << "future";
    EXPECT_EQ(PixelsOf(d, 3, red), 0) << "a future TO-DO of level 2 has no red";
    EXPECT_GT(PixelsOf(d, 4, blue), 0) << "level 3";
    Click(d, IDCANCEL);
  });
}

TEST_F(TodoListTest, OpenEditsTheTodoOnItsDayAndCancelWritesNothing) {
  StartOverMonth();
  std::vector<unsigned char> before = ReadWholeFile(May(20));
  RunList([&](HWND d, TodoList& list) {
    Select(d, 3);
    // Queued before the click on OK, as that click returns only when the entry it opens is closed.
    driver.Then([&](HWND input) {
      EXPECT_EQ(ItemText(input, IDC_TODO_TITLE), "先の用事");
      EXPECT_EQ(SelectedDate.tm_mday, 20) << "the entry's day is loaded";
      Click(input, IDCANCEL);
    });
    Click(d, IDOK);
    EXPECT_EQ(SelectedDate.tm_mday, 12);
    EXPECT_EQ(ReadWholeFile(May(20)), before) << "a cancelled open leaves the file";
    driver.Then([&](HWND input) {
      SetItemText(input, IDC_TODO_TITLE, "短い");
      // 11:00 becomes 12:00, still before 15:00, so the edited TO-DO keeps the first slot in the
      // file.
      Scroll(input, IDC_TODO_HOURSPIN, SB_LINEUP);
      Click(input, IDOK);
    });
    Click(d, IDOK);
    const TodoListEntry& edited = list.GetEntry(3);
    EXPECT_STREQ(edited.Title, "短い") << "nothing of the old title stays";
    EXPECT_STREQ(edited.Time, "12:00");
    EXPECT_EQ(edited.Day, 20);
    EXPECT_EQ(list.GetCount(), 5) << "the row keeps its place";
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(TitlesOf(May(20)), (std::vector<std::string>{"短い", "&印の用事"}));
  EXPECT_EQ(SelectedDate.tm_mday, 12);
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(TodoListTest, CutThenPasteMovesTheTodoBetweenDays) {
  StartOverMonth();
  RunList([&](HWND d, TodoList& list) {
    Select(d, 0);
    Click(d, IDC_TL_CUT);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_STREQ(list.GetEntry(0).Title, "済んだ用事") << "the next row takes the index";
    EXPECT_EQ(ListSelection(d), 0);
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(TitlesOf(May(3)), (std::vector<std::string>{"済んだ用事"})) << "the other TO-DO stays";
  EXPECT_STREQ(TodoClipboard.Title, "過去の用事");
  EXPECT_EQ(TodoClipboard.Time, 900);
  // Paste it on the 25th with the TO-DO entry.
  SelectedDate.tm_mday = 25;
  // Makes the 25th the loaded day before the command runs; the line above changed only the date.
  Window()->SendMessage(UM_SAVEORREOPEN, 1);
  driver.Then([&](HWND input) {
    Click(input, IDC_TODO_PASTE);
    // The pasted time is 09:00, so OK asks no midnight question.
    Click(input, IDOK);
  });
  Command(CM_TODOINPUT);
  EXPECT_EQ(TitlesOf(May(25)), (std::vector<std::string>{"過去の用事"}));
  EXPECT_EQ(TitlesOf(May(20)), (std::vector<std::string>{"先の用事", "&印の用事"}));
}

TEST_F(TodoListTest, ARowWhoseTodoIsGoneOpensAndCutsNothing) {
  StartOverMonth();
  RunList([&](HWND d, TodoList&) {
    // Another program changed the 20th after the scan.
    WriteDay(20, {{1600, "別の用事", 0, 3, 0}});
    // Taken after the change. The 16:00 now in the file matches neither 11:00 nor 15:00, which the
    // list still shows for this day.
    std::vector<unsigned char> before = ReadWholeFile(May(20));
    Select(d, 3);
    driver.Then([](HWND input) {
      ADD_FAILURE() << "a TO-DO entry opened";
      Click(input, IDCANCEL);
    });
    Click(d, IDOK);
    // The unused script is removed so that it cannot run on a later dialog.
    driver.Drop();
    Click(d, IDC_TL_CUT);
    EXPECT_EQ(ReadWholeFile(May(20)), before);
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(TitlesOf(May(20)), (std::vector<std::string>{"別の用事"})) << "never the last TO-DO of the day";
}

TEST_F(TodoListTest, AMissingLibraryIsReportedAndTheListStaysEmpty) {
  FirstRun();
  struct Case {
    const char* name;
    bool removeList;
    DWORD libnum;
  };
  for (const Case& c : {Case{"no list", true, 0}, Case{"index past the list", false, 5}}) {
    SCOPED_TRACE(c.name);
    if (c.removeList) ::DeleteFileA(data.File("MIRNLIBN32").c_str());
    Start();
    ProductKey->WriteDword("D1_LIBNUM", c.libnum);
    // Drops boxes the start may have caused, so the count of 1 below belongs to the list.
    seam.Boxes.clear();
    RunList([&](HWND d, TodoList& list) {
      EXPECT_EQ(list.GetCount(), 0);
      EXPECT_EQ(Rows(d), 0);
      // With no entry, OK and cut must do nothing; a second message would break the count of one
      // below.
      Click(d, IDOK);
      Click(d, IDC_TL_CUT);
      Click(d, IDCANCEL);
    });
    ASSERT_EQ(seam.Boxes.size(), 1u);
    EXPECT_EQ(seam.Boxes[0].Text, "YAV(MIRN)ライブラリは未登録です。");
    EXPECT_EQ(seam.Boxes[0].Caption, "通告");
    EXPECT_EQ(seam.Boxes[0].Owner, nullptr);
    Stop();
    ResetRegistry();
  }
}

TEST_F(TodoListTest, TheCommandRunsTheListAndReopensTheDay) {
  StartOverMonth();
  driver.Then([&](HWND d) {
    EXPECT_EQ(Rows(d), 5);
    Click(d, IDC_TL_HELP);
    Click(d, IDCANCEL);
  });
  Command(CM_TODOLIST);
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "TO-DOリスト");
  // The 12th has one TO-DO and the 20th two, so a count of 1 shows that the last day scanned is
  // not left loaded.
  EXPECT_EQ(TheDayRecord->TodoCount, 1) << "today's day is loaded again";
}

}  // namespace
