// The schedule entry dialog run modally in-process: a script runs inside the
// dialog's own loop, sets the controls as a user would and presses the buttons.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/pattern_library.h"
#include "data_dir_fixture.h"
#include "dialogs/sce_input.h"
#include "modal_driver.h"
#include "shell/loaded_day.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "test_env.h"
#include "test_seam.h"

namespace {

constexpr const char* kCaption = "時間割り入力";

// Chooses a pattern in the list, with the list's selection-change notification.
void SelectPattern(HWND dialog, const char* name) {
  // CB_SETCURSEL changes the selection without notifying the parent, so CBN_SELCHANGE is sent by
  // hand afterwards. Without it the dialog would not learn of the choice and would load nothing.
  HWND list = ::GetDlgItem(dialog, IDC_SCE_PATTERNS);
  // A start index of -1 searches the list from its top, and the exact form does not accept a name
  // that merely begins with the text.
  LRESULT index = ::SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
  // A failed ASSERT returns from this helper alone; the calling script goes on with its next line.
  ASSERT_NE(CB_ERR, index) << name;
  ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SCE_PATTERNS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

std::vector<std::string> PatternNames(HWND dialog) {
  HWND list = ::GetDlgItem(dialog, IDC_SCE_PATTERNS);
  std::vector<std::string> names;
  for (int i = 0; i < ::SendMessageA(list, CB_GETCOUNT, 0, 0); ++i) {
    // CB_GETLBTEXT takes no buffer size, so a listed name has to fit in 511 bytes.
    char text[512] = "";
    ::SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    names.push_back(text);
  }
  return names;
}

// The four time edits as "hhmm-hhmm".
std::string Times(HWND d) {
  // The texts are joined as they stand, without conversion, so a lost leading zero shows: 09, 30,
  // 10 and 45 give "0930-1045", while a bare 9 would give "930-1045".
  return ItemText(d, IDC_SCE_STARTHOUR) + ItemText(d, IDC_SCE_STARTMINUTE) + "-" + ItemText(d, IDC_SCE_ENDHOUR) +
         ItemText(d, IDC_SCE_ENDMINUTE);
}

// The owner of the dialog under test. It is visible because a hidden window gathers no update
// region, and NewItemStartsAtTheCursorAndOkStoresIt reads that region to see that closing the
// dialog asked for a repaint.
class TParent : public TWindow {
 public:
  TParent() : TWindow(nullptr, "entry parent") {
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    Attr.X = Attr.Y = 0;
    Attr.W = 400;
    Attr.H = 300;
  }
};

class SceInputTest : public DataDirFixture {
 protected:
  void SetUp() override {
    DataDirFixture::SetUp();
    ::CreateDirectoryA(PatternDirectory(data.Path().c_str()).c_str(), nullptr);
    // Zeroed first, so that fields not set here hold no value from an earlier test. Months count
    // from zero, so 2 is March. Run later fills in the hour and minute.
    SelectedDate = {};
    SelectedDate.tm_year = 24;
    SelectedDate.tm_mon = 2;
    SelectedDate.tm_mday = 15;
    TodayDate = SelectedDate;
    TodayDate.tm_hour = 8;
    TodayDate.tm_min = 5;
    // Run hands this window to each dialog as its parent, so a test cannot go on without it.
    ASSERT_TRUE(parent.Create());
  }
  void TearDown() override {
    parent.Destroy();
    DataDirFixture::TearDown();
  }

  // Fills the next slot of the day directly, without the dialog and its checks. Times are hour *
  // 100 + minute, so 930 is 9:30. Slots follow the order of the calls and not the time of day.
  // Level 2 and decided differ from the level 3 and undecided of a new entry, so a test can tell a
  // loaded item from the defaults. The caller keeps the count within the day's slots and the title
  // within its field.
  ScheduleItem& Add(int start, int end, const char* title) {
    ScheduleItem& item = DaySchedules[TheDayRecord->ScheduleCount++];
    item.Start = start;
    item.End = end;
    std::strcpy(item.Title, title);
    item.Level = 2;
    item.Decided = 1;
    return item;
  }
  // Runs the dialog at hh:mm with the script; its result. What the script leaves
  // open is ended with -1, as by its opener.
  INT_PTR Run(int hour, int minute, std::function<void(HWND)> script) {
    // The dialog chooses what to open by this time: an item that covers it is edited, and a free
    // time starts a new entry. It therefore has to be set before Execute.
    SelectedDate.tm_hour = hour;
    SelectedDate.tm_min = minute;
    // Queued before Execute, which does not return until the dialog has ended. The captured
    // references stay valid because the script runs inside that call.
    driver.Then(kCaption, [&](HWND d) {
      script(d);
      // EndDialog hides the dialog at once but destroys it later, so visibility tells whether the
      // script has already closed it. Ending it a second time would replace a result such as IDOK
      // with -1.
      if (::IsWindowVisible(d)) ::EndDialog(d, -1);
    });
    SceInput dialog(&parent);
    INT_PTR result = dialog.Execute();
    // Stays false when the dialog refused to open and the script was left waiting.
    ScriptRan = driver.Pending() == 0;
    // A script left waiting refers to locals of this call and would otherwise run in the next
    // dialog with this caption.
    driver.Drop();
    return result;
  }
  // Returns the texts of the recorded message boxes in order, checking on the way that each is a
  // warning with a lone OK button. The record is not cleared, so a test with several runs clears
  // seam.Boxes itself between them.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const TTestSeam::Box& b : seam.Boxes) {
      EXPECT_EQ("警告", b.Caption);
      EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION | MB_OK), b.Type);
      texts.push_back(b.Text);
    }
    return texts;
  }
  std::string PatternFile(const char* stem) { return PatternPath(data.Path().c_str(), stem); }

  TParent parent;
  TModalDriver driver;
  bool ScriptRan = false;
};

