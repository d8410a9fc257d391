#include "winkit/late_function.h"

namespace late {
TLateFunction<decltype(&::OpenPrinterA)> OpenPrinterA("winspool.drv", "OpenPrinterA");
TLateFunction<decltype(&::DocumentPropertiesA)> DocumentPropertiesA("winspool.drv", "DocumentPropertiesA");
TLateFunction<decltype(&::ClosePrinter)> ClosePrinter("winspool.drv", "ClosePrinter");
TLateFunction<decltype(&::PrintDlgA)> PrintDlgA("comdlg32.dll", "PrintDlgA");
TLateFunction<decltype(&::CommDlgExtendedError)> CommDlgExtendedError("comdlg32.dll", "CommDlgExtendedError");
TLateFunction<decltype(&::ChooseColorA)> ChooseColorA("comdlg32.dll", "ChooseColorA");
TLateFunction<decltype(&::ChooseFontA)> ChooseFontA("comdlg32.dll", "ChooseFontA");
TLateFunction<decltype(&::GetOpenFileNameA)> GetOpenFileNameA("comdlg32.dll", "GetOpenFileNameA");
TLateFunction<decltype(&::GetSaveFileNameA)> GetSaveFileNameA("comdlg32.dll", "GetSaveFileNameA");
TLateFunction<decltype(&::ShellExecuteA)> ShellExecuteA("shell32.dll", "ShellExecuteA");
TLateFunction<decltype(&::Shell_NotifyIconA)> Shell_NotifyIconA("shell32.dll", "Shell_NotifyIconA");
}  // namespace late
