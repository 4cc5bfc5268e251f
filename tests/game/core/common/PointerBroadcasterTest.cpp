#include "game/core/common/PointerBroadcaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "game/core/common/TouchStick.h"
#include "support/EngineTest.h"

namespace {

using game::PointerBroadcaster;

class BroadcastRecorder final : public game::PointerListener {
public:
    std::vector<std::string> events;
    void OnPointerDown(eng::Vector3 p) override { events.push_back("down " + Where(p)); }
    void OnPointerDrag(eng::Vector3 p) override { events.push_back("drag " + Where(p)); }
    void OnPointerUp(eng::Vector3 p) override { events.push_back("up " + Where(p)); }

private:
    static std::string Where(eng::Vector3 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

class PointerBroadcasterTest : public EngineTest {
protected:
    void Play(const char* script) { eng::InputScript::Current().Merge(eng::InputScript::Parse(script)); }
};

TEST_F(PointerBroadcasterTest, TheMouseSendsOneEventAFrameToEachListenerOnce) {
    auto* broadcaster = eng::GameObject::Create("Broadcaster")->AddComponent<PointerBroadcaster>();
    BroadcastRecorder recorder;
    broadcaster->AddListener(&recorder);
    broadcaster->AddListener(&recorder);
    broadcaster->AddListener(nullptr);  // a null entry is passed over
    EXPECT_EQ(broadcaster->ListenerCount(), 2u);
    // A one-frame click: the press is tested first, then the release the frame after.
    Play("mouse 10 20 1\ntap Mouse0 2\nhold Mouse0 5 7\nmouse 30 20 6\n");
    Frames(8);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"down 10,20", "up 10,20", "down 10,20", "drag 30,20", "up 30,20"}));
    EXPECT_EQ(broadcaster->GetPhase(), 3);
    broadcaster->RemoveListener(&recorder);
    broadcaster->ReleaseAll();
    EXPECT_EQ(recorder.events.size(), 5u);
}

TEST_F(PointerBroadcasterTest, TouchModeReadsTheFirstTouchAndNothingWithoutOne) {
    auto* broadcaster = eng::GameObject::Create("Broadcaster")->AddComponent<PointerBroadcaster>();
    broadcaster->useMouse = false;
    BroadcastRecorder recorder;
    broadcaster->AddListener(&recorder);
    Play("mouse 99 99 1\ntap Mouse0 2\n");
    Frames(3);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(broadcaster->GetPhase(), 3);
    EXPECT_EQ(broadcaster->GetPointerPosition(), eng::Vector3{});
    Play("touch 4 50 60 5 7\n");
    Frames(5);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down 50,60", "drag 50,60", "up 50,60"}));
}

TEST_F(PointerBroadcasterTest, TheTouchStickFollowsTheDragWithinItsRadius) {
    auto* broadcaster = eng::GameObject::Create("Broadcaster")->AddComponent<PointerBroadcaster>();
    eng::GameObject* knobObject = eng::GameObject::CreateUI("Knob");
    knobObject->transform()->set_position({500, 300, 0});
    auto* stick = knobObject->AddComponent<game::TouchStick>();
    stick->broadcaster = broadcaster;
    Frames(1);
    ASSERT_EQ(broadcaster->ListenerCount(), 1u);

    stick->OnPointerDown({0, 0, 0});
    stick->OnPointerDrag({600, 300, 0});
    EXPECT_EQ(stick->direction(), eng::Vector2{}) << "inert until activated";
    stick->Activate();
    stick->OnPointerDrag({600, 300, 0});
    EXPECT_EQ(stick->knob()->position(), (eng::Vector3{600, 300, 0}));
    EXPECT_NEAR(stick->direction().x, 1.0f, 1e-6f);
    EXPECT_NEAR(stick->direction().y, 0.0f, 1e-6f);
    stick->OnPointerDrag({800, 300, 0});
    EXPECT_EQ(stick->knob()->position(), (eng::Vector3{630, 300, 0}));
    stick->OnPointerUp({800, 300, 0});
    EXPECT_EQ(stick->direction(), eng::Vector2{});
    EXPECT_EQ(stick->knob()->position(), (eng::Vector3{500, 300, 0}));
}

TEST_F(PointerBroadcasterTest, ADestroyedStickIsNoLongerCalledAndLeavesTheList) {
    auto* broadcaster = eng::GameObject::Create("Broadcaster")->AddComponent<PointerBroadcaster>();
    eng::GameObject* knobObject = eng::GameObject::CreateUI("Knob");
    auto* stick = knobObject->AddComponent<game::TouchStick>();
    stick->broadcaster = broadcaster;
    BroadcastRecorder recorder;
    Frames(1);
    broadcaster->AddListener(&recorder);
    ASSERT_EQ(broadcaster->ListenerCount(), 2u);
    // The stick goes without unregistering (its object destroyed with its scene, say); its memory is freed
    // at the end of the frame, and the next press must not reach it.
    eng::Object::Destroy(knobObject);
    Frames(1);
    Play("mouse 10 20 3\ntap Mouse0 4\n");
    Frames(4);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down 10,20", "up 10,20"}));
    broadcaster->RemoveListener(&recorder);
    EXPECT_EQ(broadcaster->ListenerCount(), 0u) << "the destroyed stick's entry is gone too";
}

}  // namespace