TEST_F(SceInputTest, CursorInsideAnItemOpensIt) {
  ScheduleItem& item = Add(930, 1045, "歯医者");
  std::strcpy(item.Keys[1], "表");
  std::strcpy(item.Body, "一行目\r\n二行目");
  item.Alarm = 1;
  std::string seen;
  Run(10, 0, [&](HWND d) {
    // Only the second key was filled, so the joined text must show an empty field between title
    // and key: "歯医者||表". Keys shifted by one would show here.
    seen = Times(d) + "|" + ItemText(d, IDC_SCE_TITLE) + "|" + ItemText(d, IDC_SCE_KEY1) + "|" +
           ItemText(d, IDC_SCE_KEY2) + "|" + ItemText(d, IDC_SCE_BODY);
    EXPECT_TRUE(IsChecked(d, IDC_SCE_LEVEL2));
    EXPECT_FALSE(IsChecked(d, IDC_SCE_LEVEL3));
    EXPECT_TRUE(IsChecked(d, IDC_SCE_DECIDED));
    EXPECT_FALSE(IsChecked(d, IDC_SCE_UNDECIDED));
    EXPECT_TRUE(IsChecked(d, IDC_SCE_ALARM));
    // Read-only stops typing but not text set by the program, which is how other tests fill in the
    // hours.
    EXPECT_TRUE(::GetWindowLongA(::GetDlgItem(d, IDC_SCE_STARTHOUR), GWL_STYLE) & ES_READONLY);
  });
  EXPECT_EQ("0930-1045|歯医者||表|一行目\r\n二行目", seen);
  EXPECT_EQ(0, TheDayRecord->ScheduleCursor);
}

TEST_F(SceInputTest, CursorOnAnItemsEndOpensTheLaterOne) {
  Add(1000, 1100, "後");  // slot 0
  Add(900, 1000, "前");   // slot 1
  std::string title;
  // 10:00 is both the end of 前 and the start of 後. An item thus covers its start but gives way at
  // its end. The later item sits in the lower slot, so the choice cannot come from taking the last
  // matching slot.
  Run(10, 0, [&](HWND d) { title = ItemText(d, IDC_SCE_TITLE); });
  EXPECT_EQ("後", title);
}

