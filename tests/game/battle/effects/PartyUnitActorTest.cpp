/*
 * Drives a party unit's actor through its numbered states and checks what each leaves on the view:
 * position, playing animation, shown hands, overlay and body alpha. The fixture ties one view, one
 * motion controller and one actor together, with the view's parts and animations in place before
 * the actor is set up. A test enters a state directly with RequestState or through the
 * controller's SetMotion, then advances time and calls Update frame by frame. The roster and the
 * action queue belong to the battle manager's single instance, so the tests that fill them also
 * empty them.
 */
#include "game/battle/effects/PartyUnitActor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/BattleActorProvider.h"
#include "game/battle/effects/PlainActorView.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/time/ReactionSpriteSet.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/battle/units/UnitOverlay.h"
#include "game/core/HorizontalShaker.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"
#include "support/EngineTest.h"

namespace {

using game::BattleUnitSpriteAnimator;
using game::MotionNameTable;
using game::PartyUnitActor;

// A party unit's view at (10, 5, 0) in layout slot 2 with both hands, a second renderer, an overlay and a
// sway widget, a body animator that knows every animation the actor plays, and a motion controller that
// owns the actor.
class PartyUnitActorTest : public EngineTest {
protected:
    PartyUnitActorTest() {
        // The screen's edge for the walks: half the layer width is 216 x 16 / 9 / 2 = 192.
        game::BattleSeams::Current().layerSize = [](std::int32_t) { return std::pair{16, 9}; };
        // The object's name matters: the error tests look for it in the exception texts.
        eng::GameObject* object = eng::GameObject::Create("Ada");
        view = object->AddComponent<game::PartyUnitView>();
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        view->body->SetMaterial(eng::Material::Create("body"));
        view->secondRenderer = eng::GameObject::Create("second")->AddComponent<game::BattleSpriteRenderer>();
        view->overlay = eng::GameObject::Create("overlay")->AddComponent<game::UnitOverlay>();
        view->shaker = object->AddComponent<game::HorizontalShaker>();
        view->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
        view->secondHand = eng::GameObject::Create("second hand")->AddComponent<game::BattleWeaponSprite>();
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        view->bodyAnimator = std::make_unique<BattleUnitSpriteAnimator>();
        // SetLoopAnimation finds its frames by these names, so a name other than the two is an
        // unknown one to it.
        std::map<std::string, eng::Sprite*> sprites{{"a", eng::Sprite::Create("a")},
                                                    {"b", eng::Sprite::Create("b")}};
        view->bodyAnimator->Init(view->body.get(), nullptr, false);
        std::vector<game::UnitAnimationDefinition> animations;
        // All the animations share the same two frames, so the tests tell them apart by name and
        // not by sprite. Motions 1 and 10 are not loaded.
        for (int motion : {0, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13})
            animations.push_back({MotionNameTable::Get(motion), {"a", "b"}, {}});
        for (const char* name :
             {BattleUnitSpriteAnimator::kAnimDefault, BattleUnitSpriteAnimator::kAnimWalkForward,
              BattleUnitSpriteAnimator::kAnimWalkBack, BattleUnitSpriteAnimator::kAnimCast,
              BattleUnitSpriteAnimator::kAnimChantStart})
            animations.push_back({name, {"a", "b"}, {}});
        view->bodyAnimator->LoadAnimations(sprites, animations);
        controller.SetView(view);
        view->motion = &controller;
        controller.SetActorStateMachine(actor);
        actor->Setup(view, view->transform());
        actor->Initialize();
        // This is the layout slot, the same 2 that the row tests pass to GetFormationPosition.
        actor->SetIntValue(2);
    }
    eng::Vector3 Position() const { return view->transform()->localPosition(); }
    const std::string& Playing() const { return view->bodyAnimator->currentName; }
    // Frames of the current state until the actor leaves it, or 120.
    int RunState() {
        const int state = actor->GetCurrentState();
        int frames = 0;
        // The state is read once at the start, so the loop ends at the first change, whatever
        // state follows. The limit of 120 frames, two seconds at 60 a second, keeps a state that
        // never ends from hanging the test. Time advances before each Update, so the first Update
        // already has one frame to work with.
        while (actor->GetCurrentState() == state && frames < 120) {
            Frames(1);
            actor->Update();
            ++frames;
        }
        return frames;
    }

