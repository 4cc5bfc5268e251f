// The battle's object spawner over the sample as it ships: every formation's assets load from the sample's
// tables, registry and prefabs without an error, and the views it places (the stage's units' views among
// them) take their sprites.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/app/SamplePrefabs.h"
#include "game/app/SaveRoundTrip.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

// Shared set-up for the spawner tests: the master tables are loaded first, then the battle prefabs
// are registered, so a spawner created in a test finds both.
class SampleBattleSpawnerTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can read the
        // tables through data without checking the load again.
        ASSERT_TRUE(LoadAll());
        game::SamplePrefabs::RegisterBattle();
    }
    // Setup picks the formation, Load starts the work, and the host then runs until the spawner
    // reports ready. The limit of 200 makes a load that never completes come back as false, so
    // callers assert the result.
    bool Load(game::BattleObjectSpawner& spawner, int formationId) {
        spawner.Setup(formationId, 0);
        spawner.Load();
        return host.RunUntil([&] { return spawner.IsReady(); }, 200);
    }
};

TEST_F(SampleBattleSpawnerTest, EveryFormationLoadsWithoutAMissingRecordOrAsset) {
    for (const game::FormationRecord& record : *data->GetAll<game::FormationRecord>()) {
        // A new spawner for each formation keeps errors and loaded keys of one formation out of
        // the checks for the next.
        game::BattleObjectSpawner spawner;
        ASSERT_TRUE(Load(spawner, record.GetId())) << "formation " << record.GetId();
        // Errors are added as non-fatal failures, so one run lists them for the formations that
        // load; a formation that does not become ready ends the test at the assertion above.
        for (const std::string& error : spawner.GetErrors())
            ADD_FAILURE() << "formation " << record.GetId() << ": " << error;
        EXPECT_NE(spawner.GetStageObject(), nullptr) << "the default stage object";
        // The key is derived from this record's background id, so finding it shows that the
        // formation's own background was loaded. FindKey returns an empty optional for a key it
        // does not hold.
        EXPECT_NE(spawner.FindKey(game::BattleObjectSpawner::BackgroundKey(record.GetBackgroundId())),
                  std::nullopt);
    }
}

TEST_F(SampleBattleSpawnerTest, AnEnemyViewTakesItsSpriteSizeAndABackgroundChangeReplacesTheOldOne) {
    game::BattleObjectSpawner spawner;
    ASSERT_TRUE(Load(spawner, 1));
    eng::GameObject* enemies = eng::GameObject::Create("Enemies");
    const game::EnemyRecord* rat = data->Get<game::EnemyRecord>(1);
    game::EnemyUnitView* view = spawner.Spawn(*rat, enemies->transform());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->spriteRecordId, 1);
    ASSERT_TRUE(view->body);
    ASSERT_NE(view->body->GetSprite(), nullptr) << "the Mire Rat's body sprite";
    // The 32 by 24 rectangle ties the view to this sprite; a picture of another size would satisfy
    // the null check above but not this one.
    EXPECT_FLOAT_EQ(view->body->GetSprite()->rect().width, 32.0f);
    EXPECT_FLOAT_EQ(view->body->GetSprite()->rect().height, 24.0f);
    ASSERT_NE(view->effectParts, nullptr);
    EXPECT_EQ(spawner.GetSpawnedObjects().size(), 1u);

    eng::GameObject* stage = eng::GameObject::Create("Stage");
    // The anchor is set before ReplaceStage because the new background is hung under it, which the
    // child count of 1 confirms.
    spawner.SetStageAnchor(stage->transform());
    ASSERT_NE(spawner.ReplaceStage(1), nullptr);
    EXPECT_EQ(stage->transform()->childCount(), 1);
    // False means the change could not be made at once. Running the host until the spawner is
    // ready completes it: the stage id becomes 2 and the pending id goes back to 0.
    EXPECT_FALSE(spawner.LoadStage(2, 0)) << "the shrine's background is still loading";
    ASSERT_TRUE(host.RunUntil([&] { return spawner.IsReady(); }, 200));
    EXPECT_EQ(spawner.GetStageId(), 2);
    EXPECT_EQ(spawner.GetPendingStageId(), 0);
    // The extra frame lets the removal of the old background take effect; counted earlier, the
    // anchor could still hold both.
    Frames(1);
    EXPECT_EQ(stage->transform()->childCount(), 1) << "the old background is gone, the new one stands";

    spawner.Reset();
    spawner.Unload();
    EXPECT_FALSE(spawner.FindKey(game::BattleObjectSpawner::kEnemyViewKey).has_value());
}

}  // namespace

