#include "shell/regist_work.h"

#include <cstring>
#include <vector>

#include "core/sjis.h"

TRegistWork* ProductKey = nullptr;
TRegistWork* EditorKey = nullptr;

TRegistWork::TRegistWork(const char* subKey) {
  ::RegCreateKeyExA(HKEY_CURRENT_USER, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                    KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, nullptr, &Key, &Disposition);
}

TRegistWork::~TRegistWork() {
  if (Key) ::RegCloseKey(Key);
}

LONG TRegistWork::Read(const char* name, DWORD* type, void* buffer, DWORD* size) {
  if (!Key) return ERROR_INVALID_HANDLE;
  DWORD stored = 0, storedType = 0;
  LONG r = ::RegQueryValueExA(Key, name, nullptr, &storedType, nullptr, &stored);
  if (r != ERROR_SUCCESS) return r;
  std::vector<unsigned char> data(stored + 1, 0);
  r = ::RegQueryValueExA(Key, name, nullptr, &storedType, data.data(), &stored);
  if (r != ERROR_SUCCESS) return r;
  if (type) *type = storedType;
  if (storedType == REG_SZ || storedType == REG_EXPAND_SZ) {
    // Terminated within the caller's buffer, cut at a character boundary.
    CopyToField(static_cast<char*>(buffer), *size, reinterpret_cast<const char*>(data.data()), stored);
  } else {
    if (stored > *size) return ERROR_MORE_DATA;
    std::memcpy(buffer, data.data(), stored);
  }
  *size = stored;
  return ERROR_SUCCESS;
}

LONG TRegistWork::Write(const char* name, DWORD type, const void* data, DWORD size) {
  if (!Key) return ERROR_INVALID_HANDLE;
  return ::RegSetValueExA(Key, name, 0, type, static_cast<const BYTE*>(data), size);
}

DWORD TRegistWork::ReadDword(const char* name, DWORD preset) {
  DWORD value = preset, size = sizeof value;
  Read(name, nullptr, &value, &size);
  return value;
}

void TRegistWork::ReadString(const char* name, char* buffer, size_t cap) {
  if (cap == 0) return;
  std::memset(buffer, 0, cap);
  DWORD size = static_cast<DWORD>(cap);
  Read(name, nullptr, buffer, &size);
}

COLORREF TRegistWork::ReadColour(const char* red, const char* green, const char* blue) {
  return RGB(ReadDword(red) & 0xFF, ReadDword(green) & 0xFF, ReadDword(blue) & 0xFF);
}

LONG TRegistWork::WriteDword(const char* name, DWORD value) { return Write(name, REG_DWORD, &value, sizeof value); }

LONG TRegistWork::WriteString(const char* name, const char* text) {
  return Write(name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1));
}