TEST_F(SceInputTest, NewItemStartsAtTheCursorAndOkStoresIt) {
  Add(900, 1000, "朝");
  INT_PTR result = Run(13, 5, [&](HWND d) {
    // 13:05 lies in no item, so both start and end take the cursor's time.
    EXPECT_EQ("1305-1305", Times(d));
    EXPECT_TRUE(IsChecked(d, IDC_SCE_LEVEL3));
    EXPECT_TRUE(IsChecked(d, IDC_SCE_UNDECIDED));
    EXPECT_FALSE(IsChecked(d, IDC_SCE_ALARM));
    EXPECT_EQ("", ItemText(d, IDC_SCE_TITLE));
    // Equal times count as a wrong order, so this press gives the one message expected below and
    // leaves the dialog open.
    Click(d, IDOK);  // start and end are equal
    EXPECT_TRUE(::IsWindowVisible(d));
    // SB_LINEUP raises and SB_LINEDOWN lowers: the hour goes from 13 to 14 and the minute from 05
    // to 04. The thumb message changes nothing, which leaves 14:04.
    Scroll(d, IDC_SCE_ENDHOURSPIN, SB_LINEUP);
    Scroll(d, IDC_SCE_ENDMINSPIN, SB_LINEDOWN);
    Scroll(d, IDC_SCE_ENDMINSPIN, SB_THUMBTRACK);
    EXPECT_EQ("1305-1404", Times(d));
    SetItemText(d, IDC_SCE_TITLE, "ソフト表の打合せ");
    SetItemText(d, IDC_SCE_KEY3, "キー3");
    SetItemText(d, IDC_SCE_BODY, "資料\r\n持参");
    Click(d, IDC_SCE_LEVEL1);
    Click(d, IDC_SCE_DECIDED);
    Click(d, IDC_SCE_ALARM);
    Click(d, IDOK);
  });
  EXPECT_EQ(IDOK, result);
  // Exactly one message, from the first OK; the second was accepted silently.
  EXPECT_EQ(std::vector<std::string>{"開始時間の方が、終了時間よりも後の設定になっています"}, Messages());
  ASSERT_EQ(2, TheDayRecord->ScheduleCount);
  // The new item is appended after 朝, and the day's cursor moves to its slot.
  const ScheduleItem& item = DaySchedules[1];
  EXPECT_EQ(1305, item.Start);
  EXPECT_EQ(1404, item.End);
  EXPECT_STREQ("ソフト表の打合せ", item.Title);
  EXPECT_STREQ("", item.Keys[0]);
  EXPECT_STREQ("キー3", item.Keys[2]);
  EXPECT_STREQ("資料\r\n持参", item.Body);
  EXPECT_EQ(1, item.Level);
  EXPECT_EQ(1, item.Decided);
  EXPECT_EQ(1, item.Alarm);
  EXPECT_EQ(1, TheDayRecord->ScheduleCursor);
  // Closing had the parent repaint.
  EXPECT_TRUE(::GetUpdateRect(parent.GetHandle(), nullptr, FALSE));
}

