#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

// What the battle scene's mode controller does every frame: the battle's update.
class ModeControllerStandIn final : public eng::MonoBehaviour {
public:
    void Update() override {
        if (controller != nullptr)
            controller->UpdateBattle();
    }
    game::BattleController* controller = nullptr;
};

// "The Lantern Road" as it ships: the sample party against formation 1, the battle context set up on a
// scene object, the controller driven by the engine's frame loop, the action tasks recording.
class BattleFrameLoopTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        game::BattleManager& battle = game::BattleManager::Instance();
        eng::GameObject* scene = eng::GameObject::Create("battle scene");
        battle.Setup(eng::Ref<eng::Object>(scene), nullptr);
        battle.StartEncounter(nullptr, false);
        battle.SetFormationKind(0);

        FillRoster(battle.GetRoster(), 0);

        controller = scene->AddComponent<game::BattleController>();
        controller->BuildStateMachine();
        scene->AddComponent<ModeControllerStandIn>()->controller = controller;
        game::BattleLoopSeams& seams = game::BattleLoopSeams::Current();
        seams.createTask = [this](game::BattleAction&) {
            return std::make_unique<loop_test::RecordingTask>(trace);
        };
        seams.mainContextRunnable = [this] { return scriptRunning; };
    }
    void TearDown() override { game::BattleManager::Instance().GetRoster().Clear(); }

    // Frames until the controller's state is the key (or the limit); the number of frames run.
    int FramesUntil(int key, int limit = 600) {
        int frames = 0;
        while (controller->CurrentKey() != key && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    game::BattleController* controller = nullptr;
    std::vector<std::string> trace;
    bool scriptRunning = true;
};

TEST_F(BattleFrameLoopTest, ABattleRunsItsActionsThroughTheFrameLoopUntilTheJudgeEndsIt) {
    ASSERT_EQ(party.size(), 4u);
    ASSERT_EQ(foes.size(), 2u);
    game::BattleManager& battle = game::BattleManager::Instance();
    controller->ChangeState(game::BattleController::kEncounterMessage);
    EXPECT_EQ(FramesUntil(game::BattleController::kRunning), 1)
        << "opening kind 0: the first frame all are ready";

    // A 3-MP command of the first member, straight to the queue; an item the second uses (kind 0: it waits
    // in the time system for a turn step, and its command always consumes it).
    const auto spell = master_test::MakeRecord<game::AbilityRecord>({{0, 901}, {4, 1}, {8, 3}, {29, 1}});
    const auto useItem = master_test::MakeRecord<game::AbilityRecord>({{0, 902}, {4, 20}, {29, 1}});
    game::BattleUnit& caster = *battle.GetPartyUnits()[0];
    game::BattleUnit& user = *battle.GetPartyUnits()[1];
    caster.GetParameters()->SetCurrentMp(10);
    auto herb = std::make_shared<game::OwnedItem>(data->Get<game::ContentRecord>(1),
                                                  data->Get<game::ItemRecord>(1), 3);

    auto cast = std::make_shared<game::BattleAction>();
    cast->actor = &caster;
    cast->kind = 1;
    cast->commands->push_back(spell.get());
    cast->targets = {foes[0].get()};
    battle.GetRoster().RequestAction(cast);
    auto use = std::make_shared<game::BattleAction>();
    use->actor = &user;
    use->kind = 0;
    use->commands->push_back(useItem.get());
    use->usedItems->push_back(herb);
    use->targets = {&user};
    battle.GetRoster().RequestAction(use);
    EXPECT_EQ(herb->GetCount(), 2) << "reserved when chosen";

    Frames(1);
    EXPECT_TRUE(battle.GetActionQueue().IsBusy());
    int frames = 0;
    while ((battle.GetActionQueue().IsBusy() || !battle.GetActionQueue().IsEmpty()) && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(battle.GetActionQueue().IsIdle());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Start"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "BeginEnd"), 2);
    EXPECT_EQ(caster.GetParameters()->GetCurrentMp(), 7) << "the cost paid once";
    EXPECT_EQ(herb->GetCount(), 2) << "given back, then used: one fewer in all";
    EXPECT_EQ(battle.GetCounterTable().GetUseCount(1), 1);
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning);
    EXPECT_EQ(battle.GetOutcomeJudge().GetOutcome(), 0);

    // The main script context ends: the judge reports 1 at the next turn step, the controller takes it.
    scriptRunning = false;
    EXPECT_LE(FramesUntil(7), 2) << "outcome 1: the victory route";
    EXPECT_EQ(battle.GetOutcomeJudge().GetOutcome(), 1);
    Frames(1);
    EXPECT_FALSE(battle.GetScriptBridge().GetScriptFlag()) << "the scripts see the battle no longer running";
}

}  // namespace
