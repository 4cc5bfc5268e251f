// The sample's two-button popup as its prefab builds it: both answers are buttons with a face, a size and a
// place of their own, side by side in one row, so a click can answer the popup.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/SamplePrefabs.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "support/EngineTest.h"

namespace {

class SampleButtonPopupPrefabTest : public EngineTest {};

TEST_F(SampleButtonPopupPrefabTest, BothAnswersAreClickableSideBySide) {
    eng::GameObject* root = eng::GameObject::CreateUI("ButtonPopup");
    game::SamplePrefabs::BuildButtonPopup(root);
    auto* popup = root->GetComponent<game::ButtonPopup>();
    ASSERT_NE(popup, nullptr);
    game::LabeledButton* first = popup->GetFirstButton();
    game::LabeledButton* second = popup->GetSecondButton();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (game::LabeledButton* answer : {first, second}) {
        eng::GameObject* object = answer->gameObject();
        ASSERT_NE(answer->button.get(), nullptr) << object->name();
        auto* rect = dynamic_cast<eng::RectTransform*>(object->transform());
        ASSERT_NE(rect, nullptr) << object->name();
        EXPECT_GT(rect->sizeDelta().x, 0.0f) << object->name();
        EXPECT_GT(rect->sizeDelta().y, 0.0f) << object->name();
        EXPECT_NE(object->GetComponent<eng::Image>(), nullptr)
            << object->name() << ": without a face it takes no click";
        ASSERT_NE(answer->label.get(), nullptr);
        EXPECT_FALSE(answer->label->raycastTarget())
            << object->name() << ": the label lets the click through";
    }
    auto* firstRect = dynamic_cast<eng::RectTransform*>(first->gameObject()->transform());
    auto* secondRect = dynamic_cast<eng::RectTransform*>(second->gameObject()->transform());
    // One row, the first left of the second, no overlap, both on the 1920 x 1080 screen.
    EXPECT_FLOAT_EQ(firstRect->localPosition().y, secondRect->localPosition().y);
    EXPECT_LE(firstRect->localPosition().x + firstRect->sizeDelta().x / 2.0f,
              secondRect->localPosition().x - secondRect->sizeDelta().x / 2.0f);
    for (eng::RectTransform* rect : {firstRect, secondRect}) {
        EXPECT_GE(rect->localPosition().x - rect->sizeDelta().x / 2.0f, 0.0f);
        EXPECT_LE(rect->localPosition().x + rect->sizeDelta().x / 2.0f, 1920.0f);
        EXPECT_GE(rect->localPosition().y - rect->sizeDelta().y / 2.0f, 0.0f);
        EXPECT_LE(rect->localPosition().y + rect->sizeDelta().y / 2.0f, 1080.0f);
    }
}

}  // namespace
