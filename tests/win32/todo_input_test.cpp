// The TO-DO entry, opened by the main window's command for a new TO-DO and from
// filled transfer texts for a change of one.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "dialogs/todo_input.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"

namespace {

const char kCaption[] = "ＴＯＤＯ入力";

class TodoInputTest : public MainWindowFixture {
 protected:
  // Appends to the loaded day in memory only; no file is written here. Times count up from 100,
  // which is 01:00, so three TO-DOs stand at 01:00, 01:01 and 01:02. A second call would begin at
  // 01:00 again and make duplicates.
  void AddTodos(int count) {
    for (int i = 0; i < count; ++i) {
      TodoItem& t = DayTodos[TheDayRecord->TodoCount++];
      std::memset(&t, 0, sizeof t);
      t.Time = 100 + i;
      std::snprintf(t.Title, sizeof t.Title, "用事%d", i);
      t.Level = 1;
    }
  }
  // The dialog in edit mode for the TO-DO at hh:mm, as the sheet's double click opens it.
  INT_PTR RunEdit(const char* hour, const char* minute, const char* title) {
    // Hour and minute pick the TO-DO to edit: "01" and "01" mean the one whose Time is 101. The
    // strcpy calls need texts that fit the record's fields.
    std::strcpy(TodoInputXfer.Hour, hour);
    std::strcpy(TodoInputXfer.Minute, minute);
    std::strcpy(TodoInputXfer.Title, title);
    std::strcpy(TodoInputXfer.Month, "03");
    std::strcpy(TodoInputXfer.Day, "04");
    std::unique_ptr<TodoInput> dialog(new TodoInput(Window()));
    return dialog->Execute();
  }
};

TEST_F(TodoInputTest, SixteenTodosAreRefusedBeforeTheDialogOpens) {
  Start();
  AddTodos(16);
  driver.Then(kCaption, [](HWND d) { Click(d, IDCANCEL); });
  Command(CM_TODOINPUT);
  // The script still pending shows that no dialog took it. Drop then removes it before the first
  // assertion that could end the test.
  EXPECT_EQ(driver.Pending(), 1u);
  driver.Drop();
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "TO-DO登録個数は１日当たり１６個までです");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
}

TEST_F(TodoInputTest, FifteenTodosOpenANewOneDatedWithTheSelectedDayAndOkStoresIt) {
  Start();
  AddTodos(15);
  std::strcpy(TodoInputXfer.Hour, "12");  // left by an earlier edit
  std::string month, day, hour, level;
  bool notDone = false, level3 = false;
  // Runs while Command below is waiting, so the locals taken by reference are still alive. The
  // start values are read before anything is changed.
  driver.Then(kCaption, [&](HWND d) {
    month = ItemText(d, IDC_TODO_MONTH);
    day = ItemText(d, IDC_TODO_DAY);
    hour = ItemText(d, IDC_TODO_HOUR);
    level3 = IsChecked(d, IDC_TODO_LEVEL3);
    notDone = IsChecked(d, IDC_TODO_NOTDONE);
    ::SetDlgItemTextA(d, IDC_TODO_TITLE, "歯医者");
    ::SetDlgItemTextA(d, IDC_TODO_KEY1, "健康");
    ::SetDlgItemTextA(d, IDC_TODO_BODY, "予約\r\n十時");
    Scroll(d, IDC_TODO_HOURSPIN, SB_LINEDOWN, 2);  // 00 down to 23, then 22
    Scroll(d, IDC_TODO_MINUTESPIN, SB_LINEDOWN);   // 59
    // The end month goes up twice to 02 and the end day wraps to 31; they are stored together as 2
    // * 100 + 31 = 231.
    Scroll(d, IDC_TODO_ENDMONTHSPIN, SB_LINEUP, 2);
    Scroll(d, IDC_TODO_ENDDAYSPIN, SB_LINEDOWN);  // 31
    Click(d, IDC_TODO_LEVEL2);
    Click(d, IDC_TODO_DONE);
    Click(d, IDOK);
  });
  Command(CM_TODOINPUT);
  ASSERT_EQ(driver.Pending(), 0u);
  char expected[8];
  std::snprintf(expected, sizeof expected, "%02d", SelectedDate.tm_mon + 1);
  EXPECT_EQ(month, expected);
  std::snprintf(expected, sizeof expected, "%02d", SelectedDate.tm_mday);
  EXPECT_EQ(day, expected);
  // The 12 put into the transfer record is gone: a new TO-DO starts from 00, not from the last
  // edit's time.
  EXPECT_EQ(hour, "00");
  EXPECT_TRUE(level3);
  EXPECT_TRUE(notDone);
  EXPECT_TRUE(seam.Boxes.empty());
  // Saved and read back: the day file holds it now, in time order.
  ASSERT_EQ(TheDayRecord->TodoCount, 16);
  // 22:59 is later than 01:14, so the new TO-DO sorts behind the fifteen others into slot 15.
  const TodoItem& t = DayTodos[15];
  EXPECT_STREQ(t.Title, "歯医者");
  EXPECT_EQ(t.Time, 2259);
  EXPECT_EQ(t.Due, 231);
  EXPECT_STREQ(t.Keys[0], "健康");
  EXPECT_STREQ(t.Body, "予約\r\n十時");
  EXPECT_EQ(t.Level, 2);
  EXPECT_EQ(t.Done, 1);
  EXPECT_TRUE(FileExists(CurrentDayPath));
}

