// What the benchmarks share: a seam that answers boxes without a person, the
// medians of a step and its floor run in turns, and a whole-file write.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "winkit/seam.h"

// Answers every box without a person; a benchmark must not stop on one.
class QuietSeam : public TSeam {
 public:
  int MessageBox(HWND, const char* text, const char*, UINT) override {
    std::fprintf(stderr, "message box: %s\n", text);
    return IDOK;
  }
};

inline double Millis(const LARGE_INTEGER& a, const LARGE_INTEGER& b) {
  static LARGE_INTEGER freq = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return f;
  }();
  return 1000.0 * static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(freq.QuadPart);
}

struct Figures {
  double Step, Floor;
};

// The medians of both over runs, run in turns so that a busy machine slows both alike.
template <class F, class G>
Figures Medians(int runs, F step, G floor) {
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
  }
  std::sort(steps.begin(), steps.end());
  std::sort(floors.begin(), floors.end());
  return {steps[steps.size() / 2], floors[floors.size() / 2]};
}

inline bool WriteFileWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
  HANDLE f = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  ::CloseHandle(f);
  return ok;
}
