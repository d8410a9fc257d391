#include "winkit/failure_report.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {
TFailureReport Report = nullptr;
}  // namespace

void SetFailureReport(TFailureReport report) { Report = report; }

void ReportHandlerException(const char* where, UINT msg) {
  if (!Report) return;
  try {
    std::string what = "不明な例外";
    try {
      throw;
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    char head[64];
    std::snprintf(head, sizeof head, ":ハンドラの例外 msg=0x%04X ", msg);
    Report((where + std::string(head) + what + "\n").c_str());
  } catch (...) {
    // Not even the report could be made (no memory left): the handler's failure
    // stays untold rather than cross into the system's code.
  }
}
