#include "winkit/device_contexts.h"

TMemoryDC::TMemoryDC(int width, int height) : TDC(::CreateCompatibleDC(nullptr)) {
  HDC screen = ::GetDC(nullptr);
  Bitmap = ::CreateCompatibleBitmap(screen, width, height);
  ::ReleaseDC(nullptr, screen);
  OldBitmap = ::SelectObject(Handle, Bitmap);
}

TMemoryDC::~TMemoryDC() {
  RestoreObjects();
  ::SelectObject(Handle, OldBitmap);
  ::DeleteObject(Bitmap);
  ::DeleteDC(Handle);
}
