#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/master/RecordColumnArena.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordSchema.h"

namespace game {

// The getters of int column NN: GetInt00 to GetInt66, one per position of the widest table.
#define KESTREL_INT_GETTER(nn)        \
    std::int32_t GetInt##nn() const { \
        return GetInt(1##nn - 100);   \
    }

// One row of a master table: an array of 32-bit int columns and an array of string columns, sized by the
// record class's column counts. Int column 0 is the record id. Records are read-only once parsed.
// Record classes derive from MasterRecordOf<Class>, which gives them their column template.
class MasterRecord {
public:
    virtual ~MasterRecord() = default;

    // The class's column template.
    virtual const RecordSchema& Schema() const = 0;
    // A new record of the receiver's class built from one table line (a line without context in messages).
    virtual std::unique_ptr<MasterRecord> CreateFromLine(std::string_view line) const = 0;
    // A new record of the receiver's class with every int 0 and every string empty.
    virtual std::unique_ptr<MasterRecord> CreateEmpty() const = 0;

    // The column's position inside its kind's array; 0 for a name the class does not have.
    std::int32_t GetColumnIndex(std::string_view columnName) const {
        return Schema().GetColumnIndex(columnName);
    }
    std::int32_t IntColumnCount() const { return Schema().intColumnCount(); }
    std::int32_t StringColumnCount() const { return Schema().stringColumnCount(); }
    const std::string& RecordClassName() const { return Schema().className(); }

    // Int column 0.
    std::int32_t GetId() const { return GetInt(0); }

    // The column at a position; IndexOutOfRangeException naming the class for a position the class does not
    // have (and after Clear).
    std::int32_t GetInt(int index) const {
        if (index < 0 || static_cast<std::uint32_t>(index) >= intCount_)
            ThrowNoColumn("int", index, intCount_);
        return ints_[index];
    }
    const std::string& GetString(int index) const {
        if (index < 0 || static_cast<std::uint32_t>(index) >= stringCount_)
            ThrowNoColumn("string", index, stringCount_);
        return strings_[index];
    }
    // The int column of a record that may be absent or shorter than the column: 0 for no record and for a
    // position its class does not have.
    static std::int32_t IntOrZero(const MasterRecord* record, int index) noexcept {
        if (record == nullptr || index < 0 || static_cast<std::uint32_t>(index) >= record->intCount_)
            return 0;
        return record->ints_[index];
    }
    // The column of that name; ArgumentException naming the class and the column for a name it does not have.
    std::int32_t GetInt(std::string_view columnName) const;
    const std::string& GetString(std::string_view columnName) const;

    // clang-format off
    KESTREL_INT_GETTER(00)
    KESTREL_INT_GETTER(01)
    KESTREL_INT_GETTER(02)
    KESTREL_INT_GETTER(03)
    KESTREL_INT_GETTER(04)
    KESTREL_INT_GETTER(05)
    KESTREL_INT_GETTER(06)
    KESTREL_INT_GETTER(07)
    KESTREL_INT_GETTER(08)
    KESTREL_INT_GETTER(09)
    KESTREL_INT_GETTER(10)
    KESTREL_INT_GETTER(11)
    KESTREL_INT_GETTER(12)
    KESTREL_INT_GETTER(13)
    KESTREL_INT_GETTER(14)
    KESTREL_INT_GETTER(15)
    KESTREL_INT_GETTER(16)
    KESTREL_INT_GETTER(17)
    KESTREL_INT_GETTER(18)
    KESTREL_INT_GETTER(19)
    KESTREL_INT_GETTER(20)
    KESTREL_INT_GETTER(21)
    KESTREL_INT_GETTER(22)
    KESTREL_INT_GETTER(23)
    KESTREL_INT_GETTER(24)
    KESTREL_INT_GETTER(25)
    KESTREL_INT_GETTER(26)
    KESTREL_INT_GETTER(27)
    KESTREL_INT_GETTER(28)
    KESTREL_INT_GETTER(29)
    KESTREL_INT_GETTER(30)
    KESTREL_INT_GETTER(31)
    KESTREL_INT_GETTER(32)
    KESTREL_INT_GETTER(33)
    KESTREL_INT_GETTER(34)
    KESTREL_INT_GETTER(35)
    KESTREL_INT_GETTER(36)
    KESTREL_INT_GETTER(37)
    KESTREL_INT_GETTER(38)
    KESTREL_INT_GETTER(39)
    KESTREL_INT_GETTER(40)
    KESTREL_INT_GETTER(41)
    KESTREL_INT_GETTER(42)
    KESTREL_INT_GETTER(43)
    KESTREL_INT_GETTER(44)
    KESTREL_INT_GETTER(45)
    KESTREL_INT_GETTER(46)
    KESTREL_INT_GETTER(47)
    KESTREL_INT_GETTER(48)
    KESTREL_INT_GETTER(49)
    KESTREL_INT_GETTER(50)
    KESTREL_INT_GETTER(51)
    KESTREL_INT_GETTER(52)
    KESTREL_INT_GETTER(53)
    KESTREL_INT_GETTER(54)
    KESTREL_INT_GETTER(55)
    KESTREL_INT_GETTER(56)
    KESTREL_INT_GETTER(57)
    KESTREL_INT_GETTER(58)
    KESTREL_INT_GETTER(59)
    KESTREL_INT_GETTER(60)
    KESTREL_INT_GETTER(61)
    KESTREL_INT_GETTER(62)
    KESTREL_INT_GETTER(63)
    KESTREL_INT_GETTER(64)
    KESTREL_INT_GETTER(65)
    KESTREL_INT_GETTER(66)
    // clang-format on

