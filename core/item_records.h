// The records of one item as every writer of items lays them out: the day file's
// schedule and TO-DO items and the pattern file's one item.
#pragma once
#include <vector>

#include "core/day_record.h"

class ItemRecordWriter {
 public:
  explicit ItemRecordWriter(std::vector<unsigned char>& file) : File(file) {}

  // Records 1 to 7 of an item: "＠" and each of the two time texts, "TITLE=" and the
  // title, "☆" and each key that is not empty, an empty line, the body in its
  // pieces and an empty line. The texts are taken up to their field's size.
  void Head(const char* firstTime, const char* secondTime, const char* title,
            const char* const (&keys)[kItemKeyCount], const char* body);
  // A number field such as "LVL=2".
  void Number(const char* prefix, int value);
  // One line ending record holding text.
  void Line(const char* text);

 private:
  std::vector<unsigned char>& File;
};
