// The sheet's screen font: the file logftyav in the data directory and the
// character cell measured from the font.
#pragma once
#include <windows.h>

enum class FontFile { Missing, Unreadable, Short, Read };

// Reads <DIR>\logftyav into lf: Read only when the whole record was there (its
// face name terminated); lf is untouched otherwise. Unreadable when the read
// itself failed, Short when the file holds less than a record.
FontFile ReadLogFontFile(LOGFONTA& lf);
// Writes lf as <DIR>\logftyav; false, the user told (boxes owned by owner), when
// the file was not written. A file that could not be read is never written over.
bool WriteLogFontFile(const LOGFONTA& lf, HWND owner);

// The logical font the sheet draws with now (the screen font, or the system fixed
// font when there is none), named by the face the system shows for it, as the
// font dialog starts from it.
LOGFONTA CurrentScreenLogFont(HWND window);

// Measures the screen font (the system fixed font when there is none) in a
// device context of window (the screen for none): the cell is the extent of "城"
// plus the line gap of 3, and a font whose "AA" is not as wide is proportional.
void MeasureScreenFont(HWND window);
