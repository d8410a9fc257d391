// The parts of a Windows path (drive, directory, name, extension) and where the
// file-open dialog starts for a preset path. Scans walk Shift-JIS characters, so
// a second byte 0x5C (表) is never a separator.
#pragma once
#include <string>

struct PathParts {
  std::string Drive;      // "C:" or empty
  std::string Directory;  // up to and including the last backslash or slash, or empty
  std::string Name;       // the file name without its extension
  std::string Extension;  // from the last dot of the file name, or empty
};

// Splits path the way the C library's _splitpath does.
PathParts SplitPath(const char* path);

struct FileOpenStart {
  std::string InitialDirectory;  // empty: the dialog starts where the system places it
  std::string FileName;          // proposed in the name field
};

// The start of the file-open dialog for a preset path: the drive and directory
// without the directory's trailing backslash ("C:\snd\a.wav" starts in "C:\snd",
// "C:\a.wav" in "C:", the current directory of drive C), and the name with its
// extension. A path without drive and directory gives no initial directory.
FileOpenStart FileOpenStartOf(const char* path);
