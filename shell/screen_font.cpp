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
  std::vector<unsigned char> data;
  if (!ReadRecordFile(path, data)) return FontFile::Missing;
  LogFontRecord record;
  if (!LogFontFromBytes(data.data(), data.size(), record)) return FontFile::Unreadable;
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
