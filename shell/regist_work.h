// A registry key of the current user, opened (or created) for the whole run.
#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

class TRegistWork {
 public:
  explicit TRegistWork(const char* subKey);
  virtual ~TRegistWork();
  TRegistWork(const TRegistWork&) = delete;
  TRegistWork& operator=(const TRegistWork&) = delete;

  // Reads one value's type and bytes; data is empty for a missing value.
  LONG Read(const char* name, DWORD* type, std::vector<unsigned char>& data);
  // Writes one value; a string is written with its terminating NUL.
  LONG Write(const char* name, DWORD type, const void* data, DWORD size);

  // A DWORD value, or preset when missing or of another type.
  DWORD ReadDword(const char* name, DWORD preset = 0);
  // A string value into a buffer of cap bytes, always terminated; empty when
  // missing or of another type.
  void ReadString(const char* name, char* buffer, size_t cap);
  // A colour kept as three DWORD values whose low bytes are red, green and blue.
  COLORREF ReadColour(const char* red, const char* green, const char* blue);
  LONG WriteDword(const char* name, DWORD value);
  LONG WriteString(const char* name, const char* text);

 private:
  HKEY Key = nullptr;
  DWORD Disposition = 0;
};

extern TRegistWork* ProductKey;
extern TRegistWork* EditorKey;

// The program's own key and the maker's key, under HKEY_CURRENT_USER.
constexpr const char* kProductKeyPath = "software\\KYV\\YAVMOR";
constexpr const char* kEditorKeyPath = "software\\KYV\\MIRN";
constexpr const char* kMakerKeyPath = "software\\KYV";
