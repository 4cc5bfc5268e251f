// The field map controller's party and actor graphics: the leading slot, a member's field graphic, and the
// graphics of the party actors, the vehicles and the extra actors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::FieldMapController;

// A controller with its actors, the field graphics 1 (the default), 11 and 12, and the character graphics
// of characters 1 and 2 (progress 1 and 2); members are added by number.
class FieldMapControllerGraphicsTest : public CopiedDataTest {
protected:
    FieldMapControllerGraphicsTest() {
        // The tables are written before LoadAll because loading is what reads them. In the second
        // table the column int05 names a graphic row of the first: 11 for character 1, 12 for
        // character 2, and 99 for character 3, which has no such row and serves the failure test.
        WriteTable("table68", "id,assetName,int01\n1,Default,0\n11,Ada_Walk,0\n12,Brann_Walk,0\n");
        WriteTable("table76",
                   "id,int01,int02,int03,int04,int05,int06\n1,1,1,0,0,11,0\n2,2,2,0,0,12,0\n"
                   "3,3,3,0,0,99,0\n");
        EXPECT_TRUE(LoadAll());
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/graphics_actor");
        controller.Initialize(eng::GameObject::Create("Field"), &eventHost, builder);
        controller.CreateActors();
        // User data and location are shared by the whole process, so they are emptied here to keep
        // an earlier test's party, leader slot or ride out of this one.
        game::UserDataManager::Instance().Clear();
        game::FieldLocationState::Instance().Reset();
    }
    ~FieldMapControllerGraphicsTest() override {
        controller.Release();
        // Some tests install a run context; clearing it here keeps their slot order and vehicle
        // rules from reaching the next test.
        game::SharedContext::Instance().SetCurrent(nullptr);
    }

    // An owned character (instance id = number) with its progress id and conditions (condition ids).
    static void AddCharacter(int number, const std::vector<int>& conditions = {}) {
        // One number serves as instance id, character id and progress id, so a formation entry, an
        // owned character and its graphic row can be matched by eye.
        game::CharacterSaveBlock block;
        block.Id = number;
        block.CharacterId = number;
        block.ProgressId = number;
        block.Active = true;
        auto character = std::make_shared<game::OwnedCharacter>(std::move(block));
        // The parameters must be set before the loop below, which adds the conditions to them.
        character->SetParameters(game::PartyMemberStatus(character.get(), {}));
        for (int id : conditions) {
            // The record's own id differs from the condition it stands for: condition 401 is
            // record 501 with 401 in column 1. Code that compared record ids would therefore fail
            // the vehicle test.
            conditionRecords.push_back(
                master_test::MakeRecord<game::ConditionRecord>({{0, 100 + id}, {1, id}}));
            // The character stores a raw pointer while the static list owns the record.
            character->GetParameters()->Conditions().push_back(conditionRecords.back().get());
        }
        game::UserDataManager::Instance().Characters().push_back(character);
    }
    // Formation slots by the instance id each entry holds (0: empty).
    static void SetFormation(const std::vector<int>& ids) {
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.clear();
        for (int id : ids)
            formation.push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, id})));
    }
    // Gives an empty string for a missing actor or graphic, so a failed comparison prints a
    // readable difference instead of dereferencing null.
    static std::string AssetOf(const game::FieldActor* actor) {
        return actor != nullptr && actor->GetGraphic() != nullptr ? actor->GetGraphic()->assetName : "";
    }

    // Static because AddCharacter is static and the characters live in shared user data, beyond
    // one fixture. Growing the vector moves only the owning pointers, so the addresses already
    // handed out stay valid.
    inline static std::vector<std::unique_ptr<game::ConditionRecord>> conditionRecords;
    game::FieldEventHost eventHost;
    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
};

TEST_F(FieldMapControllerGraphicsTest, TheLeaderIsTheSavedSlotWhileSomeoneStandsThereElseTheFirstOccupied) {
    AddCharacter(1);
    AddCharacter(2);
    struct Case {
        std::vector<int> formation;
        int saved;
        int leader;
        int savedAfter;
    };
    const Case cases[] = {
        {{0, 1, 2}, 2, 2, 2},     // a member stands at the saved slot
        {{0, 1, 2}, 0, 1, 1},     // the saved slot is empty: the first occupied slot, written back
        {{0, 1, 2}, -1, 1, -1},   // no saved choice: chosen, not written
        {{0, 1, 2}, 7, 1, 1},     // beyond the formation
        {{0, 0, 0}, 1, -1, -1},   // nobody: -1, and the saved choice is dropped
        {{0, 0, 0}, -1, -1, -1},  // nobody and no choice
    };
    for (const Case& c : cases) {
        SetFormation(c.formation);
        // The saved slot is set again for each case because GetLeaderSlot may write it. Saved slot
        // 7 in {0, 1, 2} falls back to slot 1 and is overwritten with 1, while -1 also yields slot
        // 1 but stays -1.
        game::FieldLocationState::Instance().SetLeaderSlot(c.saved);
        EXPECT_EQ(controller.GetLeaderSlot(), c.leader) << "saved " << c.saved;
        EXPECT_EQ(game::FieldLocationState::Instance().location.leaderSlot, c.savedAfter)
            << "saved " << c.saved;
    }
    // Without a leader there is no leader row or character.
    EXPECT_EQ(controller.GetLeaderGraphicRow(), nullptr);
    // Both checks rely on the formation left by the last case, in which no slot is occupied.
    EXPECT_EQ(controller.GetLeaderCharacter(), nullptr);
}

