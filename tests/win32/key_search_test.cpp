// The key search over a library written by the test: the key list built from the
// documents' key lines and kept in schekey, the prefix search, and OK storing the
// document found so that the calendar jumps to its day.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/key_list.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"
#include "shell/shared_records.h"
#include "tests/shared/day_file_builder.h"

namespace {

// Drives the key search dialog of the running program over documents whose keys the test has
// chosen. Each test calls Start, writes the documents and hands RunSearch a script, which opens
// the dialog by its menu command and works on it from inside. The script has to close the dialog,
// since RunSearch returns only then. What outlives the dialog is checked afterwards: the key list
// in the library's schekey file, the registry values KEYSRCHNUM and MRDFILE, and the shared date
// and day record the calendar works with.
class KeySearchTest : public MainWindowFixture {
 protected:
  // A document with one schedule item per key of scheduleKeys and one TO-DO
  // holding todoKey.
  void WriteDocument(const std::string& name, const std::vector<const char*>& scheduleKeys, const char* todoKey) {
    DayFileBuilder day;
    for (size_t i = 0; i < scheduleKeys.size(); ++i) {
      // Items start an hour apart and last 30 minutes, 900 to 930, then 1000 to 1030, so they
      // never overlap. The times stay within one day for up to fifteen keys.
      const int start = static_cast<int>(900 + 100 * i);
      day.Schedule(start, start + 30, ("予定" + std::to_string(i)).c_str(), 3).Key(1, scheduleKeys[i]);
    }
    if (todoKey) day.Todo(1700, 0, "用事", 3).Key(0, todoKey);
    // A failed assertion leaves only this helper. The test is marked as failed but goes on.
    ASSERT_TRUE(WriteWholeFile(Library() + "\\" + name, day.Bytes()));
  }
  void WriteLibrary() {
    // Five different keys in all. 会議 also begins 会議室 and 会議メモ and ends 定例会議, which separates a
    // prefix match from an exact one and from a match anywhere. メモ.mrd has no date in its name but
    // belongs to the search all the same.
    WriteDocument("YAV20270512.mrd", {"会議"}, "会議室");
    WriteDocument("YAV20270513.mrd", {"定例会議", "会議", "会議"}, nullptr);
    WriteDocument("YAV19990101.mrd", {"旅行"}, nullptr);
    WriteDocument("メモ.mrd", {}, "会議メモ");
  }
  static std::vector<std::string> Entries(HWND d, int id, bool combo) {
    HWND control = ::GetDlgItem(d, id);
    std::vector<std::string> texts;
    // Combo box and list box hold their rows in the same way but answer to different messages, so
    // the flag chooses the message for the count and again for the text.
    int n = static_cast<int>(::SendMessageA(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[512] = "";
      ::SendMessageA(control, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      texts.push_back(text);
    }
    return texts;
  }
  static std::vector<std::string> Keys(HWND d) { return Entries(d, IDC_KS_KEY, true); }
  static std::vector<std::string> Results(HWND d) { return Entries(d, IDC_KS_RESULTS, false); }
  static void Search(HWND d, const char* key) {
    // Setting the text, unlike choosing an entry, leaves the combo box without a selection. The
    // stored key number depends on this.
    SetItemText(d, IDC_KS_KEY, key);
    Click(d, IDC_KS_SEARCH);
  }
  std::vector<std::string> KeyFile() {
    std::vector<unsigned char> bytes = ReadWholeFile(Library() + "\\schekey");
    // Each key takes a record of 256 bytes, so a remainder would mean a record cut short.
    EXPECT_EQ(bytes.size() % 256, 0u);
    return ParseKeyList(bytes.data(), bytes.size());
  }
  void RunSearch(std::function<void(HWND)> script) {
    driver.Then(script);
    Command(CM_KEYSEARCH);
  }
  // The trace log, whole once the program has ended.
  std::string Log() {
    // The program is ended here, so a test calls this last, after everything it wants from the
    // running program.
    Stop();
    std::vector<unsigned char> bytes = ReadWholeFile(data.File("YAVMORLOG"));
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(KeySearchTest, TheKeyListIsBuiltFromEveryKeyLineAndOnlyGrows) {
  Start();
  WriteLibrary();
  RunSearch([&](HWND d) {
    char caption[64] = "";
    ::GetWindowTextA(d, caption, sizeof caption);
    EXPECT_STREQ(caption, "キー検索");
    EXPECT_TRUE(Keys(d).empty()) << "no schekey yet";
    Click(d, IDC_KS_BUILD);
    std::vector<std::string> keys = Keys(d);
    // 会議 stands in three key lines of two documents but is listed once.
    EXPECT_EQ(keys.size(), 5u);
    for (const char* k : {"会議", "会議室", "定例会議", "旅行", "会議メモ"})
      EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k;
    EXPECT_EQ(KeyFile(), keys) << "schekey holds the combo's entries in its order";
    std::vector<unsigned char> first = ReadWholeFile(Library() + "\\schekey");
    Click(d, IDC_KS_BUILD);
    EXPECT_EQ(ReadWholeFile(Library() + "\\schekey"), first) << "a second build changes nothing";
    Click(d, IDCANCEL);
  });
  // 旅行 leaves every document; the list keeps it.
  WriteDocument("YAV19990101.mrd", {"旅程"}, nullptr);
  RunSearch([&](HWND d) {
    std::vector<std::string> loaded = Keys(d);
    EXPECT_EQ(loaded.size(), 5u) << "loaded from schekey";
    // The first dialog was closed by Cancel, which stored no key number.
    EXPECT_EQ(::SendDlgItemMessageA(d, IDC_KS_KEY, CB_GETCURSEL, 0, 0), 0) << "KEYSRCHNUM missing: the first key";
    Click(d, IDC_KS_BUILD);
    std::vector<std::string> keys = Keys(d);
    // The five loaded keys and the new 旅程. A build adds what it finds to the list and takes
    // nothing away.
    EXPECT_EQ(keys.size(), 6u);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "旅行"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "旅程"), keys.end());
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(KeyFile().size(), 6u);
}

TEST_F(KeySearchTest, SearchMatchesTheStartOfKeysOncePerLine) {
  Start();
  WriteLibrary();
  RunSearch([&](HWND d) {
    Search(d, "会議");
    // One row for each matching key line, not for each document: the 12th matches with 会議 and 会議室,
    // the 13th twice with 会議 (定例会議 does not start with it) and メモ once, five rows in all.
    EXPECT_EQ(Results(d), (std::vector<std::string>{"YAV20270512.mrd", "YAV20270512.mrd", "YAV20270513.mrd",
                                                    "YAV20270513.mrd", "メモ.mrd"}));
    Search(d, "会議室");
    EXPECT_EQ(Results(d), (std::vector<std::string>{"YAV20270512.mrd"}));
    Search(d, "定例");
    EXPECT_EQ(Results(d), (std::vector<std::string>{"YAV20270513.mrd"}));
    Search(d, "旅");
    EXPECT_EQ(Results(d), (std::vector<std::string>{"YAV19990101.mrd"})) << "documents of any year";
    // An empty key would be the start of every key, yet it has to find nothing. The list also
    // loses the rows of the search before.
    Search(d, "");
    EXPECT_TRUE(Results(d).empty());
    Search(d, "議");
    EXPECT_TRUE(Results(d).empty()) << "the key must start the key line";
    Click(d, IDCANCEL);
  });
}

TEST_F(KeySearchTest, ResultRowsAreThoseOfTheListFilledRowByRow) {
  Start();
  // Names in several cases and scripts, most with several matching key lines;
  // the list sorts カカ before かき and a before -b, the other way round from
  // the order of their codes.
  const struct {
    const char* Name;
    std::vector<const char*> Keys;
  } documents[] = {
      {"YAV20270513.mrd", {"会議", "会議", "会議"}}, {"yav20270101.mrd", {"会議A", "会議B"}},
      {"ABC.mrd", {"会議", "会議"}},               {"ａｂｃ.mrd", {"会議"}},
      {"abd.mrd", {"会議室"}},                     {"メモ.mrd", {"会議", "会議", "会議", "会議"}},
      {"YAV20261231.MRD", {"会議", "会議"}},       {"予定.mrd", {"旅行"}},
      {"かき.mrd", {"会議"}},                      {"カカ.mrd", {"会議", "会議"}},
      {"-b.mrd", {"会議"}},                        {"a.mrd", {"会議", "会議"}},
  };
  std::map<std::string, int> lines;
  for (const auto& doc : documents) {
    WriteDocument(doc.Name, doc.Keys, nullptr);
    // Each key above starts with 会議 except the one of 予定.mrd, so the number of keys is the number
    // of rows expected. Name is a pointer, so one side is made a string to compare the text and
    // not the addresses.
    lines[doc.Name] = doc.Name == std::string("予定.mrd") ? 0 : static_cast<int>(doc.Keys.size());
  }
  // The list of the same style filled one row at a time, in the order of the
  // directory search.
  HWND single = ::CreateWindowExA(0, "LISTBOX", "", LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER, 0, 0, 100, 100,
                                  nullptr, nullptr, nullptr, nullptr);
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((Library() + "\\*.mrd").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    // A file that is not in the table would get the count 0 from the map and so add no row.
    for (int n = 0; n < lines[found.cFileName]; ++n)
      ::SendMessageA(single, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(found.cFileName));
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
  std::vector<std::string> expected;
  for (int i = 0; i < ::SendMessageA(single, LB_GETCOUNT, 0, 0); ++i) {
    char text[512] = "";
    ::SendMessageA(single, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    expected.push_back(text);
  }
  ::DestroyWindow(single);
  // 3 + 2 + 2 + 1 + 1 + 4 + 2 + 0 + 1 + 2 + 1 + 2 = 21. The sum guards the comparison below: a
  // name the directory search returned in another spelling would be missing here.
  ASSERT_EQ(expected.size(), 21u);
  RunSearch([&](HWND d) {
    Search(d, "会議");
    // The whole list is compared, so both the number of rows for each document and their order
    // have to agree.
    EXPECT_EQ(Results(d), expected);
    Click(d, IDCANCEL);
  });
}

TEST_F(KeySearchTest, OkNeedsAResultAndTheCalendarJumpsToItsDay) {
  Start();
  WriteLibrary();
  // An old value that OK has to replace, even when it refuses to close the dialog.
  ProductKey->WriteDword("KEYSRCHNUM", 3);
  RunSearch([&](HWND d) {
    Click(d, IDC_KS_BUILD);
    Search(d, "定例");  // typed by hand: no combo selection
    Click(d, IDOK);
    EXPECT_TRUE(::IsWindowVisible(d));
    // Without a selection the combo box reports -1, which reads as 0xFFFFFFFF in the unsigned
    // registry value.
    EXPECT_EQ(RegDword("KEYSRCHNUM"), 0xFFFFFFFFu) << "stored also when refused";
    ::SendDlgItemMessageA(d, IDC_KS_KEY, CB_SETCURSEL, 2, 0);
    ::SendDlgItemMessageA(d, IDC_KS_RESULTS, LB_SETCURSEL, 0, 0);
    // Selecting by message does not notify the dialog, so the results are still those of 定例 and
    // row 0 is the document of the 13th. The combo index 2 is stored as it stands, whether or not
    // it belongs to the key searched for.
    Click(d, IDOK);
  });
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "選択されていません");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_EQ(RegDword("KEYSRCHNUM"), 2u);
  EXPECT_EQ(RegString("MRDFILE"), "YAV20270513.mrd");
  // Messages still waiting are handled before the calendar is looked at.
  Pump();
  EXPECT_EQ(SelectedDate.tm_year, 27);
  // Months count from 0 in the shared date.
  EXPECT_EQ(SelectedDate.tm_mon + 1, 5);
  EXPECT_EQ(SelectedDate.tm_mday, 13);
  // The document of the 13th was written with three keys and therefore three items.
  EXPECT_EQ(TheDayRecord->ScheduleCount, 3) << "the day found is loaded";
  // A key typed by hand stored -1: the next set-up selects nothing.
  ProductKey->WriteDword("KEYSRCHNUM", 0xFFFFFFFF);
  RunSearch([&](HWND d) {
    EXPECT_EQ(::SendDlgItemMessageA(d, IDC_KS_KEY, CB_GETCURSEL, 0, 0), CB_ERR);
    ::SendDlgItemMessageA(d, IDC_KS_RESULTS, LB_SETCURSEL, 0, 0);
    Click(d, IDC_KS_HELP);
    Click(d, IDCANCEL);
  });
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "キー検索");
  EXPECT_EQ(RegString("MRDFILE"), "YAV20270513.mrd") << "cancel stores nothing";
}

TEST_F(KeySearchTest, AMissingLibraryOnlyWritesTheLog) {
  Start();
  WriteLibrary();
  ProductKey->WriteDword("D1_LIBNUM", 7);  // past the list's end
  // Drops whatever was recorded up to here, so that the check at the end concerns the search
  // alone.
  seam.Boxes.clear();
  RunSearch([&](HWND d) {
    EXPECT_TRUE(Keys(d).empty());
    Click(d, IDC_KS_BUILD);
    Search(d, "会議");
    EXPECT_TRUE(Results(d).empty());
    Click(d, IDCANCEL);
  });
  EXPECT_TRUE(seam.Boxes.empty());
  std::string log = Log();
  // Opening the dialog, building the list and searching each look for the library themselves, so
  // each has to leave its own pair of log lines.
  for (const char* where : {"KeySearch::SetupWindow", "KeySearch::BNClicked_ICHI", "KeySearch::BNClicked_BTN"})
    EXPECT_NE(log.find(std::string(where) + ":ライブラリファイルオープン失敗\r\n" + where + ":buff="), std::string::npos)
        << where << "\n" << log;
  // The build gives up before it creates a key file.
  EXPECT_FALSE(FileExists(Library() + "\\schekey"));
}

}  // namespace

namespace {

TEST_F(KeySearchTest, KeyListLargerThanAListCanBeIsReadInPartAndTold) {
  Start();
  // Ten times the keys a list holds.
  std::vector<std::string> many;
  // The running number keeps the keys distinct, so none can be dropped as a duplicate and the
  // count depends on the limit alone.
  for (int i = 0; i < 40960; ++i) many.push_back("キー" + std::to_string(i));
  ASSERT_TRUE(WriteWholeFile(Library() + "\\schekey", SerializeKeyList(many)));
  RunSearch([&](HWND d) {
    EXPECT_EQ(Keys(d).size(), kKeyListMax);
    // The box was raised while the dialog was being set up, so it is already recorded when the
    // script starts.
    ASSERT_EQ(seam.Boxes.size(), 1u);
    EXPECT_EQ(seam.Boxes[0].Text, "キー一覧ファイルが大きすぎるため、先頭の部分だけを読みました。\n" + Library() + "\\schekey");
    Click(d, IDCANCEL);
  });
}

}  // namespace
