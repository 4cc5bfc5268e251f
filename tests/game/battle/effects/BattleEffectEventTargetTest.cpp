/*
 * Checks what effect events do to a battle through their target object: turning the source's view,
 * driving its status marker, swapping sprites, reaching a unit's behaviours, asking the battle
 * rules, applying an action's results and stepping the spawner. The target finds its surroundings
 * in shared places: units in the battle manager's roster, the acting unit in the action queue, and
 * the rules through the hook in BattleSeams. Tests set those up before calling the target and put
 * them back afterwards, since they outlive a single test.
 */
#include "game/battle/effects/BattleEffectEventTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/SpriteIndexSwitcher.h"
#include "game/battle/units/StatusMarker.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

using game::BattleEffectEventTarget;

// A party member's view as the source and a foe with its own view, both with body sprites.
class BattleEffectEventTargetTest : public EngineTest {
protected:
    BattleEffectEventTargetTest() {
        source = MakeView<game::PartyUnitView>("member");
        foeView = MakeView<game::EnemyUnitView>("foe");
        // Together with the roster entry below, this ties the foe's body sprite to its unit, which
        // UnitOfSprite has to find. The source view gets no unit.
        foe.SetView(eng::Ref<eng::Object>(foeView->gameObject()));
        game::BattleManager::Instance().GetRoster().EnemyUnits().push_back(&foe);
        target.SetSourceView(source);
    }
    ~BattleEffectEventTargetTest() override {
        // The roster points at the foe member. A destructor's body runs before its members are
        // destroyed, so the pointer is gone before the foe is.
        game::BattleManager::Instance().GetRoster().EnemyUnits().clear();
    }
    template <class View>
    View* MakeView(const char* name) {
        eng::GameObject* object = eng::GameObject::Create(name);
        auto* view = object->AddComponent<View>();
        eng::GameObject* body = eng::GameObject::Create("body");
        body->transform()->SetParent(object->transform());
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        return view;
    }
    // Makes a new action on each call, so calling it twice with the same actor still changes the
    // current action. The deferred-results test depends on that.
    void ActWith(game::BattleUnit* actor) {
        auto action = std::make_shared<game::BattleAction>();
        action->actor = actor;
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(action);
    }
    game::PartyUnitView* source = nullptr;
    game::EnemyUnitView* foeView = nullptr;
    game::EnemyBattleUnit foe{nullptr, std::make_unique<game::BattleUnitStatus>()};
    BattleEffectEventTarget target;
};

TEST_F(BattleEffectEventTargetTest, AHitOnOneFoeDoesNotTurnTheSource) {
    EXPECT_EQ(BattleEffectEventTarget::UnitOfSprite(foeView->body.get()), &foe);
    target.ReactToHit(0, true, {foeView->body.get()});
    EXPECT_EQ(source->body->transform()->localScale().x, 1.0f);
    target.ReactToHit(0, true, {});
    EXPECT_EQ(source->body->transform()->localScale().x, -1.0f) << "without targets the source faces left";
    // This check means something only because the call before left the scale at -1: two targets
    // with the flag false bring it back to 1, where a single target would have left it alone.
    target.ReactToHit(0, false, {foeView->body.get(), foeView->body.get()});
    EXPECT_EQ(source->body->transform()->localScale().x, 1.0f) << "two targets: the source turns";
}

TEST_F(BattleEffectEventTargetTest, TheSideSwapFollowsTheBehavioursWhenNoConditionSaysIt) {
    struct Case {
        std::vector<int> behaviourConditions;
        bool swapped;
    };
    // Condition 12 or 630 alone swaps the side, both together cancel out, and another id such as 7
    // has no say.
    const std::vector<Case> cases{{{}, false}, {{12}, true}, {{630}, true}, {{12, 630}, false}, {{7}, false}};
    for (const Case& c : cases) {
        // The foe is shared by all cases, so behaviours of the case before would otherwise add to
        // this one.
        foe.ConditionBehaviours().clear();
        for (int id : c.behaviourConditions) {
            auto behaviour = std::make_shared<game::IdBehaviourBase>();
            behaviour->SetConditionId(id);
            foe.ConditionBehaviours().push_back(behaviour);
        }
        ActWith(&foe);
        EXPECT_EQ(target.IsActorSideSwapped(), c.swapped) << c.behaviourConditions.size() << " behaviours";
    }
    game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr);
    EXPECT_FALSE(target.IsActorSideSwapped()) << "no action";
    EXPECT_EQ(target.GetActorSaveValue(), 0);
}

