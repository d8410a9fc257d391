// The Windows clipboard, open for one window while the object lives.
#pragma once
#include <windows.h>

class TClipboard {
 public:
  // Opens the clipboard for owner; IsOpen tells whether it succeeded.
  explicit TClipboard(HWND owner) : Open(::OpenClipboard(owner) != FALSE) {}
  ~TClipboard() {
    if (Open) ::CloseClipboard();
  }
  TClipboard(const TClipboard&) = delete;
  TClipboard& operator=(const TClipboard&) = delete;

  bool IsOpen() const { return Open; }
  // Takes the clipboard's contents away from their owner.
  bool Empty() { return ::EmptyClipboard() != FALSE; }
  // Hands block over as format: the clipboard owns it on success; on failure the
  // block is freed here.
  bool SetData(UINT format, HGLOBAL block);

 private:
  bool Open;
};

// A movable, zeroed global block of size bytes, locked while the object lives.
// Release hands the unlocked block on; otherwise the destructor frees it.
class TGlobalBlock {
 public:
  explicit TGlobalBlock(SIZE_T size);
  ~TGlobalBlock();
  TGlobalBlock(const TGlobalBlock&) = delete;
  TGlobalBlock& operator=(const TGlobalBlock&) = delete;

  // The locked bytes; nullptr when allocation or locking failed.
  char* Data() const { return Bytes; }
  // Unlocks the block and gives up its ownership.
  HGLOBAL Release();

 private:
  HGLOBAL Handle;
  char* Bytes = nullptr;
};
