// A printer's device context, deleted with the object.
#pragma once
#include <windows.h>

#include "winkit/gdi.h"

class TPrintDC : public TDC {
 public:
  // Takes over dc (made by CreateDC or the print dialog).
  explicit TPrintDC(HDC dc) : TDC(dc) {}
  ~TPrintDC() override {
    RestoreObjects();
    if (Handle) ::DeleteDC(Handle);
  }
  // The printable area in device pixels.
  SIZE PageSize() const { return {::GetDeviceCaps(Handle, HORZRES), ::GetDeviceCaps(Handle, VERTRES)}; }
};
