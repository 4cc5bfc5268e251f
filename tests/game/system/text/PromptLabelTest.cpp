/*
 * Builds a small prompt hierarchy in code and checks how PromptLabel copies its template label,
 * styles the copy and blinks it. The fixture fills in the references and calls Setup, so each test
 * starts with a hidden copy in style 0. A style is then applied either through TryShow, which
 * refuses until the message tables are ready, or directly through Show. From there each frame sets
 * the alpha of the label and its shadow effects from the game time and the stored start time.
 */
#include "game/system/text/PromptLabel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

using game::PromptLabel;

class PromptLabelTest : public EngineTest {
protected:
    // The root stays inactive while the children are made and the fields filled, so the component
    // becomes active only with its references in place. Setup comes last because it copies the
    // template.
    PromptLabelTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Prompt");
        root->SetActive(false);
        prompt = root->AddComponent<PromptLabel>();
        eng::GameObject* reference = Child(root, "Reference");
        auto* rect = dynamic_cast<eng::RectTransform*>(reference->transform());
        rect->set_sizeDelta(eng::Vector2{1920.0f, 1080.0f});
        prompt->reference = rect;
        prompt->background = Child(root, "Background")->AddComponent<eng::Image>();
        eng::GameObject* text = Child(root, "Template");
        prompt->labelTemplate = text->AddComponent<eng::Text>();
        // Two shadows are needed: Setup throws when the template has fewer.
        text->AddComponent<eng::Shadow>();
        text->AddComponent<eng::Shadow>();
        text->SetActive(false);
        root->SetActive(true);
        prompt->Setup();
    }
    static eng::GameObject* Child(eng::GameObject* parent, const char* name) {
        eng::GameObject* child = eng::GameObject::CreateUI(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    static void AddMessageTable() { eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>(); }
    // Asks for the label on every call, so it follows the current copy even after Setup has
    // replaced it.
    eng::Text& Label() { return *prompt->GetLabel(); }

    PromptLabel* prompt = nullptr;
};

TEST_F(PromptLabelTest, TryShowWaitsForTheMessageTablesAndChangesNothingMeanwhile) {
    // The text serves as a marker: a refused TryShow must leave it alone, along with the style
    // index, the visibility and the font size.
    Label().set_text("before");
    EXPECT_FALSE(prompt->TryShow(1));
    EXPECT_EQ(prompt->GetStyleIndex(), 0);
    EXPECT_FALSE(Label().gameObject()->activeSelf());
    EXPECT_EQ(Label().text(), "before");
    EXPECT_EQ(Label().fontSize(), prompt->labelTemplate->fontSize());

    AddMessageTable();
    // Gives the new table a few frames to get ready before asking again.
    Frames(3);
    EXPECT_TRUE(prompt->TryShow(1));
    EXPECT_EQ(prompt->GetStartTime(), eng::Time::time());
    EXPECT_TRUE(Label().gameObject()->activeSelf());
}

TEST_F(PromptLabelTest, EachStylePlacesSizesAndDecoratesTheLabelAndStyleZeroHidesIt) {
    AddMessageTable();
    prompt->Show(1);
    EXPECT_EQ(Label().fontSize(), 40);
    // The offset is -0.4 of half the reference height: -0.4 * 1080 * 0.5 = -216.
    EXPECT_FLOAT_EQ(Label().transform()->localPosition().y, -0.4f * 1080.0f * 0.5f);
    EXPECT_FALSE(prompt->background->gameObject()->activeSelf());
    EXPECT_FALSE(prompt->GetFirstEffect()->enabled());
    EXPECT_TRUE(prompt->GetSecondEffect()->enabled());
    EXPECT_EQ(prompt->GetSecondEffect()->effectDistance(), (eng::Vector2{3.0f, -3.0f}));
    EXPECT_FLOAT_EQ(Label().color().g, 222.0f / 255.0f);
    EXPECT_EQ(Label().color().a, 0.0f) << "shown transparent: the blink brings it in";

    // Going straight from style 1 to style 2 shows that earlier settings are replaced: y returns
    // from -216 to 0 and the background comes on.
    prompt->Show(2);
    EXPECT_EQ(Label().fontSize(), 42);
    EXPECT_EQ(Label().transform()->localPosition().y, 0.0f);
    EXPECT_TRUE(prompt->background->gameObject()->activeSelf());

    // A text is set first because style 0 must also empty the label, not just hide it.
    Label().set_text("Press any key");
    prompt->Show(0);
    EXPECT_FALSE(Label().gameObject()->activeSelf());
    EXPECT_FALSE(prompt->background->gameObject()->activeSelf());
    EXPECT_EQ(Label().text(), "");
    // Valid styles are 0 to 2; the values just outside both ends are refused.
    EXPECT_THROW(prompt->Show(3), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(prompt->Show(-1), eng::ArgumentOutOfRangeException);
}

TEST_F(PromptLabelTest, TheBlinkFollowsTheSineOfTheGameTimeWithinZeroAndOne) {
    AddMessageTable();
    Frames(5);
    ASSERT_TRUE(prompt->TryShow(1));
    const float start = prompt->GetStartTime();
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const float alpha = Label().color().a;
        // Half the sine plus a half maps -1 to 1 onto 0 to 1, so a sine of 0 gives an alpha of
        // 0.5.
        EXPECT_FLOAT_EQ(alpha, std::sin(prompt->blinkSpeed * eng::Time::time() - start) * 0.5f + 0.5f);
        EXPECT_GE(alpha, 0.0f);
        EXPECT_LE(alpha, 1.0f);
        EXPECT_FLOAT_EQ(prompt->GetSecondEffect()->effectColor().a, alpha) << "the first effect is off";
    }
    // With both effects on, the second gets half the alpha: 0.8 gives 0.8 on the first and 0.4 on
    // the second. The background takes the full value even while hidden.
    prompt->GetFirstEffect()->set_enabled(true);
    prompt->SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(prompt->GetSecondEffect()->effectColor().a, 0.4f);
    EXPECT_FLOAT_EQ(prompt->GetFirstEffect()->effectColor().a, 0.8f);
    EXPECT_FLOAT_EQ(prompt->background->color().a, 0.8f);
}

TEST_F(PromptLabelTest, SetupReplacesItsCopyAndNeedsTwoShadowEffects) {
    // A Ref turns empty once its object is destroyed, so it can be tested after the copy is gone.
    // The frame below lets that destruction take place.
    const eng::Ref<eng::Text> first = prompt->GetLabel();
    prompt->Setup();
    Frames(1);
    EXPECT_FALSE(first) << "the earlier copy is destroyed";
    EXPECT_TRUE(prompt->GetLabel());
    EXPECT_EQ(prompt->GetLabel()->transform()->parent(), prompt->labelTemplate->transform()->parent());

    // Removed at once rather than at the end of a frame, so the next Setup already finds a single
    // shadow.
    eng::Object::DestroyImmediate(prompt->labelTemplate->gameObject()->GetComponent<eng::Shadow>());
    EXPECT_THROW(prompt->Setup(), eng::InvalidOperationException);
}

}  // namespace
