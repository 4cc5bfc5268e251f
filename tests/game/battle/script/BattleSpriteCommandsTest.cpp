// The battle commands that reach the units' graphics (orientation, draw order, fades, animations by name,
// the stage sprite) and the presentation commands (party effects one after another, the first foe's
// animations, the stage moves), run through the command table on the sample party and fixture foes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/EffectPlayRequest.h"
#include "game/battle/effects/BattleSpriteActor.h"
#include "game/battle/effects/PictureOffsetMarker.h"
#include "game/battle/effects/WaveStripMesh.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/timers/TimerManager.h"

namespace sprite_commands_test {

using game::BattleScriptCommands;
using game::EventCommands;

// The sample party (characters 1 to 4, each with a view and a body sprite) in a set-up battle with an event
// manager for the timers; the foes a test adds, the commands run by name through the command table.
class BattleSpriteCommandsTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // The one enemy record that the foes made by Foe share; it must be stored before a test
        // asks for a foe.
        master_test::PutRecord<game::EnemyRecord>({{0, 900}});
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        events = managers->AddComponent<game::EventManager>();
        BattleScriptCommands::Register();
        // The roster is rebuilt with the party alone, so the foes of the base fixture are out of
        // it and the first foe is the first one a test adds.
        Battle().GetRoster().Clear();
        for (const auto& member : party) {
            Battle().GetRoster().AddPartyUnit(member.get());
            GiveView(*member);
        }
        game::ScriptVariables::Instance().LoadLocals({"l0", "l1", "l2"}, nullptr);
        game::TimerManager::Instance().Init();
        // Some tests use frames of up to 2 seconds. The limit is raised above that so such a frame
        // counts in full.
        eng::Time::set_maximumDeltaTime(10.0f);
        host.SetFrameDuration(0.1);
    }
    void TearDown() override {
        // The timer manager is shared between tests, so timers still pending are dropped before
        // the base fixture takes down the objects they would act on.
        game::TimerManager::Instance().Clear();
        TimeSystemTest::TearDown();
    }

    // Each call counts as one more frame of the same instruction, so the first call after a
    // restart sees frame 1 and a command can tell its start from its later frames. The answer 1
    // means still waiting, 0 means done. An unknown command name throws.
    std::int32_t Run(const std::string& command) {
        ++context.Cursor.Frame;
        return EventCommands::Table().at(command)(context);
    }
    // The next Run then starts its command afresh. The context's integers are left as they are,
    // which the chained effects rely on.
    void Restart() { context.Cursor.Frame = 0; }

    // Builds a view object with a body and a shadow child, each with its own renderer, and hands
    // it to the unit. The reference returned belongs to the game object, not to the caller.
    game::BattleUnitView& GiveView(game::BattleUnit& unit) {
        eng::GameObject* object = eng::GameObject::Create("View");
        unit.SetView(eng::Ref<eng::Object>(object));
        auto* view = object->AddComponent<game::BattleUnitView>();
        eng::GameObject* body = eng::GameObject::Create("Body");
        body->transform()->SetParent(object->transform(), false);
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        eng::GameObject* shadow = eng::GameObject::Create("Shadow");
        shadow->transform()->SetParent(object->transform(), false);
        view->shadow = shadow->AddComponent<game::BattleSpriteRenderer>();
        return *view;
    }
    // Valid only for a unit that has its view: the result is dereferenced without a check, so
    // tests that take a view away fetch their reference beforehand.
    static game::BattleUnitView& ViewOf(const game::BattleUnit& unit) {
        return *dynamic_cast<eng::GameObject*>(unit.GetView().get())->GetComponent<game::BattleUnitView>();
    }
    game::BattleUnitView& MemberView(std::size_t index) { return ViewOf(*party[index]); }
    // The member takes the character number (its save block's).
    void Renumber(std::size_t index, int number) {
        party[index]->GetCharacter()->SaveBlock().CharacterId = number;
    }
    // A shorter list leaves the remaining members' numbers alone; a longer one than the party
    // would reach past its end.
    void Renumber(const std::vector<int>& numbers) {
        for (std::size_t i = 0; i < numbers.size(); ++i)
            Renumber(i, numbers[i]);
    }
    int Queue(std::size_t index) { return MemberView(index).body->GetMaterial()->renderQueue; }
    std::vector<int> Queues() {
        std::vector<int> queues;
        for (std::size_t i = 0; i < party.size(); ++i)
            queues.push_back(Queue(i));
        return queues;
    }

    game::BattleUnit& Foe(int slot) {
        // The roster stores the plain pointer and the fixture's list keeps the unit alive. Moving
        // the owner into the list does not move the unit, so the pointer and earlier references
        // stay valid as more foes are added.
        auto status = std::make_unique<game::BattleUnitStatus>();
        auto unit =
            std::make_unique<game::EnemyBattleUnit>(data->Get<game::EnemyRecord>(900), std::move(status));
        unit->SetSlotIndex(slot);
        Battle().GetRoster().AddEnemyUnit(unit.get());
        GiveView(*unit);
        fixtureFoes.push_back(std::move(unit));
        return *fixtureFoes.back();
    }
    static const std::string& Clip(const game::BattleUnitView& view) {
        return view.spriteAnimation.GetClipName();
    }
    static float Y(const game::BattleUnitView& view) {
        return view.gameObject()->transform()->localPosition().y;
    }

    // The effect tasks' anchors, as character numbers.
    std::vector<int> EffectAnchors() {
        // Tasks that have finished drop out of the bridge's list, so after a Settle this shows
        // only what was started since.
        std::vector<int> numbers;
        for (const auto& task : Bridge().GetEffectTasks())
            numbers.push_back(task->GetAnchor()->GetCharacter()->GetCharacterId());
        return numbers;
    }
    game::BattleScriptBridge& Bridge() { return Battle().GetScriptBridge(); }
    // The running effect tasks play out until the host has settled.
    void Settle() {
        // Five updates are the limit, so an effect that never ends fails the check and does not
        // hang the test. A failed ASSERT here leaves this helper only; the test goes on.
        for (int i = 0; i < 5 && !Bridge().IsSettled(); ++i)
            Bridge().UpdateEffectTasks();
        ASSERT_TRUE(Bridge().IsSettled());
    }
    bool ConsoleHas(const std::string& fragment) {
        for (const auto& entry : console().entries())
            if (entry.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    // One context serves the calls of a test, so what a command stores in it during one frame is
    // still there in the next.
    game::EventScriptContext context;
    game::EventManager* events = nullptr;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> fixtureFoes;
};

// --- orientation, draw order and the party's fades --------------------------------------------------------

TEST_F(BattleSpriteCommandsTest, OrientationsSetThePartyAndOnlyTheFlaggedFoes) {
    game::BattleUnitView& flagged = ViewOf(Foe(1));
    game::BattleUnitView& plain = ViewOf(Foe(2));
    // The flag decides whether the command may touch a foe's sprite. The other foe starts at mode
    // 0, so an unwanted change to 1 would be seen.
    flagged.body->modeSetting = true;
    plain.body->displayMode = 0;

    EXPECT_EQ(Run("SetSpriteOrientationsParty1Enemy1"), 0);
    EXPECT_EQ(MemberView(0).body->displayMode, 1);
    EXPECT_EQ(MemberView(3).body->displayMode, 1);
    EXPECT_EQ(flagged.body->displayMode, 1);
    EXPECT_EQ(plain.body->displayMode, 0) << "a foe sprite whose flag is clear stays as it was";

    // Party and foes are set independently: the party goes back to 0 while the flagged foe keeps
    // 1.
    Run("SetSpriteOrientationsParty0Enemy1");
    EXPECT_EQ(MemberView(0).body->displayMode, 0);
    EXPECT_EQ(flagged.body->displayMode, 1);
    Run("SetSpriteOrientationsParty0Enemy0");
    EXPECT_EQ(flagged.body->displayMode, 0);
}

TEST_F(BattleSpriteCommandsTest, RenderOrderTablesGiveTheBaseToAbsentAndZeroMappedMembers) {
    // The numbers are given to the members in party order, and the queues are what each member
    // should have afterwards, in the same order.
    struct Case {
        const char* command;
        std::vector<int> numbers;
        std::vector<int> queues;
    };
    // In the first row the command gives 5 the base 3000, 2 gets 3001 and 1 gets 3002; the fourth
    // member, number 3, is not in its table and falls back to 3000. A number's offset comes from
    // the table, not from the member's place, except in the row that orders by position.
    const std::vector<Case> cases{
        {"SetRenderOrder05_02_01", {5, 2, 1, 3}, {3000, 3001, 3002, 3000}},
        {"SetRenderOrder15_01_05_06", {6, 5, 15, 1}, {3003, 3002, 3000, 3001}},
        {"SetRenderOrder01", {1, 2, 3, 4}, {3001, 3000, 3000, 3000}},
        {"SetRenderOrder09_01_02", {2, 9, 7, 1}, {3003, 3001, 3000, 3002}},
        {"SetRenderOrder09", {9, 2, 3, 4}, {3001, 3000, 3000, 3000}},
        {"SetRenderOrder33_16", {16, 2, 33, 4}, {3001, 3000, 3000, 3000}},
        {"OrderPartyRenderByPosition", {4, 3, 2, 1}, {3000, 3001, 3002, 3003}},
        {"ResetPartyRenderOrder", {5, 2, 1, 3}, {3000, 3000, 3000, 3000}},
    };
    for (const Case& c : cases) {
        // The value 42 is none of the expected ones, so a member the command forgot, or one left
        // from the row before, is noticed.
        for (std::size_t i = 0; i < party.size(); ++i)
            MemberView(i).body->GetMaterial()->renderQueue = 42;
        Renumber(c.numbers);
        EXPECT_EQ(Run(c.command), 0);
        EXPECT_EQ(Queues(), c.queues) << c.command;
    }
}

TEST_F(BattleSpriteCommandsTest, AMemberWithoutAViewStopsTheCommandNamingItAndNoQueueChanges) {
    Renumber({5, 2, 1, 3});
    for (std::size_t i = 0; i < party.size(); ++i)
        MemberView(i).body->GetMaterial()->renderQueue = 42;
    // The member without a view stands at index 2 but has character number 1, and it is the number
    // that the error must name.
    party[2]->SetView(eng::Ref<eng::Object>());
    try {
        Run("SetRenderOrder05_02_01");
        FAIL() << "a member without a view is an error";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("party member 1"), std::string::npos) << error.what();
    }
    // The first two members come before the one that fails. They keep 42, and not 3000 and 3001,
    // because the views are looked up before any queue is written.
    EXPECT_EQ(Queue(0), 42);
    EXPECT_EQ(Queue(1), 42);
}

