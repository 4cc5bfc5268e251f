/*
 * Checks the shared label and animation helpers, the packed colour table and two small label views
 * built on them. Colours are compared with values taken from the table or computed from bytes, so
 * the helpers and the table are tested against each other. Several calls pass a null label or
 * animator and expect nothing back: they pass by returning. No message table is set up here, which
 * the tests of texts by key depend on.
 */
#include "game/ui/widgets/UiViewUtil.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/LabelMarkerView.h"
#include "game/ui/widgets/TwoLabelBadge.h"
#include "support/EngineTest.h"

namespace {

using game::UiColorTable;
using game::UiViewUtil;

class UiViewUtilTest : public EngineTest {
protected:
    // The label starts with a given text, so that a later check can tell a cleared or replaced
    // text from one left alone.
    eng::Text* Label(const std::string& text) {
        auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        label->set_text(text);
        return label;
    }
};

TEST_F(UiViewUtilTest, LabelsResetAndFillAndKeysWaitForTheMessageTable) {
    eng::Text* label = Label("old");
    // The reset does three things at once: it hides the label's object, empties the text and sets
    // the colour from a packed value.
    UiViewUtil::ResetLabel(label, UiColorTable::Pack(255, 255, 255, 255));
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->color(), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kWarning));
    EXPECT_EQ(label->color(), UiColorTable::GetColor(UiColorTable::kWarning));
    UiViewUtil::ResetLabel(nullptr, 0);

    UiViewUtil::SetNumber(label, -42);
    EXPECT_EQ(label->text(), "-42");
    // Both lookups by key must leave the text as it is when there is no table, so the number
    // written just before is still there.
    UiViewUtil::SetTextByKey(label, "menu.title");
    UiViewUtil::SetTextByKeyFormatted(label, "menu.title");
    EXPECT_EQ(label->text(), "-42") << "no message table yet";
    UiViewUtil::SetText(nullptr, "x");
}

TEST_F(UiViewUtilTest, AKeyedAnimationFiresOnlyWhenItsStateIsNotShowing) {
    auto* animator = eng::GameObject::Create("Panel")->AddComponent<eng::Animator>();
    // This transition lets trigger 1 lead to state 1. The first call fires and reaches the state;
    // the second finds it showing and does not fire, so the count stays at 1.
    animator->AddTransition(UiViewUtil::kAnimationTriggers[1], "", UiViewUtil::kAnimationStates[1]);
    UiViewUtil::PlayKeyedAnimation(animator, 1);
    UiViewUtil::PlayKeyedAnimation(animator, 1);
    EXPECT_EQ(animator->triggerCount(), 1) << "the state is showing after the first";

    // Without the transition the state is never reached: each call fires. A hidden animator is shown first.
    auto* plain = eng::GameObject::Create("Plain")->AddComponent<eng::Animator>();
    plain->gameObject()->SetActive(false);
    UiViewUtil::PlayKeyedAnimation(plain, 0);
    EXPECT_TRUE(plain->gameObject()->activeSelf());
    UiViewUtil::PlayKeyedAnimation(plain, 0);
    EXPECT_EQ(plain->triggerCount(), 2);

    plain->gameObject()->SetActive(false);
    // Key 4 has no entry and throws, but the animator was hidden just before and is active
    // afterwards: a failed call still leaves the object shown.
    EXPECT_THROW(UiViewUtil::PlayKeyedAnimation(plain, 4), eng::KeyNotFoundException);
    EXPECT_TRUE(plain->gameObject()->activeSelf()) << "shown before the key is checked";
    UiViewUtil::PlayKeyedAnimation(nullptr, 0);
}

TEST_F(UiViewUtilTest, TheColourTableUnpacksExactly) {
    const std::uint8_t bytes[11][3] = {{240, 240, 240}, {0, 0, 0},       {255, 216, 0}, {67, 222, 255},
                                       {153, 153, 153}, {255, 64, 64},   {0, 255, 0},   {255, 252, 107},
                                       {26, 26, 26},    {114, 144, 255}, {38, 255, 255}};
    for (int entry = 0; entry < 11; ++entry) {
        const auto& [r, g, b] = bytes[entry];
        // Each channel is its byte divided by 255, so 153 gives 0.6, and alpha is full. The rows
        // stand in the table's index order; a colour inserted in the table shifts every row after
        // it.
        EXPECT_EQ(UiColorTable::GetColor(entry), (eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}))
            << entry;
    }
    // The valid indices are 0 to 10, so 11 is the first one refused.
    EXPECT_THROW(UiColorTable::Get(11), eng::ArgumentOutOfRangeException);
    EXPECT_EQ(UiColorTable::Unpack(game::TitleTextColors::kEntries[0]),
              (eng::Color{178 / 255.0f, 178 / 255.0f, 178 / 255.0f, 1.0f}));
}

TEST_F(UiViewUtilTest, TheSmallLabelViewsResetTheirColoursAndKeepAnOldTextOverAnEmptyOne) {
    auto* badge = eng::GameObject::CreateUI("Badge")->AddComponent<game::TwoLabelBadge>();
    badge->root = eng::GameObject::CreateUI("Root");
    badge->caption = Label("Gold");
    badge->value = Label("120");
    // The root is shown while the caption's own object is hidden, so the badge appears without its
    // old caption until a new one is set.
    badge->ResetAndShow();
    EXPECT_TRUE(badge->root->activeSelf());
    EXPECT_FALSE(badge->caption->gameObject()->activeSelf());
    EXPECT_EQ(badge->caption->color(), UiColorTable::GetColor(UiColorTable::kCaption));
    EXPECT_EQ(badge->value->color(), UiColorTable::GetColor(UiColorTable::kNormalText));

    auto* view = eng::GameObject::CreateUI("Marked")->AddComponent<game::LabelMarkerView>();
    view->label = Label("kept");
    // An empty string is ignored rather than written, so this view cannot be blanked through
    // SetText.
    view->SetText("");
    EXPECT_EQ(view->label->text(), "kept");
    view->SetText("new");
    EXPECT_EQ(view->label->text(), "new");
    view->Reset();
}

}  // namespace
