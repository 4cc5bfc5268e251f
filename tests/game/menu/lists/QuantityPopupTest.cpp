/*
 * Tests a popup in which the player picks a count with plus and minus buttons and then decides or
 * cancels. The fixture builds the popup with a full view, and Open hands it callbacks that record
 * the outcome. Presses are sent to the hold events and take effect as frames run, while decide and
 * cancel are fired through the buttons' click events. Sounds are collected in a list instead of
 * being played.
 */
#include "game/menu/lists/QuantityPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/QuantityPopupView.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/PressHoldEvents.h"
#include "support/EngineTest.h"

namespace {

using game::lists::QuantityPopup;

// Replaces the sound call with a list of the requested ids, so a test can check which sounds were
// asked for and how often.
class SoundQuantityPopup final : public QuantityPopup {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

class QuantityPopupTest : public EngineTest {
protected:
    // Initialize comes last, after the view is complete and assigned to the popup.
    QuantityPopupTest() {
        popup = eng::GameObject::CreateUI("Count")->AddComponent<SoundQuantityPopup>();
        eng::GameObject* viewObject = Part(popup->gameObject(), "View");
        auto* view = viewObject->AddComponent<game::lists::QuantityPopupView>();
        view->title = Part(viewObject, "Title")->AddComponent<game::IconLabelView>();
        view->captionLabel = Part(viewObject, "Caption")->AddComponent<eng::Text>();
        view->countLabel = Part(viewObject, "Count")->AddComponent<eng::Text>();
        view->maximumLabel = Part(viewObject, "Maximum")->AddComponent<eng::Text>();
        // The tuples carry the addresses of the view's fields, so the assignments in the loop fill
        // the view itself and not copies. Button and label sit on the same object.
        for (auto [button, label, name] : {std::tuple{&view->buttonA, &view->buttonALabel, "A"},
                                           std::tuple{&view->buttonB, &view->buttonBLabel, "B"}}) {
            eng::GameObject* object = Part(viewObject, name);
            *button = object->AddComponent<eng::Button>();
            *label = object->AddComponent<eng::Text>();
        }
        eng::GameObject* plus = Part(viewObject, "Plus");
        view->plusButton = plus->AddComponent<eng::Button>();
        view->plusPress = plus->AddComponent<game::PressHoldEvents>();
        eng::GameObject* minus = Part(viewObject, "Minus");
        view->minusButton = minus->AddComponent<eng::Button>();
        view->minusPress = minus->AddComponent<game::PressHoldEvents>();
        popup->view = view;
        popup->Initialize();
    }
    static eng::GameObject* Part(eng::GameObject* parent, const char* name) {
        eng::GameObject* part = eng::GameObject::CreateUI(name);
        part->transform()->SetParent(parent->transform(), false);
        return part;
    }
    // Both callbacks only take notes: decided keeps each reported count and cancels counts the
    // calls, so a doubled call would show as well. Opening again does not empty them; a test has
    // to do that itself.
    void Open(std::int32_t count, std::int32_t maximum) {
        popup->Open(
            "Herb Tonic", "storage.count", "storage.held", count, maximum,
            [this](std::int32_t n) { decided.push_back(n); }, [this] { ++cancels; });
    }
    // One press of the button: pressed and held for a frame, then released.
    void Click(game::PressHoldEvents* press) {
        // The step happens while a frame runs, not inside Press, so the frame between press and
        // release is what lets the click count.
        press->Press();
        Frames(1);
        press->Release();
    }
    bool PlusOn() const { return popup->view->plusButton->interactable(); }
    bool MinusOn() const { return popup->view->minusButton->interactable(); }

