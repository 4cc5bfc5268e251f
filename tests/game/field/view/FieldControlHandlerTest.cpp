/*
 * Drives the field's input handlers by calling their input methods directly, on a fake map and a
 * fake event runner, and checks the steps, targets and callbacks that follow. The walking tests
 * place the player at (8, 8) facing right on 16-pixel tiles, so the tiles ahead have their centres
 * at x 24, 40 and 56. The paired handler's tests need no runner or gate: they record the callbacks
 * in one list and compare its order.
 */
#include "game/field/view/FieldControlHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/field/view/PairedObjectHandler.h"
#include "support/EngineTest.h"

namespace {

using field_step_test::FakeMap;
using field_step_test::FakeRunner;
using game::FieldActor;

class OpenGate : public game::FieldControlGate {
public:
    bool IsControlAllowed() const override { return open; }
    // No change is ever announced, so the handler can notice a closed gate only by asking it at
    // the time of the move.
    void AddChangeListener(std::function<void()>) override {}
    bool open = true;
};

// A pad walking handler on a map whose loop rectangle the test sets.
class LoopingPadWalk : public game::PadWalkHandler {
public:
    eng::Rect loop{};

protected:
    eng::Rect LoopRect() const override { return loop; }
};

class FieldControlHandlerTest : public EngineTest {
protected:
    FieldControlHandlerTest() {
        handler = eng::GameObject::Create("Pad")->AddComponent<LoopingPadWalk>();
        handler->SetServices(nullptr, &runner, &map, &gate);
        player = field_step_test::MakeActor({8, 8, 0});
        player->SetFacing({1, 0}, false);
        handler->SetActor(player);
        handler->SetActive(true);
    }
    // An interactive object of the map kind at the place, with a 16 x 16 collider.
    FieldActor* Object(const eng::Vector3& at, int kind = 6) {
        FieldActor* actor = field_step_test::MakeActor(at);
        auto data = std::make_shared<game::FieldObjectData>();
        data->kind = kind;
        actor->SetEntityData(data);
        actor->gameObject()->AddComponent<eng::BoxCollider2D>()->size = {16, 16};
        return actor;
    }

    FakeMap map;
    FakeRunner runner;
    OpenGate gate;
    LoopingPadWalk* handler = nullptr;
    FieldActor* player = nullptr;
};

TEST_F(FieldControlHandlerTest, MovementStepsSixteenTimesTheInputRoundedPerAxis) {
    handler->OnMove({0, 0});
    EXPECT_FALSE(player->IsStepping());
    // 16 x 0.3 = 4.8 rounds to 5 and 16 x 0.8 = 12.8 rounds to 13, so the step leads from (8, 8)
    // to (13, 21).
    handler->OnMove({0.3f, 0.8f});
    ASSERT_TRUE(player->IsStepping());
    EXPECT_EQ(player->GetStepTo().x, 13.0f);
    EXPECT_EQ(player->GetStepTo().y, 21.0f);

    // The step under way is dropped first; otherwise the last check could not tell an old step
    // from one the closed gate let through.
    player->ClearPath(true);
    gate.open = false;
    handler->OnMove({1, 0});
    EXPECT_FALSE(player->IsStepping()) << "a closed gate keeps the player";
}

TEST_F(FieldControlHandlerTest, TheCheckReachesAsFarAsTheExtentsAllowAndStopsAtTheFirstTarget) {
    // A counter two tiles wide right of the player: the reach to the right is 1 + 2 = 3 tiles.
    handler->extentSource = [] { return std::vector<game::ReachExtent>{{{24, 8, 0}, 2, 1}}; };
    // The second count is the right side. The other directions have no extent beside the player
    // and keep a reach of 1.
    EXPECT_EQ(handler->GetReachCounts({8, 8, 0}), (std::array<std::int32_t, 4>{1, 3, 1, 1}));

    // x 56 is 8 + 3 x 16, the last tile within the reach of 3.
    FieldActor* far = Object({56, 8, 0});
    EXPECT_EQ(handler->Check(), far) << "probes 16, 32 and 48 pixels ahead";
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{far}));
    EXPECT_EQ(map.interactions, (std::vector<FieldActor*>{far}));

    FieldActor* near = Object({40, 8, 0});
    EXPECT_EQ(handler->Check(), near) << "the first target ahead wins";

    // Beyond the first tile only the special map kinds answer.
    near->GetEntityData()->kind = 2;
    far->GetEntityData()->kind = 2;
    // The objects stand on the second and third tiles ahead, so changing their kind from 6 to 2 is
    // enough to silence both, although the reach is the same.
    EXPECT_EQ(handler->Check(), nullptr);
}

TEST_F(FieldControlHandlerTest, ATriggerAreaStandsForItsOwner) {
    // The owner stands far out of reach, so the check can find it only through the link on the
    // area at (24, 8), the tile ahead.
    FieldActor* owner = Object({200, 200, 0});
    eng::GameObject* area = eng::GameObject::Create("Area");
    area->set_layer(game::FieldControlHandler::kTriggerAreaLayer);
    area->transform()->set_position({24, 8, 0});
    area->AddComponent<eng::BoxCollider2D>()->size = {16, 16};
    area->AddComponent<game::FieldTargetLink>()->owner = owner;
    EXPECT_EQ(handler->Check(), owner);
}

