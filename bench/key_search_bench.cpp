// Benchmark of the key search over a generated ten-year library (a day file for
// every day of 2017-2026, a few items with keys each): the key-list build and a
// search, each beside the floor measured in the same run, a plain loop that only
// lists the library and reads every document whole.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/day_file_name.h"
#include "dialogs/key_search.h"
#include "tests/shared/day_file_builder.h"

namespace {

constexpr int kRuns = 7;

// An ordinary day: four schedule items and two TO-DOs, keys from a pool of 300.
std::vector<unsigned char> Day(int n) {
  DayFileBuilder day;
  char text[64];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(text, sizeof text, "打ち合わせ%02d 第二会議室", i);
    day.Schedule(900 + i * 200, 1000 + i * 200, text, 3).Body("議題の確認と資料の準備。\r\n関係者への連絡。");
    std::snprintf(text, sizeof text, "会議%03d", (n * 7 + i) % 300);
    day.Key(0, text);
    std::snprintf(text, sizeof text, "案件%03d", (n * 13 + i) % 300);
    day.Key(1, text);
  }
  for (int i = 0; i < 2; ++i) {
    std::snprintf(text, sizeof text, "書類の提出%d", i);
    day.Todo(1700 + i * 30, 0, text, 2);
    std::snprintf(text, sizeof text, "用件%03d", (n * 3 + i) % 300);
    day.Key(0, text);
  }
  return day.Bytes();
}

}  // namespace

int main() {
  if (!JapaneseCodePage()) return 2;
  BenchProgram program("yavmor-keybench-");
  TYavmorWindow* window = program.Window;
  const std::string& library = program.Library;

  int files = 0;
  struct tm day {};
  day.tm_year = 117, day.tm_mon = 0, day.tm_mday = 1, day.tm_hour = 12;
  for (time_t t = std::mktime(&day); localtime(&t)->tm_year < 127; t += 24 * 3600) {
    const struct tm* d = localtime(&t);
    char stem[kDayFileStemSize];
    MakeDayFileStem(stem, d->tm_year % 100, d->tm_mon + 1, d->tm_mday);
    if (WriteFileWhole(library + "\\" + stem + ".mrd", Day(files))) ++files;
  }
  std::vector<char> buffer(1 << 16);

  KeySearch dialog(window);
  dialog.Create();
  HWND combo = ::GetDlgItem(dialog.GetHandle(), IDC_KS_KEY);
  HWND results = ::GetDlgItem(dialog.GetHandle(), IDC_KS_RESULTS);
  dialog.BNClicked_ICHI();  // the first build, and the file cache warm for both
  int keys = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));

  // The floor: the documents of the library listed and each read whole.
  auto plain = [&] { ReadListedFiles(library, "*.mrd", buffer); };
  std::printf("key search over %d day files (ten years), median of %d runs\n", files, kRuns);
  std::printf("%-22s %8s %10s %10s %7s\n", "step", "entries", "ms", "floor ms", "ratio");
  Figures build = Medians(kRuns, [&] { dialog.BNClicked_ICHI(); }, plain);
  std::printf("%-22s %8d %10.3f %10.3f %7.2f\n", "key list build", keys, build.Step, build.Floor,
              build.Step / build.Floor);
  ::SetWindowTextA(combo, "会議01");
  Figures search = Medians(kRuns, [&] { dialog.BNClicked_BTN(); }, plain);
  int found = static_cast<int>(::SendMessageA(results, LB_GETCOUNT, 0, 0));
  std::printf("%-22s %8d %10.3f %10.3f %7.2f\n", "search by prefix", found, search.Step, search.Floor,
              search.Step / search.Floor);
  // Every schedule item holds a key of 会議: the result list takes four rows a day.
  ::SetWindowTextA(combo, "会議");
  Figures full = Medians(kRuns, [&] { dialog.BNClicked_BTN(); }, plain);
  found = static_cast<int>(::SendMessageA(results, LB_GETCOUNT, 0, 0));
  std::printf("%-22s %8d %10.3f %10.3f %7.2f\n", "search, full list", found, full.Step, full.Floor,
              full.Step / full.Floor);
  dialog.CloseWindow(kDialogCancel);
  return 0;
}
