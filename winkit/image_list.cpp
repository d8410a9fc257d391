#include "winkit/image_list.h"

TImageList::TImageList(int cx, int cy, UINT flags, int initial, int grow)
    : Handle(::ImageList_Create(cx, cy, flags, initial, grow)), Width(cx), Height(cy) {}

TImageList::~TImageList() {
  if (Handle) ::ImageList_Destroy(Handle);
}

int TImageList::AddBitmap(UINT resourceId) {
  // A resource id is 16 bits; a larger number would name another bitmap.
  HBITMAP bitmap = nullptr;
  if (resourceId >= 1 && resourceId <= 0xFFFF)
    bitmap = static_cast<HBITMAP>(
        ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  if (!bitmap) {
    HDC screen = ::GetDC(nullptr);
    bitmap = ::CreateCompatibleBitmap(screen, Width, Height);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all{0, 0, Width, Height};
    ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_WINDOW));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
  }
  int index = ::ImageList_Add(Handle, bitmap, nullptr);
  ::DeleteObject(bitmap);
  return index;
}

void TImageList::RemoveAll() { ::ImageList_RemoveAll(Handle); }
