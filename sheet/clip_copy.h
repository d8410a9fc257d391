// The copier: the text of the sheet's selection onto the clipboard as Shift-JIS text.
#pragma once
#include <windows.h>

#include "core/clip_text.h"

class LineBuffer;

class ClipCopy {
 public:
  ClipCopy() = default;
  virtual ~ClipCopy() = default;

  // Builds the text of the range between anchor and end in a clipboard block and
  // hands it over as CF_TEXT, with the Japanese locale for Unicode readers. False
  // (reported to the user) when the clipboard cannot be opened.
  bool Copy(HWND window, const LineBuffer& lines, TextPosition anchor, TextPosition end);
};
