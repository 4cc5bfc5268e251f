/*
 * Turns a layout's short text templates into a list of columns, then uses that list to split
 * comma-separated lines into a record's int and text arrays. The constructor reads the line order
 * first and gives each column a default name, then applies the layout's own names, and builds the
 * name lookup last because it needs the final names. After that the lookups and the parser only
 * read this state, so parsing changes the record and not the schema. Contradictory layouts and
 * malformed lines end in exceptions that name the class or the place.
 */
#include "game/data/master/RecordSchema.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"

namespace game {

namespace {

enum class IntField { Ok, Malformed, OutOfRange };

// The white space a number may have around it: space, tab, line feed, vertical tab, form feed, carriage
// return.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Empty means 0; otherwise [space][sign]digits[space], nothing else (no separators, no fraction, no hex).
IntField ParseIntField(std::string_view text, std::int32_t& out) {
    // Tested before white space is skipped, so "" is 0 while a field of spaces reaches the digit
    // check and is Malformed.
    if (text.empty()) {
        out = 0;
        return IntField::Ok;
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    std::int64_t value = 0;
    bool tooBig = false;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Past the limit, digits are still consumed but no longer added: the value cannot overflow
        // 64 bits however long the field is, and a stray character after the digits is still
        // found.
        if (tooBig)
            continue;
        value = value * 10 + (text[i] - '0');
        // The limit is 2147483648, one above the largest positive value, because the sign is
        // applied later: "-2147483648" has to pass here, and an unsigned "2147483648" is caught by
        // the range check below.
        tooBig = value > -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    }
    if (i == firstDigit)
        return IntField::Malformed;
    while (i < n && IsSpace(text[i]))
        ++i;
    // Comes before the range check, so "99999999999x" is Malformed rather than OutOfRange.
    if (i != n)
        return IntField::Malformed;
    if (negative)
        value = -value;
    if (tooBig || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min())
        return IntField::OutOfRange;
    out = static_cast<std::int32_t>(value);
    return IntField::Ok;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits "a, b, c" into its trimmed, non-empty parts.
std::vector<std::string_view> SplitList(std::string_view text) {
    // The parts are views into the caller's text and are valid only as long as it is.
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Without a further comma the position is npos, and substr then takes all that is left.
        const std::string_view part = Trim(text.substr(0, comma));
        if (!part.empty())
            parts.push_back(part);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

int ToNumber(std::string_view text, const std::string& className) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check rejects "3x"; the
    // sign check rejects the "-2" that is left of a range written "1--2".
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw eng::ArgumentException(fmt::format("{}: '{}' is not a column index", className, text));
    return value;
}

// "int 3" / "text 0-2": the kind and the index range.
struct ColumnRange {
    ColumnKind kind;
    int first;
    int last;
};

ColumnRange ReadRange(std::string_view part, const std::string& className) {
    const std::size_t space = part.find(' ');
    const std::string_view kind = part.substr(0, space);
    if (space == std::string_view::npos || (kind != "int" && kind != "text"))
        throw eng::ArgumentException(fmt::format("{}: '{}' names no int or text columns", className, part));
    const std::string_view range = Trim(part.substr(space + 1));
    // "text 0-2" gives 0 and 2. In "int 3" there is no dash, so the first substr keeps the whole
    // text and last repeats first.
    const std::size_t dash = range.find('-');
    const int first = ToNumber(Trim(range.substr(0, dash)), className);
    const int last =
        dash == std::string_view::npos ? first : ToNumber(Trim(range.substr(dash + 1)), className);
    if (last < first)
        throw eng::ArgumentException(fmt::format("{}: '{}' is an empty range", className, part));
    return {kind == "int" ? ColumnKind::Int : ColumnKind::String, first, last};
}

// A field as a message shows it: at most 40 characters, control characters made visible.
std::string Shown(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not negative where char is
        // signed and then shown as control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20)
            shown += fmt::format("\\x{:02x}", c);
        else
            shown += static_cast<char>(c);
    }
    if (text.size() > 40)
        shown += "...";
    return shown;
}

}  // namespace

RecordSchema::RecordSchema(const RecordLayout& layout)
    : className_(layout.className),
      table_(layout.table),
      intColumns_(layout.intColumns),
      stringColumns_(layout.stringColumns) {
    // One use counter per declared column. A negative count is raised to 0 because the cast would
    // turn it into a huge size; the check after the loop then rejects it.
    std::vector<int> intSeen(static_cast<std::size_t>(std::max(intColumns_, 0)), 0);
    std::vector<int> textSeen(static_cast<std::size_t>(std::max(stringColumns_, 0)), 0);
    for (std::string_view part : SplitList(layout.lineOrder)) {
        const ColumnRange range = ReadRange(part, className_);
        auto& seen = range.kind == ColumnKind::Int ? intSeen : textSeen;
        for (int index = range.first; index <= range.last; ++index) {
            // The bound is tested first, so the increment never touches an element outside the
            // vector. In "int 0-2, int 2" the second use of 2 finds its counter at 1 and throws.
            if (static_cast<std::size_t>(index) >= seen.size() ||
                seen[static_cast<std::size_t>(index)]++ != 0)
                throw eng::ArgumentException(
                    fmt::format("{}: the line order '{}' uses {} column {} twice or past "
                                "the {} declared",
                                className_, layout.lineOrder, range.kind == ColumnKind::Int ? "int" : "text",
                                index, seen.size()));
            // Default names: int 0 is "id", int 3 is "int03", text 1 is "text1".
            std::string name = range.kind == ColumnKind::String ? fmt::format("text{}", index)
                               : index == 0                     ? std::string("id")
                                                                : fmt::format("int{:02}", index);
            // The position in this list is the field number in a line: "int 0, text 0, int 1"
            // makes field 1 of a line text 0 and field 2 int 1, counting from 0.
            columns_.push_back({std::move(name), range.kind, index});
        }
    }
    // Duplicates have already thrown, so this finds gaps: "int 0-1, int 3" with four declared ints
    // counts three. At least one int is required, as int 0 is the id column.
    if (std::count(intSeen.begin(), intSeen.end(), 1) != intColumns_ ||
        std::count(textSeen.begin(), textSeen.end(), 1) != stringColumns_ || intColumns_ < 1)
        throw eng::ArgumentException(
            fmt::format("{}: the line order '{}' does not list its {} int and {} text columns", className_,
                        layout.lineOrder, intColumns_, stringColumns_));
    emptyInts_.assign(static_cast<std::size_t>(intColumns_), 0);
    emptyStrings_.assign(static_cast<std::size_t>(stringColumns_), std::string());

    for (std::string_view part : SplitList(layout.columnNames)) {
        // The last space splits off the name: "int 1 itemId" becomes "int 1" and "itemId". A bare
        // "int 1" leaves only "int", which ReadRange rejects.
        const std::size_t space = part.rfind(' ');
        if (space == std::string_view::npos)
            throw eng::ArgumentException(fmt::format("{}: '{}' gives no column name", className_, part));
        const ColumnRange range = ReadRange(Trim(part.substr(0, space)), className_);
        auto it = std::find_if(columns_.begin(), columns_.end(), [&](const ColumnDeclaration& c) {
            return c.kind == range.kind && c.index == range.first;
        });
        // The search compared range.first alone, so a wider range such as "int 1-2" has to be
        // refused here.
        if (range.first != range.last || it == columns_.end())
            throw eng::ArgumentException(
                fmt::format("{}: '{}' names no single column of the class", className_, part));
        it->name = std::string(Trim(part.substr(space + 1)));
    }

    // Int and text columns share one set of names, defaults included: naming int 2 "int03"
    // collides with an unnamed int 3.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (!byName_.emplace(columns_[i].name, i).second)
            throw eng::ArgumentException(
                fmt::format("{}: the column name '{}' is used twice", className_, columns_[i].name));
}

const ColumnDeclaration* RecordSchema::FindColumn(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &columns_[it->second];
}

int RecordSchema::GetColumnIndex(std::string_view name) const {
    const ColumnDeclaration* column = FindColumn(name);
    // An unknown name gives the same 0 as "id"; FindColumn tells the two apart.
    return column == nullptr ? 0 : column->index;
}

std::string RecordSchema::Where(const LineContext* at) const {
    if (at == nullptr)
        return className_ + " line";
    return fmt::format("{} line {}", at->source.empty() ? std::string_view(className_) : at->source,
                       at->lineNumber);
}

void RecordSchema::ThrowFieldCount(const LineContext* at, std::string_view line) const {
    // Empty fields count too: "1,,3," has four.
    const auto fields = static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
    throw eng::FormatException(
        fmt::format("{}: {} fields, but a {} line has {}", Where(at), fields, className_, columns_.size()));
}

void RecordSchema::ThrowBadField(const LineContext* at, std::size_t field, std::string_view text,
                                 bool outOfRange) const {
    const std::string what = fmt::format("{}: field {} ({})", Where(at), field + 1, columns_[field].name);
    if (outOfRange)
        throw eng::OverflowException(
            fmt::format("{} is outside the 32-bit range: \"{}\"", what, Shown(text)));
    throw eng::FormatException(fmt::format("{} is not a whole number: \"{}\"", what, Shown(text)));
}

void RecordSchema::ParseLine(MasterRecord& record, std::string_view line, const LineContext* at) const {
    if (line.empty())
        return;
    // The stores below use the schema's indexes unchecked, so the record's arrays must have
    // exactly these sizes.
    if (record.intCount_ != static_cast<std::uint32_t>(intColumns_) ||
        record.stringCount_ != static_cast<std::uint32_t>(stringColumns_))
        throw eng::InvalidOperationException(className_ +
                                             ": a line was parsed into a record of another class");
    // Must precede the stores: a record never filled shares the schema's empty columns, which have
    // to stay empty.
    record.MakeColumnsWritable();
    std::int32_t* const ints = record.WritableInts();
    std::string* const strings = record.WritableStrings();
    // One pass over the line: a field count that is wrong is found where a separator is missing or where the
    // last field holds one, and is reported before any bad field, as a count made first would.
    const std::size_t count = columns_.size();
    const auto fieldCountWrong = [&] {
        return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1 != count;
    };
    std::size_t start = 0;
    for (std::size_t f = 0; f < count; ++f) {
        const ColumnDeclaration& column = columns_[f];
        // Most int fields are a plain number or empty, read as the separator is looked for: an optional minus
        // and at most ten digits, up to the next comma or the line's end. Anything else is read below.
        if (column.kind == ColumnKind::Int) {
            const char* const first = line.data() + start;
            const char* const last = line.data() + line.size();
            const char* p = first;
            const bool negative = p != last && *p == '-';
            if (negative)
                ++p;
            const char* const digits = p;
            std::uint64_t magnitude = 0;
            // Ten digits reach at most 9999999999, so this loop needs no overflow check; an
            // eleventh digit fails the separator test below and goes to ParseIntField.
            while (p != last && *p >= '0' && *p <= '9' && p - digits < 10) {
                magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
                ++p;
            }
            // No digits and no minus is an empty field, hence 0. A lone "-" is not plain and is
            // reported as malformed further down.
            const bool plain = p == digits ? !negative : magnitude <= (negative ? 2147483648u : 2147483647u);
            const bool isLast = f + 1 == count;
            // The line must end at the last column and nowhere earlier; otherwise the field falls
            // through to the code that reports the count.
            if (plain && (p == last || *p == ',') && (p == last) == isLast) {
                // Negated in 64 bits, since 2147483648 itself does not fit 32.
                ints[column.index] = static_cast<std::int32_t>(
                    negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude));
                // Steps over the comma: in "12,,abc" the starts are 0, 3 and 4.
                start = static_cast<std::size_t>(p - line.data()) + 1;
                continue;
            }
        }
        std::size_t comma = line.size();
        if (f + 1 < count) {
            comma = line.find(',', start);
            if (comma == std::string_view::npos)
                ThrowFieldCount(at, line);
        } else if (line.find(',', start) != std::string_view::npos) {
            ThrowFieldCount(at, line);
        }
        const std::string_view field = line.substr(start, comma - start);
        start = comma + 1;
        if (column.kind == ColumnKind::Int) {
            std::int32_t value = 0;
            const IntField result = ParseIntField(field, value);
            if (result != IntField::Ok) {
                // With three columns, "x,1" is reported as having two fields, not as a bad number.
                if (fieldCountWrong())
                    ThrowFieldCount(at, line);
                ThrowBadField(at, f, field, result == IntField::OutOfRange);
            }
            ints[column.index] = value;
        } else {
            strings[column.index].assign(field);
        }
    }
}

}  // namespace game