TEST_F(SceInputTest, RefusedTimesKeepTheDialogOpenWithTheirMessage) {
  Add(900, 1000, "朝");
  Add(1200, 1300, "昼");
  // The cases run in order against the same day. An item may touch its neighbours but not run into
  // them: 08:00 to 09:01 is refused for its last minute, while 10:00 to 12:00 fits exactly. With
  // both hours impossible, as in 25:00 to 26:00, only the start is reported.
  struct Case {
    const char* start[2];
    const char* end[2];
    const char* message;  // nullptr: accepted
  } cases[] = {
      {{"25", "00"}, {"26", "00"}, "ありえない時刻です（開始）"},
      {{"10", "61"}, {"11", "00"}, "ありえない時間です（開始）"},
      {{"10", "00"}, {"25", "00"}, "ありえない時刻です（終了）"},
      {{"10", "00"}, {"11", "61"}, "ありえない時間です（終了）"},
      {{"-1", "00"}, {"11", "00"}, "ありえない時刻です（開始）"},
      {{"11", "00"}, {"10", "30"}, "開始時間の方が、終了時間よりも後の設定になっています"},
      {{"09", "30"}, {"11", "00"}, "他の設定時間と重複してます"},
      {{"08", "00"}, {"09", "01"}, "他の設定時間と重複してます"},
      {{"12", "00"}, {"12", "10"}, "他の設定時間と重複してます"},
      {{"10", "00"}, {"12", "00"}, nullptr},  // touches both neighbours
  };
  // 11:00 is free until the accepted case stores 10:00 to 12:00. That case has to stay last, since
  // a later run would open the stored item instead of a new entry.
  for (const Case& c : cases) {
    seam.Boxes.clear();
    uint8_t before = TheDayRecord->ScheduleCount;
    bool open = false;
    INT_PTR result = Run(11, 0, [&](HWND d) {
      SetItemText(d, IDC_SCE_STARTHOUR, c.start[0]);
      SetItemText(d, IDC_SCE_STARTMINUTE, c.start[1]);
      SetItemText(d, IDC_SCE_ENDHOUR, c.end[0]);
      SetItemText(d, IDC_SCE_ENDMINUTE, c.end[1]);
      Click(d, IDOK);
      // Noted inside the script, because Run closes whatever is still open as soon as the script
      // returns.
      open = ::IsWindowVisible(d) != FALSE;
    });
    std::vector<std::string> expected;
    if (c.message) expected.push_back(c.message);
    EXPECT_EQ(expected, Messages()) << c.start[0] << c.start[1];
    EXPECT_EQ(c.message != nullptr, open) << c.start[0] << c.start[1];
    EXPECT_EQ(c.message ? -1 : IDOK, result);  // a refusal leaves the dialog to the script's end
    // A refused entry must leave the day unchanged; the accepted one adds a single item.
    EXPECT_EQ(before + (c.message ? 0 : 1), TheDayRecord->ScheduleCount);
  }
  EXPECT_EQ(1000, DaySchedules[2].Start);
  EXPECT_EQ(1200, DaySchedules[2].End);
}

TEST_F(SceInputTest, EditingKeepsItsSlotAndPassesTheOverlapTest) {
  Add(900, 1000, "朝");
  Add(1000, 1100, "次");
  // 9:30 opens 朝. Its unchanged times overlap its own stored copy, so the overlap test has to
  // leave out the slot being edited. Its end at 10:00 also touches 次, which is allowed.
  INT_PTR result = Run(9, 30, [&](HWND d) {
    SetItemText(d, IDC_SCE_TITLE, "朝会");
    Click(d, IDOK);
  });
  EXPECT_EQ(IDOK, result);
  EXPECT_TRUE(seam.Boxes.empty());
  EXPECT_EQ(2, TheDayRecord->ScheduleCount);
  EXPECT_STREQ("朝会", DaySchedules[0].Title);
  EXPECT_EQ(900, DaySchedules[0].Start);
}

