// The HTML page of the week's TO-DO table: one row per day, Sunday to Saturday,
// one cell per level holding that day's TO-DO titles of the level.
#pragma once
#include <cstdint>
#include <string>

#include "core/week_todo_table.h"

// The whole page of the table of the week (yymmdd dates, Sunday first).
std::string TodoTableHtml(const int32_t (&week)[7], const WeekTodoTable& table);
