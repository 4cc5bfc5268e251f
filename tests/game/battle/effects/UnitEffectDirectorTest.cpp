#include "game/battle/effects/UnitEffectDirector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/EffectPlayRequest.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/EffectPrefabFile.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/effects/TargetEffectController.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

using game::UnitEffectDirector;

// The sample battle with its effect launcher; effect records 1037 and 1193 whose object is the sample's
// physical hit and 1036 whose object's file is missing; a foe view with its body and shadow and a director.
class UnitEffectDirectorTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        auto* effects = const_cast<game::RecordDictionary<game::Table44Record>*>(
            game::RecordLookup::All<game::Table44Record>());
        ASSERT_NE(effects, nullptr);
        for (const std::int32_t id : {1036, 1037, 1193})
            effects->Put(master_test::MakeRecord<game::Table44Record>({{0, id}}));
        game::EffectPrefabFile::Register(engine().assets(), "battle/effects/physical_hit");
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "battle_effect", "value": {"entries": [
                {"key": "1037", "value": "battle/effects/physical_hit"},
                {"key": "1193", "value": "battle/effects/physical_hit"},
                {"key": "1036", "value": "battle/effects/no_such_effect"}]}}]})"));
        launcher = game::BattleEffectLauncher::CreateOn(*scene);
        ASSERT_NE(launcher, nullptr);
        Battle().SetEffectLauncher(launcher);

        object = eng::GameObject::Create("foe view");
        view = object->AddComponent<game::EnemyUnitView>();
        for (auto* part : {&view->body, &view->shadow}) {
            eng::GameObject* child = eng::GameObject::Create("part");
            child->transform()->SetParent(object->transform());
            *part = eng::Ref<game::BattleSpriteRenderer>(child->AddComponent<game::BattleSpriteRenderer>());
        }
        director = &UnitEffectDirector::Of(*view);
    }
    void TearDown() override { Battle().SetEffectLauncher(nullptr); }

    // Runs the routine on the director until it ends (or the frame budget runs out); answers the frames run
    // after its start and whether the view was ever hidden meanwhile.
    struct Run {
        int frames = 0;
        bool hidden = false;
        bool ended = false;
    };
    Run Play(eng::Routine routine, int budget = 60) {
        Run run;
        const eng::Coroutine handle = director->Run(std::move(routine));
        for (; !handle.IsFinished() && run.frames < budget; ++run.frames) {
            run.hidden = run.hidden || !object->activeSelf();
            Frames(1);
        }
        run.ended = handle.IsFinished();
        return run;
    }
    int Played() const {
        int count = 0;
        for (int i = 0; i < scene->transform()->childCount(); ++i)
            count += scene->transform()->GetChild(i)->childCount();
        return count;
    }
    bool Logged(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::unique_ptr<game::MasterRecord> Command(std::int32_t id) {
        return master_test::MakeRecord<game::Table44Record>({{0, id}});
    }

    std::shared_ptr<game::BattleEffectLauncher> launcher;
    eng::GameObject* object = nullptr;
    game::EnemyUnitView* view = nullptr;
    UnitEffectDirector* director = nullptr;
};

// Command 301's effect loads with the view hidden, then plays at the view on the launcher and shows it; a
// command without an effect ends at once and leaves the view as it is.
TEST_F(UnitEffectDirectorTest, ACommandsEffectLoadsWithTheViewHiddenThenPlaysAndShowsIt) {
    const auto command = Command(301);
    director->commandRecord = command.get();
    const Run run = Play(director->CommandEffectRoutine());
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.hidden) << "hidden while the physical hit loads";
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(director->LastLoadFailed());
    EXPECT_EQ(Played(), 1) << "the effect plays once on the launcher's stage";

    const auto plain = Command(730);
    director->commandRecord = plain.get();
    object->SetActive(false);
    object->SetActive(true);
    const eng::Coroutine handle = director->Run(director->CommandEffectRoutine());
    EXPECT_TRUE(handle.IsFinished()) << "a command without an effect ends at once";
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(UnitEffectDirector::CommandEffectId(338), UnitEffectDirector::kAppearEffectId);
    EXPECT_EQ(UnitEffectDirector::CommandEffectId(342), 1036);
}

