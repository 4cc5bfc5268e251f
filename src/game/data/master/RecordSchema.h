#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/master/RecordLayout.h"

namespace game {

class MasterRecord;

enum class ColumnKind : std::uint8_t { Int, String };

// One column of a record class: its name, its kind and its index inside that kind's array.
struct ColumnDeclaration {
    std::string name;
    ColumnKind kind;
    int index;
};

// Where a line comes from, for the messages of a bad line.
struct LineContext {
    std::string_view source;  // e.g. "master table 8 'item' (ItemRecord)"
    std::size_t lineNumber;   // 1-based; the header is line 1
};

// The column template of one record class, built once from its layout: the columns in line order, the
// index of every column name, and the parser of one table line. Shared by all records of the class and
// never changed after it is built.
class RecordSchema {
public:
    // Throws ArgumentException naming the class when the layout contradicts itself (counts that do not
    // match the line order, an index used twice or missing, a name given twice).
    explicit RecordSchema(const RecordLayout& layout);

    const std::string& className() const { return className_; }
    TableId table() const { return table_; }
    int intColumnCount() const { return intColumns_; }
    int stringColumnCount() const { return stringColumns_; }
    // The number of fields every line of the table has.
    std::size_t fieldCount() const { return columns_.size(); }
    // In line order.
    const std::vector<ColumnDeclaration>& columns() const { return columns_; }

    // The columns of a record never filled from a line, shared by every such record of the class: every
    // int 0, every text empty.
    const std::int32_t* EmptyInts() const { return emptyInts_.data(); }
    const std::string* EmptyStrings() const { return emptyStrings_.data(); }

    // The column's index inside its kind's array; 0 for a name the class does not have.
    int GetColumnIndex(std::string_view name) const;
    // Null for a name the class does not have.
    const ColumnDeclaration* FindColumn(std::string_view name) const;

    // Fills the record's columns from one line: split at every comma (no quoting, nothing trimmed), exactly
    // fieldCount() fields. An int field is empty (0) or a decimal number with optional sign and white space
    // around it; a text field is taken as it stands. An empty line leaves the record as it is. A wrong field
    // count or a malformed number throws FormatException, a number beyond 32 bits OverflowException; the
    // message names the place (`at`, else the class), the field and the problem.
    void ParseLine(MasterRecord& record, std::string_view line, const LineContext* at) const;

private:
    [[noreturn]] void ThrowBadField(const LineContext* at, std::size_t field, std::string_view text,
                                    bool outOfRange) const;
    [[noreturn]] void ThrowFieldCount(const LineContext* at, std::string_view line) const;
    std::string Where(const LineContext* at) const;

    std::string className_;
    TableId table_;
    int intColumns_ = 0;
    int stringColumns_ = 0;
    std::vector<ColumnDeclaration> columns_;
    std::unordered_map<std::string, std::size_t> byName_;
    std::vector<std::int32_t> emptyInts_;
    std::vector<std::string> emptyStrings_;
};

}  // namespace game
