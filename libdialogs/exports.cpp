// The two exports. Each call makes its form, runs it and deletes it; nothing is
// kept between calls, and no exception leaves the library.
#include <cstring>
#include <memory>

#include "core/library_entries.h"
#include "formkit/application.h"
#include "libdialogs/form1.h"
#include "libdialogs/form2.h"
#include "libdialogs/quorvelp.h"

namespace {

// Null texts are accepted as empty ones; HelpFile and HelpKeyword are std::string, which must not
// be assigned a null pointer.
const char* OrEmpty(const char* text) { return text ? text : ""; }

// The dir buffer of QuorvelDirset holds at least this much.
constexpr size_t kDirsetBufferSize = 260;

int RunDirset(HWND owner, const char* caption, char* dir, const char* helpFile, const char* helpKeyword) {
  formkit::Application->Handle = owner;
  auto form = std::make_unique<TForm1>();
  // The global is valid only while the form lives; it is cleared below, or in the export's catch
  // when an exception skips that line.
  Form1 = form.get();
  form->Result = 0;
  form->SetCaption(OrEmpty(caption));
  // A directory that cannot be shown leaves the chooser at the current directory.
  if (dir && dir[0]) form->DirectoryListBox1.SetDirectory(dir);
  form->HelpFile = OrEmpty(helpFile);
  form->HelpKeyword = OrEmpty(helpKeyword);
  form->ShowModal();
  int result = form->Result;
  // OK counts only if ChosenDirectory also succeeds in filling dir; otherwise the caller gets 0.
  // With a null dir, OK still returns 1 and nothing is written.
  if (result == 1 && dir && !ChosenDirectory(form->DirectoryListBox1.Directory(), dir, kDirsetBufferSize)) result = 0;
  Form1 = nullptr;
  return result;
}

int RunMirnlib(HWND owner, const char* caption, const char* helpFile, const char* helpKeyword, const char* listTitle,
               char** dirs, char** names, int* count, int* current) {
  if (!dirs || !names || !count || !current) return 0;
  // All kLibraryEntryMax buffer pairs must exist, not just the first *count, because registering
  // can extend the list into the later ones.
  for (int i = 0; i < kLibraryEntryMax; ++i)
    if (!dirs[i] || !names[i]) return 0;
  formkit::Application->Handle = owner;
  auto form = std::make_unique<TForm2>();
  Form2 = form.get();
  form->Changed = 0;
  form->SetCaption(OrEmpty(caption));
  form->HelpFile = OrEmpty(helpFile);
  form->HelpKeyword = OrEmpty(helpKeyword);
  // The count and index go in by value, so the caller's variables change only after ShowModal
  // returns. Merely selecting another entry updates *current, yet Changed stays 0.
  form->TakeOver(OrEmpty(listTitle), dirs, names, *count, *current);
  form->ShowModal();
  *count = form->Entries.Count();
  *current = form->Entries.Selected();
  Form2 = nullptr;
  return form->Changed;
}

}  // namespace

extern "C" int __stdcall QuorvelDirset(HWND owner, const char* caption, char* dir, const char* helpFile,
                                       const char* helpKeyword) {
  // Declared outside the try, so it outlives the form even when an exception unwinds RunDirset.
  formkit::TQuietDriveErrors quiet;
  try {
    return RunDirset(owner, caption, dir, helpFile, helpKeyword);
  } catch (...) {
    Form1 = nullptr;
    return 0;
  }
}

extern "C" int __stdcall QuorvelMirnlib(HWND owner, const char* caption, const char* helpFile,
                                        const char* helpKeyword, const char* listTitle, char** dirs, char** names,
                                        int* count, int* current) {
  formkit::TQuietDriveErrors quiet;
  try {
    return RunMirnlib(owner, caption, helpFile, helpKeyword, listTitle, dirs, names, count, current);
  } catch (...) {
    Form2 = nullptr;
    return 0;
  }
}