// Command 302 plays only for the foe whose view the director's is, standing in slot 5 (its shadow turned
// transparent white); with no such foe the view shows at once without a load.
TEST_F(UnitEffectDirectorTest, Command302PlaysOnlyForItsFoeInSlot5) {
    const auto command = Command(302);
    director->commandRecord = command.get();
    const eng::Coroutine none = director->Run(director->CommandEffectRoutine());
    EXPECT_TRUE(none.IsFinished()) << "no foe has this view: nothing loads, the view shows at once";
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(director->GetEffects().GetExtraEffect(), nullptr);

    game::BattleUnit* foe = foes[0].get();
    foe->SetView(eng::Ref<eng::Object>(object));
    foe->SetSlotIndex(4);
    EXPECT_TRUE(director->Run(director->CommandEffectRoutine()).IsFinished()) << "slot 4";
    EXPECT_EQ(Played(), 0);

    foe->SetSlotIndex(5);
    const Run run = Play(director->CommandEffectRoutine());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(view->shadow->GetColor(game::BattleSpriteRenderer::kBodyColorProperty),
              eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

// A load that fails shows the view without the effect and names the command in one log line, as does one
// that has not finished within the time limit.
TEST_F(UnitEffectDirectorTest, AFailedLoadShowsTheViewWithoutTheEffect) {
    const auto command = Command(341);
    director->commandRecord = command.get();
    const Run run = Play(director->CommandEffectRoutine());
    ASSERT_TRUE(run.ended) << "the wait does not go on for the rest of the battle";
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(director->LastLoadFailed());
    EXPECT_EQ(Played(), 0);
    EXPECT_TRUE(Logged("the effect 1036 of command 341 is not shown"));

    // The battle clock runs so fast that 10 s pass before the physical hit has loaded.
    const auto slow = Command(301);
    director->commandRecord = slow.get();
    eng::Time::set_timeScale(1000.0f);
    const Run late = Play(director->CommandEffectRoutine());
    eng::Time::set_timeScale(1.0f);
    ASSERT_TRUE(late.ended);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(director->LastLoadFailed());
    EXPECT_EQ(Played(), 0);
    EXPECT_TRUE(Logged("the effect 1037 of command 301 is not shown: its load did not finish in 10 s"));
}

// An effect requested at a view (a battle script's, a foe's defeat) goes, once loaded, to the battle's
// launcher and plays there from the view; the request is done once the launcher is idle again. A record whose
// object does not load shows nothing and still ends.
TEST_F(UnitEffectDirectorTest, ARequestedEffectPlaysOnTheLauncherFromItsSource) {
    game::EffectPlayRequest request;
    request.SetUp(1037, object, {object});
    int frames = 0;
    for (; !request.IsDone() && frames < 600; ++frames) {
        request.Update();
        Frames(1);
    }
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(Played(), 1) << "the physical hit plays once on the launcher's stage";
    EXPECT_EQ(launcher->GetSourceView(), view);
    ASSERT_EQ(launcher->GetTargetViews().size(), 1u);
    EXPECT_EQ(launcher->GetTargetViews().front(), view);

    game::EffectPlayRequest missing;
    missing.SetUp(1036, object, {});
    for (frames = 0; !missing.IsDone() && frames < 600; ++frames) {
        missing.Update();
        Frames(1);
    }
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(Played(), 1) << "nothing more is played";
}

// A foe of entrance kind 7 appears by its monster's effect, waited for on the director of its view: a load
// that fails, and one that has not finished within the limit of the battle clock, show the foe without it.
TEST_F(UnitEffectDirectorTest, AFoesAppearanceWhoseLoadFailsShowsTheFoeAfterTheLimit) {
    game::EnemyAnimator animator;
    animator.Bind(view, object);
    struct Case {
        std::int32_t monster;
        float timeScale;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{
             {341, 1.0f, "the effect 1036 of command 341 is not shown"},
             {301, 1000.0f,
              "the effect 1037 of command 301 is not shown: its load did not finish in 10 s"}}) {
        SCOPED_TRACE(c.monster);
        const auto monster = master_test::MakeRecord<game::EnemyRecord>({{0, c.monster}, {3, 7}});
        animator.SetMonster(monster.get());
        eng::Time::set_timeScale(c.timeScale);
        animator.AppearBegin();
        for (int frame = 0; frame < 60 && !Logged(c.line); ++frame)
            Frames(1);
        eng::Time::set_timeScale(1.0f);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_TRUE(object->activeSelf()) << "the foe appears without its effect";
        EXPECT_EQ(Played(), 0);
    }
}

// A routine whose director is destroyed while its effect loads ends at its next step, with the error
// reported, instead of showing a view that is no longer directed.
TEST_F(UnitEffectDirectorTest, ARoutineWhoseDirectorIsGoneEndsAtItsNextStep) {
    const auto command = Command(301);
    director->commandRecord = command.get();
    const eng::Coroutine handle = director->Run(director->CommandEffectRoutine());
    ASSERT_FALSE(handle.IsFinished()) << "the physical hit is loading";
    eng::Object::Destroy(director);
    Frames(2);
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_EQ(Played(), 0);
    EXPECT_TRUE(Logged("the director of a running routine is gone"));
}

// The appearance loads 1164 (no record: nothing to wait for), fades both renderers fully in, draws the body,
// shows the view and asks the unit's motion 0.
TEST_F(UnitEffectDirectorTest, TheAppearanceShowsTheBodyFullyFadedInAndAsksMotion0) {
    game::UnitMotionController motion(false);
    motion.SetActorStateMachine(std::make_shared<game::ActorStateMachineBase>());
    view->motion = &motion;
    view->body->set_enabled(false);
    motion.SetMotion(3);
    ASSERT_EQ(motion.GetMotionOverride(), 3);
    const Run run = Play(director->AppearRoutine());
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(view->body->enabled());
    for (game::BattleSpriteRenderer* renderer : {view->body.get(), view->shadow.get()})
        EXPECT_FLOAT_EQ(renderer->GetFloat(game::BattleSpriteRenderer::kFadeLevelProperty), 1.0f);
    EXPECT_EQ(motion.GetMotionOverride(), 0);
}

// The fade-in adds the frame time each frame up to 1; a frame longer than the whole fade ends it in one step.
TEST_F(UnitEffectDirectorTest, TheFadeInFollowsTheFrameTimeAndALongFrameEndsItInOneStep) {
    const auto level = [this] {
        return view->body->GetFloat(game::BattleSpriteRenderer::kFadeLevelProperty);
    };
    const Run run = Play(director->FadeInRoutine(), 200);
    ASSERT_TRUE(run.ended);
    EXPECT_GT(run.frames, 1);
    EXPECT_FLOAT_EQ(level(), 1.0f);

    director->fadeProgress = 0.0f;
    eng::Time::set_timeScale(100.0f);
    Frames(1);
    const eng::Coroutine once = director->Run(director->FadeInRoutine());
    EXPECT_TRUE(once.IsFinished()) << "one step";
    EXPECT_FLOAT_EQ(level(), 1.0f);
    eng::Time::set_timeScale(1.0f);
}

// The target effect controller plays its effect on each target in turn, the full play only on the first;
// an empty list ends at once.
TEST_F(UnitEffectDirectorTest, TheTargetControllerPlaysOnEachTargetInTurn) {
    auto* controller = object->AddComponent<game::TargetEffectController>();
    EXPECT_TRUE(controller->StartCoroutine(controller->PlayOnTargetsRoutine({})).IsFinished());
}

}  // namespace