TEST_F(BattleEffectEventTargetTest, ASpriteIndexOutsideTheListChangesNothing) {
    auto* switcher = source->gameObject()->AddComponent<game::SpriteIndexSwitcher>();
    switcher->renderer = source->gameObject()->AddComponent<eng::SpriteRenderer>();
    switcher->sprites = {eng::Sprite::Create("a"), eng::Sprite::Create("b")};
    target.ShowSpriteIndex(source->gameObject(), 1);
    EXPECT_EQ(switcher->renderer->sprite()->name(), "b");
    // The nearest indices outside a list of two, one on each side. Index 1 was shown before, so a
    // wrong fallback to the first sprite would be seen as "a".
    for (int index : {-1, 2}) {
        target.ShowSpriteIndex(source->gameObject(), index);
        EXPECT_EQ(switcher->renderer->sprite()->name(), "b") << "index " << index;
    }
    // A null object has to be accepted; the test asks only that the call returns.
    target.ShowSpriteIndex(static_cast<eng::GameObject*>(nullptr), 0);
    target.SetVariationList({3, 4});
    EXPECT_EQ(target.GetVariationList(), (std::vector<std::int32_t>{3, 4}));
}

// A behaviour that keeps what an effect hands it.
class ValueKeeper final : public game::IdBehaviourBase {
public:
    void SetEffectFlag(bool value) override { flags.push_back(value); }
    void TakeEffectValue(std::int32_t value) override { values.push_back(value); }
    std::vector<bool> flags;
    std::vector<std::int32_t> values;
};

TEST_F(BattleEffectEventTargetTest, AnEffectsValueReachesEveryBehaviourOfTheSpritesUnit) {
    auto first = std::make_shared<ValueKeeper>();
    auto second = std::make_shared<ValueKeeper>();
    // The plain behaviour in the middle shows that delivery goes on past one that does not record
    // anything.
    foe.ConditionBehaviours() = {first, std::make_shared<game::IdBehaviourBase>(), second};
    target.SetBehaviourValue(foeView->body.get(), true, 200);
    EXPECT_EQ(first->flags, std::vector<bool>{true});
    EXPECT_EQ(second->values, std::vector<std::int32_t>{200});
    // The source's sprite leads to no unit, so the first keeper still holds just the one value
    // from the call before.
    target.SetBehaviourValue(source->body.get(), false, 7);
    EXPECT_EQ(first->values.size(), 1u) << "a sprite of no unit reaches nobody";
    foe.ConditionBehaviours().clear();
}

}  // namespace

namespace {

// Battle rules whose first effect command rule holds for command 7 and the second for every command.
class CommandRules final : public game::BattleRules {
public:
    bool EffectCommandRuleA(std::int32_t id) const override { return id == 7; }
    // Id 0 is what the hooks pass when the action has no command, so this rule has to refuse it.
    bool EffectCommandRuleB(std::int32_t id) const override { return id != 0; }
};

TEST_F(BattleEffectEventTargetTest, TheVariantCommandHooksAskTheRulesWithTheCurrentFirstCommand) {
    EXPECT_FALSE(target.VariantCommandHookA()) << "no action";
    // Static, so the lambda below can name it without a capture and the hook cannot outlive it
    // within the test run.
    static CommandRules rules;
    game::BattleSeams::Current().battleObject = [] { return static_cast<game::BattleRules*>(&rules); };
    // Field 0 of the record is set to 7, the id that the first rule accepts. The action gets a
    // plain pointer, so the record has to live as long as the action is asked about it.
    auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 7}});
    auto action = std::make_shared<game::BattleAction>();
    action->actor = &foe;
    game::BattleManager::Instance().GetActionQueue().SetCurrentAction(action);
    EXPECT_FALSE(target.VariantCommandHookA()) << "no command: id 0";
    EXPECT_FALSE(target.VariantCommandHookB());
    action->commands->push_back(command.get());
    EXPECT_TRUE(target.VariantCommandHookA());
    EXPECT_TRUE(target.VariantCommandHookB());
    // The action with command 7 is still current here, so the two answers that follow come from
    // the default rules and not from a missing command.
    game::BattleSeams::Current().battleObject = nullptr;
    EXPECT_FALSE(target.VariantCommandHookA()) << "the default rules answer no";
    EXPECT_FALSE(target.VariantCommandHookB());
    game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr);
}

TEST_F(BattleEffectEventTargetTest, APartyActorsSaveValueIsItsProgressIdAndAFoesIsZero) {
    game::OwnedCharacter character;
    character.SetProgressId(3);
    game::PartyBattleUnit member(&character);
    ActWith(&member);
    EXPECT_EQ(target.GetActorSaveValue(), 3);
    ActWith(&foe);
    EXPECT_EQ(target.GetActorSaveValue(), 0);
    // The actor is a local unit in these tests, so the queue must let go of an action before its
    // actor can end with the scope.
    game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr);
}

TEST_F(BattleEffectEventTargetTest, AShownStatusMarkersAnimatorFollowsTheSourcesReaction) {
    eng::GameObject* marker = eng::GameObject::Create("marker");
    source->statusMarker = marker->AddComponent<game::StatusMarker>();
    source->CreateStatusMarkerAnimator();
    ASSERT_NE(source->GetStatusMarkerAnimator(), nullptr);
    target.ReactToHit(5, false, {});
    // The motion of 5 is dropped, not kept for later: showing the marker is followed by a second
    // call before 5 is expected.
    EXPECT_EQ(source->GetStatusMarkerAnimator()->GetMotion(), 0) << "a hidden marker is not told";
    source->SetStatusMarkerShown(true);
    target.ReactToHit(5, false, {});
    EXPECT_EQ(source->GetStatusMarkerAnimator()->GetMotion(), 5);
}

