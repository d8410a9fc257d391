/*
 * Loads the button candidates from the first copy of the file that opens and fills a list view
 * with them. The reader hands raw bytes to ReadButtonCandidates; ShowCandidates pairs each record
 * with its bitmap.
 */
#include "shell/button_candidate_file.h"

#include <windows.h>

#include "winkit/image_list.h"
#include "winkit/list_view.h"

namespace {

constexpr const char* kFileName = "btndfYav";

// Share mode 0: the open also fails while another handle to the file is open.
HANDLE OpenForReading(const char* path) {
  return ::CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

bool ReadButtonCandidateFile(std::vector<ButtonCandidate>& candidates, char (&path)[kPathSize]) {
  candidates.clear();
  // A first start leaves the data directory without the file: the shipped one
  // then serves.
  HANDLE file = DataFilePath(kFileName, path) ? OpenForReading(path) : INVALID_HANDLE_VALUE;
  char shipped[kPathSize];
  // The second path has a buffer of its own, so path still names the data directory's file.
  if (file == INVALID_HANDLE_VALUE && ProgramFilePath(kFileName, shipped)) file = OpenForReading(shipped);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::vector<unsigned char> bytes(kCandidateRecordSize * kMaxCandidates);
  DWORD total = 0;
  // Reads until the buffer is full, the file ends or a read fails; what arrived before a failure
  // is still parsed.
  for (DWORD got = 0; total < bytes.size(); total += got) {
    if (!::ReadFile(file, bytes.data() + total, static_cast<DWORD>(bytes.size()) - total, &got, nullptr) || got == 0)
      break;
  }
  ::CloseHandle(file);
  candidates = ReadButtonCandidates(bytes.data(), total);
  return true;
}

void ShowCandidatesMissing(HWND page, int captionId) {
  ::SetDlgItemTextA(page, captionId, "btndfYavがありません");
}

void ShowCandidates(const TListView& list, TImageList& images, const std::vector<ButtonCandidate>& candidates) {
  for (const ButtonCandidate& c : candidates) images.AddBitmap(static_cast<UINT>(c.BitmapId()));
  list.SetSmallImageList(images);
  for (size_t i = 0; i < candidates.size(); ++i)
    list.InsertItem(static_cast<int>(i), candidates[i].Name, static_cast<int>(i));
}