TEST_F(BattleSpriteCommandsTest, ShowPartyViewsSoonAnswersAtOnceAndTheViewsAppearWhenItsTimerFires) {
    // A fade over zero seconds takes effect at once, so the members start out fully hidden.
    for (std::size_t i = 0; i < party.size(); ++i)
        MemberView(i).FadeOut(0.0f);
    ASSERT_EQ(MemberView(0).alpha, 0.0f);

    // The command is done for the script although nothing has changed yet; the showing is left to
    // a timer that fires in the next frame.
    EXPECT_EQ(Run("ShowPartyViewsSoon"), 0);
    EXPECT_EQ(MemberView(0).alpha, 0.0f) << "nothing shows before the timer";
    Frames(1);
    for (std::size_t i = 0; i < party.size(); ++i) {
        EXPECT_EQ(MemberView(i).alpha, 1.0f);
        EXPECT_EQ(MemberView(i).body->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty), 0.0f);
    }
}

TEST_F(BattleSpriteCommandsTest, FadePartyViewsFadesOnlyTheNumberedMember) {
    Renumber({1, 2, 3, 4});
    // The last argument is a character number: 3 is the member at index 2. False with zero seconds
    // hides at once, while the half second below leaves the fade still running when it is checked.
    BattleScriptCommands::FadePartyViews(false, 0.0f, 3);
    EXPECT_EQ(MemberView(2).alpha, 0.0f);
    EXPECT_EQ(MemberView(1).alpha, 1.0f);
    BattleScriptCommands::FadePartyViews(true, 0.5f, 3);
    EXPECT_TRUE(MemberView(2).IsFading());
}

