/*
 * Drives a formation change from its first wait to its end and checks which foes are visible and
 * registered along the way. The fixture replaces the enemy spawning seam, so each foe of the new
 * formation is created, added to the roster and owned by the test. Prepare starts the change, and
 * the tests then alternate frames with IsDone polls until it answers true. Every polling loop has
 * an upper limit, so a change that never finishes fails an assertion instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/apply/FormationChangeResultApplier.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::FormationChangeResultApplier;

constexpr int kChangeWardenFormation = 6;

// The sample battle (formation 1's two Mire Rats, each with a view) changed to formation 6 by the first rat;
// the foe-on-a-slot seam makes a plain foe with a view of its own for every slot of the new formation.
class FormationChangeResultApplierTest : public time_test::TimeSystemTest {
protected:
    // The encounter starts and the old foes get their views before the seam is replaced, so only
    // foes placed by the change itself land in spawned. The applier is set up last, with the first
    // old foe as its actor.
    void SetUp() override {
        TimeSystemTest::SetUp();
        Battle().StartEncounter(&spawner, false);
        for (auto& foe : foes)
            foe->SetView(eng::Ref<eng::Object>(eng::GameObject::Create("old foe")));
        game::BattleStageSeams::Current().spawnEnemy =
            [this](const game::EnemyRecord& monster, std::int32_t slot,
                   const eng::Ref<eng::Object>&) -> game::BattleUnit* {
            auto unit =
                std::make_unique<game::EnemyBattleUnit>(&monster, std::make_unique<game::BattleUnitStatus>());
            unit->SetSlotIndex(slot);
            unit->SetView(eng::Ref<eng::Object>(eng::GameObject::Create("new foe")));
            // The roster gets a raw pointer while spawned takes ownership on the next line. The
            // move leaves the unit at the same address, so the roster entry and the returned
            // pointer name the same object.
            Battle().GetRoster().AddEnemyUnit(unit.get());
            spawned.push_back(std::move(unit));
            return spawned.back().get();
        };
        action = Action(foes[0].get(), nullptr);
        applier.Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(),
                      std::make_shared<game::ActionResultHandler::ResultMap>());
        applier.SetValues(kChangeWardenFormation, 0, 0, FormationChangeResultApplier::kKind);
    }

    // A unit without a view, or whose view is not a game object, counts as hidden.
    static bool Shown(const game::BattleUnit* unit) {
        const auto* view = dynamic_cast<const eng::GameObject*>(unit->GetView().get());
        return view != nullptr && view->activeSelf();
    }

    game::BattleObjectSpawner spawner;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> spawned;
    std::shared_ptr<game::BattleAction> action;
    FormationChangeResultApplier applier;
};

TEST_F(FormationChangeResultApplierTest, TheFactoryGivesKind37TheFormationChange) {
    game::BattleActionTaskFactory factory;
    EXPECT_NE(dynamic_cast<FormationChangeResultApplier*>(factory.CreateEffectEntry(37).get()), nullptr);
}

TEST_F(FormationChangeResultApplierTest, OldAndNewFoesTakeTurnsUntilTheDurationHasPassedAndTheOldOnesGo) {
    // This is a copy, because the change takes these units out of the roster and the test still
    // needs them afterwards.
    const std::vector<game::BattleUnit*> old = Battle().GetEnemyUnits();
    applier.Prepare();
    ASSERT_EQ(applier.GetState(), FormationChangeResultApplier::kWaitingState);
    EXPECT_EQ(applier.GetOldEnemies(), old);
    // One counter limits both loops: the wait may use up to 100 polls, and wait and flicker
    // together about 400.
    int polls = 0;
    while (applier.GetState() == FormationChangeResultApplier::kWaitingState && polls++ < 100) {
        EXPECT_FALSE(applier.IsDone());
        Frames(1);
    }
    ASSERT_EQ(applier.GetState(), FormationChangeResultApplier::kFlickerState) << "the spawner got ready";
    ASSERT_FALSE(spawned.empty()) << "the warden's formation was placed";
    EXPECT_EQ(applier.GetNewEnemies().size(), spawned.size());
    EXPECT_EQ(Battle().GetEnemyUnits().size(), spawned.size()) << "the old foes left the roster";

    bool done = false;
    float timer = 0.0f;
    while (!done && polls++ < 400) {
        Frames(1);
        done = applier.IsDone();
        // Leaving before the timer is read keeps the value of the previous poll. The checks below
        // can then look at both sides of the limit: the kept timer is at most 1.0, the applier's
        // own timer is above it.
        if (done)
            break;
        timer = applier.GetFlickerTimer();
        // The timer is folded into one flicker period, and 0.1 splits that period. At phase 0.05
        // the new foe shows and the old one is hidden; at phase 0.15 they swap. Exactly one of the
        // two is visible at each poll.
        const float phase = std::fmod(timer, FormationChangeResultApplier::kFlickerPeriod);
        EXPECT_EQ(Shown(old[0]), phase > 0.1f) << "at " << timer;
        EXPECT_EQ(Shown(spawned[0].get()), !(phase > 0.1f)) << "at " << timer;
    }
    ASSERT_TRUE(done);
    EXPECT_LE(timer, 1.0f) << "the last poll before the end had not passed the duration";
    EXPECT_GT(applier.GetFlickerTimer(), 1.0f) << "the poll that passed it answered done";
    // The actor was one of the replaced foes.
    EXPECT_EQ(action->actor, nullptr) << "the actor left the action";
    // The old views are examined one frame after the done answer, so they need not be gone at the
    // very poll that gave it.
    Frames(1);
    for (const game::BattleUnit* unit : old)
        EXPECT_FALSE(unit->GetView()) << "the old views are destroyed";
}

TEST_F(FormationChangeResultApplierTest, TheSlotScriptsStartOnlyWhenTheNewFormationHasOne) {
    // Formation 3's Thornlings have no slot script, formation 6's warden has one.
    for (const auto& [formation, loaded] : {std::pair{3, false}, std::pair{kChangeWardenFormation, true}}) {
        // Each pass gets its own event manager, so a script started for one formation cannot be
        // mistaken for one of the other.
        auto* events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        Battle().GetScriptBridge().StartBattleEvent();
        FormationChangeResultApplier change;
        change.Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(),
                     std::make_shared<game::ActionResultHandler::ResultMap>());
        change.SetValues(formation, 0, 0, FormationChangeResultApplier::kKind);
        // With no duration to fill, the flicker ends as soon as its timer moves past 0, and nearly
        // all of the 200 polls are left for the wait before it.
        change.SetFlickerDuration(0.0f);
        change.Prepare();
        bool done = false;
        for (int polls = 0; !done && polls < 200; ++polls) {
            Frames(1);
            // If the poll throws, done keeps its old value: the failure is recorded and the loop
            // goes on to its limit.
            EXPECT_NO_THROW(done = change.IsDone()) << "formation " << formation;
        }
        EXPECT_TRUE(done) << "formation " << formation;
        // A busy context means that a script was started in slot 1, so idle is expected for
        // formation 3 and busy for formation 6.
        EXPECT_EQ(!events->GetSlotContext(1).IsIdle(), loaded)
            << "formation " << formation << ": slot 1's script";
        // The warden's script may still be running here. It is stopped and its manager removed
        // before another pass could create a new one.
        events->StopAll();
        eng::Object::DestroyImmediate(events->gameObject());
    }
}

}  // namespace
