// Benchmark of the program's start: from the start of yavmor.exe to its first
// painted sheet (a full day loaded, the calendar shown), beside the same figure
// for a program that only opens a window. The two start in turns, in the same
// data directory and prefix, so that a busy machine slows both alike.
#include <windows.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "tests/e2e/driver.h"

namespace {

constexpr int kRuns = 15;

// Shown, and with nothing left to paint: its paint has begun.
bool Painted(HWND window) {
  return window && ::IsWindowVisible(window) && !::GetUpdateRect(window, nullptr, FALSE);
}

struct ShownCalendar {
  DWORD Pid;
  HWND Found;
};

BOOL CALLBACK FindCalendar(HWND h, LPARAM l) {
  auto* s = reinterpret_cast<ShownCalendar*>(l);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(h, &pid);
  char cls[16] = "", title[32] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  ::GetWindowTextA(h, title, sizeof title);
  if (pid != s->Pid || lstrcmpA(cls, "#32770") != 0 || lstrcmpA(title, "カレンダ") != 0) return TRUE;
  s->Found = h;
  return FALSE;
}

// The windows a start must have painted, or false while one is not yet there.
using PaintedWindows = bool (*)(DWORD pid, HWND* thread);

bool YavmorPainted(DWORD pid, HWND* thread) {
  HWND frame = ::FindWindowA("OWL_Window", "Yavmor");
  HWND sheet = frame ? ::FindWindowExA(frame, nullptr, "OWL_Window", nullptr) : nullptr;
  ShownCalendar calendar{pid, nullptr};
  ::EnumWindows(FindCalendar, reinterpret_cast<LPARAM>(&calendar));
  *thread = frame;
  return Painted(sheet) && Painted(calendar.Found);
}

bool MinimalPainted(DWORD, HWND* thread) {
  *thread = ::FindWindowA("MinimalWindow", "Minimal");
  return Painted(*thread);
}

// Milliseconds from the start of exe to its windows painted (once the painting
// thread answers again, its paint has ended); the program is closed after.
double StartToPaint(const std::string& exe, const std::string& dir, PaintedWindows painted) {
  LARGE_INTEGER start, end;
  ::QueryPerformanceCounter(&start);
  TProgram program(exe, "", dir);
  HWND thread = nullptr;
  if (!WaitUntil([&] { return painted(program.Pid(), &thread); }, 60000, 1)) {
    std::fprintf(stderr, "%s did not paint\n", exe.c_str());
    return -1;
  }
  ::SendMessageTimeoutA(thread, WM_NULL, 0, 0, SMTO_NORMAL, 60000, nullptr);
  ::QueryPerformanceCounter(&end);
  ::PostMessageA(thread, WM_CLOSE, 0, 0);
  if (program.WaitExit(60000) != 0) std::fprintf(stderr, "%s did not end as asked\n", exe.c_str());
  return Millis(start, end);
}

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
  if (StartToPaint(yavmor, dir, YavmorPainted) < 0) return 1;
  time_t now = time(nullptr);
  const struct tm today = *localtime(&now);
  char stem[16];
  int yy = today.tm_year % 100;
  std::snprintf(stem, sizeof stem, "YAV%s%02d%02d%02d", yy > 93 ? "19" : "20", yy, today.tm_mon + 1, today.tm_mday);
  if (!WriteFileWhole(dir + "\\ＹＡＶのライブラリ\\" + stem + ".mrd", FullDay(stem))) {
    std::fprintf(stderr, "cannot write today's day file\n");
    return 1;
  }
  if (StartToPaint(minimal, dir, MinimalPainted) < 0) return 1;

  std::vector<double> starts, floors;
  for (int i = 0; i < kRuns; ++i) {
    floors.push_back(StartToPaint(minimal, dir, MinimalPainted));
    starts.push_back(StartToPaint(yavmor, dir, YavmorPainted));
  }
  double start = Median(starts), floor = Median(floors);
  std::printf("start to the first painted window, median of %d starts each, in turns\n", kRuns);
  std::printf("%-52s %10.1f ms\n", "yavmor.exe (a full day, the calendar shown)", start);
  std::printf("%-52s %10.1f ms\n", "a program that only opens a window", floor);
  std::printf("%-52s %10.2f   (aim: at most 1.5)\n", "ratio", start / floor);
  return 0;
}
