/*
 * Drives the launcher from set-up to play and judges it by what it leaves behind: the launcher's
 * own getters, the stage's actor and targets, and the sound ids it asked for. A test first sets
 * the launcher up from an action or a source view together with effect data, which fills the
 * action, the target views and the position offset. Results are then assigned by hand where a play
 * or a sound depends on them. Battle rules, camera size and sound output come in through
 * replaceable callbacks. The battle manager, the seams and the shared context outlive a single
 * test, so tests that put their own objects in there take them out before they end.
 */
#include "game/battle/effects/BattleEffectLauncher.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/effects/EffectSpritePart.h"
#include "game/battle/effects/EffectStage.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/debug/SharedContext.h"
#include "support/EngineTest.h"

namespace {

using game::BattleEffectLauncher;

// A stage and a launcher; a member (the actor) and two foes of monster 5 with views; effect 40 (sounds 11
// for the first hit, 12 for the others, 13 for status 1) whose loaded object holds one root and a track.
class BattleEffectLauncherTest : public EngineTest {
protected:
    // Builds the whole cast so that a test can go straight to a set-up call. The sound callback
    // keeps the id and drops the pan, so the tests can check which sounds were asked for and in
    // what order, but not where they were placed.
    BattleEffectLauncherTest() {
        stage = eng::GameObject::Create("stage")->AddComponent<game::EffectStage>();
        launcher = std::make_unique<BattleEffectLauncher>(*stage);
        launcher->playSe = [this](std::int32_t id, float /*pan*/) { played.push_back(id); };
        // Answers the same size whatever the argument, as the fixture creates no camera of its
        // own.
        game::BattleSeams::Current().cameraOrthographicSize = [](std::int32_t) { return 108.0f; };
        monster = master_test::MakeRecord<game::EnemyRecord>({{0, 5}});
        // Each pair is a field number and its value. Field 0 is the id, which is also the key of
        // the sound timings, so timings stored under 40 apply to this effect.
        effectRecord = master_test::MakeRecord<game::EnemyRecord>({{0, 40}, {3, 11}, {4, 12}, {5, 13}});
        for (auto& foe : foes) {
            // Both foes are given a pointer to the same record, so an offset for monster 5 matches
            // either of them.
            foe = std::make_unique<game::EnemyBattleUnit>(monster.get(),
                                                          std::make_unique<game::BattleUnitStatus>());
            Attach(*foe, MakeView<game::EnemyUnitView>("foe"));
        }
        Attach(member, MakeView<game::PartyUnitView>("member"));
        eng::GameObject* effect = eng::GameObject::Create("slash_a_x_0");
        effect->AddComponent<game::EffectRoot>();
        auto* track = effect->AddComponent<game::EffectTrack>();
        track->settings.duration = 0.1f;
        track->settings.targetKind = 3;
        data.record = effectRecord.get();
        data.effect = effect;
    }
    // Creates a view whose sprite renderer sits on a child object. The stage reports its actor and
    // targets as those body renderers and not as views, which is why the tests compare against
    // `body`.
    template <class View>
    View* MakeView(const char* name) {
        eng::GameObject* object = eng::GameObject::Create(name);
        auto* view = object->AddComponent<View>();
        eng::GameObject* body = eng::GameObject::Create("body");
        body->transform()->SetParent(object->transform());
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        return view;
    }
    // Stores the view as its game object, held as a plain engine object. ViewOf relies on exactly
    // this when it goes back the other way.
    void Attach(game::BattleUnit& unit, game::BattleUnitView* view) {
        unit.SetView(eng::Ref<eng::Object>(view->gameObject()));
    }
    game::BattleUnitView* ViewOf(game::BattleUnit& unit) {
        // The cast holds because Attach put a game object there. Nothing is checked for null, so a
        // unit must have been attached before it is passed in.
        return static_cast<eng::GameObject*>(unit.GetView().get())->GetComponent<game::BattleUnitView>();
    }
    // Makes a fresh action with the member as actor. The fixture drops its hold on the previous
    // action here, so a reference from an earlier call should not be used after a later one.
    game::BattleAction& Action(std::vector<game::BattleUnit*> targets) {
        action = std::make_shared<game::BattleAction>();
        action->actor = &member;
        action->targets = std::move(targets);
        return *action;
    }
    // Makes a result in which the status is the one thing that varies. The vector holds pointers
    // to separately allocated results, so a returned address stays valid when a later call makes
    // the vector grow.
    const game::ActionResult* Result(int status) {
        results.push_back(std::make_unique<game::BasicActionResult>());
        results.back()->Set(10, status, 0, nullptr, false);
        return results.back().get();
    }