TEST_F(BattleSpriteCommandsTest, TheHeldSpriteStandsInFrontUntilTheHostHasSettled) {
    Renumber({1, 2, 3, 33});
    eng::Transform* sprite = MemberView(1).body->gameObject()->transform();
    sprite->set_localPosition({4.0f, 5.0f, 6.0f});
    // The effect is here only to keep the host busy; with a settled host the command would answer
    // 0 on its first call.
    Bridge().PlayEffectOnParty({1}, 2900);
    ASSERT_FALSE(Bridge().IsSettled());

    EXPECT_EQ(Run("MoveMember02SpriteForward"), 1);
    // Only the depth changes, and it is set outright: 6 becomes -10, while member 33 gets -20.
    EXPECT_EQ(sprite->localPosition(), (eng::Vector3{4.0f, 5.0f, -10.0f}));
    EXPECT_EQ(Run("MoveMember33SpriteForward"), 1);
    EXPECT_EQ(MemberView(3).body->gameObject()->transform()->localPosition().z, -20.0f);
    Settle();
    EXPECT_EQ(Run("MoveMember02SpriteForward"), 0);
}

TEST_F(BattleSpriteCommandsTest, ShowFirstMemberViewPutsItsYAtZeroAndShowsIt) {
    eng::GameObject* object = MemberView(0).gameObject();
    // The height of 8 goes to 0 while the other two coordinates are kept, and an inactive object
    // is switched on.
    object->transform()->set_localPosition({7.0f, 8.0f, 9.0f});
    object->SetActive(false);
    EXPECT_EQ(Run("ShowFirstMemberView"), 0);
    EXPECT_EQ(object->transform()->localPosition(), (eng::Vector3{7.0f, 0.0f, 9.0f}));
    EXPECT_TRUE(object->activeSelf());
}

