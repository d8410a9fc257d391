// The address import in-process: the file chosen in the real open dialog (answered
// by the test), the preview of the first record, the column map, the person files
// written, names that cannot name a file, and the controls kept between openings.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "address_dir_fixture.h"
#include "resources/yavmor_ids.h"

namespace {

// Takes the address import from a CSV file to the person files it leaves in the address directory.
// Csv writes the source, the scripts queued in driver answer the dialogs in the order in which
// they open (first the file choice, then the import dialog), and Run returns once the import
// dialog has closed. People and Values then read the result from disk. InyuXfer holds the controls
// from one opening to the next, so a second Run in the same test starts from the marks of the
// first.
class InyuTest : public AddressDirTest {
 protected:
  // The path is the same for each call, so a second call replaces the first file. A test that
  // needs two sources writes the other one itself.
  std::string Csv(const std::string& bytes) {
    std::string path = source.File("address.csv");
    EXPECT_TRUE(WriteWholeFile(path, std::vector<unsigned char>(bytes.begin(), bytes.end())));
    return path;
  }
  // The person files of the address directory.
  std::vector<std::string> People() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE h = ::FindFirstFileA((Dir() + "\\*.mrd").c_str(), &found);
    // The search fails when no file matches, which here simply means that there are no people.
    if (h == INVALID_HANDLE_VALUE) return names;
    // The first name is already in found when the loop starts, so it is taken before the next one
    // is asked for.
    do names.push_back(found.cFileName);
    while (::FindNextFileA(h, &found));
    ::FindClose(h);
    return names;
  }
  INT_PTR Run() {
    // A new dialog object for each run: marks that come back at the next opening cannot come from
    // the object itself.
    Inyu dialog(nullptr);
    return dialog.Execute();
  }

  TScratchDir source{"csv"};
};

// Marks column k (1..28) for line `line` ("" leaves the number empty).
void Map(HWND d, int k, const char* line) {
  ::SendDlgItemMessageA(d, IDC_INYU_CHECK_FIRST + k - 1, BM_SETCHECK, BST_CHECKED, 0);
  // The controls of the 28 columns have consecutive ids, one series for the marks, one for the
  // line numbers and one for the samples. Column 3 is the first id + 2.
  SetItemText(d, IDC_INYU_FIELD_FIRST + k - 1, line);
}
std::string Sample(HWND d, int k) { return ItemText(d, IDC_INYU_SAMPLE_FIRST + k - 1); }

}  // namespace

TEST_F(InyuTest, PreviewsTheFirstRecordAndImportsEveryRecordThroughTheMap) {
  std::string csv = Csv("氏名,よみ,電話,メモ\r\n山田,やまだ,03-1,x\r\n鈴木,すずき,03-2,y\r\n");
  std::vector<std::string> samples;
  driver.Then([&](HWND d) { AnswerFileDialog(d, csv); })
      .Then([&](HWND d) {
        // The file has four columns. The fifth sample is read to show that a column without data
        // stays empty.
        for (int k = 1; k <= 5; ++k) samples.push_back(Sample(d, k));
        Map(d, 1, "1");
        Map(d, 2, " 2");
        Map(d, 3, "6");
        Map(d, 4, "13");  // not a line: left out although marked
        Click(d, IDOK);
      });
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(driver.Titles.size(), 2u);
  EXPECT_EQ(driver.Titles[0], "移入ファイルの選択");
  EXPECT_EQ(driver.Titles[1], "アドレス移入");
  EXPECT_EQ(samples, (std::vector<std::string>{"氏名", "よみ", "電話", "メモ", ""}));
  // The first record is both preview and data, so 氏名, 山田 and 鈴木 give three files.
  EXPECT_EQ(People().size(), 3u) << "the title row is a person too";
  EXPECT_EQ(ReadWholeFile(PersonPath("山田")).size(), 3328u);
  PersonValues yamada = Values("山田");
  EXPECT_STREQ(yamada.Text[0], "山田");
  EXPECT_STREQ(yamada.Text[1], "やまだ");
  EXPECT_STREQ(yamada.Text[5], "03-1");
  for (int line : {3, 4, 5, 7, 8, 9, 10, 11, 12}) EXPECT_STREQ(yamada.Text[line - 1], "") << line;
  EXPECT_STREQ(Values("鈴木").Text[5], "03-2");
  EXPECT_TRUE(seam.Boxes.empty());
  // The controls come back at the next opening.
  EXPECT_EQ(InyuXfer.Check[0], BST_CHECKED);
  // Column 5 was never marked. The arrays count from 0, so index 4 is column 5, and index 2 below
  // is column 3.
  EXPECT_EQ(InyuXfer.Check[4], BST_UNCHECKED);
  EXPECT_STREQ(InyuXfer.FieldNumber[2], "6");
  EXPECT_STREQ(InyuXfer.Sample[0], "氏名");
}

