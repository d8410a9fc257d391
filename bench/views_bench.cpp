// Benchmark of the views over a generated library: a month of full days (16
// schedule and 16 TO-DO items, bodies of several pieces). Each view is rendered
// from the files again and again; beside it the floor, measured in the same run:
// a plain loop that only opens and reads the same files whole.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/day_file_writer.h"
#include "core/overview_view.h"
#include "core/week_todo_table.h"
#include "core/view_state.h"
#include "dialogs/shared_dates.h"
#include "shell/settings_record.h"
#include "winkit/device_contexts.h"

namespace {

constexpr int kRuns = 51;

std::string Body(int n) {
  std::string body;
  for (int line = 0; line < 3; ++line) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "本文%02dの%d行目：打ち合わせの議題、資料の準備、関係者への連絡と会場の手配を確認する。", n, line);
    body += text;
    body += "\r\n";
  }
  return body;
}

// A full day: 16 schedule items and 16 TO-DOs, every field in use.
std::vector<unsigned char> FullDay(const char* stem) {
  static ScheduleItem schedules[kDayItemCount];
  static TodoItem todos[kDayItemCount];
  MrdHeader header{};
  std::strcpy(header.Name, stem);
  DayRecord day{};
  for (int i = 0; i < kDayItemCount; ++i) {
    ScheduleItem& s = schedules[i];
    std::memset(&s, 0, sizeof s);
    std::snprintf(s.Title, sizeof s.Title, "定例会議その%02d 第二会議室にて", i);
    s.Start = 700 + i * 100 % 1600;
    s.End = s.Start + 45;
    for (int k = 0; k < kItemKeyCount; ++k) std::snprintf(s.Keys[k], sizeof s.Keys[k], "キー%d%d", i, k);
    std::strcpy(s.Body, Body(i).c_str());
    s.Level = static_cast<uint8_t>(1 + i % 3);
    s.Decided = static_cast<uint8_t>(i % 2);
    TodoItem& t = todos[i];
    std::memset(&t, 0, sizeof t);
    std::snprintf(t.Title, sizeof t.Title, "やること%02d 書類の提出", i);
    t.Time = 800 + i * 30 % 60 + i * 100 % 1200;
    t.Due = 1231;
    for (int k = 0; k < kItemKeyCount; ++k) std::snprintf(t.Keys[k], sizeof t.Keys[k], "用%d%d", i, k);
    std::strcpy(t.Body, Body(i + 20).c_str());
    t.Level = static_cast<uint8_t>(1 + (i + 1) % 3);
    t.Done = static_cast<uint8_t>(i % 3 == 0);
  }
  day.ScheduleCount = kDayItemCount;
  day.TodoCount = kDayItemCount;
  return WriteDayFile(header, day, schedules, todos, StampTime{27, 1, 1, 0, 0, 0});
}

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
