// The device contexts of a window's paint, of its client area at any time, and of
// a bitmap in memory.
#pragma once
#include <windows.h>

#include "winkit/gdi.h"

// The context of a WM_PAINT: BeginPaint to EndPaint.
class TPaintDC : public TDC {
 public:
  explicit TPaintDC(HWND window) : TDC(nullptr), Window(window) { Handle = ::BeginPaint(window, &Ps); }
  ~TPaintDC() override {
    RestoreObjects();
    ::EndPaint(Window, &Ps);
  }
  // The area to repaint and whether the background was to be erased.
  RECT& PaintRect() { return Ps.rcPaint; }
  bool Erase() const { return Ps.fErase != FALSE; }

 private:
  HWND Window;
  PAINTSTRUCT Ps{};
};

// The client area of a window, outside a paint.
class TClientDC : public TDC {
 public:
  explicit TClientDC(HWND window) : TDC(::GetDC(window)), Window(window) {}
  ~TClientDC() override {
    RestoreObjects();
    ::ReleaseDC(Window, Handle);
  }

 private:
  HWND Window;
};

// A context drawing into a bitmap of its own, of the screen's format.
class TMemoryDC : public TDC {
 public:
  TMemoryDC(int width, int height);
  ~TMemoryDC() override;

 private:
  HBITMAP Bitmap;
  HGDIOBJ OldBitmap;
};
