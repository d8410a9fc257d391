/*
 * Keeps the sheet's logical font on disk as a raw LOGFONTA image and derives from the font in use
 * the character cell the sheet is laid out with. Reading and writing share one KeptFile, so what
 * the read found governs a later write. Describing and measuring the font both start from
 * TheSettings->ScreenFont, or the system fixed font when that is null, so TheSettings must exist
 * before either is called.
 */
#include "shell/screen_font.h"

#include <cstring>
#include <vector>

#include "core/log_font.h"
#include "shell/data_path.h"
#include "shell/kept_file.h"
#include "shell/settings_record.h"
#include "winkit/gdi.h"

// The two structs are copied into each other byte for byte, so a difference in size has to stop
// the build.
static_assert(sizeof(LOGFONTA) == sizeof(LogFontRecord), "logftyav is the platform's logical font");

namespace {
// logftyav as it was last read, which decides what a write may do.
KeptFile& FontFileKept() {
  static KeptFile file("フォントファイル");
  return file;
}
}  // namespace

FontFile ReadLogFontFile(LOGFONTA& lf) {
  char path[kPathSize];
  if (!DataFilePath("logftyav", path)) return FontFile::Missing;
  std::vector<unsigned char> data;
  // One byte more than the record is asked for, so that a file longer than the 60-byte record can
  // be told from an exact one.
  FileRead read = FontFileKept().Read(path, data, sizeof lf + 1, nullptr);
  if (read == FileRead::Missing) return FontFile::Missing;
  if (read == FileRead::Unreadable) return FontFile::Unreadable;
  // Noted before the parse, so that a file of any other size counts as only partly taken even when
  // its bytes still yield a font.
  if (read != FileRead::Whole || data.size() != sizeof lf) FontFileKept().TookPart();
  LogFontRecord record;
  if (!LogFontFromBytes(data.data(), data.size(), record)) return FontFile::Short;
  std::memcpy(&lf, &record, sizeof lf);
  return FontFile::Read;
}

bool WriteLogFontFile(const LOGFONTA& lf, HWND owner) {
  char path[kPathSize];
  if (!DataFilePath("logftyav", path)) return false;
  FontFileKept().Aim(path);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&lf);
  return FontFileKept().Write(std::vector<unsigned char>(bytes, bytes + sizeof lf), owner);
}

LOGFONTA CurrentScreenLogFont(HWND window) {
  TFont fixed = TFont::Stock(SYSTEM_FIXED_FONT);
  const TFont& font = TheSettings->ScreenFont ? *TheSettings->ScreenFont : fixed;
  LOGFONTA lf{};
  ::GetObjectA(font.GetHandle(), sizeof lf, &lf);
  // A stock font's record can name a face the system replaces by another.
  HDC handle = ::GetDC(window);
  {
    // The inner block ends the selection first and the wrapper second, both before ReleaseDC gives
    // the handle back.
    TDC dc(handle);
    TSelection selected(dc, font);
    char face[LF_FACESIZE] = "";
    if (::GetTextFaceA(handle, sizeof face, face) > 0) std::memcpy(lf.lfFaceName, face, sizeof face);
  }
  ::ReleaseDC(window, handle);
  lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return lf;
}

void MeasureScreenFont(HWND window) {
  HDC handle = ::GetDC(window);
  {
    TDC dc(handle);
    TFont fixed = TFont::Stock(SYSTEM_FIXED_FONT);
    dc.SelectObject(TheSettings->ScreenFont ? *TheSettings->ScreenFont : fixed);
    // The count is in bytes: one double-byte character against two single-byte ones. Widths of 16
    // and 16 mean a fixed font, 16 and 18 a proportional one.
    SIZE cell = dc.GetTextExtent("城", 2);
    SIZE aa = dc.GetTextExtent("AA", 2);
    TheSettings->CharCell.cx = cell.cx;
    TheSettings->CharCell.cy = cell.cy;
    TheSettings->ProportionalFont = aa.cx != cell.cx ? 1 : 0;
    TheSettings->LineGap = 3;
    // The gap goes into the height only after the measured value is stored: a 16-pixel extent
    // gives a cell 19 high.
    TheSettings->CharCell.cy += 3;
  }
  ::ReleaseDC(window, handle);
}
