// The record list's information panel: a reset hides and empties it; showing the heading brings back the four
// labels with only the heading filled.

#include "game/menu/grids/ListInfoPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "support/EngineTest.h"

namespace {

using game::UiColorTable;

// Builds a panel by hand with its objects active and its labels filled, so that a reset has
// something to change.
class ListInfoPanelTest : public EngineTest {
protected:
    void SetUp() override {
        panel = eng::GameObject::CreateUI("Info")->AddComponent<game::ListInfoPanel>();
        panel->firstObject = eng::GameObject::CreateUI("First");
        panel->secondObject = eng::GameObject::CreateUI("Second");
        panel->firstLabel = Label();
        panel->headingLabel = Label();
        panel->thirdLabel = Label();
        panel->fourthLabel = Label();
        panel->upperIndicator = eng::GameObject::CreateUI("Up")->AddComponent<eng::Image>();
        panel->lowerIndicator = eng::GameObject::CreateUI("Down")->AddComponent<eng::Image>();
    }
    static eng::Text* Label() {
        auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        // The leftover text and the black colour differ from what a reset leaves, so a label that
        // the reset missed would fail the checks.
        label->set_text("stale");
        label->set_color(eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        return label;
    }
    // The heading is second here, and both tests loop over this order.
    std::array<eng::Text*, 4> Labels() const {
        return {panel->firstLabel.get(), panel->headingLabel.get(), panel->thirdLabel.get(),
                panel->fourthLabel.get()};
    }
    // Everything the reset touches, as one text, to compare two states.
    std::string State() const {
        // Each label adds its active flag, its text and a bar, and then the four other objects add
        // one flag each. After a reset this reads "0|0|0|0|0000". Label colours are not part of
        // it.
        std::string text;
        for (eng::Text* label : Labels())
            text += std::to_string(label->gameObject()->activeSelf()) + label->text() + "|";
        for (eng::GameObject* object :
             {panel->firstObject.get(), panel->secondObject.get(), panel->upperIndicator->gameObject(),
              panel->lowerIndicator->gameObject()})
            text += std::to_string(object->activeSelf());
        return text;
    }

    game::ListInfoPanel* panel = nullptr;
};

TEST_F(ListInfoPanelTest, AResetHidesAndEmptiesEverythingAndASecondChangesNothing) {
    panel->Reset();
    for (eng::Text* label : Labels()) {
        EXPECT_FALSE(label->gameObject()->activeSelf());
        EXPECT_EQ(label->text(), "");
    }
    // The heading gets the caption colour while its neighbours get the normal text colour, so the
    // reset does not treat the four labels alike.
    EXPECT_EQ(panel->headingLabel->color(), UiColorTable::GetColor(UiColorTable::kCaption));
    EXPECT_EQ(panel->firstLabel->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    EXPECT_EQ(panel->fourthLabel->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    EXPECT_FALSE(panel->firstObject->activeSelf());
    EXPECT_FALSE(panel->secondObject->activeSelf());
    EXPECT_FALSE(panel->upperIndicator->gameObject()->activeSelf());
    EXPECT_FALSE(panel->lowerIndicator->gameObject()->activeSelf());

    // The state is taken after the first reset and not before it, so the comparison shows that
    // repeating the reset is harmless.
    const std::string once = State();
    panel->Reset();
    EXPECT_EQ(State(), once);
}

TEST_F(ListInfoPanelTest, TheHeadingShowsWithTheOtherLabelsVisibleAndEmpty) {
    // No Reset is called first: the stale texts disappear because this call does the reset itself
    // before it turns the labels back on.
    panel->ResetAndShowHeading();
    for (eng::Text* label : Labels()) {
        EXPECT_TRUE(label->gameObject()->activeSelf());
        EXPECT_EQ(label->text(), "") << "no message table yet: the heading stays empty too";
    }
    // The caption colour set by the reset is still there once the heading is shown.
    EXPECT_EQ(panel->headingLabel->color(), UiColorTable::GetColor(UiColorTable::kCaption));
    EXPECT_FALSE(panel->firstObject->activeSelf()) << "the plain objects stay hidden";
}

}  // namespace
