/*
 * Looks up item texts in the booted sample data. A detail id leads to a record, the record's group
 * and id to a text row, that row to message keys, and a key to the text in the current language.
 * The tests follow these stages and what an absent row, record or command gives, and end with the
 * flag that an item takes from its command.
 */
#include "game/system/messages/ItemTexts.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "game/app/BootTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::ItemTexts;

// The sample's item text rows: group 1 the four items, group 2 the six pieces of equipment, group 4 the
// party's nine abilities (the foes' abilities have none).
class ItemTextsTest : public EngineTest {
protected:
    // Called by each test, not by a constructor: one test sets the system language first and
    // another asks for a text before data is there.
    void Boot() {
        boot_test::Boot(host);
        ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 900));
    }
    template <class C>
    static const C* Detail(std::int32_t id) {
        return game::MasterData::Instance()->Get<C>(id);
    }
};

TEST_F(ItemTextsTest, TheKeysComeFromTheTextRowOfTheDetailsGroup) {
    Boot();
    EXPECT_EQ(ItemTexts::GetKind4NameKeyById(9), "ability.spark");
    EXPECT_EQ(ItemTexts::GetKind4DescriptionKey(Detail<game::AbilityRecord>(9)), "ability.spark.detail");
    EXPECT_EQ(ItemTexts::GetKind4SecondKeyById(9), "") << "the sample gives no second texts";
    EXPECT_EQ(ItemTexts::GetKind1NameKeyById(1), "item.herb_tonic");
    EXPECT_EQ(ItemTexts::GetKind1DescriptionKeyById(2), "item.mana_draught.detail");
    EXPECT_EQ(ItemTexts::GetKind2NameKey(Detail<game::EquipmentRecord>(5)), "equip.wool_cloak");
    // Group 4 names id 9, group 1 does not: the item record 9 has no kind-1 key, and no record none at all.
    EXPECT_EQ(ItemTexts::GetKind1NameKeyById(9), "");
    EXPECT_EQ(ItemTexts::GetKind1TextRecord(nullptr), nullptr);
    EXPECT_EQ(ItemTexts::FindTextRecord(3, 1), nullptr) << "a group without rows";

    EXPECT_EQ(ItemTexts::GetKind4NameById(9), "Spark");
    EXPECT_FALSE(ItemTexts::GetKind4DescriptionById(9).empty());
    EXPECT_EQ(ItemTexts::GetKind4DetailTextById(9), ItemTexts::GetKind4DescriptionById(9));
}

TEST_F(ItemTextsTest, OnAGermanSystemTheTextsAreGerman) {
    eng::Application::set_systemLanguage(eng::SystemLanguage::German);
    Boot();
    // The key does not depend on the language; only the text behind it changes.
    EXPECT_EQ(ItemTexts::GetKind4NameKeyById(5), "ability.mend");
    EXPECT_NE(ItemTexts::GetKind4NameById(5), "Mend");
    // An empty text would also differ from Mend, so it is ruled out separately.
    EXPECT_FALSE(ItemTexts::GetKind4NameById(5).empty());
}

TEST_F(ItemTextsTest, ADetailWithoutItsRowHasEmptyTextsAndTheTextIsMissedOnce) {
    EXPECT_EQ(ItemTexts::GetKind4NameById(9), "") << "nothing before master data and the messages";
    Boot();
    // Bite (ability 10) is a foe's: it has no group-4 row.
    EXPECT_EQ(ItemTexts::GetKind4NameKeyById(10), "");
    EXPECT_EQ(ItemTexts::GetKind4NameById(10), "");
    // The key and the name were both asked for, yet there is one warning.
    EXPECT_EQ(
        console().Count(eng::LogType::Warning, "The ability record 10 has no text in the item text table"),
        1u);
    EXPECT_EQ(ItemTexts::GetKind4NameById(999), "") << "no such record: nothing to name";
    EXPECT_EQ(console().Count(eng::LogType::Warning, "999"), 0u);
}

TEST_F(ItemTextsTest, OnlyAKind7ItemWhoseCommandIsFlaggedIsKind7Flagged) {
    Boot();
    // Each pair is a field index and its value. In an item, 0 is the id, 2 the kind and 3 the
    // detail id; in a command, 7 is the flag. Item 70 has kind 7 and leads to command 40, flag 1,
    // so it is flagged; 71 leads to 41, flag 0, and is not.
    master_test::PutRecord<game::ContentRecord>({{0, 70}, {2, 7}, {3, 40}});
    master_test::PutRecord<game::ContentRecord>({{0, 71}, {2, 7}, {3, 41}});
    master_test::PutRecord<game::ContentRecord>({{0, 72}, {2, 7}, {3, 999}});
    // Points at the flagged command 40 as well, so only its kind can turn it down.
    master_test::PutRecord<game::ContentRecord>({{0, 73}, {2, 3}, {3, 40}});
    master_test::PutRecord<game::CommandRecord>({{0, 40}, {7, 1}});
    master_test::PutRecord<game::CommandRecord>({{0, 41}, {7, 0}});
    EXPECT_TRUE(ItemTexts::IsKind7Flagged(70));
    EXPECT_FALSE(ItemTexts::IsKind7Flagged(71));
    EXPECT_FALSE(ItemTexts::IsKind7Flagged(72)) << "its command record is missing";
    EXPECT_FALSE(ItemTexts::IsKind7Flagged(73)) << "a kind-3 item, whatever its detail";
    EXPECT_FALSE(ItemTexts::IsKind7Flagged(5000)) << "no such item";
}

}  // namespace