    game::PartyUnitView* view = nullptr;
    game::UnitMotionController controller{true};
    // Held by the fixture as well as handed to the controller, so a test can drive the actor
    // directly or through SetMotion.
    std::shared_ptr<PartyUnitActor> actor = std::make_shared<PartyUnitActor>();
};

TEST_F(PartyUnitActorTest, TheOtherVariantsPartyActorIsThisOne) {
    game::BattleActorProvider provider;
    // The cast gives null for an actor of another type, so a non-null result proves which class
    // the provider made.
    EXPECT_NE(dynamic_cast<PartyUnitActor*>(provider.CreatePartyActor().get()), nullptr);
}

// A move takes duration / speed, whatever its length: 0.09375 s at speed 4 and 0.46875 s at 0.8.
TEST_F(PartyUnitActorTest, AMoveEndsAfterItsDurationOverItsSpeedForAnyDistance) {
    struct Case {
        float speed;
        float distance;
    };
    for (const Case c : {Case{4.0f, 16.0f}, Case{4.0f, 300.0f}, Case{0.8f, 16.0f}, Case{0.8f, 300.0f}}) {
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        // The path lies at height 0 while the view stands at 5, so the height check in the loop
        // shows that only x is taken from the path.
        actor->startPosition = {10.0f, 0.0f, 0.0f};
        actor->targetPosition = {10.0f + c.distance, 0.0f, 0.0f};
        // Without this the time spent on the previous case would count towards this move and end
        // it early.
        actor->ResetTimer();
        int frames = 0;
        // The exact comparison works because the move lands on its target and not merely near it.
        // The slowest case needs 29 frames, well inside the limit of 100.
        while (Position().x != 10.0f + c.distance && frames < 100) {
            Frames(1);
            actor->MoveStraight(c.speed);
            EXPECT_EQ(Position().y, 5.0f) << "the move keeps the view's height";
            ++frames;
        }
        // A move ends on a whole frame, hence the tolerance of one. At speed 4, 0.09375 s is 5.625
        // frames, so it takes 6, or 0.1 s.
        EXPECT_NEAR(frames / 60.0f, 0.375f / c.speed, 1.0f / 60.0f)
            << "speed " << c.speed << " distance " << c.distance;
    }
}

TEST_F(PartyUnitActorTest, TheStepOutGoesToTheChantPlaceOrShortOfTheFrontRowAndRowWalksMoveHome) {
    // The first argument is the row, 1 for the front and 2 for the back; the second is the
    // fixture's slot.
    const eng::Vector3 front = game::BattleUtility::GetFormationPosition(1, 2);
    const eng::Vector3 back = game::BattleUtility::GetFormationPosition(2, 2);
    struct Case {
        bool chanting;
        float x;
    };
    for (const Case c : {Case{true, PartyUnitActor::kChantPlaceX}, Case{false, front.x - 16.0f}}) {
        actor->SetHomePosition({10.0f, 5.0f, 0.0f});
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        // Set before the request, because it decides where state 6 goes: to kChantPlaceX when
        // chanting, otherwise to 16 units short of the front row.
        controller.SetChanting(c.chanting);
        actor->RequestState(6);
        EXPECT_EQ(Playing(), BattleUnitSpriteAnimator::kAnimWalkForward);
        RunState();
        EXPECT_EQ(Position().x, c.x) << "chanting " << c.chanting;
        // State 7 walks back to homePosition, so a step out that changed it would leave the unit
        // with no way back to its place.
        EXPECT_EQ(actor->homePosition, eng::Vector3(10.0f, 5.0f, 0.0f)) << "the step out keeps home";
        actor->RequestState(7);
        EXPECT_EQ(Playing(), BattleUnitSpriteAnimator::kAnimWalkBack);
        RunState();
        EXPECT_EQ(Position().x, 10.0f) << "home again";
    }
    controller.SetChanting(false);
    // The row walks make the layout slot home, so the way back from a step goes there.
    struct Row {
        int state;
        eng::Vector3 place;
    };
    for (const Row r : {Row{9, front}, Row{11, back}}) {
        actor->RequestState(0);
        actor->RequestState(r.state);
        // Checked before any frame has run: a row walk changes home on entry and not on arrival.
        EXPECT_EQ(actor->homePosition, r.place) << "state " << r.state;
        RunState();
        EXPECT_EQ(Position().x, r.place.x) << "state " << r.state;
        // A step out and back now returns to the row's x and no longer to the 10 of the first
        // part.
        actor->RequestState(6);
        RunState();
        actor->RequestState(7);
        RunState();
        EXPECT_EQ(Position().x, r.place.x) << "state " << r.state << ": back in its row";
    }
}

TEST_F(PartyUnitActorTest, ANewUnitWalksInFromBeyondTheEdgeAndAfterAnEscapeToTheEscapePoint) {
    const float edge = game::BattleUtility::GetScreenPointOfCamera3();
    const float base =
        static_cast<float>(game::GameConstants::GetInt(game::BattleUtility::kFormationRow1XKey));
    const float width = view->GetBodyWidth();
    controller.SetMotion(3);  // the walk in, state 2
    // The place at x 10 is shifted by the distance from the front row's base to the screen's edge,
    // plus half the body's width so that the body starts wholly outside. With the edge at 192, the
    // start is 202 + width / 2 - base.
    EXPECT_EQ(Position().x, 10.0f + 0.5f * width + edge - base);
    EXPECT_EQ(Playing(), BattleUnitSpriteAnimator::kAnimWalkForward);
    const int frames = RunState();
    // The walk in follows the same rule as MoveStraight at speed 0.8: about 0.469 s, however far
    // away the start lies.
    EXPECT_NEAR(frames / 60.0f, 0.375f / 0.8f, 1.0f / 60.0f);
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f)) << "at its own place";

    controller.SetMotion(4);  // the escape, state 8
    RunState();
    EXPECT_EQ(Position(), eng::Vector3(edge + 0.5f * width, 5.0f, 0.0f)) << "escaped to the edge";
    // The escape records where it ended, and the next walk in heads for that point instead of the
    // old home.
    EXPECT_EQ(actor->returnPoint, Position());
    // 30 is neither the old home nor the escape point, so the next check passes only if the walk
    // starts from where the unit stands.
    view->transform()->set_localPosition({30.0f, 5.0f, 0.0f});
    controller.SetMotion(3);
    EXPECT_EQ(Position(), eng::Vector3(30.0f, 5.0f, 0.0f)) << "after an escape it starts where it stands";
    RunState();
    EXPECT_EQ(Position(), actor->returnPoint);
    EXPECT_EQ(actor->homePosition, actor->returnPoint);
}

