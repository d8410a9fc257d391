// The text a copy of the sheet's selection puts on the clipboard: the selected
// bytes of each line, CR LF after each line that ends hard, none after the last.
#pragma once
#include <cstddef>

#include "core/sheet_selection.h"

class LineBuffer;

// The selection in reading order: from its earlier end up to (not including) its
// later one.
struct TextRange {
  TextPosition Start;
  TextPosition Stop;
};

// The range between a selection's anchor and its moving end, whichever way it was
// dragged.
TextRange NormalisedRange(TextPosition anchor, TextPosition end);

// The bytes the text of the range takes, its terminating NUL included.
size_t ClipTextSize(const LineBuffer& lines, const TextRange& range);

// Writes the text of the range and its NUL into out, which holds ClipTextSize bytes.
// Returns the text's length.
size_t BuildClipText(const LineBuffer& lines, const TextRange& range, char* out);
