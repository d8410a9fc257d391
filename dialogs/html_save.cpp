/*
 * Serves the HTML exports in two steps: first the path is asked for, then the finished page is
 * written to it. The registry value named by the caller gives each export its own starting
 * directory, and it is updated only after the dialog returned a file.
 */
#include "dialogs/html_save.h"

#include <vector>

#include "core/html_lines.h"
#include "shell/data_path.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "winkit/record_file.h"
#include "winkit/save_dialog.h"
#include "winkit/seam.h"

bool AskHtmlFile(HWND parent, const char* registryValue, const std::string& defaultName, std::string& path) {
  char kept[kPathSize];
  ProductKey->ReadString(registryValue, kept, sizeof kept);
  std::string initial = ExportDirectoryOf(kept);
  // Pairs of label and pattern, each ended by a NUL; the literal's own terminator supplies the
  // second NUL that closes the list.
  static const char kFilter[] = "HTMLﾌｧｲﾙ(*.htm)\0*.htm\0All Files(*.*)\0*.*\0";
  TSaveRequest request{"HTMLファイル出力", kFilter, initial.c_str(), defaultName.c_str(),
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_CREATEPROMPT | OFN_EXPLORER | OFN_LONGNAMES};
  if (!AskSaveFileName(parent, request, path)) return false;
  ProductKey->WriteString(registryValue, ExportDirectoryOf(path.c_str()).c_str());
  return true;
}

bool WriteHtmlFile(HWND parent, const char* where, const std::string& path, const std::string& page) {
  if (WriteRecordFile(path.c_str(), std::vector<unsigned char>(page.begin(), page.end())) == FileWrite::Written)
    return true;
  TraceLog->Printf("%s:ファイル作成失敗=%s\n", where, path.c_str());
  Seam().MessageBox(parent, "HTMLファイルを書き込めませんでした。", "警告", MB_ICONEXCLAMATION | MB_OK);
  return false;
}
