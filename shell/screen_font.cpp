#include "shell/screen_font.h"

#include <cstring>
#include <vector>

#include "core/log_font.h"
#include "sheet/file_io.h"
#include "shell/data_path.h"
#include "shell/settings_record.h"
#include "winkit/gdi.h"

static_assert(sizeof(LOGFONTA) == sizeof(LogFontRecord), "logftyav is the platform's logical font");

FontFile ReadLogFontFile(LOGFONTA& lf) {
  char path[kPathSize];
  if (!DataFilePath("logftyav", path)) return FontFile::Missing;
  HANDLE file = ::CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FontFile::Missing;
  // One record is read: a failed read and a short file are told apart.
  unsigned char bytes[sizeof(LogFontRecord)];
  DWORD got = 0;
  BOOL read = ::ReadFile(file, bytes, sizeof bytes, &got, nullptr);
  ::CloseHandle(file);
  if (!read) return FontFile::Unreadable;
  LogFontRecord record;
  if (!LogFontFromBytes(bytes, got, record)) return FontFile::Short;
  std::memcpy(&lf, &record, sizeof lf);
  return FontFile::Read;
}

bool WriteLogFontFile(const LOGFONTA& lf) {
  char path[kPathSize];
  if (!DataFilePath("logftyav", path)) return false;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&lf);
  return WriteRecordFile(path, std::vector<unsigned char>(bytes, bytes + sizeof lf));
}

void MeasureScreenFont(HWND window) {
  HDC handle = ::GetDC(window);
  {
    TDC dc(handle);
    TFont fixed = TFont::Stock(SYSTEM_FIXED_FONT);
    dc.SelectObject(TheSettings->ScreenFont ? *TheSettings->ScreenFont : fixed);
    SIZE cell = dc.GetTextExtent("城", 2);
    SIZE aa = dc.GetTextExtent("AA", 2);
    TheSettings->CharCell.cx = cell.cx;
    TheSettings->CharCell.cy = cell.cy;
    TheSettings->ProportionalFont = aa.cx != cell.cx ? 1 : 0;
    TheSettings->LineGap = 3;
    TheSettings->CharCell.cy += 3;
  }
  ::ReleaseDC(window, handle);
}
