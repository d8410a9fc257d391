// GDI objects that own their handles, and device contexts that put back what was
// selected into them.
#pragma once
#include <windows.h>

#include <vector>

class TGdiObject {
 public:
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;
  virtual ~TGdiObject() {
    if (Handle && Owned && ::DeleteObject(Handle)) --Alive;
  }
  HGDIOBJ GetHandle() const { return Handle; }
  // How many objects made through this layer exist: what a paint leaves behind.
  static int AliveCount() { return Alive; }

 protected:
  TGdiObject(HGDIOBJ h, bool owned) : Handle(h), Owned(owned) {
    if (Handle && Owned) ++Alive;
  }
  TGdiObject(TGdiObject&& other) noexcept : Handle(other.Handle), Owned(other.Owned) { other.Handle = nullptr; }
  HGDIOBJ Handle;
  bool Owned;

 private:
  static inline int Alive = 0;
};

class TFont : public TGdiObject {
 public:
  explicit TFont(const LOGFONTA& lf) : TGdiObject(::CreateFontIndirectA(&lf), true) {}
  // A stock font, not deleted.
  static TFont Stock(int stockObject) { return TFont(::GetStockObject(stockObject)); }
  TFont(TFont&& other) noexcept = default;

 private:
  explicit TFont(HGDIOBJ stock) : TGdiObject(stock, false) {}
};

// A bitmap: loaded from the program's resources, or made to match a device context.
class TBitmap : public TGdiObject {
 public:
  TBitmap(HINSTANCE instance, int resourceId)
      : TGdiObject(::LoadBitmapA(instance, MAKEINTRESOURCEA(resourceId)), true) {}
  TBitmap(HDC compatibleWith, int width, int height)
      : TGdiObject(::CreateCompatibleBitmap(compatibleWith, width, height), true) {}
  operator HBITMAP() const { return static_cast<HBITMAP>(Handle); }
};

class TBrush : public TGdiObject {
 public:
  explicit TBrush(COLORREF color) : TGdiObject(::CreateSolidBrush(color), true) {}
  // A brush that repeats the bitmap; the bitmap stays its owner's.
  explicit TBrush(const TBitmap& pattern) : TGdiObject(::CreatePatternBrush(pattern), true) {}
  // A stock brush, not deleted.
  static TBrush Stock(int stockObject) { return TBrush(::GetStockObject(stockObject)); }
  TBrush(TBrush&& other) noexcept = default;
  operator HBRUSH() const { return static_cast<HBRUSH>(Handle); }

 private:
  explicit TBrush(HGDIOBJ stock) : TGdiObject(stock, false) {}
};

class TPen : public TGdiObject {
 public:
  TPen(COLORREF color, int width = 1, int style = PS_SOLID)
      : TGdiObject(::CreatePen(style, width, color), true) {}
  // A stock pen, not deleted.
  static TPen Stock(int stockObject) { return TPen(::GetStockObject(stockObject)); }
  TPen(TPen&& other) noexcept = default;

 private:
  explicit TPen(HGDIOBJ stock) : TGdiObject(stock, false) {}
};

// A device context; objects selected through it are put back when it goes.
class TDC {
 public:
  explicit TDC(HDC dc) : Handle(dc) {}
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;
  virtual ~TDC() { RestoreObjects(); }

  HDC GetHandle() const { return Handle; }
  void SelectObject(const TGdiObject& object);
  void RestoreObjects();
  SIZE GetTextExtent(const char* text, int len) const;
  void SetBkMode(int mode) const { ::SetBkMode(Handle, mode); }
  void SetBkColor(COLORREF color) const { ::SetBkColor(Handle, color); }
  void SetTextColor(COLORREF color) const { ::SetTextColor(Handle, color); }
  void FillRect(const RECT& r, const TBrush& brush) const { ::FillRect(Handle, &r, brush); }
  void DrawText(const char* text, RECT& r, UINT format) const { ::DrawTextA(Handle, text, -1, &r, format); }
  void DrawText(const char* text, int len, RECT& r, UINT format) const { ::DrawTextA(Handle, text, len, &r, format); }
  void TextOut(int x, int y, const char* text, int len) const { ::TextOutA(Handle, x, y, text, len); }
  void Rectangle(int left, int top, int right, int bottom) const { ::Rectangle(Handle, left, top, right, bottom); }
  void Rectangle(const RECT& r) const { ::Rectangle(Handle, r.left, r.top, r.right, r.bottom); }
  void MoveTo(int x, int y) const { ::MoveToEx(Handle, x, y, nullptr); }
  void LineTo(int x, int y) const { ::LineTo(Handle, x, y); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(Handle, x, y); }

 protected:
  HDC Handle;

 private:
  std::vector<HGDIOBJ> Saved;
};

// One object selected into a device context for a scope; the one it replaced goes
// back in when the scope ends. Declared after the object, so that the object is
// out of the context before it is deleted.
class TSelection {
 public:
  TSelection(const TDC& dc, const TGdiObject& object)
      : Dc(dc.GetHandle()), Old(::SelectObject(Dc, object.GetHandle())) {}
  ~TSelection() { if (Old) ::SelectObject(Dc, Old); }
  TSelection(const TSelection&) = delete;
  TSelection& operator=(const TSelection&) = delete;

 private:
  HDC Dc;
  HGDIOBJ Old;
};

// The screen's device context.
class TScreenDC : public TDC {
 public:
  TScreenDC() : TDC(::GetDC(nullptr)) {}
  ~TScreenDC() override {
    RestoreObjects();
    ::ReleaseDC(nullptr, Handle);
  }
};
