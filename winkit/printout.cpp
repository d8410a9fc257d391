#include "winkit/printout.h"

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = maxPage = selFromPage = selToPage = 0;
}

void TPrintout::SetPrintParams(TDC* dc, SIZE pageSize) {
  DC = dc;
  PageSize = pageSize;
}