TEST_F(FieldControlHandlerTest, AnObjectOnThePlayersTileComesFirstAndNothingWhileStepping) {
    FieldActor* here = Object({8, 8, 0});
    Object({24, 8, 0});
    EXPECT_EQ(handler->Check(), here);
    eng::Vector3 next{24, 8, 0};
    // The step is started and never advanced, so the player is still under way when the check
    // comes.
    player->MoveTo(next, std::nullopt, "", false, std::nullopt, 0.5f);
    EXPECT_EQ(handler->Check(), nullptr);
}

TEST_F(FieldControlHandlerTest, ReachProbesBeyondALoopingEdgeAreWrapped) {
    // A map 64 wide looping horizontally from x -32; the player at its right edge looks past it.
    handler->loop = eng::Rect(-32, 0, 64, 0);
    handler->extentSource = [] { return std::vector<game::ReachExtent>{{{-24, 8, 0}, 3, 1}}; };
    // Right of x 24 comes x 40, past the loop's right edge at 32. Taking off the width of 64 gives
    // -24, where the extent of 3 lies, so the reach is 1 + 3 = 4.
    EXPECT_EQ(handler->GetReachCounts({24, 8, 0})[1], 4) << "the tile right of x 24 is x -24 after the wrap";
}

TEST_F(FieldControlHandlerTest, TheConfirmThatEndedAnEventStartsNoNewCheck) {
    FieldActor* ahead = Object({24, 8, 0});
    // The same object is checked twice with just this flag changed, so the empty start list comes
    // from the flag and not from a missing target.
    runner.eventEnded = true;
    EXPECT_EQ(handler->Check(), nullptr);
    EXPECT_TRUE(runner.started.empty());
    runner.eventEnded = false;
    EXPECT_EQ(handler->Check(), ahead);
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{ahead}));
}

TEST_F(FieldControlHandlerTest, TheRunButtonRunsThePlayerWhileHeldAndTheTouchToggleRunsBeforeTheStep) {
    auto* walker = field_test::MakeCharacter<game::FieldPlayerActor>("Walker", 3, 3);
    handler->SetActor(walker);
    // Button 1 means run to this handler; the paired handler below takes the same number as
    // cancel.
    handler->OnButtonDown(1);
    EXPECT_EQ(walker->GetMoveMode(), 1) << "running";
    handler->OnButtonUp(1);
    EXPECT_EQ(walker->GetMoveMode(), 0) << "walking again";

    auto* touch = eng::GameObject::Create("Touch")->AddComponent<game::TouchHandlerBase>();
    touch->SetServices(nullptr, &runner, &map, &gate);
    touch->SetActor(walker);
    touch->OnMove({1, 0});
    EXPECT_EQ(walker->GetMoveMode(), 0) << "without the toggle it walks";
    // The first move left the walker stepping. Clearing that lets the next move start a step of
    // its own, which the last check relies on.
    walker->ClearPath(true);
    EXPECT_TRUE(touch->ToggleRun());
    touch->OnMove({1, 0});
    EXPECT_EQ(walker->GetMoveMode(), 1);
    EXPECT_TRUE(walker->IsStepping());
}

// The area choice: two actions on up, down, confirm and cancel; companions shown while their action is set.
class PairedObjectHandlerTest : public EngineTest {
protected:
    PairedObjectHandlerTest() {
        handler = eng::GameObject::Create("Paired")->AddComponent<game::PairedObjectHandler>();
        handler->SetServices(nullptr, nullptr, &map, nullptr);
        handler->SetActor(field_step_test::MakeActor({8, 8, 0}));
    }
    // The callback keeps the pointer and not a copy of the text, so the name must outlive it, as a
    // string literal does.
    game::PairedObjectHandler::Callback Record(const char* name) {
        return [this, name] { calls.emplace_back(name); };
    }

    FakeMap map;
    game::PairedObjectHandler* handler = nullptr;
    std::vector<std::string> calls;
};

TEST_F(PairedObjectHandlerTest, ConfirmRunsThePickedActionThenDoneAndCancelRunsDoneThenCancel) {
    handler->SetActive(true);
    handler->SetCallbacks(Record("first"), Record("second"), Record("done"), Record("cancel"));
    // Button 0 confirms, 5 picks the second action, 4 picks the first and 1 cancels. The trace is
    // 0: first, done; 5: no call; 0: second, done; 4: no call; 1: done, cancel; 2: no call.
    handler->OnButtonDown(0);
    handler->OnButtonDown(5);
    handler->OnButtonDown(0);
    handler->OnButtonDown(4);
    handler->OnButtonDown(1);
    handler->OnButtonDown(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "done", "second", "done", "done", "cancel"}));

    // Switched off, it keeps only the cancel callback.
    calls.clear();
    handler->SetActive(false);
    handler->OnButtonDown(0);
    handler->OnButtonDown(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
}

TEST_F(PairedObjectHandlerTest, APickWithoutItsActionKeepsThePickThatHasOne) {
    handler->SetActive(true);
    handler->SetCallbacks(nullptr, Record("second"), nullptr, nullptr);
    EXPECT_FALSE(handler->IsFirstSelected()) << "the pick is applied again: only the second has an action";
    // Button 4 asks for the first action, which is empty, so the pick stays on the second. The
    // confirm then runs it and passes over the empty done callback.
    handler->OnButtonDown(4);
    EXPECT_FALSE(handler->IsFirstSelected());
    handler->OnButtonDown(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

}  // namespace
