// The library-list editor's model over the caller's buffers: entry i is the pair
// (Dirs[i], Names[i]), a parent directory and a library name; the entry's
// directory is the parent, a backslash and the name.
#pragma once
#include <cstddef>

constexpr int kLibraryEntryMax = 100;          // the number of buffers the caller gives
constexpr size_t kLibraryDirBufferSize = 2560;  // each parent buffer
constexpr size_t kLibraryNameBufferSize = 256;  // each name buffer
constexpr size_t kLibraryPathMax = 259;         // longest entry directory, NUL not counted

enum class LibraryRegister { Added, Root, Duplicate, Full, CannotCreate };

class LibraryEntries {
 public:
  // The buffers stay the caller's; count is kept within 0..100.
  LibraryEntries(char** dirs, char** names, int count, int selected);

  int Count() const { return EntryCount; }
  int Selected() const { return SelectedIndex; }
  // True when Selected names an entry (-1 or a stale index selects nothing).
  bool HasSelection() const { return SelectedIndex >= 0 && SelectedIndex < EntryCount; }
  const char* Name(int i) const { return Names[i]; }
  const char* Parent(int i) const { return Dirs[i]; }
  // Entry i's directory into out; false (out empty) when it does not fit.
  bool Directory(int i, char* out, size_t cap) const;

  // A click on entry i makes it the current library.
  void Select(int i);
  // Registers the directory shown, split into parent and name: a drive root is
  // refused, so is an entry that exists already (case ignored).
  LibraryRegister RegisterShown(const char* shown);
  // Checks that a sub-directory typed below the directory shown may be created:
  // not registered yet, room left, and the path fits. On Added, newPath holds the
  // directory to create; the caller creates it and then calls AppendCreated.
  LibraryRegister PrepareNew(const char* shown, const char* typed, char* newPath, size_t cap) const;
  // Appends (shown, typed) once the directory exists.
  bool AppendCreated(const char* shown, const char* typed);
  // Deletes the selected entry: later entries move one place down, the first
  // entry becomes the current one. False when nothing is selected.
  bool DeleteSelected();

 private:
  bool Contains(const char* parent, const char* name) const;
  bool Append(const char* parent, const char* name);

  char** Dirs;
  char** Names;
  int EntryCount;
  int SelectedIndex;
};

// Splits a full directory into its parent (without the trailing backslash, so
// C:\lib gives C:) and its last component. False for a drive root (3 characters
// or fewer) or a part that does not fit its buffer.
bool SplitLibraryDirectory(const char* dir, char* parent, size_t parentCap, char* name, size_t nameCap);

// What the directory chooser hands back for the directory shown: a drive root
// such as C:\ becomes C:, any other path is kept whole. False when it does not fit.
bool ChosenDirectory(const char* shown, char* out, size_t cap);

// Equality of two Shift-JIS texts with ASCII letters compared without case; the
// trail byte of a double-byte character is never folded.
bool SjisEqualNoCase(const char* a, const char* b);
