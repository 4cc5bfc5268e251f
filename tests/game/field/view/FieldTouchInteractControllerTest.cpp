#include "game/field/view/FieldTouchInteractController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "support/EngineTest.h"

namespace {

using field_step_test::FakeMap;
using field_step_test::FakeRunner;
using game::FieldActor;
using game::FieldTouchInteractController;

class TouchGate : public game::FieldControlGate {
public:
    bool IsControlAllowed() const override { return open; }
    void AddChangeListener(std::function<void()>) override {}
    bool open = true;
};

// A tappable map object: its actor, an optional marker and the controller binding it hears of.
class TappedObject : public eng::MonoBehaviour, public game::IFieldObject {
public:
    FieldActor* GetActor() override { return actor; }
    game::FieldActorMarker* GetMarker() override { return marker; }
    bool IsMarkerHighlightRequested() const override { return false; }
    void OnControllerBound(FieldActor& controller) override { boundBy.push_back(&controller); }
    FieldActor* actor = nullptr;
    game::FieldActorMarker* marker = nullptr;
    std::vector<FieldActor*> boundBy;
};

class FieldTouchInteractControllerTest : public EngineTest {
protected:
    FieldTouchInteractControllerTest() {
        eng::GameObject* object = eng::GameObject::Create("TouchWalk");
        touch = object->AddComponent<FieldTouchInteractController>();
        touch->dragIndicator = object->AddComponent<game::TouchDragIndicator>();
        touch->actorLinker = [](FieldActor& actor) {
            return actor.gameObject()->GetComponent<game::IFieldObject>();
        };
        touch->SetServices(nullptr, &runner, &map, &gate);
        player = field_test::MakeCharacter<game::FieldPlayerActor>("Player", 0, 0);
        player->Place({8, 8, 0}, 10, 2);  // facing right
        touch->SetActor(player);
        touch->SetActive(true);
    }
    // An object with a 16 x 16 collider, optionally carrying a marker (shown or not).
    TappedObject* Object(const eng::Vector3& at, std::optional<bool> markerShown = std::nullopt) {
        FieldActor* actor = field_step_test::MakeActor(at);
        actor->gameObject()->AddComponent<eng::BoxCollider2D>()->size = {16, 16};
        auto* object = actor->gameObject()->AddComponent<TappedObject>();
        object->actor = actor;
        if (markerShown.has_value()) {
            eng::GameObject* child = eng::GameObject::Create("Marker");
            child->transform()->SetParent(actor->transform(), false);
            object->marker = child->AddComponent<game::FieldActorMarker>();
            child->SetActive(*markerShown);
        }
        return object;
    }
    // Holds the touch for the seconds, a frame of 0.05 s at a time, dragged to the point.
    void Hold(double seconds, const eng::Vector2& at) {
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) {
            engine().RunFrame(0.05);
            touch->UpdateDrag(at);
        }
    }

    FakeMap map;
    FakeRunner runner;
    TouchGate gate;
    FieldTouchInteractController* touch = nullptr;
    game::FieldPlayerActor* player = nullptr;
};

TEST_F(FieldTouchInteractControllerTest, AQuickTapTalksToWhatThePlayerFacedAtTheTouchStart) {
    TappedObject* faced = Object({24, 8, 0});
    touch->BeginTouch({200, 200});
    EXPECT_EQ(touch->GetTapTarget(), faced->actor);
    Hold(0.15, {205, 200});
    EXPECT_FALSE(touch->dragIndicator->IsShown()) << "not yet held for 0.2 s";
    touch->EndTouch({205, 200}, false);
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{faced->actor}));
    EXPECT_EQ(map.interactions, (std::vector<FieldActor*>{faced->actor}));
    EXPECT_EQ(faced->boundBy, (std::vector<FieldActor*>{player})) << "the player binds the tapped object";

    // The player no longer faces it at the release: nothing.
    touch->BeginTouch({200, 200});
    player->SetFacing({0, 1}, false);
    touch->EndTouch({200, 200}, false);
    EXPECT_EQ(runner.started.size(), 1u);
}

TEST_F(FieldTouchInteractControllerTest, ATapOnAnObjectCountsWhileItsMarkerShows) {
    struct Case {
        std::optional<bool> marker;
        bool talks;
    };
    float x = 72.0f;
    for (const Case& c : {Case{std::nullopt, true}, Case{true, true}, Case{false, false}}) {
        TappedObject* far = Object({x, 72, 0}, c.marker);
        runner.started.clear();
        touch->BeginTouch({x, 72});
        touch->EndTouch({x, 72}, false);
        EXPECT_EQ(runner.started.size(), c.talks ? 1u : 0u) << "marker " << (c.marker ? *c.marker : -1);
        if (c.talks)
            EXPECT_EQ(runner.started[0], far->actor);
        x += 48.0f;
    }
}

