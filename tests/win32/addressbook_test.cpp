// The address book in-process: the record dialog, the list by kana row and the
// CSV export, driven through their dialogs; person files and boxes are checked.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addressbook/jinmei_list.h"
#include "addressbook/person_store.h"
#include "addressbook/personal.h"
#include "core/kana_row.h"
#include "core/link_page.h"
#include "core/person_file.h"
#include "address_dir_fixture.h"
#include "modal_driver.h"
#include "resources/yavmor_ids.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "test_env.h"
#include "test_seam.h"

namespace {

// Shows up in a header as 991231235958, so a stamp left alone can be told from one written during
// the test.
const StampTime kOld = {99, 12, 31, 23, 59, 58};

class AddressBookTest : public AddressDirTest {
 protected:
  // A person file as the dialog would write it, stamped long ago.
  void Person(const std::string& name, const std::string& reading, const std::string& phone = "") {
    // Slots count from 0: name 0, reading 1, phone 5; the others stay empty. A failed ASSERT below
    // leaves only this helper, and the test goes on.
    PersonValues v{};
    std::strcpy(v.Text[0], name.c_str());
    std::strcpy(v.Text[1], reading.c_str());
    std::strcpy(v.Text[5], phone.c_str());
    std::vector<unsigned char> bytes = EncodePersonFile(NewPersonHeader(name.c_str(), kOld), MakePersonLines(v));
    ASSERT_TRUE(WriteWholeFile(PersonPath(name), bytes));
  }
  // The name travels in the shared PersonalXfer: an empty one opens a blank record, another one
  // loads that person's file. Only slot 0 is set, so the rest still holds what an earlier run
  // left. The result is 1 after a save and 0 after a cancel or a name not found.
  INT_PTR RunPersonal(const std::string& name) {
    std::strcpy(PersonalXfer.Text[0], name.c_str());
    Personal dialog(nullptr);
    return dialog.Execute();
  }
  // Opens the list, presses its export button and closes it.
  void ExportFromTheList() {
    // The step has to be queued first, since Execute returns only after the dialog is closed.
    driver.Then([](HWND d) {
      Click(d, IDC_LIST_EXPORT);
      Click(d, IDCANCEL);
    });
    JinmeiList list(nullptr);
    list.Execute();
  }
};

// Lines count from 1 and Text slots from 0: Edit(6) is the field of Text[5].
int Edit(int line) { return IDC_PERSON_FIRST + line - 1; }

// The entries of a combo box, in its order.
std::vector<std::string> ComboTexts(HWND combo) {
  std::vector<std::string> names;
  int n = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[512] = "";
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    names.push_back(text);
  }
  return names;
}

// The names the list shows, in its order.
std::vector<std::string> ListNames(HWND dialog) { return ComboTexts(::GetDlgItem(dialog, IDC_LIST_NAMES)); }

}  // namespace

TEST_F(AddressBookTest, NewRecordIsSavedAsA3328ByteFile) {
  driver.Then([](HWND d) {
    SetItemText(d, Edit(1), "山田");
    SetItemText(d, Edit(6), "03-1234-5678");
    Click(d, IDOK);
  });
  EXPECT_EQ(RunPersonal(""), 1);
  std::vector<unsigned char> bytes = ReadWholeFile(PersonPath("山田"));
  // 13 records of 256 bytes: the header and one for each of 12 lines.
  ASSERT_EQ(bytes.size(), 3328u);
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[26]), "山田");
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[256]), "☆人名=山田");
  // The text length in bytes: 2 for ☆, 4 for 人名, 1 for = and 4 for 山田 in Shift_JIS make 11.
  EXPECT_EQ(bytes[256 + 254], 11);
  // An empty field still gets its record, holding the label alone.
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[512]), "☆ふりがな=");
  EXPECT_STREQ(Values("山田").Text[5], "03-1234-5678");
  EXPECT_STREQ(PersonalXfer.Text[0], "山田");
  EXPECT_TRUE(seam.Boxes.empty());
}