TEST_F(PartyUnitActorTest, TheFadeBackInRaisesTheBodysAlphaToOneOverPointEightSeconds) {
    controller.SetMotion(7);
    // An assertion that stops the test, since the frames counted below mean nothing in another
    // state.
    ASSERT_EQ(actor->GetCurrentState(), 3);
    EXPECT_FALSE(view->secondRenderer->gameObject()->activeSelf()) << "the second renderer is hidden";
    EXPECT_EQ(view->body->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty), 1.0f);
    // 24 frames are 0.4 s, half of the 0.8 s fade, so alpha should be 0.5. The tolerance of 1 / 48
    // is what one frame adds, as the whole fade takes 48 frames.
    for (int frame = 0; frame < 24; ++frame) {
        Frames(1);
        actor->Update();
    }
    const float alpha = view->body->GetMaterial()->GetColor(game::BattleSpriteRenderer::kBodyColorProperty).a;
    EXPECT_NEAR(alpha, 0.5f, 1.0f / 48.0f) << "linear over 0.8 s";
    // RunState counts only the frames left, so the 24 already played are added to get the length
    // of the whole fade.
    const int frames = 24 + RunState();
    EXPECT_NEAR(frames / 60.0f, 0.8f, 2.0f / 60.0f);
    EXPECT_EQ(actor->GetCurrentState(), 0) << "idle once faded in";
    EXPECT_EQ(Playing(), MotionNameTable::Get(0));
}

TEST_F(PartyUnitActorTest, AFallOfALivingUnitPassesThroughTheCollapseIntoTheFadeBackIn) {
    // A unit whose controller is the view's, in the battle's units.
    game::EnemyBattleUnit member(nullptr, std::make_unique<game::BattleUnitStatus>());
    auto owned = std::make_unique<game::UnitMotionController>(true);
    // Taken before the move below. It stays valid because the controller itself stays where it is
    // on the heap and only its owner changes, from the local pointer to the member.
    game::UnitMotionController& own = *owned;
    member.SetMotionControl(std::move(owned));
    own.SetView(view);
    own.SetActorStateMachine(actor);
    view->motion = &own;
    // The actor learns whether its unit lives through the battle's units, so the member has to be
    // listed before state 22 is requested.
    game::BattleManager::Instance().GetRoster().EnemyUnits().push_back(&member);

    // State 22 is only passed through: on entry it goes on to 23 without HP or to 3 with some, so
    // the request already ends in the chosen state.
    actor->RequestState(22);
    EXPECT_EQ(actor->GetCurrentState(), 23) << "no HP: it stays down";
    EXPECT_EQ(Playing(), MotionNameTable::Get(3));
    EXPECT_FALSE(view->secondRenderer->gameObject()->activeSelf());

    // The maximum is set before the current HP, and the assertion confirms that the 1 HP took
    // before the second fall relies on it.
    member.GetParameters()->SetBaseValue(game::ParameterKind::MaxHp, 10);
    member.GetParameters()->SetCurrentHp(1);
    ASSERT_GT(member.GetParameters()->GetCurrentHp(), 0);
    actor->RequestState(0);
    actor->RequestState(22);
    EXPECT_EQ(actor->GetCurrentState(), 3) << "a living unit fades back in at once";
    // The roster holds a pointer to the local member, and the view points to the controller that
    // the member owns. Both end with this test, so both links are undone here.
    game::BattleManager::Instance().GetRoster().EnemyUnits().clear();
    view->motion = &controller;
}