TEST_F(FieldTouchInteractControllerTest, ADragHeldPastAFifthOfASecondWalksEightWays) {
    struct Case {
        eng::Vector2 drag;
        eng::Vector2 step;
    };
    for (const Case& c : {Case{{60, 60}, {16, 16}}, Case{{100, 30}, {16, 0}}, Case{{-10, -90}, {0, -16}},
                          Case{{50, 50}, {0, 0}}}) {
        player->Place({8, 8, 0}, 10, 2);
        touch->BeginTouch({300, 300});
        Hold(0.25, {300 + c.drag.x, 300 + c.drag.y});
        EXPECT_TRUE(touch->dragIndicator->IsShown());
        const eng::Vector3 to = player->IsStepping() ? player->GetStepTo() : eng::Vector3{8, 8, 0};
        EXPECT_EQ(eng::Vector2(to.x - 8, to.y - 8), c.step) << c.drag.x << "," << c.drag.y;
        const bool walked = c.step.x != 0.0f || c.step.y != 0.0f;
        EXPECT_EQ(touch->dragIndicator->GetVector(), (walked ? c.drag : eng::Vector2{0, 0}));
        touch->EndTouch({300 + c.drag.x, 300 + c.drag.y}, true);
        EXPECT_FALSE(touch->dragIndicator->IsShown());
    }
    EXPECT_EQ(FieldTouchInteractController::ToStepDirection({60, 60}), eng::Vector2(1, 1));
    EXPECT_EQ(FieldTouchInteractController::ToStepDirection({100, 30}), eng::Vector2(1, 0));
}

TEST_F(FieldTouchInteractControllerTest, AfterADragOrWhileBusyTheReleaseTalksToNothing) {
    Object({24, 8, 0});
    // A drag forgets the faced object.
    touch->BeginTouch({300, 300});
    Hold(0.25, {400, 300});
    EXPECT_EQ(touch->GetTapTarget(), nullptr);
    player->ClearPath(true);
    touch->EndTouch({400, 300}, false);
    EXPECT_TRUE(runner.started.empty());

    // Each of these keeps a plain tap from talking.
    const std::vector<std::function<void(bool)>> blockers{
        [this](bool on) { runner.current = on; },
        [this](bool on) { runner.moveBusy = on; },
        [this](bool on) { gate.open = !on; },
        [this](bool on) {
            if (on) {
                eng::Vector3 next{8, 24, 0};
                player->MoveTo(next, std::nullopt, "", false, std::nullopt, 0.5f);
            } else {
                player->ClearPath(true);
            }
        },
    };
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        player->Place({8, 8, 0}, 10, 2);
        blockers[i](true);
        touch->BeginTouch({200, 200});
        touch->EndTouch({200, 200}, false);
        EXPECT_TRUE(runner.started.empty()) << "blocker " << i;
        blockers[i](false);
    }
    player->Place({8, 8, 0}, 10, 2);
    touch->BeginTouch({200, 200});
    touch->EndTouch({200, 200}, true);
    EXPECT_TRUE(runner.started.empty()) << "a cancelled touch";
    touch->BeginTouch({200, 200});
    touch->EndTouch({200, 200}, false);
    EXPECT_EQ(runner.started.size(), 1u) << "and without them it talks";
}

TEST_F(FieldTouchInteractControllerTest, SwitchingOffDuringATouchHidesTheIndicatorAndTheReleaseStillChecks) {
    Object({24, 8, 0});
    TappedObject* under = Object({200, 200, 0});
    touch->BeginTouch({200, 200});
    Hold(0.25, {210, 200});
    ASSERT_TRUE(touch->dragIndicator->IsShown());
    touch->SetActive(false);
    EXPECT_FALSE(touch->dragIndicator->IsShown());
    EXPECT_EQ(touch->GetTapTarget(), nullptr);
    EXPECT_EQ(touch->GetHoldTime(), 0.0f);
    touch->EndTouch({200, 200}, false);
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{under->actor})) << "what lies under the finger";
}

TEST_F(FieldTouchInteractControllerTest, TheDevicesFirstTouchDrivesItUnlessItBeginsOnTheInterface) {
    TappedObject* faced = Object({24, 8, 0});
    auto* button = eng::GameObject::CreateUI("Button")->AddComponent<eng::Image>();
    auto* rect = dynamic_cast<eng::RectTransform*>(button->transform());
    ASSERT_NE(rect, nullptr);
    rect->set_sizeDelta({100.0f, 40.0f});
    rect->set_position({200.0f, 100.0f, 0.0f});

    // Each touch is down for three frames and lifted on the fourth.
    const auto touchAt = [this](const eng::Vector2& at) {
        const std::int64_t first = eng::Time::frameCount() + 1;
        eng::InputScript::Current().TouchHold(0, at, first, first + 3);
        std::vector<bool> touching;
        for (int frame = 0; frame < 4; ++frame) {
            Frames(1);
            touch->OnInputFrame();
            touching.push_back(touch->IsTouching());
        }
        return touching;
    };
    EXPECT_EQ(touchAt({210.0f, 100.0f}), (std::vector<bool>{false, false, false, false})) << "on the button";
    EXPECT_TRUE(runner.started.empty());
    EXPECT_EQ(touchAt({400.0f, 300.0f}), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{faced->actor})) << "the release was a tap";
}

}  // namespace