TEST_F(TodoInputTest, MidnightIsStoredOnlyAfterYes) {
  Start();
  bool openAfterNo = false;
  // The dialog is left at its start time of 00:00, which makes OK ask first. seam.Answer is set
  // before each click because the question is answered during the click.
  driver.Then(kCaption, [&](HWND d) {
    seam.Answer = IDNO;
    Click(d, IDOK);
    openAfterNo = ::IsWindowVisible(d);
    seam.Answer = IDYES;
    Click(d, IDOK);
  });
  Command(CM_TODOINPUT);
  EXPECT_TRUE(openAfterNo);
  ASSERT_EQ(seam.Boxes.size(), 2u);
  EXPECT_EQ(seam.Boxes[0].Text, "０時０分の設定は正しいですか");
  EXPECT_EQ(seam.Boxes[0].Type, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
  ASSERT_EQ(TheDayRecord->TodoCount, 1);
  EXPECT_EQ(DayTodos[0].Time, 0);
}

TEST_F(TodoInputTest, ImpossibleAndDuplicateTimesKeepTheDialogOpen) {
  Start();
  AddTodos(2);  // at 01:00 and 01:01
  const struct {
    const char* Hour;
    const char* Minute;
    const char* Message;
  } cases[] = {
      {"25", "00", "ありえない時刻です（開始）"},
      {"-1", "10", "ありえない時刻です（開始）"},
      {"10", "61", "ありえない時間です（開始）"},
      {"10", "-3", "ありえない時間です（開始）"},
      {"01", "01", "期限時間が他の期限時間と重複してます"},
  };
  for (const auto& c : cases) {
    seam.Boxes.clear();
    bool open = false;
    driver.Then(kCaption, [&](HWND d) {
      ::SetDlgItemTextA(d, IDC_TODO_HOUR, c.Hour);
      ::SetDlgItemTextA(d, IDC_TODO_MINUTE, c.Minute);
      Click(d, IDOK);
      // Read before Cancel, which would close the dialog in any case.
      open = ::IsWindowVisible(d);
      Click(d, IDCANCEL);
    });
    Command(CM_TODOINPUT);
    EXPECT_TRUE(open) << c.Hour << ":" << c.Minute;
    ASSERT_EQ(seam.Boxes.size(), 1u) << c.Hour << ":" << c.Minute;
    EXPECT_EQ(seam.Boxes[0].Text, c.Message);
    EXPECT_EQ(TheDayRecord->TodoCount, 2);
  }
  // 24:60 passes: only values above are impossible.
  driver.Then(kCaption, [&](HWND d) {
    ::SetDlgItemTextA(d, IDC_TODO_HOUR, "24");
    ::SetDlgItemTextA(d, IDC_TODO_MINUTE, "60");
    Click(d, IDOK);
  });
  Command(CM_TODOINPUT);
  EXPECT_EQ(TheDayRecord->TodoCount, 3);
}

TEST_F(TodoInputTest, EditShowsTheTodoOfTheTimeAndKeepingItsTimePasses) {
  Start();
  AddTodos(3);
  // Body, fourth key, level, state and due date are set here and not by RunEdit, so the dialog has
  // to fetch them from the stored TO-DO of this time.
  TodoItem& t = DayTodos[1];  // 01:01
  std::strcpy(t.Body, "詳細");
  std::strcpy(t.Keys[3], "鍵");
  t.Level = 2;
  t.Done = 1;
  t.Due = 1224;
  std::string body, key4, endMonth, endDay, month;
  bool level2 = false, done = false;
  driver.Then(kCaption, [&](HWND d) {
    body = ItemText(d, IDC_TODO_BODY);
    key4 = ItemText(d, IDC_TODO_KEY4);
    endMonth = ItemText(d, IDC_TODO_ENDMONTH);
    endDay = ItemText(d, IDC_TODO_ENDDAY);
    month = ItemText(d, IDC_TODO_MONTH);
    level2 = IsChecked(d, IDC_TODO_LEVEL2);
    done = IsChecked(d, IDC_TODO_DONE);
    ::SetDlgItemTextA(d, IDC_TODO_TITLE, "変更後");
    Click(d, IDOK);
  });
  EXPECT_EQ(RunEdit("01", "01", "用事1"), 1);
  EXPECT_EQ(body, "詳細");
  EXPECT_EQ(key4, "鍵");
  EXPECT_EQ(endMonth, "12");
  EXPECT_EQ(endDay, "24");
  // Comes from the transfer record RunEdit filled, not from the selected date.
  EXPECT_EQ(month, "03");
  EXPECT_TRUE(level2);
  EXPECT_TRUE(done);
  // No duplicate message: the TO-DO's own 01:01 is not counted against it.
  EXPECT_TRUE(seam.Boxes.empty());
  EXPECT_EQ(TheDayRecord->TodoCount, 3);
  EXPECT_EQ(TheDayRecord->TodoCursor, 1);
  EXPECT_STREQ(DayTodos[1].Title, "変更後");
  EXPECT_STREQ(TodoInputXfer.Title, "変更後") << "the texts go back into the transfer record";
}

TEST_F(TodoInputTest, EditToAnotherTodosTimeIsRefused) {
  Start();
  AddTodos(3);
  // Moves 01:00 to 01:02, the time of the third TO-DO. The refused OK leaves the dialog open, so
  // Cancel has to end it, hence the 0.
  driver.Then(kCaption, [&](HWND d) {
    ::SetDlgItemTextA(d, IDC_TODO_MINUTE, "02");
    Click(d, IDOK);
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(RunEdit("01", "00", "用事0"), 0);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "期限時間が他の期限時間と重複してます");
  EXPECT_EQ(DayTodos[0].Time, 100);
}

TEST_F(TodoInputTest, EditWhoseTimeMatchesNoTodoStoresNothing) {
  Start();
  AddTodos(2);
  // Covers all kDayItemCount slots, so a write behind the last TO-DO is noticed as well.
  TodoItem before[kDayItemCount];
  std::memcpy(before, DayTodos, sizeof before);
  driver.Then(kCaption, [&](HWND d) { Click(d, IDOK); });
  // 09:00 is 900, while the day holds only 100 and 101. OK has no slot to write to and must not
  // fall back on another.
  EXPECT_EQ(RunEdit("09", "00", "どこにもない"), 0);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_EQ(TheDayRecord->TodoCount, 2);
  EXPECT_EQ(0, std::memcmp(before, DayTodos, sizeof before));
}

TEST_F(TodoInputTest, CancelAfterChangingEverythingLeavesTheDay) {
  Start();
  AddTodos(1);
  TodoItem before[kDayItemCount];
  std::memcpy(before, DayTodos, sizeof before);
  driver.Then(kCaption, [&](HWND d) {
    ::SetDlgItemTextA(d, IDC_TODO_TITLE, "別物");
    ::SetDlgItemTextA(d, IDC_TODO_BODY, "別の本文");
    Scroll(d, IDC_TODO_HOURSPIN, SB_LINEUP, 3);
    Click(d, IDC_TODO_LEVEL1);
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(RunEdit("01", "00", "用事0"), 0);
  EXPECT_EQ(TheDayRecord->TodoCount, 1);
  EXPECT_EQ(0, std::memcmp(before, DayTodos, sizeof before));
}

TEST_F(TodoInputTest, PasteFillsTheControlsFromTheCutTodo) {
  Start();
  struct Shown {
    std::string Hour, Minute, Title, Body, Key1, EndMonth;
    bool Level1, Level3, Done, NotDone;
  };
  auto paste = [&](Shown& shown) {
    driver.Then(kCaption, [&](HWND d) {
      // Moves the end month from 00 to 04 first. A paste that took the end date would then show
      // 11, from the Due of 1111 below.
      Scroll(d, IDC_TODO_ENDMONTHSPIN, SB_LINEUP, 4);
      Click(d, IDC_TODO_PASTE);
      shown = {ItemText(d, IDC_TODO_HOUR),    ItemText(d, IDC_TODO_MINUTE),  ItemText(d, IDC_TODO_TITLE),
               ItemText(d, IDC_TODO_BODY),    ItemText(d, IDC_TODO_KEY1),    ItemText(d, IDC_TODO_ENDMONTH),
               IsChecked(d, IDC_TODO_LEVEL1), IsChecked(d, IDC_TODO_LEVEL3), IsChecked(d, IDC_TODO_DONE),
               IsChecked(d, IDC_TODO_NOTDONE)};
      Click(d, IDCANCEL);
    });
    Command(CM_TODOINPUT);
  };
  Shown empty;
  paste(empty);  // nothing was cut
  EXPECT_EQ(empty.Hour, "00");
  EXPECT_EQ(empty.Minute, "00");
  EXPECT_EQ(empty.Title, "");
  EXPECT_TRUE(empty.Level3);
  EXPECT_TRUE(empty.NotDone);

  std::memset(&TodoClipboard, 0, sizeof TodoClipboard);
  TodoClipboard.Time = 1745;
  std::strcpy(TodoClipboard.Title, "切り取った用事");
  std::strcpy(TodoClipboard.Body, "本文");
  std::strcpy(TodoClipboard.Keys[0], "キー");
  TodoClipboard.Level = 1;
  TodoClipboard.Done = 1;
  TodoClipboard.Due = 1111;
  Shown cut;
  paste(cut);
  EXPECT_EQ(cut.Hour, "17");
  EXPECT_EQ(cut.Minute, "45");
  EXPECT_EQ(cut.Title, "切り取った用事");
  EXPECT_EQ(cut.Body, "本文");
  EXPECT_EQ(cut.Key1, "キー");
  EXPECT_EQ(cut.EndMonth, "04") << "the end date is not pasted";
  EXPECT_TRUE(cut.Level1);
  EXPECT_TRUE(cut.Done);
  EXPECT_FALSE(cut.NotDone);
  EXPECT_EQ(TheDayRecord->TodoCount, 0) << "nothing stored before OK";
}

TEST_F(TodoInputTest, TitlesAndKeysAreCutToTheirFieldsAtACharacterBoundary) {
  Start();
  std::string longTitle = "a";
  for (int i = 0; i < 100; ++i) longTitle += "長";  // 201 bytes; byte 127 starts a character
  // The hour 08 keeps the midnight question from coming up at OK.
  driver.Then(kCaption, [&](HWND d) {
    // Set past the edits' limits, as a paste of a long text could.
    ::SetDlgItemTextA(d, IDC_TODO_TITLE, longTitle.c_str());
    ::SetDlgItemTextA(d, IDC_TODO_KEY1, longTitle.c_str());
    ::SetDlgItemTextA(d, IDC_TODO_HOUR, "08");
    Click(d, IDOK);
  });
  Command(CM_TODOINPUT);
  ASSERT_EQ(TheDayRecord->TodoCount, 1);
  // 127 bytes are the a and 63 characters of two bytes; the key's 63 are the a and 31 characters.
  // The single a shifts the characters to odd offsets, so a cut at an even length such as 128
  // would leave half a character.
  EXPECT_EQ(std::string(DayTodos[0].Title), longTitle.substr(0, 127));
  EXPECT_EQ(std::string(DayTodos[0].Keys[0]), longTitle.substr(0, 63));
}

TEST_F(TodoInputTest, HelpOpensTheTodoKeyword) {
  Start();
  driver.Then(kCaption, [&](HWND d) {
    Click(d, IDC_TODO_HELP);
    Click(d, IDCANCEL);
  });
  Command(CM_TODOINPUT);
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].File, data.File("yavmor.hlp"));
  EXPECT_EQ(seam.HelpCalls[0].Command, static_cast<UINT>(HELP_KEY));
  // HELP_KEY passes a pointer to the keyword. It is read here after the dialog is gone, so the
  // text must outlive the dialog.
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "TO-DO入力");
}

}  // namespace