    SoundQuantityPopup* popup = nullptr;
    std::vector<std::int32_t> decided;
    int cancels = 0;
};

// Starting at 5, one minus gives 4, the next plus gives 5, and the second plus is stopped there.
// The later openings begin under the maximum and at the lower end.
TEST_F(QuantityPopupTest, TheStepsStayBetweenOneAndTheOpeningCount) {
    Open(5, 5);
    EXPECT_TRUE(MinusOn());
    EXPECT_FALSE(PlusOn());
    EXPECT_EQ(popup->view->countLabel->text(), "5");
    EXPECT_EQ(popup->view->maximumLabel->text(), "5");
    Click(popup->view->minusPress.get());
    EXPECT_EQ(popup->count, 4);
    EXPECT_EQ(popup->view->countLabel->text(), "4");
    EXPECT_TRUE(PlusOn());
    Click(popup->view->plusPress.get());
    Click(popup->view->plusPress.get());
    EXPECT_EQ(popup->count, 5) << "the opening count is the limit";
    // Three clicks make three sounds, so the last plus is heard although it did not change the
    // count. Opening the popup adds none.
    EXPECT_EQ(popup->sounds, (std::vector<std::int32_t>{2, 2, 2}));

    // Opened under its maximum the count cannot rise at all, though the plus button is on.
    Open(3, 5);
    EXPECT_TRUE(PlusOn());
    Click(popup->view->plusPress.get());
    EXPECT_EQ(popup->count, 3);

    Open(1, 5);
    EXPECT_FALSE(MinusOn());
    // The press goes straight to the hold events although the button is switched off, and the
    // count must still not fall below 1.
    Click(popup->view->minusPress.get());
    EXPECT_EQ(popup->count, 1);
}

TEST_F(QuantityPopupTest, AHeldButtonStepsAtOnceThenRepeatsFasterAndFaster) {
    // At 0.01 seconds a frame, the 60 frames below are 0.6 seconds of holding. Starting from 99
    // leaves plenty of steps before the lower limit could stop the count.
    host.SetFrameDuration(0.01);
    Open(99, 99);
    game::PressHoldEvents* minus = popup->view->minusPress.get();
    minus->Press();
    std::vector<int> steps;
    // Notes the frames in which the count changed, so the gaps between entries are the repeat
    // intervals in frames.
    for (int frame = 0; frame < 60; ++frame) {
        const std::int32_t before = popup->count;
        Frames(1);
        if (popup->count != before)
            steps.push_back(frame);
    }
    minus->Release();
    // Three steps are the least that give two different gaps. With two, the last gap would be the
    // first one and the comparison below would mean nothing.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], 0) << "the press steps at once";
    EXPECT_GT(steps[1], 5) << "the repeat waits first";
    EXPECT_LT(steps.back() - steps[steps.size() - 2], steps[1] - steps[0]) << "and then comes faster";
    const std::int32_t held = popup->count;
    Frames(5);
    EXPECT_EQ(popup->count, held) << "released, it stops";
}

// In each language one of the buttons must decide and the other cancel, so firing both gives
// exactly one of each. The count is lowered to 4 first, to show that the current count is reported
// and not the opening one.
TEST_F(QuantityPopupTest, TheLanguagePlacesTheDecideAndCancelButtons) {
    for (const std::int32_t language : {1, 2}) {
        game::ConfigManager::Instance().SetLanguageId(language);
        decided.clear();
        cancels = 0;
        Open(5, 5);
        Click(popup->view->minusPress.get());
        popup->view->buttonA->onClick.Invoke();
        popup->view->buttonB->onClick.Invoke();
        EXPECT_EQ(decided, std::vector<std::int32_t>{4}) << "language " << language;
        EXPECT_EQ(cancels, 1);
    }
    // The loop fires both buttons and so cannot tell which did what. Here only A is fired, which
    // settles its role for language 1.
    game::ConfigManager::Instance().SetLanguageId(1);
    decided.clear();
    cancels = 0;
    Open(5, 5);
    popup->view->buttonA->onClick.Invoke();
    EXPECT_EQ(cancels, 1) << "language 1: A cancels";
    EXPECT_TRUE(decided.empty());
}

}  // namespace
