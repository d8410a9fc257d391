// GDI objects that own their handles, and device contexts that put back what was
// selected into them.
#pragma once
#include <windows.h>

#include <vector>

class TGdiObject {
 public:
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;
  virtual ~TGdiObject() { if (Handle && Owned) ::DeleteObject(Handle); }
  HGDIOBJ GetHandle() const { return Handle; }

 protected:
  TGdiObject(HGDIOBJ h, bool owned) : Handle(h), Owned(owned) {}
  HGDIOBJ Handle;
  bool Owned;
};

class TFont : public TGdiObject {
 public:
  explicit TFont(const LOGFONTA& lf) : TGdiObject(::CreateFontIndirectA(&lf), true) {}
  // A stock font, not deleted.
  static TFont Stock(int stockObject) { return TFont(::GetStockObject(stockObject)); }
  TFont(TFont&& other) noexcept : TGdiObject(other.Handle, other.Owned) { other.Handle = nullptr; }

 private:
  explicit TFont(HGDIOBJ stock) : TGdiObject(stock, false) {}
};

class TBrush : public TGdiObject {
 public:
  explicit TBrush(COLORREF color) : TGdiObject(::CreateSolidBrush(color), true) {}
  operator HBRUSH() const { return static_cast<HBRUSH>(Handle); }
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
  void SetTextColor(COLORREF color) const { ::SetTextColor(Handle, color); }
  void FillRect(const RECT& r, const TBrush& brush) const { ::FillRect(Handle, &r, brush); }
  void DrawText(const char* text, RECT& r, UINT format) const { ::DrawTextA(Handle, text, -1, &r, format); }

 protected:
  HDC Handle;

 private:
  std::vector<HGDIOBJ> Saved;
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
