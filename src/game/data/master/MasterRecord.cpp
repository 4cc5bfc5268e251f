/*
 * Manages where a row's columns live and turns a table text into records. A record starts on its
 * class's shared empty columns, then either takes columns from a table's arena or gets an owned
 * copy, and the getters read through the same two pointers in each case. ParseTable creates a
 * record per line, hands it arena columns, lets the schema fill them and puts the record into the
 * dictionary by id.
 */
#include "game/data/master/MasterRecord.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"

namespace game {

void MasterRecord::InitColumns(const RecordSchema& schema) {
    ints_ = schema.EmptyInts();
    strings_ = schema.EmptyStrings();
    // The counts stay with the record when its columns move: TakeColumnsFrom and OwnCopyOf size
    // their arrays by them, so this has to run first.
    intCount_ = static_cast<std::uint32_t>(schema.intColumnCount());
    stringCount_ = static_cast<std::uint32_t>(schema.stringColumnCount());
    shared_ = true;
    own_.reset();
}

MasterRecord::MasterRecord(const MasterRecord& other) {
    CopyColumnsOf(other);
}

MasterRecord& MasterRecord::operator=(const MasterRecord& other) {
    // Without this test, assigning a record with its own columns to itself would reallocate them
    // and leave references returned by GetString dangling.
    if (this != &other)
        CopyColumnsOf(other);
    return *this;
}

void MasterRecord::CopyColumnsOf(const MasterRecord& other) {
    // Set before the columns, because OwnCopyOf reads these counts to know how much to copy.
    intCount_ = other.intCount_;
    stringCount_ = other.stringCount_;
    if (other.shared_) {
        // The class's empties outlive every record.
        ints_ = other.ints_;
        strings_ = other.strings_;
        shared_ = true;
        own_.reset();
        return;
    }
    // An arena's columns live only as long as their table: a copy keeps its own.
    OwnCopyOf(other.ints_, other.strings_);
}

void MasterRecord::MakeColumnsWritable() {
    if (shared_)
        OwnCopyOf(ints_, strings_);
}

void MasterRecord::OwnCopyOf(const std::int32_t* ints, const std::string* strings) {
    auto own = std::make_unique<OwnColumns>();
    own->ints.assign(ints, ints + intCount_);
    own->strings.assign(strings, strings + stringCount_);
    own_ = std::move(own);
    // The pointers lead into the vectors' buffers, so the vectors must not be resized after this.
    ints_ = own_->ints.data();
    strings_ = own_->strings.data();
    shared_ = false;
}

void MasterRecord::TakeColumnsFrom(RecordColumnArena& arena) {
    ints_ = arena.TakeInts(intCount_);
    strings_ = arena.TakeStrings(stringCount_);
    shared_ = false;
    // The arena holds the columns now, so any copy of the record's own is released.
    own_.reset();
}

void MasterRecord::Clear() {
    ints_ = nullptr;
    strings_ = nullptr;
    // With counts of 0 the getters throw before they reach the null pointers.
    intCount_ = 0;
    stringCount_ = 0;
    shared_ = false;
    own_.reset();
}

void MasterRecord::ThrowNoColumn(const char* kind, int index, std::size_t count) const {
    throw eng::IndexOutOfRangeException(fmt::format("{} has {} {} columns; {} column {} does not exist",
                                                    RecordClassName(), count, kind, kind, index));
}

std::int32_t MasterRecord::GetInt(std::string_view columnName) const {
    // FindColumn tells an unknown name apart by null; GetColumnIndex would give 0 for it, and the
    // id would be read instead.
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
    // A header and two rows without a final newline hold 2 separators, so 2 places; a final
    // newline adds a spare one.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), kLineSeparator));
    records.Reserve(lines);
    // Every line's columns from one block of each kind (the header's share is a few spare columns).
    RecordColumnArena& columns = records.ColumnStorage();
    columns.Reserve(lines * static_cast<std::size_t>(schema.intColumnCount()),
                    lines * static_cast<std::size_t>(schema.stringColumnCount()));
    std::size_t start = 0;
    std::size_t lineNumber = 0;
    // The line each record was last read from, by its place in the table, so that a duplicate names both.
    std::vector<std::size_t> lineOfPlace;
    lineOfPlace.reserve(lines);
    // After a final newline start equals the text's size, which gives one last empty line that is
    // skipped.
    while (start <= text.size()) {
        std::size_t end = text.find(kLineSeparator, start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        // Line 1 is the header: its names have no effect, fields go by the class's column order.
        if (lineNumber > 1 && !line.empty()) {
            std::unique_ptr<MasterRecord> record = prototype.CreateEmpty();
            // Taken before parsing, so that the fields are written into the table's block and not
            // into vectors of the record's own.
            record->TakeColumnsFrom(columns);
            const LineContext at{name, lineNumber};
            schema.ParseLine(*record, line, &at);
            // Read now because the record is moved into the dictionary next.
            const std::int32_t id = record->GetId();
            // Put answers true for a new id, and only then does lineOfPlace grow, which keeps its
            // indexes equal to the records' places.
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
