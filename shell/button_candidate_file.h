// The program's side of the button candidate file btndfYav: reading it and
// showing its candidates with their bitmaps in a list view.
#pragma once
#include <windows.h>

#include <vector>

#include "core/button_candidates.h"
#include "shell/data_path.h"

class TImageList;
class TListView;

// The candidates (at most 100) of <DIR>\btndfYav, or else of the file that ships
// beside the program. False when neither opens; path then holds the data
// directory's path for the log.
bool ReadButtonCandidateFile(std::vector<ButtonCandidate>& candidates, char (&path)[kPathSize]);
// Tells in the caption control of a page's candidate list that there is no file.
void ShowCandidatesMissing(HWND page, int captionId);

// An image list as the candidates' pages keep them: 20 x 20 in 16 colours.
constexpr int kButtonImageSize = 20;
constexpr int kButtonImageRoom = 100;

// Shows the candidates in list, item i with image i of images: their bitmaps
// are appended to images, which becomes the list's small-image list.
void ShowCandidates(const TListView& list, TImageList& images, const std::vector<ButtonCandidate>& candidates);