// --- the animations
// -------------------------------------------------------------------------------------------

TEST_F(BattleSpriteCommandsTest, TheFixedMembersPlayTheirAnimationsAndAnUnownedNumberIsNamed) {
    // The commands look for members by number, so 6 and 33 have to be in the party; they stand at
    // the first and last place.
    Renumber({6, 2, 3, 33});
    EXPECT_EQ(Run("PlayMember06Animation"), 0);
    EXPECT_EQ(Clip(MemberView(0)), BattleScriptCommands::kMember06Animation);
    // A character unit with a body animator plays the name there, once.
    auto animator = std::make_unique<game::BattleUnitSpriteAnimator>();
    // The looped pose runs first, so that both the change of name and the change to playing once
    // can be seen.
    animator->AddAnimation(BattleScriptCommands::kMember06Animation, {eng::Sprite::Create("pose")});
    animator->AddAnimation("Stand", {eng::Sprite::Create("stand")});
    animator->PlayLooped("Stand");
    // The reference is taken before the pointer is moved away; the animator itself stays where it
    // is.
    game::BattleUnitSpriteAnimator& body = *animator;
    MemberView(0).bodyAnimator = std::move(animator);
    // The clip name is emptied so that the check below can tell the two ways apart: with a body
    // animator the view's own clip must stay untouched.
    MemberView(0).spriteAnimation.Play("");
    Run("PlayMember06Animation");
    EXPECT_EQ(body.currentName, BattleScriptCommands::kMember06Animation);
    EXPECT_FALSE(body.loop);
    EXPECT_EQ(Clip(MemberView(0)), "");
    EXPECT_EQ(Run("PlayMember33AnimationAndResetQueue"), 0);
    EXPECT_EQ(Clip(MemberView(3)), BattleScriptCommands::kMember33Animation);

    Renumber({1, 2, 3, 4});
    try {
        Run("PlayMember06Animation");
        FAIL() << "character 6 is not owned";
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find("6"), std::string::npos) << error.what();
    }
}