TEST_F(AddressBookTest, LoadsTheNamedPersonAndMissingNameNeverShows) {
  Person("鈴木", "すずき", "045-1");
  std::string shown;
  driver.Then([&](HWND d) {
    shown = ItemText(d, Edit(2)) + "|" + ItemText(d, Edit(6));
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(RunPersonal("鈴木"), 0);
  EXPECT_EQ(shown, "すずき|045-1");
  EXPECT_STREQ(PersonalXfer.Text[1], "すずき");

  // No step is queued, so a dialog that did open would have nothing to answer it.
  EXPECT_EQ(RunPersonal("佐藤"), 0);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "該当の人名が見つかりません");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  EXPECT_EQ(driver.Titles.size(), 1u);  // the second dialog was never shown
  // すずき from the first run must not be left in the transfer record, or it would pass for the
  // reading of 佐藤.
  EXPECT_STREQ(PersonalXfer.Text[1], "");
}

TEST_F(AddressBookTest, RenameWritesTheNewFileThenDeletesTheOld) {
  Person("Ａ", "あ");
  driver.Then([](HWND d) {
    SetItemText(d, Edit(1), "Ｂ");
    Click(d, IDOK);
  });
  EXPECT_EQ(RunPersonal("Ａ"), 1);
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "氏名が変更されました。前設定は削除します");
  EXPECT_EQ(seam.Boxes[0].Caption, "通告");
  EXPECT_FALSE(FileExists(PersonPath("Ａ")));
  MrdHeader header;
  PersonValues v = Values("Ｂ", &header);
  EXPECT_STREQ(v.Text[0], "Ｂ");
  EXPECT_STREQ(v.Text[1], "あ");
  EXPECT_STREQ(header.Name, "Ａ");  // the header keeps the name it was created with
  // The record is carried over, not made anew: the creation stamp is the old one, while the
  // modification stamp moves.
  EXPECT_EQ(std::string(header.Created, 12), "991231235958");
  EXPECT_NE(std::string(header.Modified, 12), "991231235958");
}

TEST_F(AddressBookTest, CaseOnlyRenameKeepsTheRecord) {
  // Windows takes both names of a pair for the same file, full-width letters included. Treated as
  // a rename, the save would write the file and then delete it under its old name, so no notice
  // may appear and the record must survive.
  for (auto names : {std::pair<const char*, const char*>{"Ａ", "ａ"}, {"yamada", "Yamada"}}) {
    Person(names.first, "かな");
    driver.Then([&](HWND d) {
      SetItemText(d, Edit(1), names.second);
      Click(d, IDOK);
    });
    EXPECT_EQ(RunPersonal(names.first), 1) << names.second;
    EXPECT_TRUE(seam.Boxes.empty()) << names.second;
    ASSERT_TRUE(FileExists(PersonPath(names.second))) << names.second;
    EXPECT_STREQ(Values(names.second).Text[1], "かな") << names.second;
  }
}

TEST_F(AddressBookTest, NamesThatCannotNameAFileAreRefusedAndTheDialogStays) {
  // Two of these climb out of the directory, one is a device name and one holds a separator. The
  // refusal keeps the dialog open, so the step needs a second click to leave it; that cancel gives
  // the 0.
  for (const char* name : {"..\\..\\x", "CON", "a/b", ".."}) {
    seam.Boxes.clear();
    driver.Then([&](HWND d) {
      SetItemText(d, Edit(1), name);
      Click(d, IDOK);
      Click(d, IDCANCEL);
    });
    EXPECT_EQ(RunPersonal(""), 0) << name;
    ASSERT_EQ(seam.Boxes.size(), 1u) << name;
    EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  }
  EXPECT_FALSE(FileExists(data.File("x.mrd")));
  // From the person directory, ..\..\x leads to x.mrd beside the data directory; the line above
  // checks one level less.
  EXPECT_FALSE(FileExists(data.Path() + "\\..\\x.mrd"));
}

