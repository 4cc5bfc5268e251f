/*
 * Checks how a character's conditions decide what ConditionDisplay shows: the sprite set, the
 * order of the kinds, the place of a marker, and whether the row or the portrait appears. The
 * fixture builds the sample party and hangs hand-made condition records on its first character.
 * Most tests then call ConditionDisplay's static functions on that character and compare plain
 * values. The last test wires up a real display and calls Show, which needs the asset tables, the
 * registry and the shared context filled in first and cleared again afterwards.
 */
#include "game/ui/widgets/ConditionDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/widgets/ImageSlot.h"

namespace {

using game::ConditionDisplay;

// The sample party; conditions are given to Ada by kind, each with its marker group in int 23.
class ConditionDisplayTest : public party_test::SamplePartyTest {
protected:
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        // A borrowed pointer to the first party member. It can be read only after
        // CreateSampleParty has filled the character list.
        ada = game::UserDataManager::Instance().Characters().front().get();
    }
    // Builds a record whose column 0 is a fresh id, counting 900, 901 and so on by the number made
    // so far. The character's list gets only the raw pointer, so the record must stay in the
    // vector below for as long as the character refers to it.
    void Give(std::int32_t kind, std::int32_t markerGroup = 0) {
        conditions.push_back(master_test::MakeRecord<game::ConditionRecord>(
            {{0, 900 + static_cast<std::int32_t>(conditions.size())}, {1, kind}, {23, markerGroup}}));
        ada->GetParameters()->Conditions().push_back(conditions.back().get());
    }
    // Replaces what Ada has, where Give adds to it. Only her list is cleared: the older records
    // stay owned by the fixture, so ids go on counting up and none repeats within a test. The
    // records made here have marker group 0.
    void GiveAll(const std::vector<std::int32_t>& kinds) {
        ada->GetParameters()->Conditions().clear();
        for (std::int32_t kind : kinds)
            Give(kind);
    }

    game::OwnedCharacter* ada = nullptr;
    // Owns the records that Ada's list points to. Growing the vector moves the unique_ptrs but not
    // the records, so the pointers already handed out stay good.
    std::vector<std::unique_ptr<game::ConditionRecord>> conditions;
};

// Kind 5 wins wherever it stands in the list: {10, 5, 204} gives the kind 5 set although 10 was
// gained first. Without it, any of 4, 10, 11 or 204 gives the alternate set. No conditions, or
// just 51 and 52, leave the default.
TEST_F(ConditionDisplayTest, TheSetNameFollowsTheConditionsPrecedence) {
    struct Case {
        std::vector<std::int32_t> kinds;
        std::string setName;
    };
    for (const Case& c : std::vector<Case>{{{}, ConditionDisplay::kDefaultSetName},
                                           {{51, 52}, ConditionDisplay::kDefaultSetName},
                                           {{10}, ConditionDisplay::kAlternateSetName},
                                           {{204}, ConditionDisplay::kAlternateSetName},
                                           {{4}, ConditionDisplay::kAlternateSetName},
                                           {{11}, ConditionDisplay::kAlternateSetName},
                                           {{11, 5}, ConditionDisplay::kKind5SetName},
                                           {{10, 5, 204}, ConditionDisplay::kKind5SetName}}) {
        GiveAll(c.kinds);
        EXPECT_EQ(ConditionDisplay::ChooseSetName(*ada), c.setName) << testing::PrintToString(c.kinds);
    }
}

TEST_F(ConditionDisplayTest, TheOrderedKindsAreInTheListsOrderNotTheOrderGained) {
    // The sample lists 5, 407, 401, 402, 403, 601, 621, 32, 34, ...; 77 is not listed.
    GiveAll({34, 77, 401, 5, 401});
    // From {34, 77, 401, 5, 401} the unlisted 77 drops out, the doubled 401 appears once, and the
    // rest follow the list's order rather than the order of gaining.
    EXPECT_EQ(ConditionDisplay::OrderedConditionKinds(*ada), (std::vector<std::int32_t>{5, 401, 34}));
    GiveAll({});
    EXPECT_TRUE(ConditionDisplay::OrderedConditionKinds(*ada).empty());
}

TEST_F(ConditionDisplayTest, ConditionsOfKind11ThenKind34ColourFirst) {
    EXPECT_EQ(ConditionDisplay::GetPriorityClass(11), 0);
    EXPECT_EQ(ConditionDisplay::GetPriorityClass(34), 1);
    EXPECT_EQ(ConditionDisplay::GetPriorityClass(401), 2);
    // The sort key of a record is the priority class of its kind, so kind 34 in column 1 gives 1,
    // as GetPriorityClass(34) does. A lower number comes first.
    auto record = master_test::MakeRecord<game::ConditionRecord>({{1, 34}});
    EXPECT_EQ(ConditionDisplay::ConditionSortKey(*record), 1);
}

