// Where the class layer tells of a failure it cannot hand to a caller: an
// exception that a handler let out, stopped before it crosses into the system's
// code. The program points the report at its log at start; until then, and
// after it set nullptr, nothing is told.
#pragma once
#include <windows.h>

// Takes one line of text, ended with "\n".
using TFailureReport = void (*)(const char* line);

void SetFailureReport(TFailureReport report);

// Tells the exception being handled, as "<where>:ハンドラの例外 msg=0x<msg> <what>\n"
// (what an exception of the standard library says, else "不明な例外"). Call it only
// inside a catch block; it never throws.
void ReportHandlerException(const char* where, UINT msg);
