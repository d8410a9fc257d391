/*
 * Installs a PostScript printer whose jobs land in a file, and takes the text of those jobs apart.
 * The constructor works in a fixed order: output path, printer description, driver, port, printer,
 * default printer. Each step needs the ones before it, and a failure returns early with
 * Installed() still false. A test prints, fetches the job with Output() and hands it to
 * PostScriptPages or ShownText. The destructor undoes the installation and deletes the file.
 */
#include "test_printer.h"

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "test_env.h"

namespace {

// Sizes are in points. The A4 sheet is 595 by 842 and the printable area runs from 18 to 577 and
// from 18 to 824, which leaves a margin of 18 on each side.
const char kPpd[] =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"YAVTEST.PPD\"\n"
    "*Manufacturer: \"Yavmor\"\n"
    "*Product: \"(Test)\"\n"
    "*ModelName: \"Yavmor Test Printer\"\n"
    "*ShortNickName: \"Yavmor Test\"\n"
    "*NickName: \"Yavmor Test Printer\"\n"
    "*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: True\n"
    "*DefaultColorSpace: RGB\n"
    "*FileSystem: False\n"
    "*Throughput: \"1\"\n"
    "*LandscapeOrientation: Plus90\n"
    "*TTRasterizer: Type42\n"
    "*DefaultResolution: 300dpi\n"
    "*OpenUI *PageSize: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageSize\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*DefaultImageableArea: A4\n"
    "*ImageableArea A4/A4: \"18 18 577 824\"\n"
    "*DefaultPaperDimension: A4\n"
    "*PaperDimension A4/A4: \"595 842\"\n";

const char kPort[] = "LPT1:";

// The Adobe-Japan1 numbers of the Japanese characters in the page headers.
const struct {
  int Cid;
  const char* Text;
} kHeaderGlyphs[] = {{1554, "間"}, {1860, "月"}, {2367, "週"}, {3078, "定"},
                     {3284, "日"}, {3301, "年"}, {3503, "表"}, {3879, "予"}};

// Turns a glyph number into its text: 264 is 33 places after 231, and 33 after the space is 'A'.
// Numbers in neither range nor table, such as the -1 of an unreadable name, become '?'.
std::string GlyphText(int cid) {
  // Adobe-Japan1 numbers 231 to 325 are the half-width forms of space to '~'.
  if (cid >= 231 && cid <= 325) return std::string(1, static_cast<char>(' ' + cid - 231));
  for (const auto& g : kHeaderGlyphs)
    if (g.Cid == cid) return g.Text;
  return "?";
}
const char kSpoolerKey[] = "Software\\Wine\\Printing\\Spooler";

}  // namespace

