/*
 * Hands out the bytes of one file block by block and closes it at the end; a read error looks like
 * the end of the data.
 */
#include "addressbook/csv_file.h"

CsvFile::CsvFile(const char* path)
    : File(::CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

CsvFile::~CsvFile() {
  if (File != INVALID_HANDLE_VALUE) ::CloseHandle(File);
}

size_t CsvFile::Read(unsigned char* buffer, size_t cap) {
  DWORD got = 0;
  if (File == INVALID_HANDLE_VALUE || !::ReadFile(File, buffer, static_cast<DWORD>(cap), &got, nullptr)) return 0;
  return got;
}
