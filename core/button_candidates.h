// The button candidate file btndfYav: the commands a tool-bar slot or a function
// key may carry, 31-byte records of a kind, a command id (also the id of the
// button's bitmap) and a name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kCandidateRecordSize = 31;
constexpr int kMaxCandidates = 100;
constexpr size_t kCandidateNameSize = 20;
constexpr int32_t kSeparatorCommand = 99999;
// The bitmap that stands for a separator, whose command has none.
constexpr int32_t kSeparatorBitmap = 10000;

// The bitmap resource a button of this command is shown with.
constexpr int32_t ButtonBitmapId(int32_t command) { return command == kSeparatorCommand ? kSeparatorBitmap : command; }

struct ButtonCandidate {
  int32_t Kind;      // bytes 0-1: 1-25 a tool-bar kind, 99 the separator
  int32_t Command;   // bytes 3-7
  char Name[kCandidateNameSize + 1];  // bytes 9-28, terminated, cut at a character
  // The bitmap resource shown for the candidate.
  int32_t BitmapId() const { return ButtonBitmapId(Command); }
};

// The candidates of the file's bytes in file order: at most 100 whole records; a
// short last record is no candidate.
std::vector<ButtonCandidate> ReadButtonCandidates(const void* data, size_t size);

// The name a tool-bar slot of this kind is shown with: the last record's for the
// separator, record kind - 1 for the other kinds; empty for a kind the file does
// not describe.
const char* SlotName(const std::vector<ButtonCandidate>& candidates, int kind);
