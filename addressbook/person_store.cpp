/*
 * Turns person names into paths in the address directory and reads, writes, lists and compares the
 * files there. A name must pass IsValidFileStem before the directory is put in front of it,
 * whether it comes from a caller or from the directory search. Both reading functions end in
 * Decoded, which turns the file result and the decoding into one PersonRead. PersonFilePath reads
 * the DIR setting on each call, while ForEachPerson reads it once and uses it for all its paths.
 */
#include "addressbook/person_store.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "core/file_name_rule.h"
#include "shell/regist_work.h"
#include "shell/shared_dates.h"
#include "winkit/record_file.h"

namespace {

// "<dir>\人名ライブラリ\<file>" into path; false when it does not fit.
bool AddressPath(const char* dir, const char* file, char (&path)[kPathSize]) {
  int n = std::snprintf(path, sizeof path, "%s\\%s\\%s", dir, kAddressDirName, file);
  // snprintf returns the length the whole text needs, without the NUL, so n equal to the array
  // size is already one byte too long. The cut path is emptied, as it would name some other file.
  if (n < 0 || static_cast<size_t>(n) >= sizeof path) {
    path[0] = 0;
    return false;
  }
  return true;
}

// PersonFilePath in the data directory dir.
bool PersonFilePathIn(const char* dir, const char* name, char (&path)[kPathSize]) {
  // Emptied first so that a refused name leaves no path; callers test path[0] instead of the
  // result.
  path[0] = 0;
  if (!IsValidFileStem(name)) return false;
  return AddressPath(dir, (std::string(name) + ".mrd").c_str(), path);
}

// The data directory DIR, read when made.
struct DataDirectory {
  DataDirectory() { ProductKey->ReadString("DIR", Path, sizeof Path); }
  char Path[kPathSize];
};

}  // namespace

bool PersonFilePath(const char* name, char (&path)[kPathSize]) {
  // The temporary DataDirectory lives until the call returns, so its Path stays valid throughout.
  return PersonFilePathIn(DataDirectory().Path, name, path);
}

namespace {

PersonRead Decoded(FileRead read, const std::vector<unsigned char>& data, MrdHeader& header, PersonValues& values) {
  // Larger counts as read, because the start of a longer file is all that ReadPersonFileStart asks
  // for.
  if (read != FileRead::Whole && read != FileRead::Larger) return PersonRead::Missing;
  return DecodePersonFile(data.data(), data.size(), header, values) ? PersonRead::Loaded : PersonRead::Empty;
}

}  // namespace

PersonRead ReadPersonFile(const char* path, MrdHeader& header, PersonValues& values) {
  std::vector<unsigned char> data;
  // Decoded takes data by reference and so sees what the read in the same argument list put there,
  // whatever the order of evaluation.
  return Decoded(ReadRecordFile(path, data, kPersonFileSize), data, header, values);
}

PersonRead ReadPersonFileStart(const char* path, int lines, MrdHeader& header, PersonValues& values) {
  std::vector<unsigned char> data;
  // One record for the header and one per line, with lines held to 0 through kPersonLineCount: 2
  // asks for three records, -1 for the header alone.
  size_t bytes = static_cast<size_t>(1 + (lines < 0 ? 0 : lines > kPersonLineCount ? kPersonLineCount : lines)) *
                 kMrdRecordSize;
  return Decoded(ReadRecordFileStart(path, data, bytes), data, header, values);
}

bool WritePersonFile(const char* path, const MrdHeader& header, const PersonLines& lines) {
  return WriteRecordFile(path, EncodePersonFile(header, lines)) == FileWrite::Written;
}

void ForEachPerson(const std::function<void(const char* name, const char* path)>& visit) {
  // DIR read once for the whole directory.
  DataDirectory dir;
  char mask[kPathSize];
  if (!AddressPath(dir.Path, "*.MRD", mask)) return;
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(mask, &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // In a do-while, continue goes to the condition, so the search still moves on to the next
    // file.
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
    std::string name = FileNameStem(found.cFileName);
    char path[kPathSize];
    // The result is not needed: a refused name leaves path empty, and the visitor is called all
    // the same.
    PersonFilePathIn(dir.Path, name.c_str(), path);
    visit(name.c_str(), path);
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
}

StampTime StampNow() {
  // Must come first, as it renews the TodayDate read below. tm_mon counts from 0, so January
  // becomes 1.
  ReadClock();
  return {TodayDate.tm_year, TodayDate.tm_mon + 1, TodayDate.tm_mday,
          TodayDate.tm_hour, TodayDate.tm_min,     TodayDate.tm_sec};
}

namespace {

std::wstring UpperWide(const char* text) {
  // The first call only counts. The length -1 includes the closing NUL, so "ab" gives 3; both
  // sides of a comparison carry it alike. Upper-casing the wide text cannot mistake the second
  // byte of a Shift-JIS character for a letter.
  int n = ::MultiByteToWideChar(932, 0, text, -1, nullptr, 0);
  std::wstring wide(n > 0 ? static_cast<size_t>(n) : 1, L'\0');
  if (n > 0) ::MultiByteToWideChar(932, 0, text, -1, &wide[0], n);
  ::CharUpperBuffW(&wide[0], static_cast<DWORD>(wide.size()));
  return wide;
}

bool FileIdentity(const char* path, BY_HANDLE_FILE_INFORMATION& info) {
  // Asks for attributes only and shares everything, so that the file can be identified while
  // another handle has it open.
  HANDLE h = ::CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = ::GetFileInformationByHandle(h, &info) != 0;
  ::CloseHandle(h);
  return ok;
}

}  // namespace

bool IsSamePersonName(const char* a, const char* b) { return UpperWide(a) == UpperWide(b); }

bool IsSameFile(const char* a, const char* b) {
  BY_HANDLE_FILE_INFORMATION x, y;
  // Volume serial number and file index together identify a file, so two spellings of one path
  // match. A path that does not open gives false.
  return FileIdentity(a, x) && FileIdentity(b, y) && x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
         x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
}
