// Benchmark of the address list with a full address directory (256 person files,
// the most the import writes): opening the list, every person listed, beside the
// floor measured in the same run, a plain loop that only lists the directory and
// reads every person file whole; and, for scale, the dialog opened over an empty
// address directory.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "addressbook/jinmei_list.h"
#include "bench/bench_support.h"
#include "core/person_file.h"
#include "shell/regist_work.h"

namespace {

constexpr int kRuns = 21;
constexpr int kPersons = 256;

// Readings that start in every row of the syllabary and in none.
const char* const kReadings[] = {"あべ", "かとう", "がくと", "さとう", "たなか", "なかむら", "はやし", "ばば",
                                 "まつだ", "やまだ", "らいでん", "わたなべ", "ぱく", "カトウ", "ohara", ""};

// A person file as the record dialog writes it, every value in use.
std::vector<unsigned char> Person(const char* name, int n) {
  PersonValues v{};
  std::snprintf(v.Text[0], sizeof v.Text[0], "%s", name);
  std::snprintf(v.Text[1], sizeof v.Text[1], "%sじろう%03d", kReadings[n % (sizeof kReadings / sizeof *kReadings)], n);
  std::snprintf(v.Text[2], sizeof v.Text[2], "東京都千代田区丸の内%d丁目", n % 9 + 1);
  std::snprintf(v.Text[3], sizeof v.Text[3], "第%d丸の内ビル %d階", n % 5 + 1, n % 30 + 1);
  std::snprintf(v.Text[4], sizeof v.Text[4], "100-%04d", n);
  std::snprintf(v.Text[5], sizeof v.Text[5], "03-1234-%04d", n);
  std::snprintf(v.Text[6], sizeof v.Text[6], "090-9876-%04d", n);
  std::snprintf(v.Text[7], sizeof v.Text[7], "person%03d@example.jp", n);
  std::snprintf(v.Text[8], sizeof v.Text[8], "株式会社サンプル商事");
  std::snprintf(v.Text[9], sizeof v.Text[9], "営業第%d部", n % 4 + 1);
  std::snprintf(v.Text[10], sizeof v.Text[10], "19%02d/%02d/%02d", 50 + n % 50, n % 12 + 1, n % 28 + 1);
  std::snprintf(v.Text[11], sizeof v.Text[11], "読書、囲碁、散歩");
  return EncodePersonFile(NewPersonHeader(name, StampTime{27, 1, 1, 0, 0, 0}), MakePersonLines(v));
}

}  // namespace

int main() {
  if (!JapaneseCodePage()) return 2;
  BenchProgram program("yavmor-addressbench-");
  const std::string directory = program.Dir + "\\人名ライブラリ";

  int persons = 0;
  for (int n = 0; n < kPersons; ++n) {
    // Names in no sorted order, as the directory search returns them.
    char name[64];
    std::snprintf(name, sizeof name, "%s山田太郎%03d", n % 2 ? "" : "佐藤", (n * 97) % kPersons);
    if (WriteFileWhole(directory + "\\" + name + ".mrd", Person(name, n))) ++persons;
  }
  std::vector<char> buffer(1 << 16);

  // Opening is the dialog made and set up, its list filled; closing is not timed.
  JinmeiList dialog(program.Window);
  auto open = [&] { dialog.Create(); };
  auto close = [&] { dialog.CloseWindow(kDialogCancel); };
  open();  // the file cache warm for both
  int listed = static_cast<int>(::SendDlgItemMessageA(dialog.GetHandle(), IDC_LIST_NAMES, CB_GETCOUNT, 0, 0));
  close();

  std::printf("address list over %d person files, median of %d runs\n", persons, kRuns);
  std::printf("%-22s %8s %10s %10s %7s\n", "step", "entries", "ms", "floor ms", "ratio");
  Figures f = Medians(kRuns, open, [&] { ReadListedFiles(directory, "*.MRD", buffer); }, close);
  std::printf("%-22s %8d %10.3f %10.3f %7.2f\n", "open the address list", listed, f.Step, f.Floor, f.Step / f.Floor);
  // For scale: the dialog's own windows, opened over an empty address directory.
  const std::string empty = program.Dir + "\\empty";
  ::CreateDirectoryA(empty.c_str(), nullptr);
  ::CreateDirectoryA((empty + "\\人名ライブラリ").c_str(), nullptr);
  ProductKey->WriteString("DIR", empty.c_str());
  Figures bare = Medians(kRuns, open, [] {}, close);
  ProductKey->WriteString("DIR", program.Dir.c_str());
  std::printf("%-22s %8d %10.3f   (the dialog's windows alone)\n", "open, no person file", 0, bare.Step);
  std::printf("%-22s %8d %10.3f %10.3f %7.2f   (the opening less its windows)\n", "the list's part", listed,
              f.Step - bare.Step, f.Floor, (f.Step - bare.Step) / f.Floor);
  return 0;
}
