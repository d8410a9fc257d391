/*
 * Cuts the candidate file's bytes into fixed-width records and then finds names by a record's
 * position in the list, not by its stored Kind.
 */
#include "core/button_candidates.h"

#include "core/leading_number.h"
#include "core/sjis.h"
#include "core/toolbar_kinds.h"

std::vector<ButtonCandidate> ReadButtonCandidates(const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  std::vector<ButtonCandidate> candidates;
  for (size_t at = 0; at + kCandidateRecordSize <= size && candidates.size() < kMaxCandidates;
       at += kCandidateRecordSize) {
    const char* record = bytes + at;
    ButtonCandidate c{};
    c.Kind = LeadingNumber(record, 2);
    c.Command = LeadingNumber(record + 3, 5);
    const char* name = record + 9;
    CopyToField(c.Name, sizeof c.Name, name, WholeCharLength(name, BoundedLength(name, kCandidateNameSize)));
    candidates.push_back(c);
  }
  return candidates;
}

const char* SlotName(const std::vector<ButtonCandidate>& candidates, int kind) {
  if (candidates.empty()) return "";
  // Tested before the index, because 99 would otherwise pick the 99th record of a long file. A
  // name returned from candidates points into the vector, so it is valid only while that vector
  // lives unchanged.
  if (kind == kSeparatorKind) return candidates.back().Name;
  if (kind >= 1 && static_cast<size_t>(kind) <= candidates.size()) return candidates[kind - 1].Name;
  return "";
}
