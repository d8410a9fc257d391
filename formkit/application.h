// The application object of a form library: the caller's window that owns the
// modal forms, and the module whose resources hold the forms' descriptions.
#pragma once
#include <windows.h>

namespace formkit {

class TApplication {
 public:
  // The window that owns the forms; the caller sets it before a form is shown.
  HWND Handle = nullptr;

  // The module holding the form descriptions and the icon (this library's own).
  HINSTANCE Module() const;
  // Reports a failed directory access in the layer's own box, owned by the form.
  void ReportIoError(HWND owner, DWORD error) const;
};

extern TApplication* Application;

// For the life of one export: drive access reports no critical-error box of its
// own, and the previous mode comes back at the end.
class TQuietDriveErrors {
 public:
  TQuietDriveErrors() : Old(::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
  ~TQuietDriveErrors() { ::SetErrorMode(Old); }
  TQuietDriveErrors(const TQuietDriveErrors&) = delete;
  TQuietDriveErrors& operator=(const TQuietDriveErrors&) = delete;

 private:
  UINT Old;
};

}  // namespace formkit
