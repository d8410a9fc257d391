#include "core/library_entries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The caller's 100 + 100 zeroed buffers, as the main window allocates them.
struct Buffers {
  std::vector<std::vector<char>> dirStore{kLibraryEntryMax, std::vector<char>(kLibraryDirBufferSize)};
  std::vector<std::vector<char>> nameStore{kLibraryEntryMax, std::vector<char>(kLibraryNameBufferSize)};
  char* dirs[kLibraryEntryMax];
  char* names[kLibraryEntryMax];
  Buffers() {
    for (int i = 0; i < kLibraryEntryMax; ++i) {
      dirs[i] = dirStore[i].data();
      names[i] = nameStore[i].data();
    }
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) {
      std::snprintf(dirs[i], kLibraryDirBufferSize, "C:\\p%d", i);
      std::snprintf(names[i], kLibraryNameBufferSize, "lib%d", i);
    }
  }
};

TEST(LibrarySplit, ParentAndName) {
  struct { const char* dir; bool ok; const char* parent; const char* name; } cases[] = {
      {"C:\\lib", true, "C:", "lib"},
      {"C:\\data\\lib.old", true, "C:\\data", "lib.old"},
      {"D:\\予定表\\ＹＡＶ", true, "D:\\予定表", "ＹＡＶ"},
      {"C:\\表\\x", true, "C:\\表", "x"},  // 表 ends in 0x5C: not a separator
      {"C:\\", false, "", ""},
      {"C:", false, "", ""},
  };
  for (auto& c : cases) {
    char parent[kLibraryDirBufferSize] = "";
    char name[kLibraryNameBufferSize] = "";
    ASSERT_EQ(SplitLibraryDirectory(c.dir, parent, sizeof parent, name, sizeof name), c.ok) << c.dir;
    if (!c.ok) continue;
    EXPECT_STREQ(parent, c.parent) << c.dir;
    EXPECT_STREQ(name, c.name) << c.dir;
  }
}

TEST(LibraryChosen, DriveRootLosesItsBackslash) {
  struct { const char* shown; const char* out; } cases[] = {
      {"C:\\", "C:"}, {"D:\\work", "D:\\work"}, {"D:\\表", "D:\\表"}};
  for (auto& c : cases) {
    char out[260];
    ASSERT_TRUE(ChosenDirectory(c.shown, out, sizeof out));
    EXPECT_STREQ(out, c.out);
  }
  char small[4];
  EXPECT_FALSE(ChosenDirectory("D:\\work", small, sizeof small));
}

TEST(LibraryNoCase, OnlyAsciiLettersFold) {
  EXPECT_TRUE(SjisEqualNoCase("C:\\Data", "c:\\DATA"));
  EXPECT_FALSE(SjisEqualNoCase("C:\\Data", "C:\\Dat"));
  // A trail byte that looks like 'A' is part of its character, never folded.
  EXPECT_FALSE(SjisEqualNoCase("\x83\x41", "\x83\x61"));
  EXPECT_TRUE(SjisEqualNoCase("予定", "予定"));
}

TEST(LibraryEntries, RegisterShownSplitsAndRefuses) {
  Buffers b;
  LibraryEntries list(b.dirs, b.names, 0, 0);
  EXPECT_EQ(list.RegisterShown("C:\\"), LibraryRegister::Root);
  EXPECT_EQ(list.RegisterShown("C:\\data\\lib.old"), LibraryRegister::Added);
  EXPECT_EQ(list.RegisterShown("c:\\DATA\\LIB.OLD"), LibraryRegister::Duplicate);
  EXPECT_EQ(list.RegisterShown("C:\\lib"), LibraryRegister::Added);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Selected(), 1);
  EXPECT_STREQ(b.dirs[0], "C:\\data");
  EXPECT_STREQ(b.names[0], "lib.old");
  EXPECT_STREQ(b.dirs[1], "C:");
  char dir[kLibraryPathMax + 1];
  ASSERT_TRUE(list.Directory(0, dir, sizeof dir));
  EXPECT_STREQ(dir, "C:\\data\\lib.old");
  ASSERT_TRUE(list.Directory(1, dir, sizeof dir));
  EXPECT_STREQ(dir, "C:\\lib");
}

TEST(LibraryEntries, NewDirectoryBelowARootKeepsTheRootAsParent) {
  Buffers b;
  LibraryEntries list(b.dirs, b.names, 0, 0);
  char path[kLibraryPathMax + 1];
  ASSERT_EQ(list.PrepareNew("C:\\", "lib2", path, sizeof path), LibraryRegister::Added);
  EXPECT_STREQ(path, "C:\\lib2");
  ASSERT_TRUE(list.AppendCreated("C:\\", "lib2"));
  EXPECT_STREQ(b.dirs[0], "C:\\");
  ASSERT_TRUE(list.Directory(0, path, sizeof path));
  EXPECT_STREQ(path, "C:\\lib2");
  EXPECT_EQ(list.PrepareNew("c:\\", "LIB2", path, sizeof path), LibraryRegister::Duplicate);
  ASSERT_EQ(list.PrepareNew("C:\\data", "x", path, sizeof path), LibraryRegister::Added);
  EXPECT_STREQ(path, "C:\\data\\x");
}

