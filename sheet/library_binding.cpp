// Command 4004: the list of schedule libraries edited by the companion library
// quorvelp.dll in buffers that stay this window's, then the day reopened from
// the library chosen.
#include <cstring>
#include <vector>

#include "core/library_entries.h"
#include "core/library_list.h"
#include "core/sheet_scroll.h"
#include "libdialogs/quorvelp.h"
#include "sheet/yavmor_window.h"
#include "shell/data_path.h"
#include "shell/kept_file.h"
#include "shell/mirnowllog.h"
#include "shell/regist_work.h"
#include "winkit/seam.h"

namespace {

constexpr const char* kWhere = "TYavmorWindow::D_Menu_Dir_Action";

// The 100 + 100 zeroed buffers handed to the editor, freed when the command ends.
struct LibraryWorkBuffers {
  std::vector<char> DirStore = std::vector<char>(kLibraryEntryMax * kLibraryDirBufferSize);
  std::vector<char> NameStore = std::vector<char>(kLibraryEntryMax * kLibraryNameBufferSize);
  char* Dirs[kLibraryEntryMax];
  char* Names[kLibraryEntryMax];
  LibraryWorkBuffers() {
    for (int i = 0; i < kLibraryEntryMax; ++i) {
      Dirs[i] = &DirStore[static_cast<size_t>(i) * kLibraryDirBufferSize];
      Names[i] = &NameStore[static_cast<size_t>(i) * kLibraryNameBufferSize];
    }
  }
  // Whatever the editor left, each used buffer is read as terminated text.
  void Terminate(int count) {
    for (int i = 0; i < count; ++i) {
      Dirs[i][kLibraryDirBufferSize - 1] = 0;
      Names[i][kLibraryNameBufferSize - 1] = 0;
    }
  }
};

// The library list into the buffers; the number of entries, or -1 when the list
// is there but could not be read (the user was told: it is not edited then).
int ReadLibraryList(KeptFile& list, const char* listPath, LibraryWorkBuffers& work, HWND owner) {
  std::vector<unsigned char> data;
  FileRead read = listPath[0] ? list.Read(listPath, data, kLibraryEntryMax * kLibraryRecordSize + 1, owner)
                              : FileRead::Missing;
  if (read == FileRead::Missing || read == FileRead::Unreadable) {
    TraceLog->OpenFailed(kWhere, "", listPath);
    if (read == FileRead::Unreadable) return -1;
    list.Start(listPath);
    Seam().MessageBox(nullptr, "MIRNライブラリは未登録です。", "通告", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  int count = LibraryBuffersFromBytes(data.data(), data.size(), work.Dirs, work.Names, kLibraryEntryMax);
  // The buffers hold the whole list when writing them back gives the same bytes.
  if (LibraryListFromBuffers(work.Dirs, work.Names, count) != data) list.TookPart();
  return count;
}

}  // namespace

void TYavmorWindow::D_Menu_Dir_Action() {
  ScheClose();
  // The companion library ships beside the program and is loaded from there by
  // its full path, never from a directory the data directory happens to be.
  char dllPath[kPathSize];
  QuorvelModule = ProgramFilePath("quorvelp.dll", dllPath) ? ::LoadLibraryA(dllPath) : nullptr;
  if (!QuorvelModule) {
    Seam().MessageBox(nullptr, "quorvelp.dll がありません。", "警告", MB_OK | MB_ICONSTOP);
    TraceLog->Printf("TYavmorWindow::D_Menu_Dir_Action:QuorvelDLL LOAD ERROR path=%s\n", dllPath);
    return;
  }

  {
    LibraryWorkBuffers work;
    KeptFile list("ライブラリ一覧ファイル");
    char listPath[kPathSize];
    if (!DataFilePath("MIRNLIBN32", listPath)) listPath[0] = 0;
    int count = ReadLibraryList(list, listPath, work, GetHandle());
    int current = static_cast<int>(ProductKey->ReadDword("D1_LIBNUM"));
    if (current < 0 || current >= count) current = -1;  // a stale index selects nothing

    char helpPath[kPathSize];
    if (!DataFilePath("Yavmor.hlp", helpPath)) helpPath[0] = 0;
    QuorvelMirnlibEntry = count < 0 ? nullptr : QuorvelExport<QuorvelMirnlibProc>(QuorvelModule, "QuorvelMirnlib");
    if (QuorvelMirnlibEntry) {
      int before = current;
      int result = QuorvelMirnlibEntry(GetHandle(), "ＹＡＶライブラリの登録", helpPath, "ライブラリの設定",
                                       "YAVﾗｲﾌﾞﾗﾘ", work.Dirs, work.Names, &count, &current);
      if (count < 0) count = 0;
      if (count > kLibraryEntryMax) count = kLibraryEntryMax;
      work.Terminate(count);
      // The index follows the list only when the list was written: it would
      // otherwise name another entry of the old list. Both then stay as they were.
      bool stored = result != 1 || (listPath[0] && list.Write(LibraryListFromBuffers(work.Dirs, work.Names, count),
                                                              GetHandle()));
      if (!stored) {
        TraceLog->Printf("%s:MIRNLIBN32書き込み失敗 filename=%s\n", kWhere, listPath);
      } else {
        // Only an entry of the list is stored; an editor that selected nothing keeps
        // the library as it was.
        if (current < 0 || current >= count) current = before >= 0 && before < count ? before : 0;
        ProductKey->WriteDword("D1_LIBNUM", static_cast<DWORD>(current));
      }
    }
  }
  QuorvelMirnlibEntry = nullptr;
  ::FreeLibrary(QuorvelModule);
  QuorvelModule = nullptr;
  Invalidate();
  ScheOpen();
  // The day may now come from another library.
  ResetView(View, Selection);
}
