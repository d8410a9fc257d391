/*
 * Checks how a path is split into drive, directory, name and extension, and how the start folder
 * and file name of a file dialog are derived from it.
 */
#include "core/path_parts.h"

#include <gtest/gtest.h>

// The extension begins at the last dot of the name, so a.b.MID keeps a.b and the dot in v1.0 is
// ignored. The directory keeps its closing separator.
TEST(PathParts, SplitsLikeTheCLibrary) {
  struct {
    const char* path;
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"C:\\snd\\a.wav", "C:", "\\snd\\", "a", ".wav"},
      {"C:\\a.b.MID", "C:", "\\", "a.b", ".MID"},
      {"C:a.wav", "C:", "", "a", ".wav"},
      {"snd/a", "", "snd/", "a", ""},
      {"C:\\v1.0\\readme", "C:", "\\v1.0\\", "readme", ""},
      {"", "", "", "", ""},
      // 表 is 0x95 0x5C: its second byte is no separator.
      {"D:\\予定表\\音.wav", "D:", "\\予定表\\", "音", ".wav"},
      {"表.mid", "", "", "表", ".mid"},
  };
  for (const auto& c : cases) {
    PathParts p = SplitPath(c.path);
    EXPECT_EQ(p.Drive, c.drive) << c.path;
    EXPECT_EQ(p.Directory, c.dir) << c.path;
    EXPECT_EQ(p.Name, c.name) << c.path;
    EXPECT_EQ(p.Extension, c.ext) << c.path;
  }
}

// For C:\a.wav the directory is the backslash alone, so removing it leaves C: as the start folder.
TEST(PathParts, FileOpenStartsInTheDirectoryWithoutItsLastBackslash) {
  struct {
    const char* path;
    const char* dir;
    const char* name;
  } cases[] = {
      {"C:\\snd\\a.wav", "C:\\snd", "a.wav"},
      {"C:\\a.wav", "C:", "a.wav"},
      // Without a directory part nothing is taken off the drive.
      {"C:a.wav", "C:", "a.wav"},
      {"a.wav", "", "a.wav"},
      {"", "", ""},
      {"D:\\予定表\\音.wav", "D:\\予定表", "音.wav"},
  };
  for (const auto& c : cases) {
    FileOpenStart s = FileOpenStartOf(c.path);
    EXPECT_EQ(s.InitialDirectory, c.dir) << c.path;
    EXPECT_EQ(s.FileName, c.name) << c.path;
  }
}
