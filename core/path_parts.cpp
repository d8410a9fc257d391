#include "core/path_parts.h"

#include <cstring>

#include "core/sjis.h"

PathParts SplitPath(const char* path) {
  PathParts parts;
  const size_t len = std::strlen(path);
  size_t start = 0;
  if (len >= 2 && path[1] == ':' && !IsSjisLead(static_cast<unsigned char>(path[0]))) {
    parts.Drive.assign(path, 2);
    start = 2;
  }
  // One walk finds the last separator and the last dot after it.
  size_t nameStart = start;
  size_t dot = std::string::npos;
  for (size_t i = start; i < len;) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    if (IsSjisLead(c) && i + 1 < len) {
      i += 2;
      continue;
    }
    if (c == '\\' || c == '/') {
      nameStart = i + 1;
      dot = std::string::npos;
    } else if (c == '.') {
      dot = i;
    }
    ++i;
  }
  parts.Directory.assign(path + start, nameStart - start);
  const size_t nameEnd = dot == std::string::npos ? len : dot;
  parts.Name.assign(path + nameStart, nameEnd - nameStart);
  parts.Extension.assign(path + nameEnd, len - nameEnd);
  return parts;
}

FileOpenStart FileOpenStartOf(const char* path) {
  FileOpenStart start;
  const PathParts parts = SplitPath(path);
  std::string directory = parts.Directory;
  // Only a separator ends the directory part; an empty one has nothing to strip.
  if (!directory.empty()) directory.pop_back();
  start.InitialDirectory = parts.Drive + directory;
  start.FileName = parts.Name + parts.Extension;
  return start;
}
