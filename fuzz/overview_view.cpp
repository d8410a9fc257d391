// The week and month views over one day file's bytes: every line is terminated
// within its slot, the day's header comes first and every item line after it
// starts with the full-width blank, and the undecided week has no more lines than
// the week.
#include <cstring>

#include "core/line_buffer.h"
#include "core/overview_view.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr OverviewDay kDay = {261230, 3};

int Render(LineBuffer& lines, OverviewKind kind, const uint8_t* data, size_t size) {
  lines.Clear();
  OverviewRenderer view(lines, kind);
  view.AddDay(kDay, data, size);
  lines.Finish();
  FUZZ_CHECK(lines.LastLine >= 0);
  for (int32_t i = 0; i <= lines.LastLine; ++i) {
    const char* text = lines.Text(i);
    FUZZ_CHECK(IsTerminated(text, kLineSlotSize));
    FUZZ_CHECK(std::strlen(text) == lines.Length(i));
    if (i > 0) FUZZ_CHECK(std::memcmp(text, "　", 2) == 0);
  }
  char header[kLineSlotSize];
  FormatDayHeader(header, sizeof header, kDay);
  FUZZ_CHECK(std::strcmp(lines.Text(0), header) == 0);
  return lines.LastLine + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LineBuffer lines;
  int week = Render(lines, OverviewKind::Week, data, size);
  int undecided = Render(lines, OverviewKind::WeekUndecided, data, size);
  FUZZ_CHECK(undecided <= week);
  FUZZ_CHECK(Render(lines, OverviewKind::Month, data, size) == week);
  Render(lines, OverviewKind::MonthTodo, data, size);
  return 0;
}