TEST_F(PartyUnitActorTest, FallbackPosesShowTheHandAndThePoseOfItsWeaponCategory) {
    // Bare hands are category 1.
    struct Case {
        int state;
        int animation;
        bool firstShown;
        bool secondShown;
    };
    // States 12 and 14 show the first hand, 13 and 15 the second, and the other hand is hidden.
    // State 12, for example, plays animation 9 with the first hand.
    const std::vector<Case> cases = {
        {12, 9, true, false}, {13, 6, false, true}, {14, 8, true, false}, {15, 5, false, true}};
    for (const Case& c : cases) {
        // Going through idle makes each pose start from the same state, so nothing of the previous
        // case can pass for this one's result.
        actor->RequestState(0);
        actor->RequestState(c.state);
        EXPECT_EQ(Playing(), MotionNameTable::Get(c.animation)) << "state " << c.state;
        EXPECT_EQ(view->firstHand->gameObject()->activeSelf(), c.firstShown) << "state " << c.state;
        EXPECT_EQ(view->secondHand->gameObject()->activeSelf(), c.secondShown) << "state " << c.state;
        EXPECT_FLOAT_EQ(view->bodyAnimator->duration, 0.1f) << "state " << c.state;
    }
}

// By the hand's weapon category (its look's kind): the pose of each category 1 to 4, none outside them (the
// idle animation stays), and state 15's animation 5 whatever the category.
TEST_F(PartyUnitActorTest, FallbackPosesTakeThePoseOfEachWeaponCategoryAndState15AlwaysAnimation5) {
    // Keeps the records alive for the whole test, because each sprite set holds only a raw pointer
    // to its record. The vector may grow without harm, as the records themselves do not move.
    std::vector<std::shared_ptr<game::Table88Record>> looks;
    // Field 2 of the record carries the category. The hand gets a new sprite set each time, which
    // replaces the one from the previous case.
    const auto giveCategory = [&looks](game::BattleWeaponSprite& hand, std::int32_t category) {
        looks.push_back(master_test::MakeRecord<game::Table88Record>({{2, category}}));
        hand.spriteSet = std::make_unique<game::ReactionSpriteSet>();
        hand.spriteSet->setRecord = looks.back().get();
    };
    // Animations of states 12, 13, 14 and 15 by category; 0 for none.
    struct Case {
        std::int32_t category;
        std::array<int, 4> animations;
    };
    // For category 2, states 12, 13, 14 and 15 play animations 8, 5, 9 and 5. Category 5 lies
    // outside the range, so only state 15 changes the animation.
    const std::vector<Case> cases{{2, {8, 5, 9, 5}}, {3, {8, 9, 9, 5}}, {4, {9, 9, 8, 5}}, {5, {0, 0, 0, 5}}};
    for (const Case& c : cases) {
        // Both hands get the same category, so the expected pose does not depend on which hand a
        // state reads.
        giveCategory(*view->firstHand, c.category);
        giveCategory(*view->secondHand, c.category);
        for (std::size_t i = 0; i < c.animations.size(); ++i) {
            const int state = 12 + static_cast<int>(i);
            actor->RequestState(0);
            // Copied on purpose: Playing returns a reference to the animator's current name, so a
            // reference kept here would follow the change and compare the name with itself.
            const std::string before = Playing();
            actor->RequestState(state);
            const std::string expected =
                c.animations[i] == 0 ? before : MotionNameTable::Get(c.animations[i]);
            EXPECT_EQ(Playing(), expected) << "category " << c.category << " state " << state;
            // This holds for category 5 too, where the idle animation goes on playing.
            EXPECT_FLOAT_EQ(view->bodyAnimator->duration, 0.1f)
                << "category " << c.category << " state " << state;
        }
    }
}