TEST_F(BattleSpriteCommandsTest, TheSequenceTakesAStepAfterEachPointFifteenSecondsAndOneForALongFrame) {
    Renumber({1, 2, 3, 33});
    // The command data is shared by the whole program, so the original is kept and put back at the
    // end. The checks in between are EXPECTs, which carry on after a failure, so the restoring
    // line is still reached.
    const game::EventCommandData shipped = EventCommands::Data();
    game::EventCommandData tables = shipped;
    // Neighbouring names differ, so each step shows, and the last name occurs nowhere else.
    tables.FrameNames = {"q", "r", "s", "r", "q", "r", "s", "r", "q", "r", "s", "r", "q", "t"};
    EventCommands::SetData(tables);
    const auto names = tables.FrameNames;
    game::BattleUnitView& view = MemberView(3);

    EXPECT_EQ(Run("PlayMember33AnimationSequence"), 1);
    EXPECT_EQ(Clip(view), names[0]);
    // With frames of 0.1 s the first one stays below the 0.15 s of a step; the second brings the
    // time to 0.2 s and the next name plays.
    Frames(1);
    EXPECT_EQ(Run("PlayMember33AnimationSequence"), 1);
    EXPECT_EQ(Clip(view), names[0]) << "0.1 s is no step yet";
    Frames(1);
    EXPECT_EQ(Run("PlayMember33AnimationSequence"), 1);
    EXPECT_EQ(Clip(view), names[1]);

    // A frame of 2 s advances one step only: the final name needs twelve more calls.
    host.SetFrameDuration(2.0);
    int calls = 0;
    std::int32_t result = 1;
    // The bound of 20 keeps the loop finite should the command never answer 0.
    while (result == 1 && calls < 20) {
        Frames(1);
        result = Run("PlayMember33AnimationSequence");
        ++calls;
        // The count has already been raised here, so the first pass expects index 2 and the
        // twelfth index 13.
        EXPECT_EQ(Clip(view), names[static_cast<std::size_t>(1 + calls)]);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(Clip(view), "t");
    EventCommands::SetData(shipped);
}

TEST_F(BattleSpriteCommandsTest, TheMember02TimersPlayInLaterFramesAndAMissingViewIsAnErrorAsOneFires) {
    Renumber({1, 2, 3, 4});
    game::BattleUnitView& view = MemberView(1);
    // The command only sets up timers and is done, so no name plays yet. The four names are then
    // checked at 0.3, 0.5, 0.7 and 0.9 seconds.
    EXPECT_EQ(Run("PlayMember02TimedAnimations"), 0);
    EXPECT_EQ(Clip(view), "");
    const auto& names = BattleScriptCommands::kMember02Timed;
    Frames(3);
    EXPECT_EQ(Clip(view), names[0]);
    Frames(2);
    EXPECT_EQ(Clip(view), names[1]);
    Frames(2);
    EXPECT_EQ(Clip(view), names[2]);
    Frames(2);
    EXPECT_EQ(Clip(view), names[3]);

    party[1]->SetView(eng::Ref<eng::Object>());
    EXPECT_EQ(Run("PlayMember02TimedAnimations"), 0) << "the view is looked for when the names play";
    // By now the command has long returned, so the error cannot reach the script; it appears on
    // the console when the timer fires.
    Frames(3);
    EXPECT_TRUE(ConsoleHas("character 2 has no battle unit view to play"));
}

TEST_F(BattleSpriteCommandsTest, TheFirstFoesTimedAnimationsEndAfterPointSixSeconds) {
    // First means first in the roster, so it is the foe on slot 3; the second foe is there to show
    // that the choice is not mixed up.
    game::BattleUnitView& view = ViewOf(Foe(3));
    Foe(4);
    const auto& names = BattleScriptCommands::kEnemyTimed;
    EXPECT_EQ(Run("PlayFirstEnemyTimedAnimations"), 1);
    EXPECT_EQ(Clip(view), names[0]);
    // Half a second in, the last of the four names plays but the command still waits; two more
    // frames bring the time to 0.7 s, past the end.
    Frames(5);
    EXPECT_EQ(Run("PlayFirstEnemyTimedAnimations"), 1);
    EXPECT_EQ(Clip(view), names[3]);
    Frames(2);
    EXPECT_EQ(Run("PlayFirstEnemyTimedAnimations"), 0);
}

TEST_F(BattleSpriteCommandsTest, TheFirstFoeSinksTwentyUnitsFromItsWholeYAndIsThenHidden) {
    game::BattleUnitView& view = ViewOf(Foe(2));
    view.gameObject()->transform()->set_localPosition({3.0f, 12.7f, 1.0f});
    EXPECT_EQ(Run("SinkFirstEnemyAndHide"), 1);
    // The first call already drops the fraction, 12.7 to 12, and the way down is measured from
    // there.
    EXPECT_EQ(Y(view), 12.0f);
    Frames(2);
    EXPECT_EQ(Run("SinkFirstEnemyAndHide"), 1);
    // After 0.2 of 0.35 seconds the foe has sunk by about 11.43, which puts it near 0.57. It stays
    // visible until the end.
    EXPECT_NEAR(Y(view), 12.0f - 20.0f * 0.2f / 0.35f, 1e-3);
    EXPECT_EQ(view.alpha, 1.0f);
    Frames(2);
    EXPECT_EQ(Run("SinkFirstEnemyAndHide"), 0);
    // At 0.4 s the time is past the end, and the height is exactly 12 - 20 = -8 with no overshoot.
    EXPECT_EQ(view.gameObject()->transform()->localPosition(), (eng::Vector3{3.0f, -8.0f, 1.0f}));
    EXPECT_EQ(view.alpha, 0.0f) << "hidden at once";
}

TEST_F(BattleSpriteCommandsTest, TheFirstFoeCommandsNeedAFoeAndItsView) {
    // The roster holds only the party at this point, so there is no first foe to take.
    EXPECT_THROW(Run("SinkFirstEnemyAndHide"), eng::IndexOutOfRangeException);
    game::BattleUnit& foe = Foe(5);
    foe.SetView(eng::Ref<eng::Object>());
    try {
        Run("RaiseFirstEnemy");
        FAIL() << "the foe has no view";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("slot 5"), std::string::npos) << error.what();
    }
}

// --- the party effects -------------------------------------------------------------------------------------

TEST_F(BattleSpriteCommandsTest, Effect2908SkipsMemberOneAndHoldsTheThirdUntilTheHostSettles) {
    Renumber({1, 2, 3, 4});
    EXPECT_EQ(Run("PlayPartyEffect2908"), 1);
    // Member 1 is passed over, 2 and 3 get the effect at once, and 4 is the one kept back. Its
    // number is stored in the context's integer 0 for the later frames.
    EXPECT_EQ(EffectAnchors(), (std::vector<int>{2, 3}));
    EXPECT_EQ(context.GetInt(0), 4);
    EXPECT_EQ(Run("PlayPartyEffect2908"), 1) << "the host is still busy";
    Settle();
    // Once the host is free the held member's effect starts, and the command is done without
    // waiting for that effect to end.
    EXPECT_EQ(Run("PlayPartyEffect2908"), 0);
    EXPECT_EQ(EffectAnchors(), (std::vector<int>{4}));
}

