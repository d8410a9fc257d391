#include "core/link_page.h"

std::string LinkPage(const char* url) {
  std::string escaped;
  // No second byte of a double-byte character is below 0x40, so these four bytes
  // are always characters of their own and can be replaced byte by byte.
  for (const char* p = url; *p; ++p) {
    switch (*p) {
      case '&': escaped += "&amp;"; break;
      case '"': escaped += "&quot;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += *p;
    }
  }
  return "<HTML>\r\n<BODY>\r\nちょっと待ってね！。\r\n<META HTTP-EQUIV=\"Refresh\" CONTENT=\"0;URL=" + escaped +
         "\">\r\n</BODY>\r\n</HTML>\r\n";
}