TEST_F(AddressBookTest, AFileThatCannotBeWrittenIsReportedAndNothingIsDeleted) {
  Person("旧", "きゅう");
  ::CreateDirectoryA(PersonPath("新").c_str(), nullptr);  // a folder where the file would go
  driver.Then([](HWND d) {
    SetItemText(d, Edit(1), "新");
    Click(d, IDOK);
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(RunPersonal("旧"), 0);
  ASSERT_EQ(seam.Boxes.size(), 2u);
  EXPECT_EQ(seam.Boxes[1].Caption, "警告");
  // The old file may go only after the new one is written; deleting it first would lose the person
  // here.
  EXPECT_TRUE(FileExists(PersonPath("旧")));
}

TEST_F(AddressBookTest, DialPutsTheNumberOnTheClipboardAndStartsTheDialer) {
  driver.Then([](HWND d) {
    SetItemText(d, Edit(6), "03-9876");
    Click(d, IDC_PERSON_DIAL);
    Click(d, IDCANCEL);
  });
  RunPersonal("");
  ASSERT_TRUE(::OpenClipboard(nullptr));
  HANDLE h = ::GetClipboardData(CF_TEXT);
  // Copied while the block is locked, because the clipboard owns the memory and it may change once
  // closed.
  std::string text = h ? static_cast<const char*>(::GlobalLock(h)) : "";
  if (h) ::GlobalUnlock(h);
  ::CloseClipboard();
  EXPECT_EQ(text, "03-9876");
  char windows[MAX_PATH];
  ::GetWindowsDirectoryA(windows, sizeof windows);
  ASSERT_EQ(seam.Starts.size(), 1u);
  EXPECT_EQ(seam.Starts[0].CommandLine, std::string("\"") + windows + "\\dialer\"");
}

TEST_F(AddressBookTest, UrlJumpOpensTheLinkPageWithTheAddressEscaped) {
  // Holds &, a quote and a tag, which would end an attribute of the page if put in raw. The file
  // has to match LinkPage's result byte for byte.
  const std::string url = "http://example.jp/?a=1&b=\"><script>";
  driver.Then([&](HWND d) {
    SetItemText(d, Edit(4), url);
    Click(d, IDC_PERSON_URLJUMP);
    Click(d, IDCANCEL);
  });
  RunPersonal("");
  std::vector<unsigned char> page = ReadWholeFile(data.File("yavlink.htm"));
  EXPECT_EQ(std::string(page.begin(), page.end()), LinkPage(url.c_str()));
  ASSERT_EQ(seam.Opens.size(), 1u);
  EXPECT_EQ(seam.Opens[0].File, data.File("yavlink.htm"));
  EXPECT_EQ(seam.Opens[0].Directory, data.Path());
}

TEST_F(AddressBookTest, ListByKanaRowWithButtonStates) {
  Person("阿部", "あべ");
  Person("岳人", "がくと");
  Person("朴", "ぱく");
  Person("加藤", "カトウ");
  Person("木村", "きむら");
  WriteWholeFile(PersonPath("空"), {});
  std::vector<std::vector<std::string>> lists;
  std::vector<bool> allEnabled, kaEnabled;
  driver.Then([&](HWND d) {
    lists.push_back(ListNames(d));
    allEnabled.push_back(::IsWindowEnabled(::GetDlgItem(d, IDC_LIST_ALL)));
    Click(d, IDC_LIST_ROW_FIRST + 1);  // か
    lists.push_back(ListNames(d));
    allEnabled.push_back(::IsWindowEnabled(::GetDlgItem(d, IDC_LIST_ALL)));
    kaEnabled.push_back(::IsWindowEnabled(::GetDlgItem(d, IDC_LIST_ROW_FIRST + 1)));
    Click(d, IDC_LIST_ROW_FIRST);  // あ
    lists.push_back(ListNames(d));
    kaEnabled.push_back(::IsWindowEnabled(::GetDlgItem(d, IDC_LIST_ROW_FIRST + 1)));
    Click(d, IDCANCEL);
  });
  JinmeiList list(nullptr);
  list.Execute();
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].size(), 5u);  // the empty file is left out
  // がくと counts in the か row, as voiced sounds go with their plain ones, while 加藤 is left out
  // because its reading カトウ is in katakana.
  EXPECT_EQ(lists[1], (std::vector<std::string>{"岳人", "木村"}));
  EXPECT_EQ(lists[2], (std::vector<std::string>{"阿部"}));
  // A button is disabled while its own list is shown: All at first, then か after its click, and か
  // comes back when あ is chosen.
  EXPECT_EQ(allEnabled, (std::vector<bool>{false, true}));
  EXPECT_EQ(kaEnabled, (std::vector<bool>{false, true}));
}

