/*
 * Checks which owned items the queries of DataQuery keep for a command, an item kind or an effect
 * that teaches an ability. The fixture first appends its own rows to the copied tables, then lets
 * the base class set up, and last builds one owned item for each row it wants listed. The tests
 * pass that list, or a small mix, to a query and compare the ids that come back, in list order.
 * Items are shared pointers, so a test that changes a count, a mark or an id list changes what a
 * later query or an existing view sees.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/DataQuery.h"
#include "game/state/party/EquipmentTestSupport.h"
#include "game/state/party/QueryPredicates.h"

namespace {

using equipment_test::EquipmentDataTest;
using game::DataQuery;
using game::OwnedItem;
using party_test::Line;

// Use items (ids 201-): their use record carries the item's id; every one is flagged (int 22) but NoFlag.
enum UseItem : int {
    // Sets nothing beyond the defaults of the fixture's row builder, so it stands for a use item
    // without special columns.
    Plain = 201,
    // In Use14 to Use17 the number is the column set to 1; the rest of the row is like Plain's.
    Use14 = 202,
    Use15 = 203,
    Use16 = 204,
    Use17 = 205,
    // Int 22 is 0, which keeps it out of all the expected lists below.
    NoFlag = 206,
    // Its effect set 70 teaches ability 1 just as TeachA's does, so int 2 alone explains why the
    // teaching queries leave it out.
    Second = 207,       // a second-list item (use int 2 = 2) that teaches
    TeachA = 208,       // teaches ability 1
    TeachB = 209,       // teaches ability 2
    OtherEffect = 210,  // an effect set of another type
    // Has table rows but is not put in the fixture's list, because one such item makes the
    // teaching queries throw.
    Dangling = 211      // names an effect set that does not exist
};
// A weapon whose int 15 is 1: the command flag of equipment.
constexpr int kFlaggedWeapon = 150;
// Commands: 50 names no ability; 51.. name abilities 61.. whose int 4 is the selection code.
constexpr int kNoAbility = 50;
// Maps a selection code to the command that leads to it. Code 20 gives command 51, whose int 8
// names ability 61, whose int 4 is 20.
const std::map<int, int> kCodeCommands{{20, 51},  {609, 52}, {25, 53}, {506, 54},
                                       {505, 55}, {623, 56}, {7, 57}};

// An item-offer rule that refuses one item.
class RefuseOne final : public game::EquipRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Judges by item id alone. The starting value 0 matches none of the ids used here, so a test
    // must set refused before the rule has an effect.
    bool MayOfferItem(const game::OwnedCharacter&, const OwnedItem& item) const override {
        return item.GetId() != refused;
    }
    int refused = 0;
};

class ItemSelectionTest : public EquipmentDataTest {
protected:
    // The rows must be written before the base SetUp runs, and the owned items made after it,
    // since they are built from the loaded records.
    void SetUp() override {
        std::string content = Read("content");
        std::string uses = Read("item");
        std::string sets = Read("effect_set");
        // Adds a use record and a content record that share one id, so an owned item's id also
        // finds its use record. Columns 2 and 22 become 1 unless the caller gives them: Second
        // passes {2, 2} and {21, 70} and ends with int 2 = 2, int 21 = 70, int 22 = 1.
        const auto use = [&](int id, std::map<int, std::int32_t> columns) {
            columns[0] = id;
            // Asks whether the key is there, not whether its value is non-zero, so NoFlag's
            // explicit 0 in column 22 survives. The right side of an assignment is evaluated
            // first, so the look-up comes before the left side inserts the key.
            columns[2] = columns.contains(2) ? columns[2] : 1;
            columns[22] = columns.contains(22) ? columns[22] : 1;
            uses += Line<game::ItemRecord>(columns) + "\n";
            content += Line<game::ContentRecord>({{0, id}, {2, 1}, {3, id}}, {{0, "k"}, {2, "k.d"}}) + "\n";
        };
        use(Plain, {});
        use(Use14, {{14, 1}});
        use(Use15, {{15, 1}});
        use(Use16, {{16, 1}});
        use(Use17, {{17, 1}});
        use(NoFlag, {{22, 0}});
        use(Second, {{2, 2}, {21, 70}});
        use(TeachA, {{21, 71}});
        use(TeachB, {{21, 72}});
        use(OtherEffect, {{21, 73}});
        use(Dangling, {{21, 99}});
        // Sets 70 and 71 teach ability 1 and set 72 teaches ability 2. Set 73 differs from 70 in
        // its type, 46 instead of 47. No row 99 is added, which leaves Dangling without a set.
        sets +=
            "70,47,0,1,0,0,0,0,0,0,0,0,0\n71,47,0,1,0,0,0,0,0,0,0,0,0\n72,47,0,2,0,0,0,0,0,0,0,0,0\n"
            "73,46,0,1,0,0,0,0,0,0,0,0,0\n";
        content += Line<game::ContentRecord>({{0, kFlaggedWeapon}, {2, 2}, {3, kFlaggedWeapon}},
                                             {{0, "k"}, {2, "k.d"}}) +
                   "\n";
        std::string commands = Read("command");
        std::string abilities = Read("ability");
        commands += Line<game::CommandRecord>({{0, kNoAbility}}) + "\n";
        for (const auto& [code, command] : kCodeCommands) {
            commands += Line<game::CommandRecord>({{0, command}, {8, command + 10}}) + "\n";
            abilities += Line<game::AbilityRecord>({{0, command + 10}, {4, code}}) + "\n";
        }
        WriteTable("content", content);
        WriteTable("item", uses);
        WriteTable("effect_set", sets);
        WriteTable("command", commands);
        WriteTable("ability", abilities);
        WriteTable("equipment", Read("equipment") +
                                    Line<game::EquipmentRecord>({{0, kFlaggedWeapon},
                                                                 {6, equipment_test::kAllJobs},
                                                                 {7, equipment_test::kHands},
                                                                 {15, 1}}) +
                                    "\n");
        EquipmentDataTest::SetUp();
        // This order is the order of the expected lists in the tests.
        for (int id : std::vector<int>{Plain, Use14, Use15, Use16, Use17, NoFlag, Second, TeachA, TeachB,
                                       OtherEffect, kFlaggedWeapon}) {
            list.push_back(OwnedItem::FromStored(game::OwnedItemData{id, 2}));
            ASSERT_NE(list.back(), nullptr) << id;
        }
    }
    const game::MasterRecord* Command(int id) const { return data->Get<game::CommandRecord>(id); }
    // Keeps order and duplicates. It dereferences each entry, so a list with a null entry must go
    // through a query that drops it first.
    static std::vector<int> Ids(const DataQuery::ItemList& list) {
        std::vector<int> ids;
        for (const auto& item : list)
            ids.push_back(item->GetId());
        return ids;
    }
    // ToList walks the view, so each call shows the items as they are at that moment.
    static std::vector<int> Ids(const game::ItemView& view) { return Ids(view.ToList()); }
    // Hands out the same object the list holds, not a copy, which is how the tests change a listed
    // item. Null when the id is not listed.
    std::shared_ptr<OwnedItem> Listed(int id) const {
        for (const auto& item : list)
            if (item->GetId() == id)
                return item;
        return nullptr;
    }
    DataQuery::ItemList list;
};

TEST_F(ItemSelectionTest, EachSelectionCodeKeepsItsItems) {
    struct Case {
        int command;
        std::vector<int> expected;
    };
    // Without an ability, the flagged use items stay except those with int 14, 16 or 17. Codes 20
    // and 609 take int 14 of use items and int 15 of equipment, while 505 takes int 15 of use
    // items, so the weapon is absent there. Code 7 takes the flagged use items except Use16.
    const std::vector<Case> cases{
        {kNoAbility, {Plain, Use15, Second, TeachA, TeachB, OtherEffect}},
        {kCodeCommands.at(20), {Use14, kFlaggedWeapon}},
        {kCodeCommands.at(609), {Use14, kFlaggedWeapon}},
        {kCodeCommands.at(25), {Use16}},
        {kCodeCommands.at(506), {Use16}},
        {kCodeCommands.at(505), {Use15}},
        {kCodeCommands.at(623), {Use17}},
        {kCodeCommands.at(7), {Plain, Use14, Use15, Use17, Second, TeachA, TeachB, OtherEffect}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(DataQuery::FilterForCommandTarget(Command(c.command), list)), c.expected)
            << "command " << c.command;
        EXPECT_EQ(Ids(DataQuery::SelectForCommand(character, Command(c.command), list)), c.expected)
            << "command " << c.command;
    }
    // A null command is an error, not the same as a command without an ability.
    EXPECT_THROW(DataQuery::FilterForCommandTarget(nullptr, list), eng::NullReferenceException);
}

TEST_F(ItemSelectionTest, AUseItemWithoutItsUseRecordPassesTheColumn14TestButNoUseFlag) {
    // Works on a copy so that the list's own item keeps its record. Use16 has column 16 set, so
    // the false answer for flag 16 comes from the missing record.
    OwnedItem bare(*Listed(Use16));
    bare.SetKindOneDetail(nullptr);
    EXPECT_TRUE(game::QueryPredicates::IsNotUseColumn14(bare));
    EXPECT_FALSE(game::QueryPredicates::IsUseFlag15(bare));
    EXPECT_FALSE(game::QueryPredicates::IsUseFlag16(bare));
    EXPECT_FALSE(game::QueryPredicates::IsUseFlag17(bare));
    EXPECT_FALSE(game::QueryPredicates::HasColumn14Or15Flag(bare));
}

TEST_F(ItemSelectionTest, AnItemEveryCopyOfWhichIsHeldIsNeverOffered) {
    const auto plain = Listed(Plain);
    plain->SetCount(3);
    // Holders are added up over the id lists: two in list 1 and one in list 2 make three, equal to
    // the count of 3. For the sword a single list holds all three.
    plain->GetIdLists()[1] = {1, 2};
    plain->GetIdLists()[2] = {1};
    const auto sword = Get(equipment_test::SwordA);
    sword->SetCount(3);
    sword->GetIdLists()[7] = {1, 2, 3};
    const DataQuery::ItemList both{plain, sword};
    const game::OwnedCharacter& ada = Member(equipment_test::kAda);
    EXPECT_TRUE(DataQuery::SelectForCommand(character, Command(kNoAbility), both).Empty());
    EXPECT_TRUE(DataQuery::FilterForCommandTarget(Command(kCodeCommands.at(7)), both).Empty());
    EXPECT_TRUE(DataQuery::FindByKind(both, 1, ada).empty());

    // Now two of three copies are held for both items, and one free copy is enough to be offered.
    plain->GetIdLists()[2].clear();
    sword->GetIdLists()[7] = {1, 2};
    // The sword has a free copy too, but it is not a use item and stays out.
    EXPECT_EQ(Ids(DataQuery::SelectForCommand(character, Command(kNoAbility), both)),
              (std::vector<int>{Plain}));
    // The 1 passed here does not mean the item kind 1 of WithItemKind: the sword is found and
    // Plain, free as well, is not.
    EXPECT_EQ(Ids(DataQuery::FindByKind(both, 1, ada)), (std::vector<int>{equipment_test::SwordA}));
}

TEST_F(ItemSelectionTest, TheOfferRuleDecidesOnlyForCommandsWithoutAnAbility) {
    auto rule = std::make_shared<RefuseOne>();
    rule->refused = Plain;
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookA, rule);
    EXPECT_EQ(Ids(DataQuery::SelectForCommand(character, Command(kNoAbility), list)),
              (std::vector<int>{Use15, Second, TeachA, TeachB, OtherEffect}));
    // Plain is first in the list, so finding it at the front shows that the refusing rule had no
    // say for a command with an ability.
    EXPECT_EQ(Ids(DataQuery::SelectForCommand(character, Command(kCodeCommands.at(7)), list)).front(), Plain);
}

TEST_F(ItemSelectionTest, AReturnedViewJudgesTheItemsAgainAtEveryWalk) {
    // The view is taken once and kept; only the item's count changes between the walks below.
    const game::ItemView view = DataQuery::SelectForCommand(character, Command(kNoAbility), list);
    ASSERT_EQ(view.Count(), 6u);
    Listed(Plain)->SetCount(0);
    // With a count of 0 Plain drops out. Use15 follows, because Use14 is not kept for this
    // command.
    EXPECT_EQ(Ids(view).front(), Use15);
    Listed(Plain)->SetCount(1);
    EXPECT_EQ(Ids(view).front(), Plain);
}

TEST_F(ItemSelectionTest, KindAndSecondListViewsAndTheValueCount) {
    // The null entry at the end must be skipped by each query below.
    const DataQuery::ItemList mixed{Listed(Plain), Listed(Second), Get(equipment_test::SwordA),
                                    Get(equipment_test::ShieldA), nullptr};
    EXPECT_EQ(Ids(DataQuery::WithItemKind(mixed, 1)), (std::vector<int>{Plain, Second}));
    EXPECT_EQ(Ids(DataQuery::WithItemKind2(mixed)), (std::vector<int>{equipment_test::SwordA}));
    EXPECT_EQ(Ids(DataQuery::WithItemKind3(mixed)), (std::vector<int>{equipment_test::ShieldA}));
    EXPECT_EQ(Ids(DataQuery::OnlySecondListItems(mixed)), (std::vector<int>{Second}));
    EXPECT_EQ(Ids(DataQuery::ExcludeSecondListItems(mixed)),
              (std::vector<int>{Plain, equipment_test::SwordA, equipment_test::ShieldA}));
    Listed(Second)->SetMark(4);
    Get(equipment_test::SwordA)->SetMark(4);
    EXPECT_EQ(DataQuery::CountWithValue(mixed, 4), 2);
    // Two of the five entries are marked 4 and two still have 0; the null entry counts for neither
    // value.
    EXPECT_EQ(DataQuery::CountWithValue(mixed, 0), 2);
}

TEST_F(ItemSelectionTest, AnEmptyListGivesNothingFromAnyQuery) {
    const DataQuery::ItemList none;
    EXPECT_TRUE(DataQuery::SelectForCommand(character, Command(kNoAbility), none).Empty());
    EXPECT_TRUE(DataQuery::FilterForCommandTarget(Command(kCodeCommands.at(25)), none).Empty());
    EXPECT_TRUE(DataQuery::FindByKind(none, 1, character).empty());
    // The query for a single item answers null on an empty list instead of throwing.
    EXPECT_EQ(DataQuery::Select3(none, 1, 1, false), nullptr);
    EXPECT_TRUE(DataQuery::WithItemKind(none, 1).Empty());
    EXPECT_TRUE(DataQuery::OnlySecondListItems(none).Empty());
    EXPECT_TRUE(DataQuery::ListTeachingItems(none).empty());
    EXPECT_TRUE(DataQuery::ListTeachingItemsNotKnown(none, character).empty());
    EXPECT_EQ(DataQuery::CountWithValue(none, 0), 0);
}

TEST_F(ItemSelectionTest, TeachingItemsLeaveOutSecondListItemsAndWhatTheCharacterKnows) {
    EXPECT_EQ(Ids(DataQuery::ListTeachingItems(list)), (std::vector<int>{TeachA, TeachB}));
    // Knowing ability 1 removes TeachA, whose set 71 teaches it, and leaves TeachB with ability 2.
    character.Pairs().push_back(
        std::make_shared<game::IdPairRecord>(data->Get<game::AbilityRecord>(1), nullptr, 0));
    // An empty pair entry must be passed over, not dereferenced.
    character.Pairs().push_back(nullptr);
    EXPECT_EQ(Ids(DataQuery::ListTeachingItemsNotKnown(list, character)), (std::vector<int>{TeachB}));
}

TEST_F(ItemSelectionTest, AMissingEffectSetIsADataErrorNamingTheItemAndTheSet) {
    // A valid teaching item stands first, so the error must come from the second entry and not
    // from the list as a whole.
    const DataQuery::ItemList withDangling{Listed(TeachA),
                                           OwnedItem::FromStored(game::OwnedItemData{Dangling, 1})};
    try {
        DataQuery::ListTeachingItems(withDangling);
        // Reached when nothing was thrown; without it the test would pass with no check made.
        ADD_FAILURE() << "no error";
    } catch (const game::DataNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("Item 211"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("effect set 99"), std::string::npos) << error.what();
    }
    EXPECT_THROW(DataQuery::ListTeachingItemsNotKnown(withDangling, character), game::DataNotFoundException);
}

}  // namespace
