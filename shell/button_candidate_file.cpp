#include "shell/button_candidate_file.h"

#include <windows.h>

#include "winkit/image_list.h"
#include "winkit/list_view.h"

bool ReadButtonCandidateFile(std::vector<ButtonCandidate>& candidates, char (&path)[kPathSize]) {
  candidates.clear();
  if (!DataFilePath("btndfYav", path)) return false;
  HANDLE file = ::CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::vector<unsigned char> bytes(kCandidateRecordSize * kMaxCandidates);
  DWORD total = 0;
  for (DWORD got = 0; total < bytes.size(); total += got) {
    if (!::ReadFile(file, bytes.data() + total, static_cast<DWORD>(bytes.size()) - total, &got, nullptr) || got == 0)
      break;
  }
  ::CloseHandle(file);
  candidates = ReadButtonCandidates(bytes.data(), total);
  return true;
}

void ShowCandidates(const TListView& list, TImageList& images, const std::vector<ButtonCandidate>& candidates) {
  for (const ButtonCandidate& c : candidates) images.AddBitmap(static_cast<UINT>(c.BitmapId()));
  list.SetSmallImageList(images);
  for (size_t i = 0; i < candidates.size(); ++i)
    list.InsertItem(static_cast<int>(i), candidates[i].Name, static_cast<int>(i));
}
