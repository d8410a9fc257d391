// What the benchmarks share: a seam that answers boxes without a person, the
// program started as on a first run, the medians of a step and its floor run in
// turns, a full day's file and a whole-file write.
#pragma once
#include <windows.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sheet/yavmor_window.h"
#include "shell/yavmor_app.h"
#include "tests/shared/day_file_builder.h"
#include "winkit/frame_window.h"
#include "winkit/seam.h"

// Answers every box without a person; a benchmark must not stop on one.
class QuietSeam : public TSeam {
 public:
  int MessageBox(HWND, const char* text, const char*, UINT) override {
    std::fprintf(stderr, "message box: %s\n", text);
    return IDOK;
  }
};

// False (and said on stderr) unless the ANSI code page is Shift-JIS's.
inline bool JapaneseCodePage() {
  if (::GetACP() == 932) return true;
  std::fprintf(stderr, "the ANSI code page is %u, not 932: run under the ja_JP.UTF-8 locale\n", ::GetACP());
  return false;
}

// The program as a first start makes it, in a scratch data directory of the
// temporary folder (tag and the process id) with the program's registry key
// cleared: frame and main window created, not shown, the start's posted messages
// handled, boxes answered quietly.
class BenchProgram {
 public:
  explicit BenchProgram(const char* tag) {
    SetSeam(&Quiet);
    char temp[MAX_PATH];
    ::GetTempPathA(sizeof temp, temp);
    Dir = std::string(temp) + tag + std::to_string(::GetCurrentProcessId());
    ::CreateDirectoryA(Dir.c_str(), nullptr);
    ::SHDeleteKeyA(HKEY_CURRENT_USER, "software\\KYV");
    ::SetCurrentDirectoryA(Dir.c_str());
    App = std::make_unique<TYavmorApp>(TYavmorWindow::MakeForFrame);
    App->InitMainWindow();
    App->GetMainWindow()->Create();
    // The rest of the start comes from the message loop: the calendar, which sets
    // the shared dates the views read.
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    Window = static_cast<TYavmorWindow*>(static_cast<TFrameWindow*>(App->GetMainWindow())->GetClientWindow());
    Library = Dir + "\\ＹＡＶのライブラリ";
  }
  ~BenchProgram() {
    App.reset();
    SetSeam(nullptr);
  }
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;

  std::string Dir;      // the data directory
  std::string Library;  // its first library
  TYavmorWindow* Window = nullptr;

 private:
  QuietSeam Quiet;
  std::unique_ptr<TYavmorApp> App;
};

inline double Millis(const LARGE_INTEGER& a, const LARGE_INTEGER& b) {
  static LARGE_INTEGER freq = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return f;
  }();
  return 1000.0 * static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(freq.QuadPart);
}

// The middle one of the figures (they are sorted).
inline double Median(std::vector<double>& figures) {
  std::sort(figures.begin(), figures.end());
  return figures[figures.size() / 2];
}

struct Figures {
  double Step, Floor;
};

// The medians of both over runs, run in turns so that a busy machine slows both
// alike; after, untimed, follows every step (to undo it).
template <class F, class G, class H>
Figures Medians(int runs, F step, G floor, H after) {
  std::vector<double> steps, floors;
  auto time = [](auto fn) {
    LARGE_INTEGER a, b;
    ::QueryPerformanceCounter(&a);
    fn();
    ::QueryPerformanceCounter(&b);
    return Millis(a, b);
  };
  for (int i = 0; i < runs; ++i) {
    floors.push_back(time(floor));
    steps.push_back(time(step));
    after();
  }
  return {Median(steps), Median(floors)};
}

template <class F, class G>
Figures Medians(int runs, F step, G floor) {
  return Medians(runs, step, floor, [] {});
}

inline bool WriteFileWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
  HANDLE f = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  ::CloseHandle(f);
  return ok;
}

// The body of item n: three long lines.
inline std::string ItemBody(int n) {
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
inline std::vector<unsigned char> FullDay(const char* stem) {
  DayFileBuilder day;
  day.Stem(stem);
  char text[128];
  for (int i = 0; i < kDayItemCount; ++i) {
    std::snprintf(text, sizeof text, "定例会議その%02d 第二会議室にて", i);
    const int start = 700 + i * 100 % 1600;
    day.Schedule(start, start + 45, text, 1 + i % 3, i % 2).Body(ItemBody(i).c_str());
    for (int k = 0; k < kItemKeyCount; ++k) {
      std::snprintf(text, sizeof text, "キー%d%d", i, k);
      day.Key(k, text);
    }
  }
  for (int i = 0; i < kDayItemCount; ++i) {
    std::snprintf(text, sizeof text, "やること%02d 書類の提出", i);
    day.Todo(800 + i * 30 % 60 + i * 100 % 1200, 1231, text, 1 + (i + 1) % 3, i % 3 == 0)
        .Body(ItemBody(i + 20).c_str());
    for (int k = 0; k < kItemKeyCount; ++k) {
      std::snprintf(text, sizeof text, "用%d%d", i, k);
      day.Key(k, text);
    }
  }
  return day.Bytes();
}

// The floor of a reader of a directory: the files matching pattern (such as
// "*.mrd") found and each read whole, nothing more.
inline void ReadListedFiles(const std::string& directory, const char* pattern, std::vector<char>& buffer) {
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((directory + "\\" + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    HANDLE f = ::CreateFileA((directory + "\\" + found.cFileName).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD size = ::GetFileSize(f, nullptr), got = 0;
    if (buffer.size() < size) buffer.resize(size);
    ::ReadFile(f, buffer.data(), size, &got, nullptr);
    ::CloseHandle(f);
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
}