    game::EffectStage* stage = nullptr;
    std::unique_ptr<BattleEffectLauncher> launcher;
    // Declared before the foes and therefore destroyed after them, as members go in reverse order
    // and the foes were given a raw pointer to this record.
    std::unique_ptr<game::EnemyRecord> monster;
    std::unique_ptr<game::EnemyRecord> effectRecord;
    std::unique_ptr<game::EnemyBattleUnit> foes[2];
    game::PartyBattleUnit member{nullptr};
    BattleEffectLauncher::EffectData data;
    std::shared_ptr<game::BattleAction> action;
    std::vector<std::unique_ptr<game::BasicActionResult>> results;
    std::vector<std::int32_t> played;
};

TEST_F(BattleEffectLauncherTest, OneFoeTakesItsMonstersLastOffsetAndTwoTakeNone) {
    // Monster 5 is listed twice with another monster between, so the expected (3, 4) shows both
    // that the match goes by monster id and that the later match replaces the earlier (1, 2).
    launcher->monsterOffsets = {{5, 1.0f, 2.0f}, {6, 9.0f, 9.0f}, {5, 3.0f, 4.0f}};
    launcher->SetupFromAction(&Action({foes[0].get()}), &data);
    EXPECT_EQ(launcher->GetPositionOffset(), eng::Vector3(3.0f, 4.0f, 0.0f));
    // The offset passed in is added to the monster's: (3, 4, 0) + (1, 1, 1) = (4, 5, 1).
    launcher->SetupFromAction(&Action({foes[0].get()}), &data, eng::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(launcher->GetPositionOffset(), eng::Vector3(4.0f, 5.0f, 1.0f));
    // With two targets the monster offsets are skipped, although both foes are of monster 5 and
    // would agree on the value. The offset is then zero, which is different from having none.
    launcher->SetupFromAction(&Action({foes[0].get(), foes[1].get()}), &data);
    EXPECT_EQ(launcher->GetPositionOffset(), eng::Vector3::zero());
    launcher->Play();
    EXPECT_FALSE(launcher->GetPositionOffset().has_value()) << "a play uses the offset up";
    // The action names one target, yet the two views of the previous set-up remain, which shows
    // that a null effect leaves the earlier state as it was.
    launcher->SetupFromAction(&Action({foes[0].get()}), nullptr);
    EXPECT_EQ(launcher->GetTargetViews().size(), 2u) << "no effect data: nothing is set up";
}

TEST_F(BattleEffectLauncherTest, FromASourceViewTheActionIsThePendingOneOfTheUnitOfThatView) {
    game::OwnedCharacter character;
    game::PartyBattleUnit pending(&character);
    Attach(pending, MakeView<game::PartyUnitView>("pending"));
    game::BattleManager& battle = game::BattleManager::Instance();
    // The unit is found from its view through the roster, and its action through the queue, so the
    // test has to fill both.
    battle.GetRoster().PartyUnits().push_back(&pending);
    auto chosen = std::make_shared<game::BattleAction>();
    chosen->actor = &pending;
    battle.GetActionQueue().RecordPendingAction(chosen);
    // No action has been made by the fixture yet, so this passes null. The action found after the
    // set-up can then have come from the queue alone.
    launcher->SetAction(action.get());
    launcher->SetupForSource(ViewOf(pending), {ViewOf(*foes[0])}, data);
    EXPECT_EQ(launcher->GetAction(), chosen.get());
    EXPECT_EQ(launcher->GetTargetViews(), std::vector<game::BattleUnitView*>{ViewOf(*foes[0])});
    // This foe was never added to the roster. The action of the previous set-up is replaced by
    // null and does not linger.
    launcher->SetupForSource(ViewOf(*foes[1]), {}, data);
    EXPECT_EQ(launcher->GetAction(), nullptr) << "a view of no unit of the battle";
    // The manager is a single shared instance, while `pending` is a local of this test, so its
    // pointer has to leave the roster before the unit is destroyed.
    battle.GetActionQueue().Reset();
    battle.GetRoster().PartyUnits().clear();
}

TEST_F(BattleEffectLauncherTest, TheEffectsPlayedOnItsStageAskTheBattleThroughItsEventTarget) {
    // The fixture's launcher was built on this same stage, so the check also shows that the
    // launcher built last takes the stage's context over.
    BattleEffectLauncher launcher(*stage);
    EXPECT_EQ(stage->context, &launcher.GetEventTarget());
}

TEST_F(BattleEffectLauncherTest, ALauncherStartsWithTheRunsOffsetsAndSoundTimings) {
    auto context = std::make_shared<game::RunContext>();
    context->battle.monsterEffectOffsets = {{5, 1.0f, 2.0f}};
    // Both entries are for effect 40, so the map can keep one of them: (0.25, 0.5) overwrites
    // (0.1, 0.2).
    context->battle.soundTimings = {{40, 0.1f, 0.2f}, {40, 0.25f, 0.5f}};
    game::SharedContext::Instance().SetCurrent(context);
    BattleEffectLauncher fromRun(*stage);
    // The context is withdrawn as soon as the launcher exists. The values checked below were
    // therefore taken over during construction and are not looked up at play time.
    game::SharedContext::Instance().SetCurrent(nullptr);
    EXPECT_EQ(fromRun.soundTimings.at(40), (BattleEffectLauncher::SoundTiming{0.25f, 0.5f}))
        << "the later entry of an effect wins";
    fromRun.SetupFromAction(&Action({foes[0].get()}), &data);
    EXPECT_EQ(fromRun.GetPositionOffset(), eng::Vector3(1.0f, 2.0f, 0.0f));
}

TEST_F(BattleEffectLauncherTest, AMissGetsNoEffectFromThePlayByResults) {
    launcher->SetupFromAction(&Action({foes[0].get()}), &data);
    // Status 2 is the miss. With the single target filtered out nothing is left to play on, so the
    // stage stays idle.
    launcher->results = {{foes[0].get(), Result(2)}};
    launcher->PlayOnResultsFiltered(false, 0);
    EXPECT_FALSE(stage->IsPlaying());
    // Only the results change. The action and the effect data of the one set-up above serve both
    // plays.
    launcher->results = {{foes[0].get(), Result(0)}};
    launcher->PlayOnResultsFiltered(false, 0);
    EXPECT_TRUE(stage->IsPlaying());
    EXPECT_EQ(stage->GetTargets(), std::vector<game::BattleSpriteRenderer*>{ViewOf(*foes[0])->body.get()});
}

// Battle rules that show a missed effect without its sprite part.
class PartHidingRules final : public game::BattleRules {
public:
    // True for the miss alone, so effects of other statuses keep their sprite part.
    bool HidesEffectPart(std::int32_t status, const game::BattleAction*) const override {
        return status == 2;
    }
};

TEST_F(BattleEffectLauncherTest, AVariantThatHidesTheSpritePartPlaysAMissWithThePartCleared) {
    // The part names no renderer, so the one beside it on the same object is the one that gets
    // cleared.
    auto* part = data.effect->AddComponent<game::EffectSpritePart>();
    auto* renderer = data.effect->AddComponent<eng::SpriteRenderer>();
    eng::Sprite* sprite = eng::Sprite::Create("part");
    renderer->set_sprite(sprite);

    launcher->SetupFromAction(&Action({foes[0].get()}), &data);
    launcher->results = {{foes[0].get(), Result(2)}};
    launcher->PlayOnResultsFiltered(false, 0);
    EXPECT_FALSE(stage->IsPlaying()) << "the default rules show a miss nothing";
    EXPECT_EQ(renderer->sprite(), sprite);

    // Static storage lets the lambda below name the object without capturing it, and keeps it
    // alive for as long as the seam may return it.
    static PartHidingRules rules;
    game::BattleSeams::Current().battleObject = [] { return static_cast<game::BattleRules*>(&rules); };
    // Set-up and results are the same as for the silent play above, so the difference comes from
    // the rules alone.
    launcher->PlayOnResultsFiltered(false, 0);
    EXPECT_TRUE(stage->IsPlaying());
    EXPECT_EQ(renderer->sprite(), nullptr) << "the part on the same object loses its sprite";
    // The seam is shared by the tests, so it is emptied to give the following ones the default
    // rules again.
    game::BattleSeams::Current().battleObject = nullptr;

    // A part naming another renderer clears that one; an effect without a part is left alone.
    eng::GameObject* other = eng::GameObject::Create("other");
    auto* otherRenderer = other->AddComponent<eng::SpriteRenderer>();
    otherRenderer->set_sprite(sprite);
    part->part = otherRenderer;
    part->ClearSprite();
    EXPECT_EQ(otherRenderer->sprite(), nullptr);
}

TEST_F(BattleEffectLauncherTest, FromExtraWithoutExtraViewsPlaysFromTheSource) {
    launcher->SetupFromAction(&Action({foes[0].get()}), &data);
    // The flag asks for a play from the extra views. As there are none, the actor falls back to
    // the body of the acting member.
    launcher->PlayOn(launcher->GetTargetViews(), true);
    EXPECT_EQ(stage->GetActor(), ViewOf(member)->body.get());
    // With an extra view present, the same call takes that view's body as the actor, while the
    // target list passed in is unchanged.
    launcher->extraViewsA = {ViewOf(*foes[1])};
    launcher->PlayOn(launcher->GetTargetViews(), true);
    EXPECT_EQ(stage->GetActor(), ViewOf(*foes[1])->body.get());
}

TEST_F(BattleEffectLauncherTest, ResultSoundsFollowTheStatusAfterTheTimingDelay) {
    launcher->SetupFromAction(&Action({foes[0].get(), foes[1].get()}), &data);
    game::BattleSpriteRenderer* first = ViewOf(*foes[0])->body.get();
    game::BattleSpriteRenderer* second = ViewOf(*foes[1])->body.get();
    // Results are keyed by unit, but the sound call is given a body renderer, so the launcher has
    // to get from the sprite back to its unit to find the status.
    launcher->results = {{foes[0].get(), Result(2)}, {foes[1].get(), Result(1)}};
    launcher->PlayResultSoundDelayed(nullptr, first, 0, true);
    EXPECT_TRUE(played.empty()) << "a miss plays no sound";
    // The last argument marks the first hit. That alone would choose sound 11, but status 1 takes
    // precedence and gives 13. Effect 40 has no timing yet, so the sound is played within the
    // call.
    launcher->PlayResultSoundDelayed(nullptr, second, 0, true);
    EXPECT_EQ(played, std::vector<std::int32_t>{13}) << "status 1 prefers int 5";
    // A null target has no result to look up, and the flag is off, so the choice falls to sound
    // 12.
    launcher->PlayResultSoundDelayed(nullptr, nullptr, 0, false);
    EXPECT_EQ(played.back(), 12) << "no result: the others' sound";

    played.clear();
    // The first number is the delay of a first hit and the second that of the others.
    launcher->soundTimings[40] = {0.25f, 0.5f};
    launcher->PlayResultSoundDelayed(nullptr, second, 0, true);
    // The sound must be absent after 14 frames and present after 16. That brackets 0.25 s at 60
    // frames a second, which is 15 frames, and leaves a frame of slack on each side.
    Frames(14);
    EXPECT_TRUE(played.empty()) << "the first hit's sound waits 0.25 s";
    Frames(2);
    EXPECT_EQ(played, std::vector<std::int32_t>{13});
}

}  // namespace

// The battle set-up makes one launcher per battle on an effect stage of its own under the scene object;
// clearing that stage leaves the scene's other children alone.
TEST_F(BattleEffectLauncherTest, TheBattleSetUpMakesALauncherOnAStageChildThatClearingKeepsApart) {
    game::BattleManager& battle = game::BattleManager::Instance();
    eng::GameObject* scene = eng::GameObject::Create("battle scene");
    eng::GameObject* units = eng::GameObject::Create("units");
    units->transform()->SetParent(scene->transform());

    // This has to run before Register, as it checks a battle for which no launcher can be made:
    // the plain getter then answers null and the requiring one throws.
    battle.Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_EQ(battle.GetEffectLauncher(), nullptr) << "no maker installed: no launcher";
    EXPECT_THROW(battle.RequireEffectLauncher("test"), eng::NullReferenceException);

    // Installs the maker that later set-ups use. The launcher appears with the next Setup and not
    // with this call.
    BattleEffectLauncher::Register();
    battle.Setup(eng::Ref<eng::Object>(scene), nullptr);
    BattleEffectLauncher* first = battle.GetEffectLauncher();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&battle.RequireEffectLauncher("test"), first);
    auto* stageHere = scene->GetComponentInChildren<game::EffectStage>(true);
    ASSERT_NE(stageHere, nullptr);
    EXPECT_NE(stageHere->gameObject(), scene) << "the stage is a child of its own";

    // Clearing works on the children of the stage's own object. `units` is a sibling of that
    // object, so it would be lost if the stage sat on the scene object itself.
    first->ClearStage();
    EXPECT_EQ(units->lifeState(), eng::Object::LifeState::Alive) << "the unit root survives the clearing";
    EXPECT_EQ(stageHere->gameObject()->lifeState(), eng::Object::LifeState::Alive);

    // A second battle on the same scene object must find the existing stage, otherwise stages
    // would pile up under the scene with each battle.
    battle.Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_EQ(scene->GetComponentsInChildren<game::EffectStage>(true).size(), 1u)
        << "the next battle's launcher reuses the stage";
    battle.Reset();
}
