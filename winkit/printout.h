// A document to print: the printer asks it for its pages and has it draw each one
// into the printer's device context (or a preview page's).
#pragma once
#include <windows.h>

#include <string>

class TDC;

class TPrintout {
 public:
  explicit TPrintout(const char* title) : Title(title ? title : "") {}
  virtual ~TPrintout() = default;
  TPrintout(const TPrintout&) = delete;
  TPrintout& operator=(const TPrintout&) = delete;

  // The page range the print dialog offers; all 0 offers none.
  virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
  // The context and page size (device pixels) the next steps draw into; nullptr after the job.
  virtual void SetPrintParams(TDC* dc, SIZE pageSize);
  // Before the first page of a job.
  virtual void BeginPrinting() {}
  // Before the pages of one copy, with the pages to print.
  virtual void BeginDocument(int /*startPage*/, int /*endPage*/) {}
  // Whether the document has this page (counted from 1).
  virtual bool HasPage(int page) { return page == 1; }
  // Draws one page; rect is the part of the page to draw (the whole page here).
  virtual void PrintPage(int /*page*/, RECT& /*rect*/) {}
  virtual void EndDocument() {}
  virtual void EndPrinting() {}

  const std::string& GetTitle() const { return Title; }
  TDC* GetDC() const { return DC; }

 protected:
  std::string Title;
  TDC* DC = nullptr;
  SIZE PageSize{0, 0};
};
