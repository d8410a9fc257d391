// Benchmark of the program's start: from the start of yavmor.exe to its first
// painted sheet (a full day loaded; the frame with its bars and the sheet painted),
// beside the same figure for a program that only opens a window, and the time
// until the calendar beside the frame is painted too. The two start in turns, in
// the same data directory and prefix, so that a busy machine slows both alike.
#include <windows.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "tests/e2e/driver.h"

namespace {

constexpr int kRuns = 15;

// A shown window with something left to paint (its paint has not begun yet).
bool Unpainted(HWND window) { return ::IsWindowVisible(window) && ::GetUpdateRect(window, nullptr, FALSE); }

BOOL CALLBACK FindUnpainted(HWND child, LPARAM found) {
  if (!Unpainted(child)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

// The window is shown, and it and every shown window inside it have been painted.
bool PaintedWithChildren(HWND window) {
  if (!window || !::IsWindowVisible(window) || Unpainted(window)) return false;
  bool found = false;
  ::EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&found));
  return !found;
}

// A top-level window of the started program, by class and title.
struct Shown {
  const char* Class;
  const char* Title;
};

struct StartTimes {
  double Main = -1, All = -1;
};

// Milliseconds from the start of exe until `main` is painted with every window
// inside it, and until `also` (when given) is too; the program is closed after.
// Painted means that the last paint has begun: the test looks every two
// milliseconds.
StartTimes StartToPaint(const std::string& exe, const std::string& dir, Shown main, Shown also = {nullptr, nullptr}) {
  LARGE_INTEGER start, now;
  ::QueryPerformanceCounter(&start);
  TProgram program(exe, "", dir);
  StartTimes times;
  HWND frame = nullptr;
  auto elapsed = [&] {
    ::QueryPerformanceCounter(&now);
    return Millis(start, now);
  };
  bool painted = WaitUntil([&] {
    frame = ::FindWindowA(main.Class, main.Title);
    if (times.Main < 0 && PaintedWithChildren(frame)) times.Main = elapsed();
    if (times.Main >= 0 && (!also.Class || PaintedWithChildren(::FindWindowA(also.Class, also.Title))))
      times.All = elapsed();
    return times.All >= 0;
  }, 60000, 2);
  if (!painted) std::fprintf(stderr, "%s did not paint\n", exe.c_str());
  ::PostMessageA(frame, WM_CLOSE, 0, 0);
  if (program.WaitExit(60000) != 0) std::fprintf(stderr, "%s did not end as asked\n", exe.c_str());
  return painted ? times : StartTimes{};
}

const Shown kFrame{"OWL_Window", "Yavmor"}, kCalendar{"#32770", "カレンダ"}, kMinimal{"MinimalWindow", "Minimal"};

}  // namespace

int main() {
  if (!JapaneseCodePage()) return 2;
  const std::string yavmor = WindowsPath(YAVMOR_EXE), minimal = WindowsPath(MINIMAL_EXE);
  char temp[MAX_PATH];
  ::GetTempPathA(sizeof temp, temp);
  const std::string dir = std::string(temp) + "yavmor-start-" + std::to_string(::GetCurrentProcessId());
  ::CreateDirectoryA(dir.c_str(), nullptr);
  ::SHDeleteKeyA(HKEY_CURRENT_USER, "software\\KYV");

  // A first start makes the data directory; then today is a full day. One start
  // of each, not counted, brings their files into the cache.
  if (StartToPaint(yavmor, dir, kFrame, kCalendar).All < 0) return 1;
  time_t now = time(nullptr);
  const struct tm today = *localtime(&now);
  char stem[16];
  int yy = today.tm_year % 100;
  std::snprintf(stem, sizeof stem, "YAV%s%02d%02d%02d", yy > 93 ? "19" : "20", yy, today.tm_mon + 1, today.tm_mday);
  if (!WriteFileWhole(dir + "\\ＹＡＶのライブラリ\\" + stem + ".mrd", FullDay(stem))) {
    std::fprintf(stderr, "cannot write today's day file\n");
    return 1;
  }
  if (StartToPaint(minimal, dir, kMinimal).All < 0) return 1;

  std::vector<double> sheets, calendars, floors;
  for (int i = 0; i < kRuns; ++i) {
    floors.push_back(StartToPaint(minimal, dir, kMinimal).Main);
    StartTimes t = StartToPaint(yavmor, dir, kFrame, kCalendar);
    sheets.push_back(t.Main);
    calendars.push_back(t.All);
  }
  double sheet = Median(sheets), floor = Median(floors), calendar = Median(calendars);
  std::printf("start to the first painted windows, median of %d starts each, in turns\n", kRuns);
  std::printf("%-56s %8.1f ms\n", "yavmor.exe: the frame with the sheet of a full day", sheet);
  std::printf("%-56s %8.1f ms\n", "a program that only opens a window", floor);
  std::printf("%-56s %8.2f   (aim: at most 1.5)\n", "ratio", sheet / floor);
  std::printf("%-56s %8.1f ms\n", "yavmor.exe: also the calendar with its cells", calendar);
  return 0;
}
