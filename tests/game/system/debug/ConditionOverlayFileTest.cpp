/*
 * Fills the battle's overlay and monster lists from a JSON text. LoadInto takes the text from the
 * data folder and steps back when the caller already has lists, while Read parses a given text and
 * overwrites what was there. Read reports bad input by an exception and leaves the lists as they
 * were, so a caller never sees half a file.
 */
#include "game/system/debug/ConditionOverlayFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "support/EngineTest.h"

namespace {

using game::BattleContextData;
using game::ConditionOverlayFile;

class ConditionOverlayFileTest : public EngineTest {};

TEST_F(ConditionOverlayFileTest, TheSampleRunTakesTheDataFoldersOverlayListsAndALaunchersListsStay) {
    BattleContextData lists;
    ASSERT_TRUE(ConditionOverlayFile::LoadInto(lists));
    // The order is the file's own and is not sorted, so this compares whole sequences.
    EXPECT_EQ(lists.overlayOrder, (std::vector<std::int32_t>{410, 34, 10}));
    ASSERT_EQ(lists.overlayKeys.size(), 3u);
    EXPECT_EQ(lists.overlayKeys[0].conditionId, 410);
    EXPECT_EQ(lists.overlayKeys[0].key, "tint_stone");
    EXPECT_EQ(lists.overlayKeys[2].conditionId, 10);
    EXPECT_EQ(lists.overlayKeys[2].key, "tint_shade");
    EXPECT_EQ(lists.listedMonsterIds, (std::vector<std::int32_t>{4, 420}))
        << "the Stone Beetle and the Ring Warden";

    BattleContextData launcher;
    // One filled list is enough to hold back the whole load: the keys stay empty too, although the
    // data folder has three.
    launcher.overlayOrder = {10};
    EXPECT_FALSE(ConditionOverlayFile::LoadInto(launcher));
    EXPECT_EQ(launcher.overlayOrder, (std::vector<std::int32_t>{10}));
    EXPECT_TRUE(launcher.overlayKeys.empty());
}

TEST_F(ConditionOverlayFileTest, AMalformedFileIsAnErrorNamingItAndTheEntryAndChangesNoList) {
    struct Case {
        const char* text;
        const char* named;
    };
    // Entry numbers in the messages count from 1, so the second 10 in [10, 410, 10] is entry 3. An
    // entry of the wrong JSON type gets the same message as a text that is no object at all.
    const std::vector<Case> cases = {
        {"[1, 2]", "is not a JSON object"},
        {"{\"OverlayOrder\": [10, \"x\"]}", "is not a JSON object"},
        {"{\"OverlayOrder\": [10, 0]}", "'OverlayOrder' entry 2 names the condition 0"},
        {"{\"OverlayOrder\": [10, 410, 10]}", "'OverlayOrder' entry 3 lists the condition 10 a second time"},
        {"{\"ListedMonsters\": [-4]}", "'ListedMonsters' entry 1 names the monster -4"},
        {"{\"OverlayKeys\": [{\"Condition\": 10, \"Key\": \"\"}]}",
         "entry 1 (condition 10) has an empty key"},
        {"{\"OverlayKeys\": [{\"Condition\": 10, \"Key\": \"a\"}, {\"Condition\": 10, \"Key\": \"b\"}]}",
         "'OverlayKeys' entry 2 lists the condition 10 a second time"},
    };
    for (const Case& c : cases) {
        BattleContextData lists;
        // Earlier contents that must survive. Several cases hold a good entry before the bad one,
        // such as 10 before 0, so storing entries while still checking them would show up here.
        lists.overlayOrder = {34};
        lists.listedMonsterIds = {2};
        try {
            ConditionOverlayFile::Read(c.text, "overlays.json", lists);
            // ADD_FAILURE records the miss and lets the loop go on to the remaining cases, where
            // FAIL would end the test.
            ADD_FAILURE() << c.text << " was read";
        } catch (const eng::FormatException& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("overlays.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
        EXPECT_EQ(lists.overlayOrder, (std::vector<std::int32_t>{34})) << c.text;
        EXPECT_EQ(lists.listedMonsterIds, (std::vector<std::int32_t>{2})) << c.text;
    }
}

TEST_F(ConditionOverlayFileTest, FieldsLeftOutReadAsEmptyLists) {
    BattleContextData lists;
    // Set beforehand to show that Read replaces: a field missing from the text clears its list and
    // does not keep the 34.
    lists.overlayOrder = {34};
    ConditionOverlayFile::Read("{}", "overlays.json", lists);
    EXPECT_TRUE(lists.overlayOrder.empty());
    EXPECT_TRUE(lists.overlayKeys.empty());
    EXPECT_TRUE(lists.listedMonsterIds.empty());
}

}  // namespace