TEST_F(InyuTest, NamesThatCannotNameAFileWriteNothingOutsideTheLibraryAndAreReported) {
  // Three names that must be refused, for different reasons: one climbs out of the directory, one
  // is a reserved device name and one names a subdirectory. The fourth is good and has to be
  // imported in spite of them.
  std::string csv = Csv("..\\..\\x,a\r\nCON,b\r\nsub\\y,c\r\n良い,d\r\n");
  driver.Then([&](HWND d) { AnswerFileDialog(d, csv); })
      .Then([&](HWND d) {
        Map(d, 1, "1");
        Map(d, 2, "2");
        Click(d, IDOK);
      });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(People(), std::vector<std::string>{"良い.mrd"});
  EXPECT_FALSE(FileExists(data.File("..\\x.mrd")));
  EXPECT_FALSE(FileExists(data.File("x.mrd")));
  EXPECT_FALSE(FileExists(Dir() + "\\sub\\y.mrd"));
  ASSERT_EQ(seam.Boxes.size(), 1u);
  EXPECT_EQ(seam.Boxes[0].Caption, "警告");
  // The refused names are counted into a single message, 3件, rather than told one box at a time.
  EXPECT_NE(seam.Boxes[0].Text.find("3件"), std::string::npos) << seam.Boxes[0].Text;
}

TEST_F(InyuTest, WithoutAChosenFileNothingIsWrittenAndTheMarksComeBackNextTime) {
  // Cancelling the file choice does not close the import dialog. It opens without a file, and OK
  // still ends it with 1.
  driver.Then([](HWND d) { Click(d, IDCANCEL); })
      .Then([](HWND d) {
        Map(d, 1, "1");
        // Typed by hand, as no file supplies a sample. It shows that the sample texts are kept
        // along with the marks.
        SetItemText(d, IDC_INYU_SAMPLE_FIRST, "見本");
        Click(d, IDOK);
      });
  EXPECT_EQ(Run(), 1);
  EXPECT_TRUE(People().empty());

  bool checked = false;
  std::string number, sample;
  // No file is chosen this time either, so the mark, the number and the sample can only be those
  // kept from the first opening.
  driver.Then([](HWND d) { Click(d, IDCANCEL); })
      .Then([&](HWND d) {
        checked = ::IsDlgButtonChecked(d, IDC_INYU_CHECK_FIRST) == BST_CHECKED;
        number = ItemText(d, IDC_INYU_FIELD_FIRST);
        sample = Sample(d, 1);
        ::SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_INYU_HELP, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(d, IDC_INYU_HELP)));
        Click(d, IDCANCEL);
      });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(number, "1");
  EXPECT_EQ(sample, "見本");
  ASSERT_EQ(seam.HelpCalls.size(), 1u);
  EXPECT_EQ(seam.HelpCalls[0].File, data.File("yavmor.hlp"));
  EXPECT_EQ(seam.HelpCalls[0].Command, static_cast<UINT>(HELP_KEY));
  // With HELP_KEY the data argument points to the keyword to look up.
  EXPECT_STREQ(reinterpret_cast<const char*>(seam.HelpCalls[0].Data), "アドレス帳");
}

