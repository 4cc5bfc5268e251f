/*
 * Supplies fixed visibility tables for the status views, the listed ids and the text of one
 * parameter row. Each table is a function-local static built on the first call, so the returned
 * pointers stay valid and are shared by all instances.
 */
#include "game/data/rules/Variant6PanelOptions.h"

#include <initializer_list>
#include <string>

#include "game/data/master/MasterRecord.h"

namespace game {

namespace {

// Gives every listed part the same flag and keeps their order, so a table with mixed flags is
// joined from several calls.
VisibilityTable Parts(std::initializer_list<std::int32_t> parts, bool shown) {
    VisibilityTable table;
    for (std::int32_t part : parts)
        table.emplace_back(part, shown);
    return table;
}

}  // namespace

Variant6PanelOptions::Variant6PanelOptions() {
    idList = {4, 14, 15, 19, 25, 409, 412, 413, 501, 515};
    // A pair of first and last id, kept apart from the single ids above.
    idRanges = {{602, 680}};
}

const VisibilityTable* Variant6PanelOptions::GetVisibilityA() const {
    static const VisibilityTable table{{0, true}, {1, false}, {2, true}};
    return &table;
}

const VisibilityTable* Variant6PanelOptions::GetVisibilityB() const {
    // Three runs are joined into one table of parts 0 to 13 in ascending order: 0 to 3 shown, 4 to
    // 9 hidden, 10 to 13 shown.
    static const VisibilityTable table = [] {
        VisibilityTable parts = Parts({0, 1, 2, 3}, true);
        for (const auto& part : Parts({4, 5, 6, 7, 8, 9}, false))
            parts.push_back(part);
        for (const auto& part : Parts({10, 11, 12, 13}, true))
            parts.push_back(part);
        return parts;
    }();
    return &table;
}

const VisibilityTable* Variant6PanelOptions::GetVisibilityC() const {
    static const VisibilityTable table = Parts({0, 1}, true);
    return &table;
}

const VisibilityTable* Variant6PanelOptions::GetVisibilityD() const {
    static const VisibilityTable table = Parts({0, 1}, true);
    return &table;
}

const VisibilityTable* Variant6PanelOptions::GetVisibilityE() const {
    static const VisibilityTable table = Parts({0, 1, 2, 3, 4, 5}, true);
    return &table;
}

std::string Variant6PanelOptions::FormatRecordValue(std::int32_t row, const MasterRecord* record,
                                                    const std::string& fallback) {
    // The row is tested together with the null check before the record is read, so other rows pass
    // their text through unchanged, with or without a record.
    if (row != kRecordValueRow || record == nullptr)
        return fallback;
    return std::to_string(record->GetInt(kRecordValueColumn));
}

}  // namespace game