TEST_F(BattleSpriteCommandsTest, Effect2900PlaysOnEveryMemberButOneAtOnce) {
    Renumber({1, 2, 3, 4});
    EXPECT_EQ(Run("PlayPartyEffect2900"), 0);
    EXPECT_EQ(EffectAnchors(), (std::vector<int>{2, 3, 4}));

    // A held sequence with fewer than three members other than 1 plays them all at once.
    Settle();
    Restart();
    // Number 1 stands twice in this party, leaving only 2 and 3. With no third member to hold, the
    // command finishes on its first call.
    Renumber({1, 2, 1, 3});
    EXPECT_EQ(Run("PlayPartyEffect2913"), 0);
    EXPECT_EQ(EffectAnchors(), (std::vector<int>{2, 3}));
}

TEST_F(BattleSpriteCommandsTest, Effect2909PlaysTheEffectPoseOnTheFirstTwoAndThenTheHeldMember) {
    Renumber({1, 2, 3, 4});
    const std::string pose = BattleScriptCommands::kPresentationAnimF;
    // The first two calls change no pose: the poses wait for the settled host along with the held
    // member's effect.
    EXPECT_EQ(Run("PlayPartyEffect2909WithAnimation"), 1);
    EXPECT_EQ(Clip(MemberView(0)), "");
    EXPECT_EQ(Run("PlayPartyEffect2909WithAnimation"), 1);
    EXPECT_EQ(Clip(MemberView(0)), "") << "not before the host has settled";
    Settle();
    EXPECT_EQ(Run("PlayPartyEffect2909WithAnimation"), 0);
    EXPECT_EQ(Clip(MemberView(0)), pose);
    EXPECT_EQ(Clip(MemberView(1)), pose);
    // The member at index 2 is neither one of the first two nor the held one, so it gets no pose.
    EXPECT_EQ(Clip(MemberView(2)), "");
    EXPECT_EQ(Clip(MemberView(3)), pose) << "the held member";
    EXPECT_EQ(EffectAnchors(), (std::vector<int>{4}));
}

TEST_F(BattleSpriteCommandsTest, TheListedMemberEffectWalksTheListAndTakesTwoAtIndexThree) {
    const auto& listed = EventCommands::Data().IdTableI;
    // The listed numbers are given to the party out of order, with 9 in between, so the effects
    // have to follow the list and not the places.
    Renumber({listed[3], 9, listed[4], listed[0]});
    // Integer 7 is the place in the list carried from one command to the next. It starts at 5 here
    // so that the reset to 0 can be seen.
    context.SetInt(7, 5);
    EXPECT_EQ(Run("PlayPartyEffect2911"), 1);
    EXPECT_EQ(context.GetInt(7), 0) << "the start of a chain";
    Settle();

    Restart();
    // At index 3 the command takes entries 3 and 4 together and moves the place on by two, to 5.
    // At a later frame of the same instruction it must not move on again.
    context.SetInt(7, 3);
    EXPECT_EQ(Run("PlayNextListedMemberEffect2912"), 0);
    EXPECT_EQ(EffectAnchors(), (std::vector<int>{listed[3], listed[4]}));
    EXPECT_EQ(context.GetInt(7), 5);
    EXPECT_EQ(Run("PlayNextListedMemberEffect2912"), 0) << "later frames do nothing";
    EXPECT_EQ(context.GetInt(7), 5);

    Settle();
    Restart();
    // The index is checked before anything is played or stored: no effect starts and the place
    // stays at 7.
    context.SetInt(7, 7);
    EXPECT_THROW(Run("PlayNextListedMemberEffect2912"), eng::IndexOutOfRangeException);
    EXPECT_TRUE(Bridge().GetEffectTasks().empty());
    EXPECT_EQ(context.GetInt(7), 7);
}

// --- the first foe's animations ----------------------------------------------------------------------------

TEST_F(BattleSpriteCommandsTest, TheFirstFoeAlternatesEightTimesAndEndsWithTheEndAnimation) {
    game::BattleUnitView& view = ViewOf(Foe(1));
    // A frame of 0.2 s is long enough for one step, so each pass of the loop records one change.
    host.SetFrameDuration(0.2);
    std::vector<std::string> played;
    std::int32_t result = Run("AlternateFirstEnemyAnimation");
    played.push_back(Clip(view));
    // The limit of 40 ends the loop if the command never does; the size check then fails.
    while (result == 1 && played.size() < 40) {
        Frames(1);
        result = Run("AlternateFirstEnemyAnimation");
        played.push_back(Clip(view));
    }
    ASSERT_EQ(played.size(), 17u) << "the first name and 16 steps";
    // Eight rounds of two names fill places 0 to 15, even places with the first name and odd ones
    // with the second. The end animation at place 16 comes with the answer 0.
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(played[i], i % 2 == 0 ? BattleScriptCommands::kPresentationAnimA
                                        : BattleScriptCommands::kPresentationAnimB)
            << i;
    EXPECT_EQ(played[16], BattleScriptCommands::kPresentationAnimC);
    EXPECT_EQ(result, 0);
}

