/*
 * Installs the common tables from JSON text and reads them back through the field map seams, first
 * with two good texts and then with a bad one.
 */
#include "game/field/map/FieldCommonTables.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "game/field/map/FieldMapSeams.h"
#include "support/EngineTest.h"

namespace {

class FieldCommonTablesTest : public EngineTest {};

TEST_F(FieldCommonTablesTest, ATextThatDoesNotReadIsNamedAndInstallsNothing) {
    game::FieldCommonTables::Install(R"({"rows": [{"id": 1, "linkId": 2, "masterId": 3, "type": 5}]})",
                                     R"({"palettes": [{"id": 4, "zones": [{"cellValue": 1, "group": 2},
                                         {"cellValue": 1, "group": 3}]}, {"id": 4, "zones": []}]})");
    const auto rows = game::FieldMapSeams::Current().commonObjectRows();
    ASSERT_EQ(rows.size(), 1u);
    // The expected row lists id, linkId, masterId and type in that order, so swapped fields would
    // show as different numbers.
    EXPECT_EQ(rows[0], (game::FieldMapSeams::CommonObjectRow{1, 2, 3, 5}));
    const auto palettes = game::FieldMapSeams::Current().encounterPalettes();
    ASSERT_EQ(palettes.size(), 2u) << "both rows of palette 4, in file order";
    EXPECT_EQ(palettes[0].first, 4);
    EXPECT_EQ(palettes[0].second.size(), 2u) << "kept in order; the later zone wins when the entry is filled";
    EXPECT_TRUE(palettes[1].second.empty());

    try {
        // The id is a word where a number is expected, while the palette text is well formed. The
        // error must therefore name the object table, and the single row of the first call must
        // survive.
        game::FieldCommonTables::Install(R"({"rows": [{"id": "one"}]})", R"({"palettes": []})");
        FAIL() << "a row that does not read";
    } catch (const eng::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("common_objects"), std::string::npos) << error.what();
    }
    EXPECT_EQ(game::FieldMapSeams::Current().commonObjectRows().size(), 1u) << "the earlier rows stay";
}

}  // namespace