TTestPrinter::TTestPrinter() {
  // The jobs go into the Wine prefix of the run: tests run side by side each have
  // a prefix of their own, while their process ids, counted by each prefix's own
  // server, can be the same.
  char prefix[MAX_PATH];
  // The result is 0 when the variable is unset and the needed size when the buffer is too small;
  // both cases fall back to /tmp.
  DWORD length = ::GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix);
  // The 32 extra bytes hold the file name: 14 characters before the process id, up to 10 digits,
  // ".ps" and the null make 28.
  char buffer[MAX_PATH + 32];
  std::snprintf(buffer, sizeof buffer, "%s/yavmor-print-%lu.ps", length && length < sizeof prefix ? prefix : "/tmp",
                ::GetCurrentProcessId());
  UnixPath = buffer;
  // One file under two names, since Wine maps Z: to the Unix root: /tmp/yavmor-print-42.ps for the
  // spooler, Z:\tmp\yavmor-print-42.ps for the tests' own file calls.
  WindowsPath = "Z:" + UnixPath;
  std::replace(WindowsPath.begin(), WindowsPath.end(), '/', '\\');

  char dir[MAX_PATH];
  DWORD need = 0;
  if (!::GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(dir), sizeof dir, &need)) return;
  std::string ppd = std::string(dir) + "\\yavmor_test.ppd";
  // The size less one keeps the literal's terminating null out of the file.
  if (!WriteWholeFile(ppd, std::vector<unsigned char>(kPpd, kPpd + sizeof kPpd - 1))) return;

  DRIVER_INFO_3A driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<char*>(Name);
  driver.pDriverPath = const_cast<char*>("wineps.drv");
  driver.pDataFile = const_cast<char*>(ppd.c_str());
  driver.pConfigFile = const_cast<char*>("wineps.drv");
  if (!::AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES)) return;

  // The spooler key maps a port to its target: the value is named after the port and holds the
  // Unix path.
  HKEY key;
  if (::RegCreateKeyA(HKEY_CURRENT_USER, kSpoolerKey, &key) != ERROR_SUCCESS) return;
  ::RegSetValueExA(key, kPort, 0, REG_SZ, reinterpret_cast<const BYTE*>(UnixPath.c_str()),
                   static_cast<DWORD>(UnixPath.size() + 1));
  ::RegCloseKey(key);

  PRINTER_INFO_2A info{};
  info.pPrinterName = const_cast<char*>(Name);
  info.pPortName = const_cast<char*>(kPort);
  // Must equal the pName registered with the driver above; both use Name.
  info.pDriverName = const_cast<char*>(Name);
  info.pPrintProcessor = const_cast<char*>("WinPrint");
  info.pDatatype = const_cast<char*>("RAW");
  info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE printer = ::AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  // A printer left by an earlier run is accepted and used as it is.
  if (!printer && ::GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) return;
  if (printer) ::ClosePrinter(printer);
  Ok = ::SetDefaultPrinterA(Name) != FALSE;
  // A process id can come round again, so an old file of the same name must not pass for a new
  // job.
  ClearOutput();
}

// Runs after a failed installation as well; the removal copes with parts that were not installed.
TTestPrinter::~TTestPrinter() {
  RemoveTestPrinter();
  ClearOutput();
}

std::string TTestPrinter::Output() const {
  std::vector<unsigned char> bytes = ReadWholeFile(WindowsPath);
  return std::string(bytes.begin(), bytes.end());
}

void TTestPrinter::ClearOutput() const { ::DeleteFileA(WindowsPath.c_str()); }

// Deleting a printer needs more than the default access, hence PRINTER_ALL_ACCESS. The
// default-printer entry and the port mapping are cleared even if the printer cannot be opened.
void RemoveTestPrinter() {
  PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE printer = nullptr;
  if (::OpenPrinterA(const_cast<char*>(TTestPrinter::Name), &printer, &access)) {
    ::DeletePrinter(printer);
    ::ClosePrinter(printer);
  }
  ::WriteProfileStringA("windows", "device", nullptr);
  ::RegDeleteKeyA(HKEY_CURRENT_USER, kSpoolerKey);
}

int PostScriptPages(const std::string& ps) {
  int pages = 0;
  // The leading line break ties the match to a line's start, and the colon keeps the "%%Pages:"
  // total from being counted.
  for (size_t at = ps.find("\n%%Page: "); at != std::string::npos; at = ps.find("\n%%Page: ", at + 1)) ++pages;
  return pages;
}

std::string ShownText(const std::string& ps, int page) {
  char mark[32];
  // Each doubled percent sign prints as one, so page 2 is looked for as "%%Page: 2 2" on a line of
  // its own. A page not found gives an empty text.
  std::snprintf(mark, sizeof mark, "\n%%%%Page: %d %d\n", page, page);
  size_t begin = ps.find(mark);
  if (begin == std::string::npos) return "";
  size_t end = ps.find("\n%%Page: ", begin + 1);
  if (end == std::string::npos) end = ps.size();
  std::string text;
  const std::string show = " glyphshow";
  for (size_t at = ps.find(show, begin); at != std::string::npos && at < end; at = ps.find(show, at + 1)) {
    // The glyph's name stands between the nearest slash and the operator: "/aj264 glyphshow" gives
    // "aj264", then 264, then "A". A slash from before this page does not count.
    size_t name = ps.rfind('/', at);
    if (name == std::string::npos || name < begin) continue;
    std::string glyph = ps.substr(name + 1, at - name - 1);
    int cid = glyph.size() > 2 && glyph.compare(0, 2, "aj") == 0 ? std::atoi(glyph.c_str() + 2) : -1;
    text += GlyphText(cid);
  }
  return text;
}