TEST_F(BattleEffectEventTargetTest, AMotionGivenByNameIsTheMotionOfThatNameAndAnUnknownNameIsNone) {
    // The motion player hands the motion's name from the motion table; the id of that name plays.
    eng::GameObject* marker = eng::GameObject::Create("marker");
    source->statusMarker = marker->AddComponent<game::StatusMarker>();
    source->CreateStatusMarkerAnimator();
    source->SetStatusMarkerShown(true);
    // With an empty name the first case would equal the "" case, which expects 0 and not 7.
    ASSERT_FALSE(game::MotionNameTable::Get(7).empty());
    // A table name gives its id and a string of digits is taken as the id itself, so "12" is 12.
    // An empty or unknown name and the number 99 give 0, and so does 123456789012, which is above
    // the 32-bit limit of 2147483647 and must not throw.
    const struct {
        std::string motion;
        int expected;
    } cases[] = {{game::MotionNameTable::Get(7), 7},
                 {"12", 12},
                 {"", 0},
                 {"no such motion", 0},
                 {"99", 0},
                 {"123456789012", 0}};
    for (const auto& c : cases) {
        // Starts from a motion that no case expects, so a 0 afterwards was really set and is not
        // left over.
        source->GetStatusMarkerAnimator()->SetMotion(3);
        ASSERT_NO_THROW(target.ReactToHit(c.motion, false, {})) << c.motion;
        EXPECT_EQ(source->GetStatusMarkerAnimator()->GetMotion(), c.expected) << c.motion;
    }
}

// Battle rules that defer every action's results (or not) and count the result steps handed to them.
class DeferringRules final : public game::BattleRules {
public:
    bool DefersResults(const game::BattleAction& /*action*/) const override { return defers; }
    void RunResultStep(game::BattleAction& /*action*/) const override { ++resultSteps; }
    bool defers = true;
    // Mutable because RunResultStep is const, yet has to count its calls.
    mutable int resultSteps = 0;
};

TEST_F(BattleEffectEventTargetTest, DeferredResultsWaitForTheQueuesNextUpdateOfTheSameAction) {
    static DeferringRules rules;
    // The static object keeps its state if the test runs again in the same process, so the count
    // and the flag start afresh here.
    rules = DeferringRules();
    game::BattleSeams::Current().battleObject = [] { return static_cast<game::BattleRules*>(&rules); };
    game::BattleActionQueue& queue = game::BattleManager::Instance().GetActionQueue();
    ActWith(&foe);
    target.ApplyCurrentAction();
    EXPECT_EQ(rules.resultSteps, 0) << "deferred";
    EXPECT_TRUE(queue.HasDeferredResults());
    queue.Update();
    EXPECT_EQ(rules.resultSteps, 1) << "applied by the queue's next update";
    EXPECT_FALSE(queue.HasDeferredResults());

    target.ApplyCurrentAction();
    // Same actor but a new action: the deferred results belong to the action, so the update drops
    // them and the count stays at 1.
    ActWith(&foe);
    queue.Update();
    EXPECT_EQ(rules.resultSteps, 1) << "another action is current: the deferred results are dropped";

    rules.defers = false;
    target.ApplyCurrentAction();
    // Counted with no queue update in between, and nothing is left waiting.
    EXPECT_EQ(rules.resultSteps, 2) << "not deferred: applied at once";
    EXPECT_FALSE(queue.HasDeferredResults());
    game::BattleSeams::Current().battleObject = nullptr;
    queue.SetCurrentAction(nullptr);
}

TEST_F(BattleEffectEventTargetTest, TheSpawnerStepLoadsTheBackgroundOfItsFirstValueAndIgnoresTheActor) {
    EXPECT_FALSE(target.RunSpawnerStep(3, 0)) << "no spawner";
    game::BattleObjectSpawner spawner;
    spawner.Setup();
    // The manager is given a pointer to a local spawner, so the last line of the test takes it
    // away before the spawner goes out of scope.
    game::BattleManager::Instance().StartEncounter(&spawner, false);
    // Background 99 has no record: nothing to load, so the spawner is ready at once and the miss is kept.
    target.SendActorValuePair(source->body.get(), 99, 0);
    // Has to hold before the last error is read, since back on an empty list is undefined.
    ASSERT_TRUE(spawner.HasFailed()) << "background 99 has no record";
    EXPECT_NE(spawner.GetErrors().back().find("99"), std::string::npos);
    // Takes no actor at all, yet reports its id in the same way as the call before. The newest
    // error is last, so back now names 98 and not 99.
    EXPECT_TRUE(target.RunSpawnerStep(98, 0));
    EXPECT_NE(spawner.GetErrors().back().find("98"), std::string::npos);
    EXPECT_EQ(spawner.GetPendingStageId(), 0) << "placed (nothing) once ready";
    game::BattleManager::Instance().StartEncounter(nullptr, false);
}

}  // namespace
