/*
 * Prepares the registry and the library list on a first start, recognised by an empty DIR value.
 * Install then makes the current directory the data directory, registers the default libraries and
 * writes the default settings. Once DIR is stored, later calls skip that part and just check the
 * calendar colours. DIR has to be known before the libraries, because their list and directories
 * are placed by it.
 */
#include "shell/install_yav97.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/library_list.h"
#include "core/toolbar_kinds.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"

namespace {

constexpr size_t kPathSize = 2560;

const char* const kDefaultLibraries[] = {"ＹＡＶのライブラリ", "人名ライブラリ", "パターンライブラリ"};

// The tool bar of a new installation: the kinds of slots 1 to 26; each slot keeps
// the command its kind carries.
constexpr int kSep = kSeparatorKind;
// The position decides the slot: the third entry, kSep, goes to E4_B3. The length must match the
// loop to 26 in WriteDefaultSettings.
const int kDefaultToolbarKinds[26] = {1,  2,    kSep, 3,  4,  kSep, 5,  6,  7,  8,  kSep, 9,  10,
                                      11, kSep, 12,   kSep, 13, 14, 15, 24, 16, 17, kSep, 18, kSep};

}  // namespace

// The empty parentheses zero both buffers, so DataDir counts as empty until a value is read into
// it.
InstallYav97::InstallYav97() : DataDir(new char[kPathSize]()), ListPath(new char[kPathSize]()) {}

InstallYav97::~InstallYav97() {
  delete[] DataDir;
  delete[] ListPath;
}

void InstallYav97::Install() {
  ProductKey->ReadString("DIR", DataDir, kPathSize);
  if (DataDir[0] == 0) {
    char current[kPathSize] = "";
    DWORD n = ::GetCurrentDirectoryA(sizeof current, current);
    // A result of 0 is a failure; one as large as the buffer or larger means the directory did not
    // fit. DIR is still unwritten at this point, so the next call tries again.
    if (n == 0 || n >= sizeof current) {
      TraceLog->Printf("InstallYav97::Install:カレントディレクトリが長すぎます\n");
      return;
    }
    ProductKey->WriteString("DIR", current);
    // Read back, so the steps below use the directory as the registry returns it.
    ProductKey->ReadString("DIR", DataDir, kPathSize);
    RegisterDefaultLibraries(DataDir);
    WriteDefaultSettings();
  }
  RestoreCalendarColours();
}

void InstallYav97::RegisterDefaultLibraries(const char* dataDir) {
  int n = std::snprintf(ListPath, kPathSize, "%s\\MIRNLIBN32", dataDir);
  if (n < 0 || static_cast<size_t>(n) >= kPathSize) {
    TraceLog->Printf("InstallYav97::Install:パスが長すぎます:%s\n", dataDir);
    return;
  }
  // Stays 0 when the list is newly created.
  DWORD count = 0;
  HANDLE list = ::CreateFileA(ListPath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (list != INVALID_HANDLE_VALUE) {
    // Append after the whole records only: a partial last record is no library,
    // and records written after it would not start on a record boundary.
    LARGE_INTEGER size{};
    ::GetFileSizeEx(list, &size);
    // With two whole records and part of a third, count is 2: the file is cut after the second
    // record and writing goes on there.
    count = WholeLibraryRecords(static_cast<uint64_t>(size.QuadPart));
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(count) * kLibraryRecordSize;
    ::SetFilePointerEx(list, at, nullptr, FILE_BEGIN);
    ::SetEndOfFile(list);
  } else {
    list = ::CreateFileA(ListPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ProductKey->WriteDword("D1_LIBNUM", count);
  for (const char* name : kDefaultLibraries) {
    LibraryRecord record = MakeLibraryRecord(dataDir, name);
    DWORD written = 0;
    // A list that could not be opened only skips the records; the libraries' directories are still
    // created. A directory that already exists is left as it is.
    if (list != INVALID_HANDLE_VALUE) ::WriteFile(list, &record, sizeof record, &written, nullptr);
    char directory[kPathSize];
    if (LibraryDirectory(record, directory, sizeof directory)) ::CreateDirectoryA(directory, nullptr);
  }
  if (list != INVALID_HANDLE_VALUE) ::CloseHandle(list);
}

// Gives all twelve function keys command 0, which the function bar shows as a blank button, and
// fills tool bar slots 1 to 26; higher slots are not written here.
void InstallYav97::WriteDefaultSettings() {
  ProductKey->WriteDword("E2_CAL", 0);
  char name[16];
  for (int n = 1; n <= 12; ++n) {
    std::snprintf(name, sizeof name, "F4_B%d", n);
    ProductKey->WriteDword(name, 0);
  }
  for (int n = 1; n <= 26; ++n) {
    const int kind = kDefaultToolbarKinds[n - 1];
    std::snprintf(name, sizeof name, "E4_B%d", n);
    ProductKey->WriteDword(name, static_cast<DWORD>(kind));
    std::snprintf(name, sizeof name, "E4_N%d", n);
    // The command is derived from the kind, so the table above needs to hold only kinds.
    ProductKey->WriteDword(name, static_cast<DWORD>(SlotCommandOf(kind)));
  }
  // The text starts black (0, 0, 0) and the selection green (0, 255, 0).
  ProductKey->WriteDword("COLORCHRR", 0);
  ProductKey->WriteDword("COLORCHRG", 0);
  ProductKey->WriteDword("COLORCHRB", 0);
  ProductKey->WriteDword("COLORSLTR", 0);
  ProductKey->WriteDword("COLORSLTG", 255);
  ProductKey->WriteDword("COLORSLTB", 0);
}

void InstallYav97::RestoreCalendarColours() {
  // The button colour alone decides: one component other than 0 keeps both calendar colours. If
  // all three are 0 the colour counts as unset, and background and button get their defaults
  // together.
  if (ProductKey->ReadDword("CLDBTNCLR") || ProductKey->ReadDword("CLDBTNCLG") || ProductKey->ReadDword("CLDBTNCLB"))
    return;
  ProductKey->WriteDword("CLDBAKCLR", 231);
  ProductKey->WriteDword("CLDBAKCLG", 192);
  ProductKey->WriteDword("CLDBAKCLB", 154);
  ProductKey->WriteDword("CLDBTNCLR", 255);
  ProductKey->WriteDword("CLDBTNCLG", 255);
  ProductKey->WriteDword("CLDBTNCLB", 0);
}
