// What a fuzz target uses besides the reader it drives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The entry point every target defines; libFuzzer and the replay program call it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A broken property is reported like a crash, so that the fuzzer saves the input.
#define FUZZ_CHECK(condition)                                                           \
  do {                                                                                  \
    if (!(condition)) {                                                                 \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                     \
    }                                                                                   \
  } while (0)

// True when a field of cap bytes holds its NUL.
inline bool IsTerminated(const char* field, size_t cap) { return std::memchr(field, 0, cap) != nullptr; }
