/*
 * Exercises the debug panel without a running field: the fixture gives it only the text, input and
 * slider objects its handlers touch, and the tests call those handlers directly and read back the
 * widgets. Where the panel would drive the field, recording objects take the field's place and
 * keep what they hear as lists of numbers, so values, order and number of calls are checked
 * together. The panel keeps its scale and step value between calls, so expected sequences depend
 * on the calls made earlier in the same test.
 */
#include "game/field/debug/FieldViewDebugPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldCollisionShape.h"
#include "game/field/debug/IFieldRenderManager.h"
#include "game/field/debug/IFieldViewComponent.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/ui/debug/IDebugFieldView.h"
#include "support/EngineTest.h"

namespace {

using game::FieldViewDebugPanel;

// The field's view component and its render manager as a field would set them: they record what they hear.
class RecordingView final : public eng::MonoBehaviour,
                            public game::IFieldRenderManager,
                            public game::IFieldViewComponent {
public:
    // Returning itself lets one object fill both roles: the panel is given a render manager and
    // reaches the view component through it.
    IFieldViewComponent* GetViewComponent() override { return this; }
    void SetScale(const eng::Vector3& scale) override { scales.push_back(scale.x); }
    void SetStepValue(float value) override { steps.push_back(value); }
    void SetViewNumber(std::int32_t) override {}
    void SetPartVisible(bool) override {}
    std::string TypeName() const override { return "RecordingView"; }
    std::vector<float> scales;
    std::vector<float> steps;
};

class FieldViewDebugPanelTest : public EngineTest {
protected:
    FieldViewDebugPanelTest() {
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<FieldViewDebugPanel>();
        panel->scaleText = eng::GameObject::CreateUI("Scale")->AddComponent<eng::Text>();
        panel->numberInput = eng::GameObject::CreateUI("Number")->AddComponent<eng::InputField>();
        panel->firstInput = eng::GameObject::CreateUI("First")->AddComponent<eng::InputField>();
        panel->secondInput = eng::GameObject::CreateUI("Second")->AddComponent<eng::InputField>();
        panel->fovSlider = eng::GameObject::CreateUI("Slider")->AddComponent<eng::Slider>();
        // The slider's range is wider than the values the entry can leave, 1 to 179.5, so what the
        // test reads back is the panel's limit and not the slider's own.
        panel->fovSlider->set_minValue(0.0f);
        panel->fovSlider->set_maxValue(180.0f);
    }
    FieldViewDebugPanel* panel = nullptr;
};

TEST_F(FieldViewDebugPanelTest, TheFieldOfViewEntryBringsItsValueIntoRangeAndRefusesText) {
    auto* input = eng::GameObject::CreateUI("Fov")->AddComponent<eng::InputField>();
    // The upper limit does not act at 179 itself: 179.5 stays as typed, while 180 and 200 become
    // 179. Empty text counts as too small and becomes 1, unlike text that is no number, which is
    // refused.
    for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
             {"0", "1"}, {"-5", "1"}, {"", "1"}, {"180", "179"}, {"179.5", "179.5"}, {"200", "179"}}) {
        input->set_text(typed);
        panel->OnFovEntered(*input);
        EXPECT_EQ(input->text(), shown) << "typed '" << typed << "'";
        EXPECT_EQ(panel->fovSlider->value(), std::stof(shown)) << "typed '" << typed << "'";
    }
    input->set_text("wide");
    panel->OnFovEntered(*input);
    EXPECT_EQ(input->text(), "wide") << "no number changes nothing";
    // 179 is what the last row, "200", left on the slider, so a different last row would change
    // this number.
    EXPECT_EQ(panel->fovSlider->value(), 179.0f);
}

TEST_F(FieldViewDebugPanelTest, TheScaleWalksToTwoAndBackAndTheStepValueNeverPassesEighty) {
    std::vector<std::string> shown;
    // Ten steps of 0.1 lead from the starting 1 to 2, and the eleventh call shows the return to 1.
    for (int i = 0; i < 11; ++i) {
        panel->StepScale();
        shown.push_back(panel->scaleText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9",
                                               "2", "1"}));
    std::vector<float> steps;
    for (int i = 0; i < 6; ++i) {
        panel->StepValue();
        steps.push_back(panel->stepValue);
    }
    // The first call already gives the highest value, 80. The next would pass it and starts again
    // at 0, and from there steps of 20 lead back to 80.
    EXPECT_EQ(steps, (std::vector<float>{80, 0, 20, 40, 60, 80}));

    // Once the field sets its render manager, the view hears the same values.
    auto* view = eng::GameObject::CreateUI("View")->AddComponent<RecordingView>();
    // The view is set only after the seventeen calls above, which had to work without one, so its
    // lists hold just the two calls that follow.
    panel->renderManager = view;
    panel->StepScale();
    panel->StepValue();
    // The loops ended at scale 1 and step value 80, so one more call of each gives 1.1 and the
    // return to 0.
    EXPECT_EQ(view->scales, std::vector<float>{1.1f});
    EXPECT_EQ(view->steps, std::vector<float>{0.0f});
}

