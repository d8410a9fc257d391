/*
 * Wraps one registry key, opened by the constructor and closed by the destructor. The typed
 * readers go through Read and the typed writers through Write, which both answer
 * ERROR_INVALID_HANDLE without an open key. ReadDword then gives its preset and ReadString an
 * empty string.
 */
#include "shell/regist_work.h"

#include <cstring>
#include <vector>

#include "core/registry_value.h"

namespace {
constexpr size_t kFirstReadSize = 256;
}  // namespace

TRegistWork* ProductKey = nullptr;
TRegistWork* EditorKey = nullptr;

TRegistWork::TRegistWork(const char* subKey) {
  ::RegCreateKeyExA(HKEY_CURRENT_USER, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                    KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, nullptr, &Key, &Disposition);
}

TRegistWork::~TRegistWork() {
  if (Key) ::RegCloseKey(Key);
}

LONG TRegistWork::Read(const char* name, DWORD* type, std::vector<unsigned char>& data) {
  data.clear();
  if (!Key) return ERROR_INVALID_HANDLE;
  // Most values fit the first buffer: one query each (the start reads about a
  // hundred); a larger one is asked for again at its size.
  data.resize(kFirstReadSize);
  // stored goes in as the room and comes back as the value's size: a 300-byte value gives
  // ERROR_MORE_DATA with stored at 300, and the second query reads it.
  DWORD stored = static_cast<DWORD>(data.size());
  LONG r = ::RegQueryValueExA(Key, name, nullptr, type, data.data(), &stored);
  if (r == ERROR_MORE_DATA) {
    data.resize(stored);
    r = ::RegQueryValueExA(Key, name, nullptr, type, data.data(), &stored);
  }
  // Trims the buffer to the bytes really read; after a failure data is empty.
  data.resize(r == ERROR_SUCCESS ? stored : 0);
  return r;
}

LONG TRegistWork::Write(const char* name, DWORD type, const void* data, DWORD size) {
  if (!Key) return ERROR_INVALID_HANDLE;
  return ::RegSetValueExA(Key, name, 0, type, static_cast<const BYTE*>(data), size);
}

DWORD TRegistWork::ReadDword(const char* name, DWORD preset) {
  DWORD type = 0;
  std::vector<unsigned char> data;
  uint32_t value = 0;
  if (Read(name, &type, data) != ERROR_SUCCESS || !RegistryDwordValue(type, data.data(), data.size(), value))
    return preset;
  return value;
}

void TRegistWork::ReadString(const char* name, char* buffer, size_t cap) {
  if (cap == 0) return;
  DWORD type = 0;
  std::vector<unsigned char> data;
  // A failed query may still have set type, so it is put back to REG_NONE before the conversion.
  if (Read(name, &type, data) != ERROR_SUCCESS) type = REG_NONE;
  RegistryStringValue(type, data.data(), data.size(), buffer, cap);
}

COLORREF TRegistWork::ReadColour(const char* red, const char* green, const char* blue) {
  // The mask keeps the low byte, so 0x1FF counts as 0xFF; a missing part counts as 0.
  return RGB(ReadDword(red) & 0xFF, ReadDword(green) & 0xFF, ReadDword(blue) & 0xFF);
}

LONG TRegistWork::WriteDword(const char* name, DWORD value) { return Write(name, REG_DWORD, &value, sizeof value); }

LONG TRegistWork::WriteString(const char* name, const char* text) {
  // The + 1 takes in the ending NUL: "abc" is stored as 4 bytes.
  return Write(name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1));
}