TEST_F(AddressBookTest, EachRowListsWhatTheSortedListMadeNameByNameHolds) {
  // The list sorts カカ before かき and a before -b, the other way round from
  // the order of their codes, and has a and A as equals.
  const struct {
    const char* Name;
    const char* Reading;
  } persons[] = {{"カカ", "かか"}, {"かき", "かき"}, {"-b", "びー"}, {"a", "えー"},   {"A2", "えーに"},
                 {"加藤", "かとう"}, {"ｶﾄｳ", "かとう"}, {"阿部", "あべ"}, {"岳人", "がくと"}, {"朴", "ぱく"}};
  for (const auto& p : persons) Person(p.Name, p.Reading);
  // Builds the wanted list by itself: a sorting combo box gets, name by name, the files whose
  // reading is in the row. Row 0 takes everyone and 2 is か, one more than the button's offset,
  // because 0 is taken.
  auto expected = [&](int row) {
    // CBS_SORT makes the control choose the order, so the test needs no sort rule of its own.
    HWND single = ::CreateWindowExA(0, "COMBOBOX", "", CBS_SIMPLE | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL, 0, 0,
                                    100, 100, nullptr, nullptr, nullptr, nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((Dir() + "\\*.MRD").c_str(), &found);
    // Runs the body before asking for a next file: the persons written above guarantee a first
    // match.
    do {
      std::string name(found.cFileName, std::strlen(found.cFileName) - 4);
      for (const auto& p : persons)
        if (name == p.Name && IsInKanaRow(row, p.Reading))
          ::SendMessageA(single, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p.Name));
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    std::vector<std::string> names = ComboTexts(single);
    ::DestroyWindow(single);
    return names;
  };
  std::vector<std::vector<std::string>> lists;
  driver.Then([&](HWND d) {
    lists.push_back(ListNames(d));
    Click(d, IDC_LIST_ROW_FIRST + 1);  // か
    lists.push_back(ListNames(d));
    Click(d, IDC_LIST_ALL);
    lists.push_back(ListNames(d));
    Click(d, IDCANCEL);
  });
  JinmeiList list(nullptr);
  list.Execute();
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].size(), 10u);
  EXPECT_EQ(lists[0], expected(0));
  // カカ, かき, 加藤, ｶﾄｳ and 岳人, going by their readings rather than by their names.
  EXPECT_EQ(lists[1].size(), 5u);
  EXPECT_EQ(lists[1], expected(2));
  EXPECT_EQ(lists[2], lists[0]);
}

TEST_F(AddressBookTest, CallUpReplacesTheRenamedEntryInPlaceAndNewIsAdded) {
  Person("あ１", "あ");
  Person("あ２", "あ");
  Person("あ３", "あ");
  std::vector<std::string> renamed, added;
  int selected = -2;
  // The list's step presses its buttons synchronously; each record dialog they
  // open is answered by the next step meanwhile.
  driver
      .Then([&](HWND d) {
        ::SendDlgItemMessageA(d, IDC_LIST_NAMES, CB_SETCURSEL, 0, 0);
        Click(d, IDOK);
        renamed = ListNames(d);
        selected = static_cast<int>(::SendDlgItemMessageA(d, IDC_LIST_NAMES, CB_GETCURSEL, 0, 0));
        Click(d, IDC_LIST_ROW_FIRST + 1);  // か: the new name is added all the same
        Click(d, IDC_LIST_NEW);
        added = ListNames(d);
        SetItemText(d, IDC_LIST_NAMES, "無い人");
        Click(d, IDOK);
        Click(d, IDCANCEL);
      })
      .Then([](HWND d) {
        SetItemText(d, Edit(1), "ん９");
        Click(d, IDOK);
      })
      .Then([](HWND d) {
        SetItemText(d, Edit(1), "新人");
        SetItemText(d, Edit(2), "あ");
        Click(d, IDOK);
      });
  JinmeiList list(nullptr);
  list.Execute();
  // ん９ would sort last, yet it takes the row あ１ had, and the selection stays on it.
  EXPECT_EQ(renamed, (std::vector<std::string>{"ん９", "あ２", "あ３"}));
  EXPECT_EQ(selected, 0);
  // The readings are あ, so the か row was empty before 新人 came in, whose own reading is not in it
  // either.
  EXPECT_EQ(added, (std::vector<std::string>{"新人"}));
  EXPECT_FALSE(FileExists(PersonPath("あ１")));
  ASSERT_EQ(seam.Boxes.size(), 2u);  // the rename notice, then the missing name
  EXPECT_EQ(seam.Boxes[1].Text, "該当の人名が見つかりません");
}