TEST_F(FieldMapControllerGraphicsTest,
       AMembersGraphicRowComesFromItsNumberAndProgressAndItsFaultsNameTheCause) {
    AddCharacter(1);
    AddCharacter(3);
    SetFormation({1, 0, 3});
    const game::MasterRecord* row = controller.GetGraphicRowForSlot(0);
    ASSERT_NE(row, nullptr);
    // Slot 0 holds instance 1, whose number and progress select row 1 of the character graphics;
    // that row names graphic 11, and graphic 11 has the asset Ada_Walk.
    EXPECT_EQ(row->GetInt(0), 11);
    EXPECT_EQ(controller.GetGraphicOf(*row)->assetName, "Ada_Walk");
    // The key is the asset name in lower case.
    EXPECT_EQ(controller.GetGraphicOf(*row)->key, "ada_walk");
    EXPECT_EQ(controller.GetGraphicOf(*row), controller.GetGraphicOf(*row)) << "one graphic per asset";

    try {
        controller.GetGraphicRowForSlot(1);
        ADD_FAILURE() << "an empty slot has no graphic";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("slot 1"), std::string::npos) << error.what();
    }
    try {
        // The lookup gets as far as character 3's own row and fails on the graphic it names, so
        // the message must carry 99 and not the slot.
        controller.GetGraphicRowForSlot(2);
        ADD_FAILURE() << "character 3's graphic row 99 is missing";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("99"), std::string::npos) << error.what();
    }
}

TEST_F(FieldMapControllerGraphicsTest, PresentSlotsFollowTheSharedSlotOrder) {
    SetFormation({0, 4, 5, 0});
    // No characters are added, so a slot counts as present by the id in its entry alone. Slots 1
    // and 2 are occupied, and asking for a third gives -1.
    EXPECT_EQ(controller.GetNthPresentSlot(0), 1);
    EXPECT_EQ(controller.GetNthPresentSlot(1), 2);
    EXPECT_EQ(controller.GetNthPresentSlot(2), -1);
    auto context = std::make_shared<game::RunContext>();
    // Walked in this order, slot 3 is empty, slot 2 is the first present, 9 lies beyond the
    // formation, slot 1 is the second, and slot 0 is empty. Positions outside the formation are
    // skipped without ending the search.
    context->partySlotOrder = {3, 2, 9, 1, 0};
    game::SharedContext::Instance().SetCurrent(context);
    EXPECT_EQ(controller.GetNthPresentSlot(0), 2);
    EXPECT_EQ(controller.GetNthPresentSlot(1), 1);
    EXPECT_EQ(controller.GetNthPresentSlot(2), -1);
}

TEST_F(FieldMapControllerGraphicsTest, PartyActorsShowTheirMembersAndTheDefaultBeyondTheFormation) {
    AddCharacter(1);
    AddCharacter(2);
    // Three slots against four actors: index 1 tests an empty slot and index 3 an actor with no
    // slot at all.
    SetFormation({1, 0, 2});
    const auto& actors = controller.GetPartyActors();
    ASSERT_EQ(actors.size(), 4u);
    controller.RefreshPartyActorGraphics(false);
    EXPECT_EQ(AssetOf(actors[0].get()), "Ada_Walk");
    EXPECT_EQ(AssetOf(actors[1].get()), "Default") << "an empty slot without a graphic takes the default";
    EXPECT_EQ(AssetOf(actors[2].get()), "Brann_Walk");
    EXPECT_EQ(AssetOf(actors[3].get()), "Default") << "beyond the formation";

    // An empty slot keeps what it shows unless forced; beyond the formation it always takes the default.
    actors[1]->PlayGraphic(actors[0]->GetGraphic());
    // Both actors now show a graphic that is not theirs, which separates the two rules: the
    // unforced refresh leaves actor 1 alone and resets actor 3.
    actors[3]->PlayGraphic(actors[0]->GetGraphic());
    controller.RefreshPartyActorGraphics(false);
    EXPECT_EQ(AssetOf(actors[1].get()), "Ada_Walk");
    EXPECT_EQ(AssetOf(actors[3].get()), "Default");
    controller.RefreshPartyActorGraphics(true);
    EXPECT_EQ(AssetOf(actors[1].get()), "Default");
}