TEST_F(BattleSpriteCommandsTest, TheToggleFlipsEveryStepUntilStoppedAndEndsWithALineWhenTheFoeIsGone) {
    game::BattleUnitView& view = ViewOf(Foe(1));
    game::TimerManager& timers = game::TimerManager::Instance();
    // The toggle's timer runs under its own mode, so the test updates that mode by hand after a
    // frame has moved the clock on.
    const auto step = [&timers] { timers.Update(BattleScriptCommands::kToggleTimerMode); };
    EXPECT_EQ(Run("StartFirstEnemyToggleWithAnimation"), 0);
    EXPECT_EQ(Clip(view), BattleScriptCommands::kPresentationAnimG);
    host.SetFrameDuration(0.2);
    Frames(1);
    step();
    EXPECT_EQ(Clip(view), BattleScriptCommands::kPresentationAnimE);
    // The toggle keeps its state in a script variable, which reads 1 after the first flip.
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, 3), 1);
    Frames(1);
    step();
    EXPECT_EQ(Clip(view), BattleScriptCommands::kPresentationAnimD);
    EXPECT_EQ(Run("StopFirstEnemyToggle"), 0);
    // The timer is looked for only after another update following the stop command.
    step();
    EXPECT_FALSE(timers.HasTimer(BattleScriptCommands::kToggleTimerName));

    Run("StartFirstEnemyToggle");
    // The foe disappears while the toggle is running. The next update must not throw; the toggle
    // ends its timer and leaves a line on the console instead.
    Battle().GetRoster().Clear();
    Frames(1);
    EXPECT_NO_THROW(step());
    step();
    EXPECT_FALSE(timers.HasTimer(BattleScriptCommands::kToggleTimerName));
    EXPECT_TRUE(ConsoleHas("The first foe's animation toggle stops"));
}

TEST_F(BattleSpriteCommandsTest, TheFirstFoePlaysTwiceHalfASecondApartAndItsValue7SetsLocal1) {
    game::BattleUnit& foe = Foe(1);
    game::BattleUnitView& view = ViewOf(foe);
    EXPECT_EQ(Run("PlayFirstEnemyAnimationTwice"), 0);
    EXPECT_EQ(Clip(view), BattleScriptCommands::kPresentationAnimH);
    // The second animation comes from a timer while the script has already moved on: at 0.4 s the
    // first name is still set, at 0.6 s the second has replaced it.
    Frames(4);
    EXPECT_EQ(Clip(view), BattleScriptCommands::kPresentationAnimH);
    Frames(2);
    EXPECT_EQ(Clip(view), BattleScriptCommands::kPresentationAnimI);

    EXPECT_EQ(Run("TestFirstEnemyScriptValue7"), 0);
    EXPECT_EQ(BattleScriptCommands::GetLocal(1), 0);
    // The value is 2 but the local becomes 1: the command reports whether the value is set, not
    // how much it is.
    BattleScriptCommands::SetEnemyScriptValue(foe, 7, 2);
    Run("TestFirstEnemyScriptValue7");
    EXPECT_EQ(BattleScriptCommands::GetLocal(1), 1);
}

TEST_F(BattleSpriteCommandsTest, TheFirstFoeRisesFromTenToOneHundredThirtyOverNineSeconds) {
    game::BattleUnitView& view = ViewOf(Foe(1));
    // The foe starts at height 10, hidden, and with other coordinates that must come through the
    // rise unchanged.
    view.gameObject()->transform()->set_localPosition({2.0f, 10.0f, 3.0f});
    view.FadeOut(0.0f);
    host.SetFrameDuration(0.5);
    EXPECT_EQ(Run("RaiseFirstEnemy"), 1);
    EXPECT_EQ(view.alpha, 1.0f) << "visible at once";
    // Nine frames of 0.5 s make 4.5 s, half of the nine seconds, so the height is 10 + 120 / 2 =
    // 70.
    Frames(9);
    EXPECT_EQ(Run("RaiseFirstEnemy"), 1);
    EXPECT_FLOAT_EQ(Y(view), 70.0f);
    Frames(9);
    EXPECT_EQ(Run("RaiseFirstEnemy"), 0);
    EXPECT_EQ(view.gameObject()->transform()->localPosition(), (eng::Vector3{2.0f, 130.0f, 3.0f}));
}

// --- the stage sprite
// ----------------------------------------------------------------------------------------