namespace {

// The stage's units over the sample: the views are the spawner's, from the sample's view prefabs, so every
// foe shows its sprite and every view has its body and shadow.
class SampleStageUnitsTest : public SampleBattleSpawnerTest {
protected:
    // The battle manager is a singleton that was given the address of this fixture's spawner, so
    // it is reset before the base teardown and before the members are destroyed.
    void TearDown() override {
        game::BattleManager::Instance().Reset();
        SampleBattleSpawnerTest::TearDown();
    }
    // A member outlives the test body and TearDown. A local spawner would be destroyed before the
    // manager is reset.
    game::BattleObjectSpawner spawner;
};

TEST_F(SampleStageUnitsTest, TheStagesUnitsTakeTheSpawnersViewsWithTheirSprites) {
    // These registrations come before the encounter starts and before the assembly creates units.
    game::PartyInputBehaviour::Register();
    game::BattleUnitAssembly::Register();
    game::VariantSelectorD::InitD();
    ASSERT_TRUE(Load(spawner, 1));
    // The exact count matters: the loop below indexes the first four characters to fill party
    // slots 0 to 3, after the facade has been cleared of earlier entries.
    ASSERT_EQ(game::SaveRoundTrip::EnsureParty(4), 4);
    const auto& characters = game::UserDataManager::Instance().Characters();
    game::PartyFacade::Instance().Reset();
    for (int member = 0; member < 4; ++member)
        game::PartyFacade::Instance().SetActiveEntry(
            member, characters[static_cast<std::size_t>(member)]->GetId(), 1);
    game::BattleManager& battle = game::BattleManager::Instance();
    battle.Setup(eng::Ref<eng::Object>(eng::GameObject::Create("battle scene")), nullptr);
    // The encounter takes a spawner that has finished loading. It must start before the two
    // assembly calls, which work on the unit manager of this battle.
    battle.StartEncounter(&spawner, false);
    eng::GameObject* partyRoot = eng::GameObject::Create("party root");
    eng::GameObject* enemyRoot = eng::GameObject::Create("enemy root");
    game::BattleUnitAssembly::CreateStageParty(battle.GetUnitManager(), eng::Ref<eng::Object>(partyRoot));
    game::BattleUnitAssembly::CreateStageFoes(battle.GetUnitManager(), eng::Ref<eng::Object>(enemyRoot));

    ASSERT_EQ(battle.GetEnemyUnits().size(), 2u) << "formation 1's two Mire Rats";
    ASSERT_EQ(battle.GetPartyUnits().size(), 4u);
    // Two foes and four party members make six views. A view made without the spawner would leave
    // its list shorter than the units.
    EXPECT_EQ(spawner.GetSpawnedObjects().size(),
              battle.GetEnemyUnits().size() + battle.GetPartyUnits().size())
        << "every view is the spawner's";
    for (eng::GameObject* root : {partyRoot, enemyRoot})
        for (int child = 0; child < root->transform()->childCount(); ++child) {
            // A direct child without a BattleUnitView ends the test, so the two roots may hold
            // nothing but unit views.
            auto* view =
                root->transform()->GetChild(child)->gameObject()->GetComponent<game::BattleUnitView>();
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->body) << view->gameObject()->name();
            EXPECT_TRUE(view->shadow) << view->gameObject()->name();
        }
    for (int child = 0; child < enemyRoot->transform()->childCount(); ++child) {
        auto* foe =
            enemyRoot->transform()->GetChild(child)->gameObject()->GetComponent<game::EnemyUnitView>();
        ASSERT_NE(foe, nullptr);
        ASSERT_NE(foe->body->GetSprite(), nullptr) << "the Mire Rat's body sprite";
    }
    // The errors are read last, so those raised while spawning count as well as those from
    // loading.
    EXPECT_TRUE(spawner.GetErrors().empty());
}

}  // namespace