TEST_F(FieldMapControllerGraphicsTest, AGraphicArrivingWhileTheVisualIsBusyIsShownWhenItIsFree) {
    AddCharacter(1);
    SetFormation({1});
    game::FieldActor* actor = controller.GetPartyActors()[0].get();
    // The visual is made busy before the refresh, so the new graphic has to wait as pending
    // instead of being shown.
    actor->SetVisualBusy(true);
    controller.RefreshPartyActorGraphics(false);
    EXPECT_EQ(actor->GetGraphic(), nullptr) << "not yet";
    EXPECT_EQ(actor->GetPendingGraphic()->assetName, "Ada_Walk");
    // Freeing the visual is enough to show the waiting graphic; no second refresh is made.
    actor->SetVisualBusy(false);
    EXPECT_EQ(AssetOf(actor), "Ada_Walk");
    EXPECT_EQ(actor->GetPendingGraphic(), nullptr);
}

TEST_F(FieldMapControllerGraphicsTest, AVehicleConditionHoldsOnlyWhileEveryMemberHasIt) {
    struct Case {
        std::vector<std::vector<int>> memberConditions;
        std::vector<int> before;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{{401}, {401}}, {}, {401}},  // everyone: added
        {{{401}, {}}, {}, {}},        // only some: unchanged
        {{{401}, {}}, {401}, {401}},  // only some: unchanged
        {{{}, {}}, {401, 402}, {}},   // nobody: both removed
        {{{402, 401}, {401, 402}}, {7}, {7, 401, 402}},
    };
    for (const Case& c : cases) {
        // Clearing removes the previous case's characters, whose ids 1 and 2 are used again.
        game::UserDataManager::Instance().Clear();
        std::vector<int> ids;
        for (std::size_t i = 0; i < c.memberConditions.size(); ++i) {
            AddCharacter(static_cast<int>(i) + 1, c.memberConditions[i]);
            ids.push_back(static_cast<int>(i) + 1);
        }
        SetFormation(ids);
        game::FieldLocationState& location = game::FieldLocationState::Instance();
        location.SetRide(3, 12);
        // The ride is given its starting conditions directly, after SetRide, so each case begins
        // from exactly its own list.
        location.ride->traits = c.before;
        // In the last case both members have 401 and 402, listed in different orders. The result
        // is {7, 401, 402}: the unrelated 7 stays in front and the additions follow a fixed order,
        // not that of the members.
        controller.UpdateVehicleConditions(12);
        EXPECT_EQ(location.ride->traits, c.after);
    }
    // A vehicle whose rule says so keeps its conditions.
    auto context = std::make_shared<game::RunContext>();
    context->vehicleRules = {{12, false}};
    game::SharedContext::Instance().SetCurrent(context);
    // The party is still that of the last case, where everyone has both conditions, so without the
    // rule this empty list would be filled with 401 and 402.
    game::FieldLocationState::Instance().ride->traits = {};
    controller.UpdateVehicleConditions(12);
    EXPECT_TRUE(game::FieldLocationState::Instance().ride->traits.empty());
}

TEST_F(FieldMapControllerGraphicsTest, BothVehiclesShowTheRidesGraphicAndNothingChangesWithoutARide) {
    // The constructor's reset leaves no ride, so this first refresh must leave the vehicle without
    // even the default graphic.
    controller.RefreshVehicleGraphic();
    EXPECT_EQ(controller.GetVehicle()->GetGraphic(), nullptr);
    // The second number selects the graphic: 12 is the row with Brann_Walk. No party is needed for
    // it.
    game::FieldLocationState::Instance().SetRide(3, 12);
    controller.RefreshVehicleGraphic();
    EXPECT_EQ(AssetOf(controller.GetVehicle()), "Brann_Walk");
    EXPECT_EQ(AssetOf(controller.GetRidingVehicle()), "Brann_Walk");
}

TEST_F(FieldMapControllerGraphicsTest, NoPlayerGraphicChangesWithoutAParty) {
    // The formation has slots but nobody in them, so there is no leader to take a player graphic
    // from, while the party actors still fall back to the default.
    SetFormation({0, 0});
    controller.RefreshGraphics(false);
    EXPECT_EQ(controller.GetPlayer()->GetGraphic(), nullptr);
    EXPECT_EQ(AssetOf(controller.GetPartyActors()[0].get()), "Default");
}

}  // namespace
