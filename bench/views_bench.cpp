// Benchmark of the views over a generated library: a month of full days (16
// schedule and 16 TO-DO items, bodies of several pieces). Each view is rendered
// from the files again and again; beside it the floor, measured in the same run:
// a plain loop that only opens and reads the same files whole.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/overview_view.h"
#include "core/view_state.h"
#include "core/week_todo_table.h"
#include "shell/settings_record.h"
#include "shell/shared_dates.h"
#include "tests/shared/day_file_builder.h"
#include "winkit/device_contexts.h"

namespace {

constexpr int kRuns = 51;

// The floor: the library list's record and each file read whole, nothing more.
void ReadPlain(const std::string& list, const std::vector<std::string>& files, std::vector<char>& buffer) {
  HANDLE l = ::CreateFileA(list.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD got = 0;
  ::ReadFile(l, buffer.data(), 2560, &got, nullptr);
  ::CloseHandle(l);
  for (const std::string& path : files) {
    HANDLE f = ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD size = ::GetFileSize(f, nullptr);
    if (buffer.size() < size) buffer.resize(size);
    ::ReadFile(f, buffer.data(), size, &got, nullptr);
    ::CloseHandle(f);
  }
}

// A day file as a foreign or damaged one can be: 3,000 schedule items of nine
// records each (6.9 MB), far more than a day holds.
std::vector<unsigned char> HugeDay(const char* stem) {
  DayFileBuilder day;
  day.Stem(stem);
  for (int i = 0; i < 3000; ++i) {
    char title[64];
    std::snprintf(title, sizeof title, "取り込まれた予定その%04d", i);
    day.Schedule(600 + i % 1200, 630 + i % 1200, title, 1 + i % 3, i % 2)
        .Body("別のプログラムから書き込まれた本文の一行。");
  }
  return day.Bytes();
}

}  // namespace

int main() {
  if (!JapaneseCodePage()) return 2;
  BenchProgram program("yavmor-bench-");
  TYavmorWindow* window = program.Window;
  const std::string& library = program.Library;

  // The selected month and the weeks around it, all full.
  std::vector<std::string> monthFiles, weekFiles;
  OverviewDay month[kMonthDaysMax];
  int days = MonthViewDays(SelectedDate.tm_year, SelectedDate.tm_mon, MonthFirstWeekday, MonthLength, month);
  auto write = [&](int32_t date, std::vector<std::string>* into) {
    char stem[kDayFileStemSize];
    OverviewDayFileStem(stem, date);
    std::string path = library + "\\" + stem + ".mrd";
    // Also over the empty file of the day the window loaded at start.
    if (!WriteFileWhole(path, FullDay(stem)))
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
    into->push_back(path);
  };
  for (int d = 0; d < days; ++d) write(month[d].Date, &monthFiles);
  for (int32_t date : WeekDates) write(date, &weekFiles);
  window->ScheOpen();
  const std::string list = program.Dir + "\\MIRNLIBN32";
  std::vector<char> buffer(1 << 20);

  std::printf("views over a library of full days (16 schedule and 16 TO-DO items each), median of %d runs\n", kRuns);
  std::printf("%-22s %7s %10s %10s %7s\n", "view", "lines", "ms", "floor ms", "ratio");
  const struct {
    const char* Name;
    uint8_t Mode;
    const std::vector<std::string>* Files;
  } views[] = {
      {"week", kModeWeek, &weekFiles},
      {"undecided week", kModeWeekUndecided, &weekFiles},
      {"month", kModeMonth, &monthFiles},
      {"month TO-DO", kModeMonthTodo, &monthFiles},
      {"week TO-DO table", kModeWeekTodoTable, &weekFiles},
  };
  for (const auto& v : views) {
    window->View.DisplayMode = v.Mode;
    window->RegenerateLines();  // warm the file cache for both
    Figures f = Medians(kRuns, [&] { window->RegenerateLines(); }, [&] { ReadPlain(list, *v.Files, buffer); });
    // The week TO-DO table is a table, not lines: its rows are counted instead.
    int lines = v.Mode == kModeWeekTodoTable ? WeekTodoTableRows(window->GetWeekTodoTable()) : window->Lines().LastLine + 1;
    std::printf("%-22s %7d %10.3f %10.3f %7.2f\n", v.Name, lines, f.Step, f.Floor, f.Step / f.Floor);
  }

  // The week again, one of its days a file of 3,000 items.
  {
    char stem[kDayFileStemSize];
    OverviewDayFileStem(stem, WeekDates[3]);
    if (!WriteFileWhole(weekFiles[3], HugeDay(stem))) std::fprintf(stderr, "cannot write %s\n", weekFiles[3].c_str());
    window->View.DisplayMode = kModeWeek;
    window->RegenerateLines();
    Figures f = Medians(kRuns, [&] { window->RegenerateLines(); }, [&] { ReadPlain(list, weekFiles, buffer); });
    std::printf("%-22s %7d %10.3f %10.3f %7.2f\n", "week, 3,000 items a day", window->Lines().LastLine + 1, f.Step,
                f.Floor, f.Step / f.Floor);
  }

  // One paint of the full day view, its lines rebuilt from the loaded day, into a
  // bitmap the size of a large sheet.
  window->View.DisplayMode = kModeDay;
  const int width = 1024, height = 768;
  TMemoryDC dc(width, height);
  window->View.LinesPerPage = static_cast<uint16_t>((height - 40) / TheSettings->CharCell.cy);
  window->View.FirstVisibleLine = 0;
  window->View.LastVisibleLine = window->View.LinesPerPage - 1;
  auto paint = [&] {
    RECT all{0, 0, width, height};
    window->View.PaintRequest = kPaintAll;
    window->Paint(dc, true, all);
  };
  paint();
  Figures day = Medians(kRuns, paint, [] {});
  std::printf("%-22s %7d %10.3f   (aim: well under 16 ms)\n", "paint of the full day", window->Lines().LastLine + 1,
              day.Step);
  return 0;
}
