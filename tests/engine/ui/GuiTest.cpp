/*
 * Tests immediate-mode GUI calls without a real mouse. A probe component runs the test's callback
 * in each GUI pass, and that callback draws elements and stores what they return. Input is
 * scripted between frames, used up by the next pass, and the elements drawn in that pass can be
 * read back with their kind, value and matrix.
 */
#include "engine/ui/Gui.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace {

class GuiTest : public EngineTest {};

// Runs a callback in every GUI pass.
class GuiProbe : public eng::MonoBehaviour {
public:
    std::function<void()> onGui;
    void Awake() override { set_usesGUI(true); }
    void OnGUI() override {
        if (onGui)
            onGui();
    }
};

TEST_F(GuiTest, ScriptedInputActsOnceOnTheFirstMatchingElementAndEveryElementIsRecorded) {
    int clicks = 0;
    float slider = 0.25f;
    bool toggle = false;
    auto* probe = eng::GameObject::Create("Probe")->AddComponent<GuiProbe>();
    probe->onGui = [&] {
        if (eng::GUI::Button(eng::Rect(0, 0, 10, 10), "Play"))
            ++clicks;
        // Both buttons carry the same text, so they add different amounts: the click by text adds
        // 1 through the first, the click by rectangle adds 10 here, and 11 shows that each acted
        // once.
        if (eng::GUI::Button(eng::Rect(0, 20, 10, 10), "Play"))
            clicks += 10;
        slider = eng::GUI::HorizontalSlider(eng::Rect(0, 40, 10, 10), slider, 0.0f, 1.0f);
        toggle = eng::GUI::Toggle(eng::Rect(0, 60, 10, 10), toggle, "On");
    };
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(slider, 0.25f);

    eng::GUI::ScriptClick("Play");
    eng::GUI::ScriptClick(eng::Rect(0, 20, 10, 10));
    eng::GUI::ScriptSlider(eng::Rect(0, 40, 10, 10), 3.0f);  // past the right end: kept inside
    eng::GUI::ScriptToggle(eng::Rect(0, 60, 10, 10), true);
    Frames(1);
    EXPECT_EQ(clicks, 11);
    EXPECT_FLOAT_EQ(slider, 1.0f);
    EXPECT_TRUE(toggle);
    // The list holds the elements in drawing order, so index 2 is the slider, with the value it
    // returned after the input.
    const auto& drawn = eng::GUI::DrawnThisFrame();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, eng::GuiElement::Kind::Button);
    EXPECT_EQ(drawn[2].kind, eng::GuiElement::Kind::Slider);
    EXPECT_FLOAT_EQ(drawn[2].value, 1.0f);

    Frames(1);  // spent: nothing acts again
    EXPECT_EQ(clicks, 11);
    EXPECT_TRUE(toggle);
}

TEST_F(GuiTest, ElementsKeepTheMatrixTheyWereDrawnUnderAndEachPassStartsFromIdentity) {
    const eng::Matrix4x4 scaled =
        eng::Matrix4x4::TRS(eng::Vector3(10, 0, 0), eng::Quaternion::identity(), eng::Vector3(2, 2, 2));
    auto* probe = eng::GameObject::Create("Probe")->AddComponent<GuiProbe>();
    probe->onGui = [&] {
        eng::GUI::Label(eng::Rect(0, 0, 1, 1), "plain");
        eng::GUI::set_matrix(scaled * eng::GUI::matrix());
        eng::GUI::Label(eng::Rect(0, 0, 1, 1), "scaled");
    };
    // Two passes are needed: a matrix left over from the first would show on the "plain" label of
    // the second. The count of two below also shows that the list does not pile up over frames.
    Frames(2);
    const auto& drawn = eng::GUI::DrawnThisFrame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].matrix, eng::Matrix4x4::identity());
    EXPECT_EQ(drawn[1].matrix, scaled);
}

}  // namespace
