#include "game/data/master/MasterRecord.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"

namespace game {

void MasterRecord::InitColumns(const RecordSchema& schema) {
    ints.assign(static_cast<std::size_t>(schema.intColumnCount()), 0);
    strings.assign(static_cast<std::size_t>(schema.stringColumnCount()), std::string());
}

void MasterRecord::Clear() {
    ints = {};
    strings = {};
}

void MasterRecord::ThrowNoColumn(const char* kind, int index, std::size_t count) const {
    throw eng::IndexOutOfRangeException(fmt::format("{} has {} {} columns; {} column {} does not exist",
                                                    RecordClassName(), count, kind, kind, index));
}

std::int32_t MasterRecord::GetInt(std::string_view columnName) const {
    const ColumnDeclaration* column = Schema().FindColumn(columnName);
    if (column == nullptr || column->kind != ColumnKind::Int)
        throw eng::ArgumentException(fmt::format("{} has no int column '{}'", RecordClassName(), columnName));
    return GetInt(column->index);
}

const std::string& MasterRecord::GetString(std::string_view columnName) const {
    const ColumnDeclaration* column = Schema().FindColumn(columnName);
    if (column == nullptr || column->kind != ColumnKind::String)
        throw eng::ArgumentException(
            fmt::format("{} has no text column '{}'", RecordClassName(), columnName));
    return GetString(column->index);
}

void MasterRecord::ParseTable(const MasterRecord& prototype, std::string_view text, std::string_view source,
                              RecordDictionaryBase& records) {
    const RecordSchema& schema = prototype.Schema();
    const std::string_view name = source.empty() ? std::string_view(schema.className()) : source;
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), kLineSeparator));
    records.Reserve(lines);
    std::size_t start = 0;
    std::size_t lineNumber = 0;
    // The line each record was last read from, by its place in the table, so that a duplicate names both.
    std::vector<std::size_t> lineOfPlace;
    lineOfPlace.reserve(lines);
    while (start <= text.size()) {
        std::size_t end = text.find(kLineSeparator, start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        // Line 1 is the header: its names have no effect, fields go by the class's column order.
        if (lineNumber > 1 && !line.empty()) {
            std::unique_ptr<MasterRecord> record = prototype.CreateEmpty();
            const LineContext at{name, lineNumber};
            schema.ParseLine(*record, line, &at);
            const std::int32_t id = record->GetId();
            if (records.Put(std::move(record))) {
                lineOfPlace.push_back(lineNumber);
            } else {
                std::size_t& earlier = lineOfPlace[records.PlaceOf(id)];
                eng::Debug::LogWarning(fmt::format(
                    "Master data: {} lists id {} twice (lines {} and {}); the later line replaces the "
                    "earlier",
                    name, id, earlier, lineNumber));
                earlier = lineNumber;
            }
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
}

}  // namespace game