// The lookup has two steps. Table33 leads from character and progress to a body (column 4), and
// Table57 leads from body, marker group and set to the offset in columns 9 and 10. The default set
// reads the rows of set 1 and the alternate set those of set 2.
TEST_F(ConditionDisplayTest, AMarkerIsPlacedByItsBodyMarkerGroupAndSet) {
    const std::int32_t characterId = ada->GetCharacterId();
    const std::int32_t progressId = ada->GetProgressId();
    // Ada's body row (row kind 1; a row kind 2 before it must not be taken) names body 7.
    master_test::PutRecord<game::Table33Record>({{0, 1}, {1, characterId}, {2, progressId}, {3, 2}, {4, 99}});
    master_test::PutRecord<game::Table33Record>({{0, 2}, {1, characterId}, {2, progressId}, {3, 1}, {4, 7}});
    // Body 7, marker group 3: set 1 and set 2; body 50 (the constant of condition 401), set 1.
    master_test::PutRecord<game::Table57Record>({{0, 1}, {1, 7}, {2, 3}, {3, 1}, {9, 4}, {10, -6}});
    master_test::PutRecord<game::Table57Record>({{0, 2}, {1, 7}, {2, 3}, {3, 2}, {9, 8}, {10, 12}});
    master_test::PutRecord<game::Table57Record>({{0, 3}, {1, 50}, {2, 3}, {3, 1}, {9, -2}, {10, 1}});
    GiveAll({});
    // GiveAll would leave the marker group at 0, so kind 10 is given by hand with group 3, the
    // group that the three placement rows carry.
    Give(10, 3);

    using Offset = std::pair<float, float>;
    // orderedIds is handed to the function and not taken from Ada, who has only kind 10 here. Its
    // first entry can therefore switch the body: {401, 10} looks up body 50 and gives (-2, 1),
    // while the group still comes from her kind 10 record.
    struct Case {
        std::string setName;
        std::vector<std::int32_t> orderedIds;
        std::int32_t kind;
        Offset offset;
    };
    for (const Case& c :
         std::vector<Case>{{ConditionDisplay::kDefaultSetName, {10}, 10, {4.0f, -6.0f}},
                           {ConditionDisplay::kAlternateSetName, {10}, 10, {8.0f, 12.0f}},
                           // A dominant 401 takes its constant's body instead of the body row's.
                           {ConditionDisplay::kDefaultSetName, {401, 10}, 10, {-2.0f, 1.0f}},
                           // No placement row: kind 9 has no condition record, 402's body has no row.
                           {ConditionDisplay::kDefaultSetName, {10}, 9, {0.0f, 0.0f}},
                           {ConditionDisplay::kDefaultSetName, {402, 10}, 10, {0.0f, 0.0f}}})
        EXPECT_EQ(ConditionDisplay::GetMarkerOffset(*ada, c.setName, c.kind, c.orderedIds), c.offset)
            << c.setName << " " << testing::PrintToString(c.orderedIds) << " kind " << c.kind;
}

TEST_F(ConditionDisplayTest, ShowPicksTheFormFromTheDetailedFlag) {
    // The heroes' sprite groups are not registered here: the frames are empty, the key and the parts show.
    game::AssetPathTable::Build(*data);
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": []})"));
    auto context = std::make_shared<game::RunContext>();
    // The row finds its frame names under these keys in the shared context, so the context has to
    // be current before Show runs.
    context->namedNameLists = {{game::SpriteAnimationRow::kDefaultSetName, {"idle"}},
                               {game::SpriteAnimationRow::kPoseASetName, {"weak"}},
                               {game::SpriteAnimationRow::kPoseBSetName, {"down"}},
                               {game::SpriteAnimationRow::kSlowCycleKey, {"w0"}},
                               {game::SpriteAnimationRow::kFastCycleKey, {"r0"}}};
    game::SharedContext::Instance().SetCurrent(context);
    eng::GameObject* root = eng::GameObject::CreateUI("Display");
    auto* display = root->AddComponent<ConditionDisplay>();
    eng::GameObject* rowObject = eng::GameObject::CreateUI("Row");
    rowObject->transform()->SetParent(root->transform(), false);
    display->row = rowObject->AddComponent<game::SpriteAnimationRow>();
    display->row->image = rowObject->AddComponent<game::ImageSlot>();
    display->row->image->image = rowObject->AddComponent<eng::Image>();
    eng::GameObject* portraitObject = eng::GameObject::CreateUI("Portrait");
    portraitObject->transform()->SetParent(root->transform(), false);
    display->portrait = portraitObject->AddComponent<eng::Image>();
    // Both children start hidden, so the one found active after Show was switched on by that call.
    rowObject->SetActive(false);
    portraitObject->SetActive(false);

    // 11 and 10 alone would give the alternate set. The 5 between them makes the expected key the
    // kind 5 set.
    GiveAll({11, 5, 10});
    display->Show(*ada, false);
    EXPECT_TRUE(rowObject->activeSelf());
    EXPECT_FALSE(portraitObject->activeSelf());
    EXPECT_EQ(display->GetRow()->GetCurrentKey(), ConditionDisplay::kKind5SetName);

    // The second call runs on the same display, so the key checked below is the one left by the
    // first call.
    display->Show(*ada, true);
    EXPECT_TRUE(portraitObject->activeSelf());
    EXPECT_EQ(display->GetRow()->GetCurrentKey(), ConditionDisplay::kKind5SetName) << "the row is left alone";
    // The context and the path table are global and outlive this test, so both are emptied for the
    // tests that follow. The EXPECT checks above do not return early, so a failed one still gets
    // here.
    game::SharedContext::Instance().SetCurrent(nullptr);
    game::AssetPathTable::Clear();
}

}  // namespace
