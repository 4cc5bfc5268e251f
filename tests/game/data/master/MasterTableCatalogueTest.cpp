/*
 * Checks the whole list of master tables against the record classes, the registration in
 * MasterData and the sample files. The list macro is expanded into a vector of entries, each with
 * an id, names, a schema and a blank prototype record, and most tests walk that vector. Lines are
 * generated from each schema and read back through the prototype, so a table added to the list is
 * covered by those loops without new code. The expected ids, counts and widths are written out by
 * hand and have to change along with the list.
 */
#include "game/data/master/MasterTableCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/MasterTable.h"
#include "support/EngineTest.h"

namespace {

using game::MasterRecord;

// Every record class of the catalogue with its line field count.
struct Entry {
    std::int32_t id;
    std::string className;
    std::string assetName;
    // Both pointers refer to objects that outlive the vector: the schema belongs to the record
    // class and the prototype is a function static.
    const game::RecordSchema* schema;
    const MasterRecord* prototype;
};

// Builds the entries by handing a local macro to the table list, which keeps them in the order of
// that list. Every expansion has braces of its own, so the name "prototype" can be used again for
// each class. It is static because the entries keep its address after the function returns.
std::vector<Entry> Catalogue() {
    std::vector<Entry> entries;
#define KESTREL_CATALOGUE_ENTRY(IdName, RecordClass, AssetName)                                       \
    {                                                                                                 \
        static const game::RecordClass prototype;                                                     \
        entries.push_back({static_cast<std::int32_t>(game::TableId::IdName), #RecordClass, AssetName, \
                           &game::RecordClass::Columns(), &prototype});                               \
    }
    KESTREL_MASTER_TABLES(KESTREL_CATALOGUE_ENTRY)
#undef KESTREL_CATALOGUE_ENTRY
    return entries;
}

// A line of n fields: the id, then the column number for ints and "t<n>" for texts.
std::string LineOf(const game::RecordSchema& schema, std::size_t fields) {
    // For a layout of int, text, int the result is "1,t1,3": ints count from 1 and texts from 0.
    // Every field differs from its neighbours, so a column read from the wrong place shows up.
    std::string line;
    for (std::size_t i = 0; i < fields; ++i) {
        if (i > 0)
            line += ',';
        // The bound is tested first because callers may ask for one field more than the schema
        // has; such an extra field is written as an int.
        const bool isText = i < schema.fieldCount() && schema.columns()[i].kind == game::ColumnKind::String;
        line += isText ? "t" + std::to_string(i) : std::to_string(i + 1);
    }
    return line;
}

using MasterTableCatalogueTest = EngineTest;

TEST_F(MasterTableCatalogueTest, TablesZeroToTwelveFourteenToNinetyFourAndTheLaterTablesInOrder) {
    // The ids 0 to 94 without 13 make 94 tables, and the 11 later ones bring the list to 105.
    std::vector<std::int32_t> expected;
    for (std::int32_t id = 0; id <= 94; ++id)
        if (id != 13)
            expected.push_back(id);
    expected.push_back(120);
    expected.push_back(121);
    expected.push_back(122);
    expected.push_back(123);
    expected.push_back(125);
    expected.push_back(128);
    expected.push_back(129);
    expected.push_back(131);
    expected.push_back(132);
    expected.push_back(133);
    expected.push_back(134);
    std::vector<std::int32_t> ids;
    for (const Entry& e : Catalogue())
        ids.push_back(e.id);
    EXPECT_EQ(ids, expected);

    // Registration follows the same order, and id 13 is nobody's.
    auto* data = eng::GameObject::Create("Data")->AddComponent<game::MasterData>();
    // Initialize registers the tables by itself; no load has been started when they are counted.
    data->Initialize();
    // The command rules' two tables follow the catalogue's, then the variant's bonus ability sets.
    ASSERT_EQ(data->TableCount(), 108u);
    // The catalogue fills places 0 to 104, so the three tables registered outside it are found at
    // 105 to 107.
    EXPECT_EQ(static_cast<std::int32_t>(data->Tables()[105]->id), 95);
    EXPECT_EQ(data->Tables()[105]->name, "command_link");
    EXPECT_EQ(data->Tables()[106]->name, "equip_command");
    EXPECT_EQ(static_cast<std::int32_t>(data->Tables()[107]->id), 124);
    EXPECT_EQ(data->Tables()[107]->name, "bonus_ability");
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<std::int32_t>(data->Tables()[i]->id), expected[i]);
    // An id without a table answers null rather than throwing.
    EXPECT_EQ(data->GetTableById(static_cast<game::TableId>(13)), nullptr);
    EXPECT_EQ(data->GetTable<game::ItemRecord>()->name, "item");
    EXPECT_EQ(data->GetTable<game::ItemRecord>()->group, game::MasterData::kGroup);
    // Registering a table twice is refused.
    EXPECT_THROW(data->RegisterTable<game::ItemRecord>(game::TableId::Item, "master", "item"),
                 eng::ArgumentException);
}

