#include "winkit/clipboard.h"

bool TClipboard::SetData(UINT format, HGLOBAL block) {
  if (::SetClipboardData(format, block)) return true;
  ::GlobalFree(block);
  return false;
}

TGlobalBlock::TGlobalBlock(SIZE_T size) : Handle(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)) {
  if (Handle) Bytes = static_cast<char*>(::GlobalLock(Handle));
}

TGlobalBlock::~TGlobalBlock() {
  if (!Handle) return;
  if (Bytes) ::GlobalUnlock(Handle);
  ::GlobalFree(Handle);
}

HGLOBAL TGlobalBlock::Release() {
  if (Bytes) ::GlobalUnlock(Handle);
  Bytes = nullptr;
  HGLOBAL h = Handle;
  Handle = nullptr;
  return h;
}
