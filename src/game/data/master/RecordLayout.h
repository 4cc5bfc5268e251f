#pragma once

#include <cstdint>

namespace game {

enum class TableId : std::int32_t;

// How a record class declares its columns, written the way the table catalogue describes them:
//
//   lineOrder:   the fields of a line from first to last, by kind and index inside the kind:
//                "int 0, text 0-2, int 1-16" = int 0, then text 0 to 2, then int 1 to 16.
//   columnNames: names for the columns that have a role, "int 2 contentKind, text 0 nameKey"; int 0 is "id",
//                every other column is called by its position ("int07", "text1"), as its getter (GetInt07,
//                GetString1).
struct RecordLayout {
    const char* className;
    TableId table;
    int intColumns;
    int stringColumns;
    const char* lineOrder;
    const char* columnNames;
};

}  // namespace game
