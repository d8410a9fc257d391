/*
 * Edits a list of parent and name pairs in place, in buffers the caller owns. A directory that
 * exists goes through RegisterShown, which splits it, looks for a duplicate and appends. A new one
 * takes two steps, PrepareNew before the directory is created and AppendCreated after it. Both
 * ways end in Append, which also selects the new entry.
 */
#include "core/library_entries.h"

#include <cstdio>
#include <cstring>

#include "core/sjis.h"

namespace {

bool EndsWithBackslash(const char* text) {
  long last = LastSeparator(text);
  return last >= 0 && text[last + 1] == 0;
}

// parent, a backslash unless the parent already ends in one (C:\), and name.
bool JoinDirectory(const char* parent, const char* name, char* out, size_t cap) {
  int n = std::snprintf(out, cap, "%s%s%s", parent, EndsWithBackslash(parent) ? "" : "\\", name);
  // snprintf returns the length the whole path needs, so n equal to cap already means that the NUL
  // found no room.
  if (n < 0 || static_cast<size_t>(n) >= cap) {
    if (cap) out[0] = 0;
    return false;
  }
  return true;
}

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool SjisEqualNoCase(const char* a, const char* b) {
  size_t i = 0;
  while (a[i] && b[i]) {
    if (IsSjisLead(static_cast<unsigned char>(a[i]))) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      // Both texts end after the same lone lead byte; stepping on by two would pass their NUL.
      if (!a[i + 1]) return true;
      i += 2;
      continue;
    }
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    ++i;
  }
  return a[i] == b[i];
}

bool SplitLibraryDirectory(const char* dir, char* parent, size_t parentCap, char* name, size_t nameCap) {
  size_t len = std::strlen(dir);
  long cut = LastSeparator(dir);
  // A path that ends in a backslash is refused too, since it leaves no name.
  if (len <= 3 || cut < 0 || dir[cut + 1] == 0) return false;
  size_t parentLen = static_cast<size_t>(cut);
  size_t nameLen = len - parentLen - 1;
  if (parentLen >= parentCap || nameLen >= nameCap) return false;
  std::memcpy(parent, dir, parentLen);
  parent[parentLen] = 0;
  std::memcpy(name, dir + cut + 1, nameLen + 1);
  return true;
}

bool ChosenDirectory(const char* shown, char* out, size_t cap) {
  size_t len = std::strlen(shown);
  // The length alone decides: any text of 3 characters loses its last one. JoinDirectory puts the
  // backslash back when a name is added to C:.
  size_t keep = len == 3 ? 2 : len;
  if (keep >= cap) return false;
  std::memcpy(out, shown, keep);
  out[keep] = 0;
  return true;
}

LibraryEntries::LibraryEntries(char** dirs, char** names, int count, int selected)
    : Dirs(dirs), Names(names), SelectedIndex(selected) {
  EntryCount = count < 0 ? 0 : count > kLibraryEntryMax ? kLibraryEntryMax : count;
  // The caller's buffers may hold anything: every one used is read as terminated text.
  for (int i = 0; i < EntryCount; ++i) {
    Dirs[i][kLibraryDirBufferSize - 1] = 0;
    Names[i][kLibraryNameBufferSize - 1] = 0;
  }
}

bool LibraryEntries::Directory(int i, char* out, size_t cap) const {
  if (i < 0 || i >= EntryCount) {
    if (cap) out[0] = 0;
    return false;
  }
  return JoinDirectory(Dirs[i], Names[i], out, cap);
}

void LibraryEntries::Select(int i) {
  if (i >= 0 && i < EntryCount) SelectedIndex = i;
}

bool LibraryEntries::Contains(const char* parent, const char* name) const {
  for (int i = 0; i < EntryCount; ++i)
    if (SjisEqualNoCase(Dirs[i], parent) && SjisEqualNoCase(Names[i], name)) return true;
  return false;
}

bool LibraryEntries::Append(const char* parent, const char* name) {
  // The count goes up only after both copies succeed, so a refused name leaves the list as it was,
  // even though the parent is already written to the unused slot.
  if (EntryCount >= kLibraryEntryMax) return false;
  if (!CopyWhole(Dirs[EntryCount], kLibraryDirBufferSize, parent)) return false;
  if (!CopyWhole(Names[EntryCount], kLibraryNameBufferSize, name)) return false;
  SelectedIndex = EntryCount++;
  return true;
}

LibraryRegister LibraryEntries::RegisterShown(const char* shown) {
  // Roots are sorted out before the split, so that a failed split can be reported as CannotCreate.
  if (std::strlen(shown) <= 3) return LibraryRegister::Root;
  char parent[kLibraryDirBufferSize];
  char name[kLibraryNameBufferSize];
  if (!SplitLibraryDirectory(shown, parent, sizeof parent, name, sizeof name)) return LibraryRegister::CannotCreate;
  if (Contains(parent, name)) return LibraryRegister::Duplicate;
  // The local buffers have the sizes of the entry buffers, so both parts fit and a refusal here
  // means a full list.
  return Append(parent, name) ? LibraryRegister::Added : LibraryRegister::Full;
}

LibraryRegister LibraryEntries::PrepareNew(const char* shown, const char* typed, char* newPath, size_t cap) const {
  if (cap) newPath[0] = 0;
  if (Contains(shown, typed)) return LibraryRegister::Duplicate;
  if (EntryCount >= kLibraryEntryMax) return LibraryRegister::Full;
  // These lengths are checked before the caller creates anything, so that AppendCreated finds room
  // for both texts afterwards.
  if (std::strlen(typed) >= kLibraryNameBufferSize || std::strlen(shown) >= kLibraryDirBufferSize)
    return LibraryRegister::CannotCreate;
  // The path is built at its own limit of 259 characters first, so a larger cap does not let a
  // longer one through.
  char path[kLibraryPathMax + 1];
  if (!JoinDirectory(shown, typed, path, sizeof path) || !CopyWhole(newPath, cap, path))
    return LibraryRegister::CannotCreate;
  return LibraryRegister::Added;
}

bool LibraryEntries::AppendCreated(const char* shown, const char* typed) { return Append(shown, typed); }

bool LibraryEntries::DeleteSelected() {
  if (!HasSelection()) return false;
  std::memset(Dirs[SelectedIndex], 0, kLibraryDirBufferSize);
  std::memset(Names[SelectedIndex], 0, kLibraryNameBufferSize);
  // The texts move, not the pointers, so each buffer keeps its place in the caller's arrays. With
  // 4 entries and 1 deleted, 2 goes to 1 and 3 to 2. When the last entry is deleted nothing moves,
  // and the zeroing above is what empties it.
  for (int i = SelectedIndex + 1; i < EntryCount; ++i) {
    std::memcpy(Dirs[i - 1], Dirs[i], kLibraryDirBufferSize);
    std::memcpy(Names[i - 1], Names[i], kLibraryNameBufferSize);
  }
  --EntryCount;
  // In a list that is now empty, index 0 selects nothing, because HasSelection also compares it
  // with the count.
  SelectedIndex = 0;
  return true;
}
