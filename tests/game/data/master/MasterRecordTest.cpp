/*
 * Turns small table texts into records and checks what comes back, using two record classes whose
 * layouts are declared here. Single lines go through CreateFromLine on a prototype, and whole
 * texts with a header go through MasterRecord::Parse, which adds line numbers, duplicate handling
 * and lookup by id. Values are read back by numbered getter, by position and by column name, so
 * the schema built from the layout is tested along with the parsing. The later tests cover
 * ownership of the column storage and the id index at size.
 */
#include "game/data/master/MasterRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/TableId.h"
#include "support/EngineTest.h"

namespace {

// Kinds interleaved the way real tables do it: the id, a text, two ints, a second text.
class SampleRecord final : public game::MasterRecordOf<SampleRecord> {
public:
    // Ints and texts are numbered separately, while the order string gives their places on the
    // line. In "7,Herb Tonic,1,30,note" the fields are int 0, text 0, int 1, int 2 and text 1, so
    // "amount" (int 2) is the fourth field. The counts 3 and 2 have to agree with that order
    // string.
    static constexpr game::RecordLayout kLayout{"SampleRecord",
                                                static_cast<game::TableId>(900),
                                                3,
                                                2,
                                                "int 0, text 0, int 1-2, text 1",
                                                "text 0 label, int 2 amount"};
};

// Ints only: its string getters have nothing to read.
class IntsOnlyRecord final : public game::MasterRecordOf<IntsOnlyRecord> {
public:
    // A string count of 0 puts every string position out of range, and a line of this class has
    // exactly two fields.
    static constexpr game::RecordLayout kLayout{
        "IntsOnlyRecord", static_cast<game::TableId>(901), 2, 0, "int 0-1", ""};
};

using game::MasterRecord;
using MasterRecordTest = EngineTest;

TEST_F(MasterRecordTest, TheLayoutGivesLineOrderNamesAndIndices) {
    const game::RecordSchema& schema = SampleRecord::Columns();
    ASSERT_EQ(schema.fieldCount(), 5u);
    std::vector<std::string> names;
    for (const auto& column : schema.columns())
        names.push_back(column.name);
    // Columns the layout leaves unnamed get a name from their kind and number: int 0 becomes "id",
    // int 1 "int01" and text 1 "text1".
    EXPECT_EQ(names, (std::vector<std::string>{"id", "label", "int01", "amount", "text1"}));
    EXPECT_EQ(schema.GetColumnIndex("amount"), 2);
    // The index counts within the kind, not along the line: "text1" is the fifth field but has
    // index 1.
    EXPECT_EQ(schema.GetColumnIndex("text1"), 1);
    // An unknown name answers 0, which is also the index of the id column, so the result alone
    // does not tell the two apart.
    EXPECT_EQ(schema.GetColumnIndex("nothing"), 0);

    // A record that was not filled from a line already has the column counts of its layout and
    // reads as zeros and empty texts.
    const SampleRecord empty;
    EXPECT_EQ(empty.IntColumnCount(), 3);
    EXPECT_EQ(empty.StringColumnCount(), 2);
    EXPECT_EQ(empty.GetId(), 0);
    EXPECT_EQ(empty.GetString1(), "");
}

TEST_F(MasterRecordTest, ALayoutThatContradictsItselfIsRefused) {
    // Each layout breaks one rule: every int and text number below its count appears once, names
    // do not clash, a named column exists, there is an int 0 for the id, and the kinds are known.
    const std::vector<game::RecordLayout> broken{
        {"Gap", game::TableId::Map, 3, 0, "int 0, int 2", ""},            // int 1 missing
        {"Twice", game::TableId::Map, 2, 0, "int 0-1, int 1", ""},        // int 1 twice
        {"Past", game::TableId::Map, 1, 1, "int 0, text 0-1", ""},        // text 1 past the count
        {"SameName", game::TableId::Map, 2, 0, "int 0-1", "int 1 id"},    // clashes with int 0
        {"NoColumn", game::TableId::Map, 1, 0, "int 0", "text 0 label"},  // names a column it lacks
        {"NoInts", game::TableId::Map, 0, 1, "text 0", ""},               // no id column
        {"BadKind", game::TableId::Map, 1, 0, "long 0", ""},
    };
    for (const auto& layout : broken) {
        try {
            // The layout is checked while the schema is being built, so a bad one throws here and
            // no schema exists afterwards.
            game::RecordSchema schema(layout);
            ADD_FAILURE() << layout.className << " was accepted";
        } catch (const eng::ArgumentException& e) {
            // The message has to carry the class name, or a failure among many record classes
            // could not be traced to its layout.
            EXPECT_NE(std::string(e.what()).find(layout.className), std::string::npos) << e.what();
        }
    }
}

TEST_F(MasterRecordTest, FieldsAreSplitAtEveryCommaAndConvertedByKind) {
    struct Case {
        const char* line;
        std::int32_t id, int1, amount;
        const char* label;
        const char* text1;
    };
    // The separators alone decide the field count, so ",,,," is a full line of five empty fields.
    // Quotes have no special meaning and stay in the text, and leading zeros do not change the
    // base: "0007" reads as 7.
    const std::vector<Case> cases{
        {"7,Herb Tonic,1,30,note", 7, 1, 30, "Herb Tonic", "note"},
        {",,,,", 0, 0, 0, "", ""},                // empty ints read as 0
        {" 12 ,a,+7,-3,b", 12, 7, -3, "a", "b"},  // white space and signs around ints
        {"\t5\r,x,0,0,y", 5, 0, 0, "x", "y"},     // any white space, a carriage return too
        {"1,  spaced  ,0,0,\"quoted\"", 1, 0, 0, "  spaced  ", "\"quoted\""},  // text kept as it stands
        {"1,a,0,0,trailing\r", 1, 0, 0, "a", "trailing\r"},
        {"2147483647,a,-2147483648,0007,b", 2147483647, -2147483648, 7, "a", "b"},
        {"-0,a,-7,000000000012,b", 0, -7, 12, "a", "b"},  // more than ten digits, the value small
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The record returned is an object of its own: the temporary it was made from is gone by
        // the next line, and the getters still work.
        const auto record = SampleRecord().CreateFromLine(c.line);
        EXPECT_EQ(record->GetId(), c.id);
        EXPECT_EQ(record->GetInt01(), c.int1);
        EXPECT_EQ(record->GetInt("amount"), c.amount);
        EXPECT_EQ(record->GetString("label"), c.label);
        EXPECT_EQ(record->GetString1(), c.text1);
    }
}

TEST_F(MasterRecordTest, EveryKindOfBadLineNamesTheTableTheLineAndTheProblem) {
    struct Case {
        const char* line;
        bool overflow;
        const char* problem;
    };
    // The limits are tried just outside both ends, and 4294967296 is there because it would wrap
    // to 0 if cut to 32 bits. Each problem text is matched as a part of the message, so the last
    // case can leave out the long number.
    const std::vector<Case> cases{
        {"1,a,2,3", false, "4 fields, but a SampleRecord line has 5"},
        {"1,a,2,3,b,c", false, "6 fields, but a SampleRecord line has 5"},
        // A wrong field count is the problem named, even where a field before the missing or extra one is
        // bad.
        {"1,a,x,3", false, "4 fields, but a SampleRecord line has 5"},
        {"1,a,x,3,b,c", false, "6 fields, but a SampleRecord line has 5"},
        {"1", false, "1 fields, but a SampleRecord line has 5"},
        {"1,a,1.0,3,b", false, "field 3 (int01) is not a whole number: \"1.0\""},
        {"1,a,0x10,3,b", false, "field 3 (int01) is not a whole number: \"0x10\""},
        {"12a,a,0,3,b", false, "field 1 (id) is not a whole number: \"12a\""},
        {"1,a,0,1 000,b", false, "field 4 (amount) is not a whole number: \"1 000\""},
        {"1,a,  ,3,b", false, "field 3 (int01) is not a whole number: \"  \""},  // spaces only are not empty
        {"1,a,+,3,b", false, "field 3 (int01) is not a whole number: \"+\""},
        {"1,a,-,3,b", false, "field 3 (int01) is not a whole number: \"-\""},
        {"1,a,0,4294967296,b", true, "field 4 (amount) is outside the 32-bit range: \"4294967296\""},
        {"1,a,0,-12345678901,b", true, "field 4 (amount) is outside the 32-bit range: \"-12345678901\""},
        {"1,a,- 3,3,b", false, "field 3 (int01) is not a whole number: \"- 3\""},
        {"1,a,0,2147483648,b", true, "field 4 (amount) is outside the 32-bit range: \"2147483648\""},
        {"-2147483649,a,0,0,b", true, "field 1 (id) is outside the 32-bit range: \"-2147483649\""},
        {"1,a,99999999999999999999999,0,b", true, "field 3 (int01) is outside the 32-bit range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = std::string("header\n1,ok,0,0,ok\n") + c.line + "\n";
        try {
            MasterRecord::Parse<SampleRecord>(text, "master table 900 'sample' (SampleRecord)");
            ADD_FAILURE() << "accepted";
        } catch (const eng::Exception& e) {
            const std::string message = e.what();
            // The catch takes the base class so that both kinds of error land here; Kind() then
            // tells a number that is too large from text that is not a number.
            EXPECT_EQ(std::string(e.Kind()), c.overflow ? "OverflowException" : "FormatException");
            // rfind with position 0 matches at the very start, so the table's description and the
            // line number must open the message.
            EXPECT_EQ(message.rfind("master table 900 'sample' (SampleRecord) line 3: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(MasterRecordTest, TheHeaderAndEmptyLinesAreSkippedAndFileOrderIsKept) {
    // The header has a different field count and is never read; empty lines anywhere are skipped.
    const auto records = MasterRecord::Parse<SampleRecord>("a,b\n\n30,c,0,0,d\n\n10,e,0,0,f\n20,g,0,0,h\n\n");
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ(records->At(0).GetId(), 30);
    EXPECT_EQ(records->At(1).GetId(), 10);
    EXPECT_EQ(records->At(2).GetId(), 20);
    std::vector<std::int32_t> ids;
    for (const SampleRecord& r : *records)
        ids.push_back(r.GetId());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{30, 10, 20}));
    // Find looks up by id and answers null for an id the table lacks, while At takes a place from
    // 0 to size - 1 and throws beyond it.
    EXPECT_EQ(records->Find(10)->GetString0(), "e");
    EXPECT_EQ(records->Find(11), nullptr);
    // FindFirst goes through the records in file order: 30 fails the test, 10 passes and is
    // returned, although 20 would pass as well.
    EXPECT_EQ(records->FindFirst([](const SampleRecord& r) { return r.GetId() < 25; })->GetId(), 10);
    EXPECT_THROW(records->At(3), eng::IndexOutOfRangeException);

    // A text with a header alone, or with nothing at all, gives a table without records rather
    // than a null result or an error.
    EXPECT_TRUE(MasterRecord::Parse<SampleRecord>("id,label,int01,amount,text1")->empty());
    EXPECT_TRUE(MasterRecord::Parse<SampleRecord>("")->empty());
    // Without a header the first record is lost: line 1 is never read.
    EXPECT_EQ(MasterRecord::Parse<SampleRecord>("1,a,0,0,b\n2,c,0,0,d")->size(), 1u);
}

TEST_F(MasterRecordTest, ADuplicateIdWarnsOnceAndTheLaterLineTakesTheEarlierPlace) {
    // Clearing the console first keeps messages from before this parse out of the counts below.
    console().Clear();
    const auto records =
        MasterRecord::Parse<SampleRecord>("h\n5,first,0,0,x\n6,other,0,0,x\n\n5,second,0,0,x\n");
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ(records->At(0).GetString0(), "second");
    EXPECT_EQ(records->At(1).GetId(), 6);
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u);
    // Both lines, counted as the file counts them (the empty line too).
    EXPECT_EQ(console().Count(eng::LogType::Warning, "SampleRecord lists id 5 twice (lines 2 and 5)"), 1u);

    // Three lines with one id give one warning for each repeat. The description passed to Parse
    // takes the place of the class name in the message.
    console().Clear();
    MasterRecord::Parse<SampleRecord>("h\n7,a,0,0,x\n7,b,0,0,x\n7,c,0,0,x\n", "master table 99 'sample'");
    EXPECT_EQ(
        console().Count(eng::LogType::Warning, "master table 99 'sample' lists id 7 twice (lines 2 and 3)"),
        1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "lists id 7 twice (lines 3 and 4)"), 1u);
}

TEST_F(MasterRecordTest, GettersCheckThePositionAgainstTheClass) {
    const auto ints = IntsOnlyRecord().CreateFromLine("4,9");
    EXPECT_EQ(ints->GetInt01(), 9);
    // The numbered getters exist for every record class whatever its width, so a position past
    // this class's two ints compiles and is refused at run time.
    EXPECT_THROW(ints->GetInt02(), eng::IndexOutOfRangeException);
    EXPECT_THROW(ints->GetInt66(), eng::IndexOutOfRangeException);
    EXPECT_THROW(ints->GetInt(-1), eng::IndexOutOfRangeException);
    try {
        ints->GetString0();
        ADD_FAILURE() << "a record without string columns read one";
    } catch (const eng::IndexOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("IntsOnlyRecord has 0 string columns"), std::string::npos)
            << e.what();
    }
    // Reading by an unknown name throws, unlike GetColumnIndex on the schema, which answers 0.
    EXPECT_THROW(ints->GetInt("label"), eng::ArgumentException);
    EXPECT_THROW(ints->GetString("id"), eng::ArgumentException);  // a name of the other kind

    // A cleared record has no columns left.
    auto sample = SampleRecord().CreateFromLine("1,a,2,3,b");
    // Clearing differs from a default record: the id is then out of range, where a default record
    // would read 0.
    sample->Clear();
    EXPECT_THROW(sample->GetId(), eng::IndexOutOfRangeException);
}

TEST_F(MasterRecordTest, ACopyKeepsItsColumnsAfterItsTableAndFillingOneRecordLeavesTheOthers) {
    // Records parsed by a table keep their columns in the table's storage: a copy must not point into it.
    auto records = MasterRecord::Parse<SampleRecord>(
        "h\n1,a long label that does not fit a short string,2,3,b\n2,c,4,5,d\n");
    // Copy construction and copy assignment are separate paths, so each gets a record to check
    // once the table is gone.
    SampleRecord copy = records->At(0);
    SampleRecord assigned;
    assigned = records->At(1);
    // Dropping the table before the reads is the point of the test. The long label matters too,
    // since a short one could sit inside the string object itself and hide a shared buffer.
    records.reset();
    EXPECT_EQ(copy.GetString0(), "a long label that does not fit a short string");
    EXPECT_EQ(copy.GetInt02(), 3);
    EXPECT_EQ(assigned.GetString1(), "d");
    EXPECT_EQ(assigned.GetInt01(), 4);

    // Default records read zeros and empty texts; filling one from a line changes no other.
    const SampleRecord blank;
    const auto filled = blank.CreateFromLine("9,x,7,8,y");
    const SampleRecord stillBlank;
    EXPECT_EQ(filled->GetInt02(), 8);
    EXPECT_EQ(filled->GetString1(), "y");
    // One default record was made before the filling and one after it, which shows that neither
    // existing nor new blanks pick up the values.
    for (const SampleRecord* r : {&blank, &stillBlank}) {
        EXPECT_EQ(r->GetId(), 0);
        EXPECT_EQ(r->GetInt02(), 0);
        EXPECT_EQ(r->GetString0(), "");
    }
    // A blank record has no parsed line behind it, and copying it must still give readable empty
    // columns.
    SampleRecord copyOfBlank = blank;
    EXPECT_EQ(copyOfBlank.GetString1(), "");
}

TEST_F(MasterRecordTest, EveryIdOfALargeTableIsFoundAtItsPlace) {
    // Ids out of order, negative, 0 and at both ends of the range, over many rehashes of the id index.
    std::vector<std::int32_t> ids = {0, -1, 2147483647, -2147483647 - 1, 65536, 131072};
    // The multiplication scatters the ids without repeating one: 1 gives 7929, 12 gives 95038 and
    // 13 gives 2954. The results lie from 11 to 100012, and the largest product, 39595000, fits in
    // 32 bits.
    for (std::int32_t i = 1; i <= 5000; ++i)
        ids.push_back(i * 7919 % 100003 + 10);
    std::string text = "h\n";
    for (std::int32_t id : ids)
        text += std::to_string(id) + ",t,0," + std::to_string(id % 1000) + ",u\n";
    const auto records = MasterRecord::Parse<SampleRecord>(text);
    // Equal sizes also prove that no id occurred twice, since a repeat would have replaced a
    // record and left the table shorter.
    ASSERT_EQ(records->size(), ids.size());
    for (std::size_t place = 0; place < ids.size(); ++place) {
        const SampleRecord* found = records->Find(ids[place]);
        ASSERT_NE(found, nullptr) << ids[place];
        // Comparing addresses shows that Find leads to the record stored at that place, not to
        // another one with equal content.
        EXPECT_EQ(found, &records->At(place));
        EXPECT_EQ(records->PlaceOf(ids[place]), place);
    }
    // These ids lie just outside the generated range or right beside one of the special ids, such
    // as -2 next to -1.
    for (std::int32_t absent : {1, 9, -2, 100014, 2147483646})
        EXPECT_FALSE(records->Contains(absent)) << absent;
    // PlaceOf has no value for "not found" and throws, where Find answers null and Contains false.
    EXPECT_THROW(records->PlaceOf(1), eng::KeyNotFoundException);
}

}  // namespace