TEST_F(SceInputTest, AFullDayRefusesANewItemButOpensItsItems) {
  // Item i runs from i:00 to i:30, so 3:10 falls in item 3. 20:00 is free as long as a day holds
  // at most 20 items.
  for (int i = 0; i < kDayItemCount; ++i) Add(i * 100, i * 100 + 30, "枠");
  // The limit is tested before the dialog appears, so the script must not run; Execute then gives
  // 0.
  INT_PTR result = Run(20, 0, [&](HWND) { ADD_FAILURE() << "the dialog showed"; });
  EXPECT_EQ(0, result);
  EXPECT_FALSE(ScriptRan);
  EXPECT_EQ(std::vector<std::string>{"ｽｹｼﾞｭｰﾙ登録個数は１日当たり１６個までです"}, Messages());
  EXPECT_EQ(kDayItemCount, TheDayRecord->ScheduleCount);

  seam.Boxes.clear();
  std::string times;
  // Editing takes no new slot, so a full day still accepts OK here.
  result = Run(3, 10, [&](HWND d) {
    times = Times(d);
    Click(d, IDOK);
  });
  EXPECT_EQ(IDOK, result);
  EXPECT_EQ("0300-0330", times);
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(SceInputTest, DeleteRemovesTheItemAndKeepsItAsTheScratchPattern) {
  Add(800, 900, "前");
  Add(930, 1045, "消す");
  Add(1100, 1200, "後");
  // Deletes the middle item of three, so that closing the gap can be seen: 後 moves from slot 2 to
  // slot 1, and the freed last slot is cleared.
  INT_PTR result = Run(10, 0, [&](HWND d) { Click(d, IDC_SCE_DELETE); });
  EXPECT_EQ(0, result);
  ASSERT_EQ(2, TheDayRecord->ScheduleCount);
  EXPECT_STREQ("前", DaySchedules[0].Title);
  EXPECT_STREQ("後", DaySchedules[1].Title);
  EXPECT_EQ(0, DaySchedules[2].Start);
  EXPECT_TRUE(FileExists(PatternFile(kScratchPatternName)));

  // In a new entry the scratch pattern is listed and brings the item back.
  result = Run(10, 0, [&](HWND d) {
    // With the item gone, 10:00 is free and this run starts a new entry. The list holds the
    // scratch pattern alone, because each test has its own data directory.
    std::vector<std::string> names = PatternNames(d);
    EXPECT_EQ(std::vector<std::string>{kScratchPatternName}, names);
    SelectPattern(d, kScratchPatternName);
    EXPECT_EQ("0930-1045", Times(d));
    EXPECT_EQ("消す", ItemText(d, IDC_SCE_TITLE));
    Click(d, IDOK);
  });
  EXPECT_EQ(IDOK, result);
  ASSERT_EQ(3, TheDayRecord->ScheduleCount);
  // The item returns as a new one in the last slot, not in the slot 1 it was deleted from.
  EXPECT_STREQ("消す", DaySchedules[2].Title);
  EXPECT_EQ(930, DaySchedules[2].Start);
}

TEST_F(SceInputTest, DeleteOnANewEntryDoesNothing) {
  Add(800, 900, "前");
  bool open = false;
  Run(12, 0, [&](HWND d) {
    // 12:00 is free, so the dialog holds an entry with no slot behind it. The button must neither
    // close the dialog nor touch the stored item nor write a scratch pattern.
    Click(d, IDC_SCE_DELETE);
    open = ::IsWindowVisible(d) != FALSE;
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(1, TheDayRecord->ScheduleCount);
  EXPECT_FALSE(FileExists(PatternFile(kScratchPatternName)));
}

TEST_F(SceInputTest, StoredPatternLoadsBackIntoANewEntry) {
  std::string body;
  // In Shift-JIS the second byte of 表 and ソ is 0x5C, the backslash. Such characters in the body
  // and in a key show that the pattern file does not treat that byte as an escape. The line breaks
  // have to survive as well.
  for (int i = 0; i < 12; ++i) body += "第" + std::to_string(i) + "行の本文です。表示\r\n";
  Run(9, 0, [&](HWND d) {
    SetItemText(d, IDC_SCE_STARTHOUR, "09");
    SetItemText(d, IDC_SCE_STARTMINUTE, "30");
    SetItemText(d, IDC_SCE_ENDHOUR, "11");
    SetItemText(d, IDC_SCE_ENDMINUTE, "15");
    SetItemText(d, IDC_SCE_TITLE, "週次会議");
    SetItemText(d, IDC_SCE_KEY1, "会議");
    SetItemText(d, IDC_SCE_KEY2, "ソフト");
    SetItemText(d, IDC_SCE_BODY, body);
    Click(d, IDC_SCE_LEVEL2);
    Click(d, IDC_SCE_DECIDED);
    Click(d, IDC_SCE_ALARM);
    // Stores the entry under its title and keeps the dialog open. Nothing is added to the day, so
    // the next run also finds a free time.
    Click(d, IDC_SCE_CLIP);
    EXPECT_TRUE(::IsWindowVisible(d));
  });
  EXPECT_TRUE(seam.Boxes.empty());
  ASSERT_TRUE(FileExists(PatternFile("週次会議")));

  Run(15, 0, [&](HWND d) {
    // Keys 3 and 4 hold text the pattern does not set.
    SetItemText(d, IDC_SCE_KEY3, "残る3");
    SetItemText(d, IDC_SCE_KEY4, "残る4");
    SelectPattern(d, "週次会議");
    EXPECT_EQ("0930-1115", Times(d));
    EXPECT_EQ("週次会議", ItemText(d, IDC_SCE_TITLE));
    EXPECT_EQ("会議", ItemText(d, IDC_SCE_KEY1));
    EXPECT_EQ("ソフト", ItemText(d, IDC_SCE_KEY2));
    // Loading leaves alone the keys for which the pattern holds no text, instead of blanking them.
    EXPECT_EQ("残る3", ItemText(d, IDC_SCE_KEY3));
    EXPECT_EQ("残る4", ItemText(d, IDC_SCE_KEY4));
    EXPECT_EQ(body, ItemText(d, IDC_SCE_BODY));
    EXPECT_TRUE(IsChecked(d, IDC_SCE_LEVEL2));
    EXPECT_FALSE(IsChecked(d, IDC_SCE_LEVEL3));
    EXPECT_TRUE(IsChecked(d, IDC_SCE_DECIDED));
    EXPECT_FALSE(IsChecked(d, IDC_SCE_UNDECIDED));
    EXPECT_TRUE(IsChecked(d, IDC_SCE_ALARM));
    // A dialog that holds a title refuses a second load.
    SelectPattern(d, "週次会議");
  });
  // The first load found an empty title and passed; it filled the title in, so the same choice is
  // refused the second time.
  EXPECT_EQ(std::vector<std::string>{"既に設定値が存在していると思われます"}, Messages());
}

TEST_F(SceInputTest, TitlesThatCannotNameAPatternAreRefused) {
  // The titles become file names. These hold path separators, a drive colon, a wildcard, a lone
  // dot, or a device name, which Windows reserves even with an extension, as in lpt1.txt.
  const char* refused[] = {"", "..\\外", "a/b", "c:x", "何?", "CON", "lpt1.txt", "."};
  for (const char* title : refused) {
    seam.Boxes.clear();
    Run(9, 0, [&](HWND d) {
      SetItemText(d, IDC_SCE_TITLE, title);
      Click(d, IDC_SCE_CLIP);
    });
    // An empty title has its own message; the others are reported as a file that could not be
    // created.
    std::vector<std::string> expected = {title[0] ? "ファイル作成に失敗しました" : "タイトルが設定されていません"};
    EXPECT_EQ(expected, Messages()) << title;
  }
  // Followed literally, "..\外" would leave the pattern directory and land here.
  EXPECT_FALSE(FileExists(data.File("外.mrd")));
  std::string text = LogText();
  EXPECT_NE(std::string::npos, text.find("SceInput::BNClicked_Clip:ファイル作成に失敗しました=" +
                                         PatternFile("a/b")));

  seam.Boxes.clear();
  Run(9, 0, [&](HWND d) {
    // The last byte of 表 is 0x5C, so a check that went byte by byte would take this title for a
    // path and refuse it.
    SetItemText(d, IDC_SCE_TITLE, "予定表");
    Click(d, IDC_SCE_CLIP);
  });
  EXPECT_TRUE(seam.Boxes.empty());
  EXPECT_TRUE(FileExists(PatternFile("予定表")));
}

TEST_F(SceInputTest, AMissingPatternOnlyWritesTheLog) {
  Run(9, 0, [&](HWND d) {
    // The name is put in the list by hand with no file behind it, as if the file had vanished
    // after the list was filled.
    HWND list = ::GetDlgItem(d, IDC_SCE_PATTERNS);
    ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("無い"));
    SelectPattern(d, "無い");
    // A failed load leaves the new entry's times as they were.
    EXPECT_EQ("0900-0900", Times(d));
  });
  EXPECT_TRUE(seam.Boxes.empty());
  std::string text = LogText();
  EXPECT_NE(std::string::npos, text.find("SceInput::CBNSelchange_Lst:ファイルオープン失敗\r\n"
                                         "SceInput::CBNSelchange_Lst:filename=" +
                                         PatternFile("無い") + " ret=-1\r\n"));
}

TEST_F(SceInputTest, HelpOpensTheDataDirectorysHelpFile) {
  Run(9, 0, [&](HWND d) { Click(d, IDC_SCE_HELP); });
  ASSERT_EQ(1u, seam.HelpCalls.size());
  EXPECT_EQ(data.File("yavmor.hlp"), seam.HelpCalls[0].File);
  EXPECT_EQ(static_cast<UINT>(HELP_KEY), seam.HelpCalls[0].Command);
  // With HELP_KEY the data argument is a pointer to the keyword, passed as a number, hence the
  // cast back.
  EXPECT_STREQ("予定入力", reinterpret_cast<const char*>(seam.HelpCalls[0].Data));
}

}  // namespace