TEST_F(PartyUnitActorTest, ALoopingAnimationHoldsTheActionAndAPlayedOneShotLetsItGo) {
    actor->RequestState(18);
    EXPECT_EQ(Playing(), MotionNameTable::Get(11));
    // The animator is ticked by hand, without an Update, so CanProceed answers from the
    // animation's own progress.
    view->bodyAnimator->Tick(5.0f);
    EXPECT_FALSE(actor->CanProceed()) << "a loop never finishes";
    actor->RequestState(16);
    EXPECT_EQ(Playing(), MotionNameTable::Get(13));
    EXPECT_FALSE(actor->CanProceed());
    view->bodyAnimator->Tick(1.3f);
    EXPECT_TRUE(actor->CanProceed());
}

TEST_F(PartyUnitActorTest, TheLoopAnimationTakesItsFramesByNameAndRefusesAnUnknownName) {
    // The first name is known and the second is not. The call fails before it stores anything, so
    // the two frames already loaded remain.
    EXPECT_THROW(actor->SetLoopAnimation({"a", "missing"}), eng::KeyNotFoundException);
    EXPECT_EQ(view->bodyAnimator->GetSprites(actor->loopName)->size(), 2u) << "nothing replaced";
    // Set before the call, because the frames are stored under loopName, and state 26 plays the
    // animation of that name.
    actor->loopName = "Cheer";
    EXPECT_TRUE(actor->SetLoopAnimation({"b", "a", "b"}));
    actor->RequestState(26);
    EXPECT_EQ(Playing(), "Cheer");
    // A frame may be repeated: naming b twice gives three frames from two sprites.
    EXPECT_EQ(view->bodyAnimator->GetSprites("Cheer")->size(), 3u);
}

TEST_F(PartyUnitActorTest, TheCastShowsTheCommandsOverlayFramesAndRefusesAnActionWithoutCommands) {
    game::BattleManager& battle = game::BattleManager::Instance();
    // Field 0 is the id that the overlay later reports as its commandId. The record stays in this
    // local because the command list holds only a raw pointer to it.
    const auto fire = master_test::MakeRecord<game::AbilityRecord>({{0, 41}, {4, 3}});
    auto action = std::make_shared<game::BattleAction>();
    action->commands =
        std::make_shared<game::BattleAction::CommandList>(game::BattleAction::CommandList{fire.get()});
    battle.GetActionQueue().SetCurrentAction(action);
    actor->RequestState(20);
    EXPECT_EQ(Playing(), BattleUnitSpriteAnimator::kAnimCast);
    EXPECT_FLOAT_EQ(view->bodyAnimator->duration, 0.2f);
    actor->Update();
    EXPECT_TRUE(view->overlay->gameObject()->activeSelf());
    EXPECT_EQ(view->overlay->commandId, 41);
    EXPECT_EQ(view->overlay->frame, 0);
    // The cast's two frames share 0.2 s, so 0.15 s falls in the second half, and the overlay
    // follows the body to frame 1 at the next Update.
    view->bodyAnimator->Tick(0.15f);
    actor->Update();
    EXPECT_EQ(view->overlay->frame, 1);

    // The list is swapped for an empty one in the middle of the cast. The next Update reads the
    // action's commands again, so it fails there and not on entry.
    action->commands = std::make_shared<game::BattleAction::CommandList>();
    // Caught by hand instead of with EXPECT_THROW, because the message is checked as well as the
    // type.
    try {
        actor->Update();
        ADD_FAILURE() << "an action without commands is an index error";
    } catch (const eng::IndexOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("Ada"), std::string::npos) << "it names the unit";
    }
    // Leaving the state hides the overlay even though the last Update threw.
    actor->RequestState(0);
    EXPECT_FALSE(view->overlay->gameObject()->activeSelf()) << "the overlay goes with the cast";
    battle.GetActionQueue().SetCurrentAction(nullptr);
}

TEST_F(PartyUnitActorTest, SetupRefusesAnotherViewAndAMissingViewPartIsNamed) {
    battle_test::PlainActorView other;
    PartyUnitActor fresh;
    // A new actor is used, so the refused Setup leaves the fixture's actor as it was. The view's
    // type is what gets reported, although the transform is null as well.
    EXPECT_THROW(fresh.Setup(&other, nullptr), eng::InvalidCastException);

    // Removed after Setup has succeeded: the part is looked for when state 3 needs it, so the
    // error comes from the request.
    view->secondRenderer = nullptr;
    try {
        actor->RequestState(3);
        ADD_FAILURE() << "a fade without the second renderer";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("Ada"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("second renderer"), std::string::npos);
    }
}

}  // namespace