TEST(LibraryEntries, NewDirectoryLimits) {
  Buffers b;
  LibraryEntries list(b.dirs, b.names, 0, 0);
  char path[kLibraryPathMax + 1];
  std::string name255(255, 'n'), name256(256, 'n');
  EXPECT_EQ(list.PrepareNew("C:\\", name256.c_str(), path, sizeof path), LibraryRegister::CannotCreate);
  EXPECT_EQ(list.PrepareNew("C:\\", name255.c_str(), path, sizeof path), LibraryRegister::Added);
  std::string shown = "C:\\" + std::string(250, 'd');
  EXPECT_EQ(list.PrepareNew(shown.c_str(), "12345", path, sizeof path), LibraryRegister::Added);  // 259 bytes
  EXPECT_EQ(list.PrepareNew(shown.c_str(), "123456", path, sizeof path), LibraryRegister::CannotCreate);
  EXPECT_STREQ(path, "");
}

TEST(LibraryEntries, HundredEntriesAreTheCapAndChecksComeBeforeCreation) {
  Buffers b;
  b.Fill(100);
  LibraryEntries list(b.dirs, b.names, 100, 7);
  EXPECT_EQ(list.RegisterShown("C:\\new\\lib"), LibraryRegister::Full);
  char path[kLibraryPathMax + 1];
  EXPECT_EQ(list.PrepareNew("C:\\new", "lib", path, sizeof path), LibraryRegister::Full);
  EXPECT_FALSE(list.AppendCreated("C:\\new", "lib"));
  EXPECT_EQ(list.Count(), 100);
  EXPECT_EQ(list.Selected(), 7);
}

TEST(LibraryEntries, DeleteShiftsTheRestDown) {
  Buffers b;
  b.Fill(5);
  LibraryEntries list(b.dirs, b.names, 5, 2);
  ASSERT_TRUE(list.DeleteSelected());
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Selected(), 0);
  const char* expect[] = {"lib0", "lib1", "lib3", "lib4"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(b.names[i], expect[i]);
  EXPECT_STREQ(b.dirs[2], "C:\\p3");
  EXPECT_STREQ(b.names[4], "lib4") << "the last buffer keeps its leftovers";
}

TEST(LibraryEntries, DeletingTheOnlyEntryLeavesNone) {
  Buffers b;
  b.Fill(1);
  LibraryEntries list(b.dirs, b.names, 1, 0);
  ASSERT_TRUE(list.DeleteSelected());
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_EQ(b.dirs[0][0], 0);
  EXPECT_FALSE(list.DeleteSelected());
}

TEST(LibraryEntries, CountAndSelectionFromTheCallerAreKeptInRange) {
  struct { int count, selected, keptCount; bool selection; } cases[] = {
      {-5, 0, 0, false}, {3, -1, 3, false}, {3, 3, 3, false}, {3, 2, 3, true}, {150, 99, 100, true}, {0, 0, 0, false}};
  for (auto c : cases) {
    Buffers b;
    b.Fill(100);
    LibraryEntries list(b.dirs, b.names, c.count, c.selected);
    EXPECT_EQ(list.Count(), c.keptCount) << c.count;
    EXPECT_EQ(list.HasSelection(), c.selection) << c.count << "/" << c.selected;
    if (!c.selection) {
      EXPECT_FALSE(list.DeleteSelected());
    }
  }
}

TEST(LibraryEntries, UnterminatedCallerBuffersAreReadAsTerminated) {
  Buffers b;
  std::memset(b.dirs[0], 'd', kLibraryDirBufferSize);
  std::memset(b.names[0], 'n', kLibraryNameBufferSize);
  LibraryEntries list(b.dirs, b.names, 1, 0);
  EXPECT_EQ(std::strlen(list.Parent(0)), kLibraryDirBufferSize - 1);
  EXPECT_EQ(std::strlen(list.Name(0)), kLibraryNameBufferSize - 1);
  char dir[kLibraryPathMax + 1];
  EXPECT_FALSE(list.Directory(0, dir, sizeof dir));
}

TEST(LibraryEntries, ClickSelectsOnlyExistingEntries) {
  Buffers b;
  b.Fill(4);
  LibraryEntries list(b.dirs, b.names, 4, 0);
  list.Select(3);
  EXPECT_EQ(list.Selected(), 3);
  list.Select(4);
  EXPECT_EQ(list.Selected(), 3);
}

}  // namespace