TEST_F(AddressBookTest, EmptyNameCallUpWarnsAndDeleteRemovesTheFile) {
  Person("消す人", "けす");
  std::vector<std::string> after;
  driver.Then([&](HWND d) {
    // Nothing is selected yet, so OK gives the one warning; the deletion after it asks nothing.
    Click(d, IDOK);
    ::SendDlgItemMessageA(d, IDC_LIST_NAMES, CB_SETCURSEL, 0, 0);
    Click(d, IDC_LIST_DELETE);
    after = ListNames(d);
    Click(d, IDCANCEL);
  });
  JinmeiList list(nullptr);
  list.Execute();
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "人名が選択されていません");
  EXPECT_TRUE(after.empty());
  EXPECT_FALSE(FileExists(PersonPath("消す人")));
}

TEST_F(AddressBookTest, ExportWritesEveryPersonFileAsOneCsvLine) {
  Person("山田", "やまだ", "03-1");
  WriteWholeFile(PersonPath("空"), {});
  ExportFromTheList();
  std::vector<unsigned char> csv = ReadWholeFile(data.File("YVJINMEI.CSV"));
  // Twelve fields, hence 11 commas; an empty one is written without quotes. The empty file 空 gives
  // no line.
  EXPECT_EQ(std::string(csv.begin(), csv.end()), "\"山田\",\"やまだ\",,,,\"03-1\",,,,,,\r\n");
}

TEST_F(AddressBookTest, ExportOfAnEmptyDirectoryLeavesAnEmptyFile) {
  // Old contents must be cut off even when there is no line to write.
  WriteWholeFile(data.File("YVJINMEI.CSV"), {'o', 'l', 'd'});
  ExportFromTheList();
  EXPECT_TRUE(FileExists(data.File("YVJINMEI.CSV")));
  EXPECT_TRUE(ReadWholeFile(data.File("YVJINMEI.CSV")).empty());
}

TEST_F(AddressBookTest, AnExportThatCannotBeWrittenIsReported) {
  Person("山田", "やまだ", "03-1");
  ::CreateDirectoryA(data.File("YVJINMEI.CSV").c_str(), nullptr);  // a folder where the file would go
  ExportFromTheList();
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Text, "YVJINMEI.CSVを書き込めませんでした");
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
}

TEST_F(AddressBookTest, HelpOfTheRecordAndTheListOpensTheAddressBookKeyword) {
  driver.Then([](HWND d) {
    Click(d, IDC_PERSON_HELP);
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(RunPersonal(""), 0);
  driver.Then([](HWND d) {
    Click(d, IDC_LIST_HELP);
    Click(d, IDCANCEL);
  });
  JinmeiList list(nullptr);
  list.Execute();
  ASSERT_EQ(seam.HelpCalls.size(), 2u);
  for (const auto& call : seam.HelpCalls) {
    EXPECT_EQ(call.File, data.File("yavmor.hlp"));
    EXPECT_EQ(call.Command, static_cast<UINT>(HELP_KEY));
    // HELP_KEY passes the keyword's address as a number; it is read here after the dialogs have
    // closed, so the string must outlive them.
    EXPECT_STREQ(reinterpret_cast<const char*>(call.Data), "アドレス帳");
  }
}