    const std::string& GetString0() const { return GetString(0); }
    const std::string& GetString1() const { return GetString(1); }
    const std::string& GetString2() const { return GetString(2); }

    // Drops both arrays (when the table is cleared); every getter fails afterwards.
    void Clear();

    // Parses a whole table text into records of class C by id, in file order. Lines are separated by '\n';
    // line 1 is the header and is never read; empty lines are skipped. A duplicate id writes one warning
    // naming the class and the id, and the later line's record replaces the earlier one in its place. A bad
    // line throws (see RecordSchema::ParseLine); `source` names the table in the messages (the class name
    // when empty).
    template <class C>
    static std::unique_ptr<RecordDictionary<C>> Parse(std::string_view text, std::string_view source = {}) {
        const C prototype;
        auto records = std::make_unique<RecordDictionary<C>>();
        ParseTable(prototype, text, source, *records);
        return records;
    }

    // Parse with a prototype record of the class as the factory.
    static void ParseTable(const MasterRecord& prototype, std::string_view text, std::string_view source,
                           RecordDictionaryBase& records);

    // The line separator of table texts.
    static constexpr char kLineSeparator = '\n';

    // A copy holds columns of its own, whatever the original's came from.
    MasterRecord(const MasterRecord& other);
    MasterRecord& operator=(const MasterRecord& other);

protected:
    MasterRecord() = default;
    // Gives the record the class's shared empty columns (every int 0, every string empty): a record that
    // is never filled from a line allocates nothing.
    void InitColumns(const RecordSchema& schema);

private:
    friend class RecordSchema;
    [[noreturn]] void ThrowNoColumn(const char* kind, int index, std::size_t count) const;
    // Columns the record may write: its own (copies of the current ones) unless it has them already or
    // took them from a table's arena.
    void MakeColumnsWritable();
    // Fresh columns from a table's arena for a record about to be filled from a line.
    void TakeColumnsFrom(RecordColumnArena& arena);
    void CopyColumnsOf(const MasterRecord& other);
    // Columns of the record's own holding a copy of these (the record's counts of each).
    void OwnCopyOf(const std::int32_t* ints, const std::string* strings);
    // The columns to write, once they are the record's (never the shared empties).
    std::int32_t* WritableInts() { return const_cast<std::int32_t*>(ints_); }
    std::string* WritableStrings() { return const_cast<std::string*>(strings_); }

    struct OwnColumns {
        std::vector<std::int32_t> ints;
        std::vector<std::string> strings;
    };

    // The columns: the class's shared empties, a table's arena or `own_`. Only RecordSchema writes them,
    // and only once MakeColumnsWritable or TakeColumnsFrom made them the record's.
    const std::int32_t* ints_ = nullptr;
    const std::string* strings_ = nullptr;
    std::uint32_t intCount_ = 0;
    std::uint32_t stringCount_ = 0;
    bool shared_ = false;
    std::unique_ptr<OwnColumns> own_;
};

#undef KESTREL_INT_GETTER

// Base of every record class: gives the class its column template, built from Derived::kLayout the first
// time the class is used. A record class is
//
//     class ContentRecord final : public MasterRecordOf<ContentRecord> {
//     public:
//         static constexpr RecordLayout kLayout{"ContentRecord", TableId::Content, 4, 3,
//                                               "int 0, text 0-2, int 1-3", "int 2 contentKind"};
//     };
template <class Derived>
class MasterRecordOf : public MasterRecord {
public:
    MasterRecordOf() { InitColumns(Columns()); }
    MasterRecordOf(const MasterRecordOf&) = default;
    MasterRecordOf& operator=(const MasterRecordOf&) = default;

    static const RecordSchema& Columns() {
        static const RecordSchema schema(Derived::kLayout);
        return schema;
    }

    const RecordSchema& Schema() const override { return Columns(); }

    std::unique_ptr<MasterRecord> CreateFromLine(std::string_view line) const override {
        auto record = std::make_unique<Derived>();
        Columns().ParseLine(*record, line, nullptr);
        return record;
    }

    std::unique_ptr<MasterRecord> CreateEmpty() const override { return std::make_unique<Derived>(); }
};

}  // namespace game
