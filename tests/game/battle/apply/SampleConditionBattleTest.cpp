/*
 * Runs whole battle exchanges on sample data: an ability's effects are applied by
 * ActionEffectPlayer, the condition manager then turns the outcome into conditions, and the judge
 * or the controller reads the result. Two tests carry the player's results on to a
 * BattleEffectLauncher and follow the effect on its stage frame by frame. The others check the
 * victory, the defeat dissolve and the rule hooks, which are replaced by recording providers.
 * Frame counts throughout fit a step of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPrefabFile.h"
#include "game/battle/effects/EffectStage.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/hooks/ConditionChanceRule.h"
#include "game/data/hooks/KnockOutItemRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

// A condition chance rule that answers as it is told and keeps the condition ids it was asked about.
class ScriptedChanceRule final : public game::ConditionChanceRuleProvider {
public:
    // Matches the build variant that the fixture's set-up runs the battle as.
    std::int32_t VariantId() const override { return 6; }
    bool Roll(const game::MasterRecord* record) const override {
        // Field 1 of the condition record is its id: Venom Thorn's roll leaves 407 here. The list
        // is mutable because the hook's method is const.
        asked.push_back(game::MasterRecord::IntOrZero(record, 1));
        return lands;
    }
    bool lands = true;
    mutable std::vector<int> asked;
};

// A knock-out item rule that keeps the parameters and condition ids it was told of.
class RecordingKnockOutRule final : public game::KnockOutItemRuleProvider {
public:
    std::int32_t VariantId() const override { return 6; }
    void ApplyKnockOutItems(game::CharacterParameter* parameters,
                            const game::MasterRecord* record) const override {
        // Keeps the bare pointer, so a test can check that it was told of the very parameters
        // object of the fallen member and not of an equal one.
        told.emplace_back(parameters, game::MasterRecord::IntOrZero(record, 1));
    }
    mutable std::vector<std::pair<game::CharacterParameter*, int>> told;
};

// The sample battle in build variant 6 with its formula rules, task factory and condition behaviours: the
// party against formation 1's two Mire Rats.
class SampleConditionBattleTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        provider = std::make_shared<party_test::TestRules>();
        provider->base16 = 100;
        // The rules go into the hub ahead of the base set-up, so that anything built there already
        // finds them.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        battle_test::FillSampleRecordGroups();
        // The sample's battle script ends once every foe has fallen: its main context runs while one stands.
        game::BattleLoopSeams::Current().mainContextRunnable = [this] {
            for (game::BattleUnit* foe : Battle().GetEnemyUnits())
                if (!game::BattleUtility::IsUnitUnableToAct(foe))
                    return true;
            return false;
        };
        Battle().SetActive(true);
        // A fixed seed makes the random rolls of each test repeat from run to run.
        eng::Random::InitState(11);
    }

    // Plays the ability's effects of the actor on the target and brings the target's conditions in line.
    void Use(game::BattleUnit* actor, int abilityId, game::BattleUnit* target) {
        // Start applies the effects at once, so HP can be read as soon as this returns. UpdateUnit
        // has to follow it: lost HP alone gives no condition, and a rat at 0 HP is knocked out
        // only by that update. The action goes out as kOneEnemyUnit for each use, also when Cela
        // mends Brann or a rat strikes Ada; the unit meant is the one put in targets.
        auto action = Action(actor, data->Get<game::AbilityRecord>(abilityId));
        action->targets = {target};
        action->targetType = game::BattleAction::kOneEnemyUnit;
        game::ActionEffectPlayer player(*action);
        player.Start();
        Battle().GetConditionManager().UpdateUnit(target);
    }
    game::BattleConditionManager& Conditions() { return Battle().GetConditionManager(); }
    static bool Holds(game::BattleUnit& unit, int conditionId) {
        return game::BattleUtility::HasCondition(unit.GetParameters()->Conditions(), conditionId);
    }

    // Ability ids. The 5 of kMend is unrelated to the 5 passed to Holds, which is the id of the
    // knock-out condition.
    static constexpr int kAttack = 14;
    static constexpr int kMend = 5;
    std::shared_ptr<party_test::TestRules> provider;
};

TEST_F(SampleConditionBattleTest, AdasAttacksFellBothRatsCelaMendsAndTheJudgeCallsTheVictory) {
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* cela = party[2].get();
    ASSERT_EQ(foes.size(), 2u);
    Conditions().StartBattleAsync();
    // The battle start is worked off in steps, and StepBattleStart returns true once it is
    // through. It is run to its end before the first ability is used.
    while (!Conditions().StepBattleStart()) {
    }

    game::BattleUnit& first = *foes[0];
    const int full = first.GetParameters()->GetCurrentHp();
    Use(ada, kAttack, &first);
    EXPECT_LT(first.GetParameters()->GetCurrentHp(), full) << "the boosted-hit handler took HP off";

    for (game::BattleUnit* rat : {foes[0].get(), foes[1].get()}) {
        // The limit of 50 blows ends the loop even if the attack stops doing damage, and the
        // assertion after it then reports the HP left. That assertion asks for exactly 0, so the
        // last blow must not take HP below it. The first rat enters already hurt by the blow
        // above.
        for (int blow = 0; blow < 50 && rat->GetParameters()->GetCurrentHp() > 0; ++blow)
            Use(ada, kAttack, rat);
        ASSERT_EQ(rat->GetParameters()->GetCurrentHp(), 0);
        EXPECT_TRUE(Holds(*rat, 5)) << "knocked out by the condition manager";
        EXPECT_EQ(rat->GetConditionBehaviours().front()->GetConditionId(), 5) << "with its behaviour";
        EXPECT_TRUE(game::BattleUtility::IsUnitUnableToAct(rat)) << "no longer among the able foes";
        // Judged after each fall: outcome 0 means undecided, 1 means victory.
        Battle().GetOutcomeJudge().Judge();
        if (rat == foes[0].get()) {
            EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 0) << "one rat still stands";
        }
    }
    EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 1) << "both rats have fallen";

    // Brann, hurt, is mended by a quarter of his maximum. (The sample sets no low-HP divisor, so its members
    // never show the low-HP condition.)
    game::BattleUnit& brann = *party[1];
    const int max = brann.GetParameters()->GetMaxHp();
    // Starting from 1 HP leaves room for the whole quarter, so the maximum cannot cut the healing
    // short. The division drops the remainder: a maximum of 90 would give 90 / 4 = 22 and an end
    // value of 23.
    brann.GetParameters()->SetCurrentHp(1);
    Use(cela, kMend, &brann);
    EXPECT_EQ(brann.GetParameters()->GetCurrentHp(), 1 + max / 4);
}

// Fells the rats one after the other, each with a view and animator of its own, and lets each
// dissolve finish before the next rat is struck. Only then is the outcome judged and the running
// controller updated once, which must move it to the victory state.
TEST_F(SampleConditionBattleTest, EachFallenRatDissolvesOnItsViewAndTheControllerTakesTheVictoryWhenIdle) {
    game::BattleUnit* ada = party[0].get();
    Conditions().StartBattleAsync();
    while (!Conditions().StepBattleStart()) {
    }
    auto* controller = scene->AddComponent<game::BattleController>();
    // The states have to be built before one of them can be entered.
    controller->BuildStateMachine();
    controller->ChangeState(game::BattleController::kRunning);

    for (game::BattleUnit* rat : {foes[0].get(), foes[1].get()}) {
        // The rat's view, its body the sample's Mire Rat sprite, moved by its animator.
        eng::GameObject* object = eng::GameObject::Create("rat");
        auto* view = object->AddComponent<game::EnemyUnitView>();
        // Walks over the addresses of the two renderer fields, so that the body and the shadow
        // each get a child object with a renderer and the view has neither left empty.
        for (auto* slot : {&view->body, &view->shadow}) {
            eng::GameObject* child = eng::GameObject::Create("sprite");
            child->transform()->SetParent(object->transform());
            *slot = child->AddComponent<game::BattleSpriteRenderer>();
        }
        view->body->SetSprite(engine().assets().LoadSprite("battle/enemies/mire_rat_body"));
        ASSERT_NE(view->body->GetSprite(), nullptr);
        // Drawn as it stands: blended, tinted and coloured white, fully faded in.
        view->body->SetFloatB(game::BattleSpriteRenderer::kBlendSwitchProperty, 1);
        // The dissolve is checked by this level reaching 0 at the end, which would prove nothing
        // if it did not start at 1.
        view->body->SetFloat(game::BattleSpriteRenderer::kFadeLevelProperty, 1.0f);
        for (const char* colour :
             {game::BattleSpriteRenderer::kTintColorProperty, game::BattleSpriteRenderer::kBodyColorProperty})
            view->body->SetColor(colour, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
        game::EnemyAnimator animator;
        // The animator is tied to its view and object first and told which monster it moves
        // second, before any state is requested.
        animator.Bind(view, object);
        animator.SetMonster(rat->GetUnitRecord());

        for (int blow = 0; blow < 50 && rat->GetParameters()->GetCurrentHp() > 0; ++blow)
            Use(ada, kAttack, rat);
        ASSERT_TRUE(Holds(*rat, 5));
        // The knock-out's fall starts the defeat (state 22); the rat's sequence is the one-second dissolve.
        const std::size_t warnings = console().Count(eng::LogType::Warning, "monster");
        animator.RequestState(22);
        EXPECT_EQ(console().Count(eng::LogType::Warning, "monster"), warnings) << "a defeat kind of its own";
        int frames = 0;
        // Each pass moves the clock on by one frame and then updates the animator by hand, since
        // it is a plain local object. The limit of 120 frames is twice the expected length, so a
        // dissolve that stalls fails the state check below and does not loop on.
        while (animator.GetCurrentState() != game::EnemyAnimator::kGoneState && frames < 120) {
            Frames(1);
            animator.Update();
            ++frames;
        }
        EXPECT_EQ(animator.GetCurrentState(), game::EnemyAnimator::kGoneState);
        EXPECT_GE(frames, 60) << "a one-second dissolve";
        EXPECT_EQ(view->body->GetFloat(game::BattleSpriteRenderer::kFadeLevelProperty), 0.0f);
        EXPECT_TRUE(game::BattleUtility::IsUnitUnableToAct(rat));
    }
    Battle().GetOutcomeJudge().Judge();
    ASSERT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 1);
    // The victory is taken only while no action is running, so an idle queue is a precondition of
    // the next call.
    ASSERT_FALSE(Battle().GetActionQueue().IsBusy());
    controller->UpdateBattle();
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kVictoryWait) << "the victory handed on";
}

// Applies the attack first, then plays its effect from the results. The sound is expected twice:
// as the effect starts, and again when the blow lands.
TEST_F(SampleConditionBattleTest, AdasAttackOnARatPlaysTheHitEffectOnTheStageWithItsHitSounds) {
    // The sample's physical hit: its effect file, and its record (table44 row 1: sound 200 for both hits).
    const std::string address = "battle/effects/physical_hit";
    // The address has to be registered with the asset store before the prefab can be loaded from
    // it.
    game::EffectPrefabFile::Register(engine().assets(), address);
    eng::GameObject* prefab = engine().assets().LoadPrefab(address);
    ASSERT_NE(prefab, nullptr);
    const game::BattleEffectLauncher::EffectData effect{data->Get<game::Table44Record>(1),
                                                        eng::Ref<eng::GameObject>(prefab)};
    ASSERT_NE(effect.record, nullptr);

    game::BattleSeams::Current().cameraOrthographicSize = [](std::int32_t) { return 108.0f; };
    // Generic, because party and enemy views are different types that both have a body field. It
    // gives the view a renderer on a child object and returns the same view, so calls can be
    // chained.
    const auto withBody = [](auto* view) {
        eng::GameObject* body = eng::GameObject::Create("body");
        body->transform()->SetParent(view->transform());
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        return view;
    };
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* rat = foes[0].get();
    ada->SetView(eng::Ref<eng::Object>(
        withBody(eng::GameObject::Create("ada")->AddComponent<game::PartyUnitView>())->gameObject()));
    rat->SetView(eng::Ref<eng::Object>(
        withBody(eng::GameObject::Create("rat")->AddComponent<game::EnemyUnitView>())->gameObject()));

    auto action = Action(ada, data->Get<game::AbilityRecord>(kAttack));
    action->targets = {rat};
    action->targetType = game::BattleAction::kOneEnemyUnit;
    const int full = rat->GetParameters()->GetCurrentHp();
    // The player must outlive the launcher's use of the results, because the launcher is given
    // bare pointers to objects that the player's map holds.
    game::ActionEffectPlayer player(*action);
    player.Start();
    EXPECT_LT(rat->GetParameters()->GetCurrentHp(), full);

    auto* stage = eng::GameObject::Create("stage")->AddComponent<game::EffectStage>();
    game::BattleEffectLauncher launcher(*stage);
    std::vector<std::int32_t> played;
    // Stands in for the sound output: it keeps the id and ignores the second argument.
    launcher.playSe = [&played](std::int32_t id, float) { played.push_back(id); };
    launcher.SetupFromAction(action.get(), &effect);
    for (const auto& [unit, result] : *player.Results())
        launcher.results[unit] = result.get();
    // The effect starts within this call: the stage is playing and the first sound has been asked
    // for before any frame has run.
    launcher.PlayOnResultsFiltered(false, 0);
    ASSERT_TRUE(stage->IsPlaying());
    ASSERT_EQ(stage->transform()->childCount(), 1) << "a copy of the prefab plays under the stage";
    EXPECT_EQ(prefab->transform()->parent(), nullptr) << "the prefab itself stays where the store keeps it";
    EXPECT_EQ(played, std::vector<std::int32_t>{200}) << "the first hit's sound as the effect starts";

    // Eight frames are about 0.133 s, just short of the blow at 0.15 s, so the second sound must
    // still be missing.
    Frames(8);
    EXPECT_EQ(played.size(), 1u) << "the blow lands 0.15 s in";
    int frames = 0;
    while (stage->IsPlaying() && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(stage->IsPlaying()) << "the stage's clock ran the effect to its end";
    EXPECT_EQ(played, (std::vector<std::int32_t>{200, 200}));
    // The launcher is asked separately, as it has to notice the end of the stage's effect too.
    EXPECT_TRUE(launcher.IsStageFinished());
}

// Dorn's Ember plays its own effect (table44 record 2, the file battle/effects/ember) on a Mire Rat, on the
// effect's clock: a cinder carried by a path mover from before the rat onto it, the hit's sound as it lands,
// and the rat's material fading back from the heat.
TEST_F(SampleConditionBattleTest, DornsEmberPlaysItsOwnEffectOnARat) {
    constexpr int kEmber = 7;
    // Field 25 of the ability record holds the id of its effect record, the same 2 that is looked
    // up below.
    ASSERT_EQ(data->Get<game::AbilityRecord>(kEmber)->GetInt(25), 2) << "the Ember names its own effect";
    // The players of the kinds, as the app registers them with the battle's effects (for this test only).
    game::EffectPlayerKinds::RegisterPlayers();
    // The registered players are shared by the whole process, so they would carry over into later
    // tests. A destructor clears each kind from 0 up to kKindCount, also when a failed ASSERT
    // leaves the test early.
    struct Unregister {
        ~Unregister() {
            for (std::int32_t kind = 0; kind < game::EffectTrack::kKindCount; ++kind)
                game::EffectTrack::RegisterPlayer(kind, nullptr);
        }
    } unregister;
    const std::string address = "battle/effects/ember";
    game::EffectPrefabFile::Register(engine().assets(), address);
    eng::GameObject* prefab = engine().assets().LoadPrefab(address);
    ASSERT_NE(prefab, nullptr);
    const game::BattleEffectLauncher::EffectData effect{data->Get<game::Table44Record>(2),
                                                        eng::Ref<eng::GameObject>(prefab)};
    ASSERT_NE(effect.record, nullptr);

    game::BattleSeams::Current().cameraOrthographicSize = [](std::int32_t) { return 108.0f; };
    const auto withBody = [](auto* view) {
        eng::GameObject* body = eng::GameObject::Create("body");
        body->transform()->SetParent(view->transform());
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        return view;
    };
    game::BattleUnit* dorn = party[3].get();
    game::BattleUnit* rat = foes[0].get();
    dorn->SetView(eng::Ref<eng::Object>(
        withBody(eng::GameObject::Create("dorn")->AddComponent<game::PartyUnitView>())->gameObject()));
    auto* ratView = withBody(eng::GameObject::Create("rat")->AddComponent<game::EnemyUnitView>());
    // Places the rat away from the origin, so the cinder's journey can be read from x alone: it
    // starts below 0 and must come within 20 of 80.
    ratView->transform()->set_position({80.0f, 20.0f, 0.0f});
    rat->SetView(eng::Ref<eng::Object>(ratView->gameObject()));

    auto action = Action(dorn, data->Get<game::AbilityRecord>(kEmber));
    action->targets = {rat};
    action->targetType = game::BattleAction::kOneEnemyUnit;
    game::ActionEffectPlayer player(*action);
    player.Start();
    auto* stage = eng::GameObject::Create("stage")->AddComponent<game::EffectStage>();
    game::BattleEffectLauncher launcher(*stage);
    // Collects only the sounds that the launcher plays for the effect's record. The crackle
    // belongs to a track inside the effect, so this list has to stay empty.
    std::vector<std::int32_t> recordSounds;
    launcher.playSe = [&recordSounds](std::int32_t id, float) { recordSounds.push_back(id); };
    launcher.SetupFromAction(action.get(), &effect);
    for (const auto& [unit, result] : *player.Results())
        launcher.results[unit] = result.get();
    launcher.PlayOnResultsFiltered(false, 0);
    ASSERT_TRUE(stage->IsPlaying());
    ASSERT_EQ(stage->transform()->childCount(), 1);
    // The search below runs on the copy under the stage. The loaded prefab is not what plays, so
    // its own tracks and parts would show no progress.
    eng::GameObject* played = stage->transform()->GetChild(0)->gameObject();
    eng::Transform* cinder = nullptr;
    game::EffectTrack* sound = nullptr;
    for (game::EffectTrack* track : played->GetComponentsInChildren<game::EffectTrack>(true))
        if (track->kind == game::EffectPlayerKinds::kSound)
            sound = track;
    for (eng::Transform* part : played->GetComponentsInChildren<eng::Transform>(true))
        if (part->gameObject()->name() == "cinder_a4")
            cinder = part;
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(cinder, nullptr);
    // Fetched once before the effect runs, so the later checks read the same material as it
    // changes.
    eng::Material* material = ratView->body->GetMaterial();
    ASSERT_NE(material, nullptr);

    // The checks follow one timeline: 2 frames in (0.033 s) the cinder has set out, 8 frames in
    // (0.133 s) it is near the rat but no heat shows, and 10 frames in (0.167 s) the landing at
    // 0.15 s has passed.
    Frames(2);
    EXPECT_LT(cinder->position().x, 0.0f) << "the cinder sets out before the rat";
    EXPECT_FALSE(sound->started);
    Frames(6);
    EXPECT_NEAR(cinder->position().x, 80.0f, 20.0f) << "and is carried onto it";
    EXPECT_FALSE(material->IsKeywordEnabled(game::BattleSpriteRenderer::kFadeKeyword));
    Frames(2);
    EXPECT_TRUE(sound->started) << "the crackle as it lands, 0.15 s in";
    EXPECT_TRUE(material->IsKeywordEnabled(game::BattleSpriteRenderer::kFadeKeyword)) << "the heat";
    // Taken just after the landing as the measure for the end: the value must be high here and
    // lower once the effect is over.
    const float glow = material->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty);
    EXPECT_GT(glow, 0.5f);
    int frames = 0;
    while (stage->IsPlaying() && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(stage->IsPlaying()) << "the effect's clock ran it to its end";
    // Ten frames have already run before this count starts. An effect of 0.3 s lasts 18 frames,
    // which leaves about 8.
    EXPECT_LT(frames, 10) << "0.3 s in all";
    EXPECT_LT(material->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty), glow)
        << "the rat fades back to its own colours";
    EXPECT_TRUE(recordSounds.empty()) << "the effect's own track plays its sound; its record names none";
}

// The same ability is used with the rule refusing and then granting, so the difference in outcome
// comes from the variant's roll.
TEST_F(SampleConditionBattleTest, VenomThornLandsOnlyWhenTheVariantsSuccessRollLetsIt) {
    constexpr int kVenomThorn = 17;
    constexpr int kPoison = 407;
    auto rule = std::make_shared<ScriptedChanceRule>();
    // Put in the hub after the set-up and before the battle starts. The test keeps its own
    // pointer, so it can change the answer while the hub uses the rule.
    game::ServiceHub::Instance().GetSideHook<game::ConditionChanceRule>().SetProvider(rule);
    Conditions().StartBattleAsync();
    while (!Conditions().StepBattleStart()) {
    }
    game::BattleUnit& ada = *party[0];

    rule->lands = false;
    Use(foes[0].get(), kVenomThorn, &ada);
    EXPECT_FALSE(Holds(ada, kPoison)) << "the roll refused it";
    // Without this, a thorn that never reached the roll would also leave Ada unpoisoned and pass
    // the check above. It also guards the call to back on the next line.
    ASSERT_FALSE(rule->asked.empty());
    EXPECT_EQ(rule->asked.back(), kPoison) << "asked with the poison's record";

    rule->lands = true;
    // A granted roll need not make each use land, so up to 20 tries are allowed, and the loop
    // stops at the first that poisons her.
    for (int thorn = 0; thorn < 20 && !Holds(ada, kPoison); ++thorn)
        Use(foes[0].get(), kVenomThorn, &ada);
    EXPECT_TRUE(Holds(ada, kPoison)) << "lands once the roll lets it";
}

// HP is set to 0 directly, with no ability used, so the condition manager's update alone has to
// bring about the knock-out and the call to the rule.
TEST_F(SampleConditionBattleTest, AFallenMemberAndNoFallenFoeIsToldToTheKnockOutItemRule) {
    auto rule = std::make_shared<RecordingKnockOutRule>();
    game::ServiceHub::Instance().GetSideHook<game::KnockOutItemRule>().SetProvider(rule);
    Conditions().StartBattleAsync();
    while (!Conditions().StepBattleStart()) {
    }
    game::BattleUnit& brann = *party[1];
    game::BattleUnit& rat = *foes[0];

    // The foe goes first, while the list is still empty, so any entry at all would show that its
    // fall was passed on.
    rat.GetParameters()->SetCurrentHp(0);
    Conditions().UpdateUnit(&rat);
    ASSERT_TRUE(Holds(rat, 5));
    EXPECT_TRUE(rule->told.empty()) << "a foe's fall is not the party's";

    brann.GetParameters()->SetCurrentHp(0);
    Conditions().UpdateUnit(&brann);
    ASSERT_TRUE(Holds(brann, 5));
    // Must hold before the entry is read, since the checks below index the list.
    ASSERT_EQ(rule->told.size(), 1u);
    EXPECT_EQ(rule->told[0].first, brann.GetParameters());
    EXPECT_EQ(rule->told[0].second, 5) << "with the knock-out's record";
    // Brann still has 0 HP and already holds the condition, so this repeated update must not
    // report him again.
    Conditions().UpdateUnit(&brann);
    EXPECT_EQ(rule->told.size(), 1u) << "once, when it falls";
}

}  // namespace