TEST_F(FieldViewDebugPanelTest, TypedNumbersReachTheInstalledActionsAnEmptyOneAsZero) {
    std::vector<std::vector<std::int32_t>> calls;
    // Both actions write to one list, a row of one number for this action and of two for the pair,
    // so the rows show which action ran and in what order.
    panel->numberAction = [&calls](std::int32_t value) { calls.push_back({value}); };
    panel->pairAction = [&calls](std::int32_t first, std::int32_t second) {
        calls.push_back({first, second});
    };
    panel->SubmitNumber();
    panel->numberInput->set_text("7");
    panel->SubmitNumber();
    panel->numberInput->set_text("7.5");
    panel->SubmitNumber();
    // The second input is still empty here and counts as 0, which gives the row -3, 0.
    panel->firstInput->set_text("-3");
    panel->SubmitPair();
    // One unreadable field is enough to hold back the pair: the first input still has its valid
    // -3.
    panel->secondInput->set_text("x");
    panel->SubmitPair();
    EXPECT_EQ(calls, (std::vector<std::vector<std::int32_t>>{{0}, {7}, {-3, 0}}))
        << "a text that is no whole number calls nothing";
    // Has no expectation of its own; the test passes as long as the call returns without throwing.
    panel->RunAction();
}

TEST_F(FieldViewDebugPanelTest, TheGroupTogglesEachTouchOnlyTheirOwnRegisteredObjects) {
    auto* height = eng::GameObject::Create("Height")->AddComponent<game::HeightObject>();
    eng::GameObject* actorObject = eng::GameObject::Create("Actor");
    // This shape beside the member is what puts the object in the second toggle's group. The bare
    // object has the same member type without a shape, and neither toggle touches it.
    actorObject->AddComponent<game::FieldCollisionShape>();
    auto* actor = actorObject->AddComponent<game::FieldObjectMember>();
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<game::FieldObjectMember>();
    // The toggle handlers are static and get nothing but the toggle, so they can find these
    // objects only through the registry.
    game::ObjectGroupRegistry::Instance().RegisterAll({height, actor, bare});
    auto* toggle = eng::GameObject::CreateUI("Toggle")->AddComponent<eng::Toggle>();
    const auto shown = [&] {
        return std::vector<bool>{height->gameObject()->activeSelf(), actorObject->activeSelf(),
                                 bare->gameObject()->activeSelf()};
    };

    toggle->set_isOn(false);
    FieldViewDebugPanel::ShowGroup(*toggle);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    // Height is shown again before the second handler is tried, so the last check finds the actor
    // as the only hidden object.
    toggle->set_isOn(true);
    FieldViewDebugPanel::ShowGroup(*toggle);
    toggle->set_isOn(false);
    FieldViewDebugPanel::ShowOtherGroups(*toggle);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true})) << "only the member beside a field actor";
}

// The field's map view as the panel's layer switch reaches it: it records the modes it is asked for.
class RecordingMapView final : public eng::MonoBehaviour, public game::IDebugFieldView {
public:
    void SwitchViewMode(std::int32_t mode, std::int32_t first, std::int32_t second, float blend) override {
        // The cast cuts off what is left after the tenths: a blend of 1.0 is kept as 10, one of
        // 0.55 as 5.
        calls.push_back({mode, first, second, static_cast<std::int32_t>(blend * 10.0f)});
    }
    void SetBlend(float) override {}
    void SetFlag(std::int32_t, bool) override {}
    bool LayerState(std::int32_t, std::int32_t, std::int32_t) override { return false; }
    std::string TypeName() const override { return "RecordingMapView"; }
    // Mode, first, second and the blend in tenths.
    std::vector<std::vector<std::int32_t>> calls;
};

// Camera entry 10 (the tilted view's first layer) chooses the mode: off gives 1, on gives 0, each at once,
// at speed 1 and with the full blend.
TEST_F(FieldViewDebugPanelTest, TheLayerSwitchsModeFollowsTheTiltedLayersCamera) {
    panel->ToggleMapLayer();  // no map view: nothing to switch
    auto* view = eng::GameObject::Create("Map view")->AddComponent<RecordingMapView>();
    panel->mapView = view;
    eng::GameObject* holder = eng::GameObject::Create("Cameras");
    holder->SetActive(false);  // no start-up: the entries are all this test needs
    auto* manager = holder->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        manager->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
    // The manager becomes active only once its list is full, so whatever it does on waking finds
    // all the cameras.
    holder->SetActive(true);

    manager->GetCamera(FieldViewDebugPanel::kLayerCameraEntry)->gameObject()->SetActive(false);
    panel->ToggleMapLayer();
    manager->GetCamera(FieldViewDebugPanel::kLayerCameraEntry)->gameObject()->SetActive(true);
    panel->ToggleMapLayer();
    EXPECT_EQ(view->calls, (std::vector<std::vector<std::int32_t>>{{1, 0, 1, 10}, {0, 0, 1, 10}}));
}

}  // namespace
