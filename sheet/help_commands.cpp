// The help command, the About box and the link page to the maker's home page.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sheet/yavmor_window.h"
#include "shell/data_path.h"
#include "shell/regist_work.h"
#include "shell/version_yavmor.h"
#include "winkit/record_file.h"
#include "winkit/seam.h"

void TYavmorWindow::CmHelpContents() {
  char path[kPathSize];
  if (DataFilePath("yavmor.hlp", path)) Seam().WinHelp(Handle, path, HELP_FINDER, 0);
}

void TYavmorWindow::CmAbout() {
  ExecuteDialog(std::make_unique<VersionYavmor>(this));
}

void TYavmorWindow::CmHomePage() {
  char path[kPathSize];
  if (!DataFilePath("KYVLINK.html", path)) return;
  // A page that sends the browser on at once: the shell opens an address of a
  // local file with whatever program the user chose for web pages.
  std::string page = "<HTML>\r\n<BODY>\r\nちょっとお待ち下さい。\r\n";
  page += "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"0;URL=" YAVMOR_HOME_PAGE "\">\r\n";
  page += "</BODY>\r\n</HTML>\r\n";
  WriteRecordFile(path, std::vector<unsigned char>(page.begin(), page.end()));
  char dir[kPathSize];
  ProductKey->ReadString("DIR", dir, sizeof dir);
  Seam().ShellOpen(Handle, path, dir, SW_SHOW);
}