TEST_F(MasterTableCatalogueTest, EveryRecordClassReadsExactlyItsFieldCountAndRefusesOneMoreOrLess) {
    for (const Entry& e : Catalogue()) {
        SCOPED_TRACE(e.className);
        const game::RecordSchema& schema = *e.schema;
        // The name on the right is the class name as the list spells it, and the schema's name
        // comes from the layout's text. Comparing them, and the ids below, catches a layout copied
        // from another class with its old name or id.
        EXPECT_EQ(schema.className(), e.className);
        EXPECT_EQ(static_cast<std::int32_t>(schema.table()), e.id);
        const std::size_t fields = schema.fieldCount();
        ASSERT_EQ(fields, static_cast<std::size_t>(schema.intColumnCount() + schema.stringColumnCount()));

        // The generated line fits the schema exactly, so every column is read once by kind and
        // index and compared with the value made for its place on the line.
        const auto record = e.prototype->CreateFromLine(LineOf(schema, fields));
        EXPECT_EQ(record->GetId(), 1);  // the id is the first field of every table
        for (std::size_t i = 0; i < fields; ++i) {
            const auto& column = schema.columns()[i];
            if (column.kind == game::ColumnKind::Int)
                EXPECT_EQ(record->GetInt(column.index), static_cast<std::int32_t>(i + 1)) << column.name;
            else
                EXPECT_EQ(record->GetString(column.index), "t" + std::to_string(i)) << column.name;
        }
        // One field too many and one too few must both be refused, so a row with a lost or added
        // comma cannot shift values into other columns.
        EXPECT_THROW(e.prototype->CreateFromLine(LineOf(schema, fields + 1)), eng::FormatException);
        EXPECT_THROW(e.prototype->CreateFromLine(LineOf(schema, fields - 1)), eng::FormatException);
    }
}

TEST_F(MasterTableCatalogueTest, TheWidestTablesAreAsTheGameReadsThem) {
    EXPECT_EQ(game::EnemyRecord::Columns().intColumnCount(), 67);
    EXPECT_EQ(game::FormationRecord::Columns().intColumnCount(), 51);
    EXPECT_EQ(game::CharacterRecord::Columns().intColumnCount(), 48);
    // The widest count is worked out over the whole list, so a new table with more than 67 ints
    // fails here even though the three checks above still pass.
    int widest = 0;
    std::vector<std::int32_t> threeTexts;
    for (const Entry& e : Catalogue()) {
        widest = std::max(widest, e.schema->intColumnCount());
        if (e.schema->stringColumnCount() == 3)
            threeTexts.push_back(e.id);
        EXPECT_LE(e.schema->stringColumnCount(), 3);
    }
    EXPECT_EQ(widest, 67);
    // The ids come out in catalogue order, so the expected list has to be in that order too.
    EXPECT_EQ(threeTexts, (std::vector<std::int32_t>{0, 7, 15, 57, 82, 89, 91}));
}

// The sample tables' headers name the columns of their record class, in line order, so the files document
// themselves.
TEST_F(MasterTableCatalogueTest, EverySampleTableIsPresentWithTheHeaderOfItsClass) {
    for (const Entry& e : Catalogue()) {
        SCOPED_TRACE(e.className);
        const std::string text =
            master_test::ReadFile(testing_support::SampleDataRoot() / "master" / (e.assetName + ".csv"));
        // ReadFile gives an empty string when the file cannot be opened, so an empty text stands
        // for a missing file here.
        ASSERT_FALSE(text.empty()) << e.assetName << ".csv is missing";
        std::string header;
        for (const auto& column : e.schema->columns())
            header += (header.empty() ? "" : ",") + column.name;
        // The header must match to the last character. The file is read in binary mode, so a
        // carriage return before the line break would stay in the text and fail the comparison. A
        // file without a line break is compared whole.
        EXPECT_EQ(text.substr(0, text.find('\n')), header);
    }
}

}  // namespace
