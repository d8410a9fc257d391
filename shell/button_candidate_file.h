// The program's side of the button candidate file <DIR>\btndfYav: reading it
// and showing its candidates with their bitmaps in a list view.
#pragma once
#include <vector>

#include "core/button_candidates.h"
#include "shell/data_path.h"

class TImageList;
class TListView;

// The candidates of the file (at most 100). False when it does not open; path
// then holds the file's path for the log.
bool ReadButtonCandidateFile(std::vector<ButtonCandidate>& candidates, char (&path)[kPathSize]);

// An image list as the candidates' pages keep them: 20 x 20 in 16 colours.
constexpr int kButtonImageSize = 20;
constexpr int kButtonImageRoom = 100;

// Shows the candidates in list, item i with image i of images: their bitmaps
// are appended to images, which becomes the list's small-image list.
void ShowCandidates(const TListView& list, TImageList& images, const std::vector<ButtonCandidate>& candidates);
