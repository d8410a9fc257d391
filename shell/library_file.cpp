/*
 * Uses D1_LIBNUM as a zero-based index into the fixed-size records of the list and reads that one
 * record. The list stays open just for this call.
 */
#include "shell/library_file.h"

#include <windows.h>

#include <vector>

#include "shell/regist_work.h"
#include "winkit/seam.h"

LibraryLookup ReadCurrentLibraryRecord(LibraryRecord& record, char (&listPath)[kPathSize]) {
  if (!DataFilePath("MIRNLIBN32", listPath)) return LibraryLookup::NoList;
  HANDLE list =
      ::CreateFileA(listPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (list == INVALID_HANDLE_VALUE) return LibraryLookup::NoList;
  DWORD index = ProductKey->ReadDword("D1_LIBNUM");
  LARGE_INTEGER size{}, at{};
  ::GetFileSizeEx(list, &size);
  // This stays the answer when the index is too high, and also when the seek fails or the read
  // falls short.
  LibraryLookup result = LibraryLookup::NoRecord;
  // An index past the whole records names no library: nothing is read, so no
  // day is ever built from a stale or zeroed record.
  if (index < WholeLibraryRecords(static_cast<uint64_t>(size.QuadPart))) {
    std::vector<unsigned char> raw(kLibraryRecordSize);
    DWORD got = 0;
    // Index 2 is read at 2 * kLibraryRecordSize; the cast comes first so that the product is made
    // in 64 bits.
    at.QuadPart = static_cast<LONGLONG>(index) * kLibraryRecordSize;
    if (::SetFilePointerEx(list, at, nullptr, FILE_BEGIN) &&
        ::ReadFile(list, raw.data(), kLibraryRecordSize, &got, nullptr) && got == kLibraryRecordSize) {
      record = LibraryRecordFromBytes(raw.data());
      // record is filled for Damaged too, so a caller should use it on Found alone.
      result = LibraryRecordIsWhole(raw.data()) ? LibraryLookup::Found : LibraryLookup::Damaged;
    }
  }
  ::CloseHandle(list);
  return result;
}

void ReportMissingLibrary(HWND owner) {
  Seam().MessageBox(owner, "YAV(MIRN)ライブラリは未登録です。", "通告", MB_ICONEXCLAMATION | MB_OK);
}