TEST_F(InyuTest, ReadsAtMost256RecordsAndAnUnopenableFileWritesNothing) {
  std::string lines;
  // Names p000 to p299. With a limit of 256 records p255 is the last one imported and p256 the
  // first one left out.
  for (int i = 0; i < 300; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "p%03d,%d\r\n", i, i);
    lines += line;
  }
  std::string csv = Csv(lines);
  driver.Then([&](HWND d) { AnswerFileDialog(d, csv); })
      .Then([&](HWND d) {
        Map(d, 1, "1");
        Click(d, IDOK);
      });
  EXPECT_EQ(Run(), 1);
  std::vector<std::string> people = People();
  EXPECT_EQ(people.size(), 256u);
  EXPECT_TRUE(FileExists(PersonPath("p255")));
  EXPECT_FALSE(FileExists(PersonPath("p256")));

  // The file held open elsewhere (no sharing) when "ＯＫ" is pressed: the
  // import finds no data, logs it and still closes with 1.
  ::DeleteFileA(PersonPath("p000").c_str());
  HANDLE held = INVALID_HANDLE_VALUE;
  driver.Then([&](HWND d) { AnswerFileDialog(d, csv); })
      .Then([&](HWND d) {
        // The file is locked only now, after the import dialog has opened, so the choice itself
        // succeeds and the failure falls on OK. The mark of column 1 comes back from the first
        // run, so without the lock p000 would be written again.
        held = ::CreateFileA(csv.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        Click(d, IDOK);
      });
  EXPECT_EQ(Run(), 1);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ::CloseHandle(held);
  EXPECT_FALSE(FileExists(PersonPath("p000")));
  // The log object is ended so that its file can be read whole. The pointer is cleared so that
  // nothing uses or deletes the object a second time.
  delete TraceLog;
  TraceLog = nullptr;
  std::vector<unsigned char> log = ReadWholeFile(data.File("YAVMORLOG"));
  EXPECT_EQ(std::string(log.begin(), log.end()),
            "Inyu::Csv_Read:ファイルオープン失敗\r\nInyu::Csv_Read:filename=" + csv + " ret=-1\r\n");
}

TEST_F(InyuTest, AFileThatFailsToOpenAfterAnotherLeavesNoPreviewAndImportsNothing) {
  std::string first = Csv("氏名,よみ,電話\r\n山田,やまだ,03-1\r\n");
  std::string second = source.File("second.csv");
  const std::string bytes = "鈴木,すずき\r\n佐藤,さとう\r\n";
  ASSERT_TRUE(WriteWholeFile(second, std::vector<unsigned char>(bytes.begin(), bytes.end())));
  // Built here instead of through Run, because the script below calls a method of the dialog.
  Inyu dialog(nullptr);
  std::vector<std::string> samples;
  driver.Then([&](HWND d) { AnswerFileDialog(d, first); })
      .Then([&](HWND d) {
        EXPECT_EQ(Sample(d, 1), "氏名");
        // The second file is held open elsewhere (no sharing) while it is chosen.
        HANDLE held = ::CreateFileA(second.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(held, INVALID_HANDLE_VALUE);
        // This opens another file dialog while the current script is still running. The third
        // script in the queue answers it, and only then does the call return.
        dialog.BNClicked_FileSelect();
        ::CloseHandle(held);
        for (int k = 1; k <= 3; ++k) samples.push_back(Sample(d, k));
        Map(d, 1, "1");
        Map(d, 2, "2");
        Click(d, IDOK);
      })
      .Then([&](HWND d) { AnswerFileDialog(d, second); });
  EXPECT_EQ(dialog.Execute(), 1);
  // Nothing left over means that the nested file dialog did open and was answered.
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_EQ(samples, (std::vector<std::string>{"", "", ""})) << "no sample of the first file stays";
  // Neither file is imported: the first is no longer chosen, the second was not read.
  EXPECT_TRUE(People().empty());
}
