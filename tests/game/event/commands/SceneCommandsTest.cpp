#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "game/data/hooks/MeasureHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/system/measure/MeasureService.h"
#include "game/ui/facades/SceneUiFacade.h"
#include "game/ui/managers/IPanelView.h"
#include "game/ui/managers/PanelOverlayHost.h"
#include "game/ui/managers/SceneUiSingleton.h"

namespace membership_test {
namespace {

using game::ScriptVariableKind;
using game::ScriptVariables;

// A measurement that answers 42 once it ran.
class FixedMeasure : public game::MeasureProvider {
public:
    std::int32_t VariantId() const override { return 1; }
    void Setup(const std::string&) override {}
    void Begin() override { active = true; }
    void End() override {
        active = false;
        ended = true;
    }
    bool IsActive() const override { return active; }
    std::int32_t GetResult() const override { return ended ? 42 : 0; }
    bool active = false;
    bool ended = false;
};

// A panel view that only keeps whether it is open.
class OpenFlagView : public eng::MonoBehaviour, public game::IPanelView {
public:
    void Initialize() override {}
    void Open() override { open = true; }
    void Close() override { open = false; }
    void Tick() override {}
    bool IsOpen() const override { return open; }

    bool open = false;
};

class SceneCommandsTest : public CommandProgramTest {
protected:
    void SetUp() override {
        CommandProgramTest::SetUp();
        eng::Time::set_maximumDeltaTime(10.0f);
        eng::GameObject::Create("SceneUi")->AddComponent<game::SceneUiSingleton>();
    }
    bool Frame(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        return manager->IsRunning();
    }
};

TEST_F(SceneCommandsTest, TheTimedPickerRunsThreeSecondsThenStoresItsResult) {
    auto measure = std::make_shared<FixedMeasure>();
    game::ServiceHub::Instance().GetSideHook<game::MeasureHolder>().SetProvider(measure);
    eng::GameObject::Create("Measure")->AddComponent<game::MeasureService>()->Initialize();
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 0, -5);
    Start({"RunTimedPicker"});
    ASSERT_TRUE(Frame(0.01));
    EXPECT_TRUE(measure->active);
    ASSERT_TRUE(Frame(2.99)) << "2.99 s: still picking";
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, 0), -5);
    EXPECT_FALSE(Frame(0.01)) << "3.0 s: done";
    EXPECT_FALSE(measure->active);
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, 0), 42);
    game::ServiceHub::Instance().GetSideHook<game::MeasureHolder>().SetProvider(nullptr);
}

TEST_F(SceneCommandsTest, TheSceneUiWaitEndsTheFrameAfterTheSignalNotOnAnEarlierOne) {
    Start({"WaitSceneUiSignal"});
    ASSERT_TRUE(Frame(0.01));
    // A 1 from an earlier command does not end the wait: the first frame cleared the register.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Frame(0.01)) << i;
    game::SceneUiFacade::Instance().Signal();
    EXPECT_FALSE(Frame(0.01));
    EXPECT_EQ(Error(), "");
    EXPECT_FALSE(game::SceneUiSingleton::Instance()->signal) << "the wait drops its callback";

    // Without music on channel 0 the second wait ends in its first frame.
    RunToEnd({"WaitSceneUiSignalOrMusic"}, 1);
    EXPECT_EQ(Error(), "");
}

TEST_F(SceneCommandsTest, TheSlotScreenEndsTheEventWithKind5AndASceneStateNeedsAMainScene) {
    RunToEnd({"OpenSlotScreenAndEnd", "EnterSceneState12"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(listener.kind, 5);
    RunToEnd({"EnterSceneState11"});
    EXPECT_NE(Error().find("no main scene"), std::string::npos) << Error();
}

// The overlay command waits while the view is open and ends the frame after it closes; with no view to open
// the event goes on at once.
TEST_F(SceneCommandsTest, ThePanelOverlayWaitsUntilItsViewClosesAndSkipsAMissingView) {
    RunToEnd({"OpenPanelOverlay"}, 1);
    EXPECT_EQ(Error(), "");

    auto* overlay = eng::GameObject::Create("Overlay")->AddComponent<game::PanelOverlayHost>();
    eng::GameObject* copy = eng::GameObject::Create("View");
    auto* view = copy->AddComponent<OpenFlagView>();
    overlay->Adopt(copy);
    Start({"OpenPanelOverlay"});
    ASSERT_TRUE(Frame(0.01));
    EXPECT_TRUE(view->open);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Frame(0.01)) << i;
    overlay->Close();
    EXPECT_FALSE(Frame(0.01));
    EXPECT_EQ(Error(), "");
}

}  // namespace
}  // namespace membership_test
