/*
 * Joins a person's values into one CSV line; an empty value still leaves its comma, so the columns
 * keep their places.
 */
#include "core/person_csv.h"

#include "core/sjis.h"

std::string PersonCsvLine(const PersonValues& values) {
  std::string line;
  for (int i = 0; i < kPersonLineCount; ++i) {
    // The bound stops the scan at the end of the field even if no NUL is stored.
    size_t len = BoundedLength(values.Text[i], kPersonTextSize);
    if (len) line.append("\"").append(values.Text[i], len).append("\"");
    if (i + 1 < kPersonLineCount) line.push_back(',');
  }
  return line.append("\r\n");
}
