#include "game/ui/managers/VirtualStick.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/SwipeHandler.h"
#include "game/system/input/TouchArea2D.h"
#include "game/ui/managers/PointerRelay.h"
#include "support/EngineTest.h"

namespace {

using game::VirtualStick;

// A stick over a relay at the world's origin. With no camera manager every screen point is the origin for
// the relay's area, so any contact presses it, and the stick's centre is screen point (0, 0).
class VirtualStickTest : public EngineTest {
protected:
    void Build() {
        eng::GameObject::Create("Managers")->AddComponent<game::PointerInput>();
        eng::GameObject* relayObject = eng::GameObject::Create("Relay");
        auto* box = relayObject->AddComponent<eng::BoxCollider2D>();
        area = relayObject->AddComponent<game::TouchArea2D>();
        area->collider2D = box;
        relay = relayObject->AddComponent<game::PointerRelay>();
        relay->touchArea = area;
        eng::GameObject* stickObject = eng::GameObject::Create("Stick");
        stick = stickObject->AddComponent<VirtualStick>();
        stick->relay = relay;
        stick->knob = eng::GameObject::Create("Knob")->transform();
        stick->knob->SetParent(stickObject->transform(), false);
        Frames(1);
    }
    void Play(const char* script) { eng::InputScript::Current().Merge(eng::InputScript::Parse(script)); }

    game::TouchArea2D* area = nullptr;
    game::PointerRelay* relay = nullptr;
    VirtualStick* stick = nullptr;
};

TEST_F(VirtualStickTest, TheValueIsZeroInsideTheDeadZoneAndAUnitVectorPastIt) {
    Build();
    const struct {
        eng::Vector2 at;
        bool noDownward;
        eng::Vector2 expected;
    } cases[] = {
        {{79, 0}, false, {0, 0}},
        {{81, 0}, false, {1, 0}},
        {{0, -81}, false, {0, -1}},
        {{0, -200}, true, {0, 0}},  // straight below counts as no height
        {{-300, 400}, false, {-0.6f, 0.8f}},
    };
    for (const auto& c : cases) {
        stick->noDownward = c.noDownward;
        const eng::Vector2 value = stick->ComputeValue(c.at);
        EXPECT_NEAR(value.x, c.expected.x, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(value.y, c.expected.y, 1e-5f) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(stick->GetRawOffset(), (eng::Vector2{-300, 400}));
}

TEST_F(VirtualStickTest, SettingZeroAnswersFalseAndALostPointerChangesNothing) {
    Build();
    EXPECT_FALSE(stick->SetValue({0, 0}));
    EXPECT_FALSE(stick->HasInput());
    EXPECT_TRUE(stick->SetValue({1, 0}));
    EXPECT_TRUE(stick->HasInput());
    EXPECT_FALSE(stick->ResetValue());
    EXPECT_TRUE(stick->HasInput()) << "only a start or SetHasInput clears it";

    // The relay's area holds no contact: its pointer index is outside the pointers.
    stick->SetValue({0, 1});
    stick->OnPressed();
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_EQ(stick->GetValue(), (eng::Vector2{0, 1}));
    EXPECT_EQ(stick->showTimer, 0.0f);
}

TEST_F(VirtualStickTest, TheKnobSpringsBackFiftyAFrame) {
    Build();
    stick->knob->set_localPosition({120, 0, 3});
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        xs.push_back(stick->knob->localPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{70, 20, 0, 0}));
    EXPECT_EQ(stick->knob->localPosition().z, 3.0f) << "the knob keeps its depth";

    // Held: on the circle of 120, snapped to eight ways unless told otherwise.
    stick->MarkPressed();
    stick->SetValue(eng::Vector2{0.8f, 0.6f});
    Frames(1);
    EXPECT_EQ(stick->knob->localPosition().x, 85.0f);
    EXPECT_EQ(stick->knob->localPosition().y, 85.0f);
    stick->snapKnob = false;
    Frames(1);
    EXPECT_EQ(stick->knob->localPosition().x, 96.0f);
    EXPECT_EQ(stick->knob->localPosition().y, 72.0f);
}

TEST_F(VirtualStickTest, AScriptedTouchDragDrivesTheStickAndASwipe) {
    eng::Application::set_platform(eng::RuntimePlatform::Android);
    Build();
    // A handler owner over the relay's area: the swipe follows the same press.
    struct SwipeOwner final : eng::MonoBehaviour {
        eng::Ref<game::TouchArea> area;
        game::SwipeHandler swipe;
        int swipes = 0;
        void Update() override { swipe.Handle(area.get()); }
    };
    auto* owner = eng::GameObject::Create("Owner")->AddComponent<SwipeOwner>();
    owner->area = area;
    owner->swipe.swipeEvent.AddListener([owner](const std::vector<game::SwipeSample>&) { ++owner->swipes; });

    Play(
        "touch 0 0 0 3 5\n"
        "touch 0 100 0 5 6\n"
        "touch 0 200 0 6 9\n");
    Frames(3);  // to frame 4: pressed on frame 4
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_EQ(stick->GetValue(), eng::Vector2{}) << "pressed on the centre";
    Frames(1);
    EXPECT_EQ(stick->GetValue(), (eng::Vector2{1, 0}));
    EXPECT_EQ(stick->showTimer, 1.0f);
    EXPECT_EQ(stick->knob->localPosition().x, 120.0f);
    Frames(5);  // to frame 10: the finger is listed as ended on frame 9
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(stick->GetValue(), eng::Vector2{});
    EXPECT_EQ(owner->swipes, 1);
}

}  // namespace
