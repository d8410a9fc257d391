// An image list of the common controls, owned by the object.
#pragma once
#include <windows.h>
#include <commctrl.h>

class TImageList {
 public:
  // Images of cx x cy with the colour flags (ILC_COLOR4: 16 colours), room for
  // initial images, growing by grow.
  TImageList(int cx, int cy, UINT flags, int initial, int grow);
  ~TImageList();
  TImageList(const TImageList&) = delete;
  TImageList& operator=(const TImageList&) = delete;

  HIMAGELIST GetHandle() const { return Handle; }
  // Appends the program's bitmap resource; a blank image when the program has no
  // such bitmap, so that the images after it keep the indices of their items.
  // The new image's index.
  int AddBitmap(UINT resourceId);
  // ImageList_RemoveAll.
  void RemoveAll();

 private:
  HIMAGELIST Handle;
  int Width, Height;
};
