/*
 * Builds battle units from the party's formation and from formation 1, then checks the objects
 * they leave under two root objects. The fixture starts an encounter first, because the unit
 * creation calls work on the unit manager of the running battle. One test counts the units and
 * children and matches a unit to its character; the other follows a foe's motion request through
 * its view and animator. The battle manager is a singleton, so the state set up here lasts until
 * it is reset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/data/master/FormationRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/PartyFacade.h"

namespace {

using game::BattleUnitAssembly;

// The battle set-up's units of the sample party and formation 1, under the stage's two roots.
class StageUnitsTest : public battle_test::SampleBattleTest {
protected:
    // The order matters: the spawner gets its formation record before StartEncounter receives the
    // spawner, and the sample party exists before the encounter begins.
    void SetUp() override {
        SampleBattleTest::SetUp();
        game::PartyInputBehaviour::Register();
        game::BattleUnitAssembly::Register();
        game::VariantSelectorD::InitD();
        scene = eng::GameObject::Create("battle scene");
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
        CreateSampleParty();
        spawner.Setup();
        spawner.SetFormationRecord(data->Get<game::FormationRecord>(1));
        Battle().StartEncounter(&spawner, false);
        partyRoot = eng::GameObject::Create("party root");
        enemyRoot = eng::GameObject::Create("enemy root");
    }
    // The manager was handed the address of this fixture's spawner, so it is reset before the base
    // fixture and the members go away.
    void TearDown() override {
        Battle().Reset();
        SampleBattleTest::TearDown();
    }
    game::BattleManager& Battle() { return game::BattleManager::Instance(); }

    eng::GameObject* scene = nullptr;
    eng::GameObject* partyRoot = nullptr;
    eng::GameObject* enemyRoot = nullptr;
    game::BattleObjectSpawner spawner;
};

TEST_F(StageUnitsTest, EachMemberOfThePartysFormationAndEveryFoeGetsAUnitUnderItsRoot) {
    // The party's formation holds Ada, Brann and Dorn; Cela stays out of it.
    const auto& characters = game::UserDataManager::Instance().Characters();
    game::PartyFacade& formation = game::PartyFacade::Instance();
    formation.Reset();
    // Characters 0, 1 and 3 fill formation slots 0, 1 and 2 with no gap, which is why character 3
    // is later expected at index 2 of the party units.
    for (const int member : {0, 1, 3})
        formation.SetActiveEntry(member == 3 ? 2 : member,
                                 characters[static_cast<std::size_t>(member)]->GetId(), 1);
    BattleUnitAssembly::CreateStageParty(Battle().GetUnitManager(), eng::Ref<eng::Object>(partyRoot));
    BattleUnitAssembly::CreateStageFoes(Battle().GetUnitManager(), eng::Ref<eng::Object>(enemyRoot));

    ASSERT_EQ(Battle().GetPartyUnits().size(), 3u);
    EXPECT_EQ(Battle().GetPartyUnits()[2]->GetCharacter(), characters[3].get());
    EXPECT_EQ(partyRoot->transform()->childCount(), 3);
    EXPECT_FALSE(partyRoot->transform()->GetChild(0)->gameObject()->activeSelf()) << "shown with the field";
    ASSERT_EQ(Battle().GetEnemyUnits().size(), 2u);
    EXPECT_EQ(enemyRoot->transform()->childCount(), 2);
}

// As the battlefield shows, every unit takes motion 3: the Mire Rats enter through their animator's entrance
// hook, whose entrance kind (the sample's 0) stands them in their places and hands them on to idle.
TEST_F(StageUnitsTest, FormationOnesMireRatsEnterThroughTheirEntranceHook) {
    BattleUnitAssembly::CreateStageFoes(Battle().GetUnitManager(), eng::Ref<eng::Object>(enemyRoot));
    ASSERT_EQ(Battle().GetEnemyUnits().size(), 2u);
    for (game::BattleUnit* rat : Battle().GetEnemyUnits()) {
        eng::GameObject* object = game::BattleController::ViewObjectOf(*rat);
        ASSERT_NE(object, nullptr);
        auto* view = object->GetComponent<game::EnemyUnitView>();
        ASSERT_NE(view, nullptr);
        // The machine is reached through the view, and the cast proves its concrete type; the
        // entrance kind and the state checks below depend on that type.
        auto* animator = dynamic_cast<game::EnemyAnimator*>(view->GetActorMachine());
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->entranceKind, 0);
        // Taken before the motion is requested, so the last check can tell an entrance in place
        // from one that moves the foe.
        const eng::Vector3 place = view->GetActorLocalPosition();
        // No frame runs between this call and the checks, so the entrance state and the change to
        // idle both happen inside SetMotion: the machine goes through state 2 and rests in 0.
        rat->SetMotion(3);
        EXPECT_EQ(animator->GetPreviousState(), 2) << "the entrance state ran";
        EXPECT_EQ(animator->GetCurrentState(), 0) << "and handed the rat on to idle";
        EXPECT_EQ(view->GetActorLocalPosition(), place);
    }
}

}  // namespace