class StageSpriteCommandsTest : public BattleSpriteCommandsTest {
protected:
    void SetUp() override {
        BattleSpriteCommandsTest::SetUp();
        cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 10; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        stage = eng::GameObject::Create("Stage");
        eng::GameObject* picture = eng::GameObject::Create("Picture");
        picture->transform()->SetParent(stage->transform(), false);
        picture->AddComponent<game::WaveStripMesh>();
        actor = picture->AddComponent<game::BattleSpriteActor>();
        // The body is assigned before the actor is initialised; the offset object is then hung
        // below it with the marker component, and it is the one the move tests watch.
        actor->body = eng::GameObject::Create("Body");
        actor->Initialize();
        offset = eng::GameObject::Create("Offset");
        offset->transform()->SetParent(actor->body->transform(), false);
        offset->AddComponent<game::PictureOffsetMarker>();
    }
    void TearDown() override {
        // The battle's reference to the stage is cleared first, so the base tear-down does not run
        // with it still set.
        Battle().stageRoot = nullptr;
        BattleSpriteCommandsTest::TearDown();
    }
    // Kept out of SetUp so that a test can also run a command while the battle has no stage
    // sprite.
    void UseStage() { Battle().stageRoot = eng::Ref<eng::Object>(stage); }

    game::CameraManager* cameras = nullptr;
    eng::GameObject* stage = nullptr;
    game::BattleSpriteActor* actor = nullptr;
    eng::GameObject* offset = nullptr;
};

TEST_F(StageSpriteCommandsTest, TheTintTurnsTheStageRedAndClearsIt) {
    EXPECT_THROW(Run("TintStageSpriteRed"), eng::NullReferenceException) << "the battle has no stage sprite";
    UseStage();
    eng::Material* material = actor->GetMaterial();
    // The keyword is switched on beforehand, so the check at the end shows that clearing the tint
    // switches it off.
    material->EnableKeyword(game::BattleSpriteRenderer::kFadeKeyword);
    EXPECT_EQ(Run("TintStageSpriteRed"), 0);
    EXPECT_FLOAT_EQ(material->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty), 0.7f);
    EXPECT_EQ(material->GetColor(game::BattleSpriteRenderer::kTintColorProperty), eng::Color(1, 0, 0, 1));
    EXPECT_EQ(material->GetFloat(game::BattleSpriteRenderer::kBlendSwitchProperty), 1.0f);
    EXPECT_EQ(Run("ClearStageSpriteTint"), 0);
    EXPECT_EQ(material->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty), 0.0f);
    EXPECT_EQ(material->GetColor(game::BattleSpriteRenderer::kTintColorProperty), eng::Color(1, 1, 1, 1));
    EXPECT_EQ(material->GetFloat(game::BattleSpriteRenderer::kBlendSwitchProperty), 0.0f);
    EXPECT_FALSE(material->IsKeywordEnabled(game::BattleSpriteRenderer::kFadeKeyword));
}

TEST_F(StageSpriteCommandsTest, TheStageSlidesItsOffsetObjectToTheTargetOverTheSeconds) {
    UseStage();
    offset->transform()->set_localPosition({1.0f, 0.0f, 2.0f});
    host.SetFrameDuration(0.5);
    EXPECT_EQ(Run("MoveStageTo150Over15s"), 1);
    // Fifteen frames of 0.5 s are half of the 15 seconds, which puts the height halfway from 0 to
    // 150.
    Frames(15);
    EXPECT_EQ(Run("MoveStageTo150Over15s"), 1);
    EXPECT_FLOAT_EQ(offset->transform()->localPosition().y, 75.0f);
    Frames(15);
    EXPECT_EQ(Run("MoveStageTo150Over15s"), 0);
    EXPECT_EQ(offset->transform()->localPosition(), (eng::Vector3{1.0f, 150.0f, 2.0f}));

    // The second move starts from where the first one ended, at 150, and so passes through zero on
    // its way down.
    Restart();
    EXPECT_EQ(Run("MoveStageToMinus250Over21s"), 1);
    // After 41 frames 20.5 s have passed and the move still waits; two more make 21.5 s, and the
    // height is the target itself and not a point beyond it.
    Frames(41);
    EXPECT_EQ(Run("MoveStageToMinus250Over21s"), 1);
    Frames(2);
    EXPECT_EQ(Run("MoveStageToMinus250Over21s"), 0);
    EXPECT_FLOAT_EQ(offset->transform()->localPosition().y, -250.0f);
    // Sets the height directly, without a command or any time passing.
    BattleScriptCommands::SetStageY(4.0f);
    EXPECT_FLOAT_EQ(offset->transform()->localPosition().y, 4.0f);

    // An inactive offset object does not count as one to move, so the command fails on its first
    // call.
    offset->SetActive(false);
    Restart();
    EXPECT_THROW(Run("MoveStageTo0Over21s"), eng::NullReferenceException) << "no object to move";
}

}  // namespace sprite_commands_test
