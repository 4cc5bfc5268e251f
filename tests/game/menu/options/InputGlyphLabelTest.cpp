#include "game/menu/options/InputGlyphLabel.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/options/InputGlyphView.h"
#include "game/system/input/InputAction.h"
#include "game/ui/widgets/KeyGuideFixture.h"

namespace {

using game::InputAction;
using game::options::InputGlyphLabel;
using game::options::InputGlyphView;
using key_guide_test::Shown;
using testing_support::Child;

// A label as its prefab lays it out: two glyph images in frames, a key name over each, caption and mark, and
// the D-pad glyph.
class InputGlyphLabelTest : public key_guide_test::KeyGuideFixture {
protected:
    InputGlyphLabelTest() {
        eng::GameObject* go = Child(root, "Glyph");
        view = go->AddComponent<InputGlyphView>();
        view->firstImage = Child(Child(go, "FirstFrame"), "First")->AddComponent<eng::Image>();
        view->secondImage = Child(Child(go, "SecondFrame"), "Second")->AddComponent<eng::Image>();
        view->images = {view->firstImage, view->secondImage};
        view->keyNameTexts = {Child(go, "Name1")->AddComponent<eng::Text>(),
                              Child(go, "Name2")->AddComponent<eng::Text>()};
        view->caption = Child(go, "Caption")->AddComponent<eng::Text>();
        view->joinMark = Child(go, "Mark")->AddComponent<eng::Text>();
        label = go->AddComponent<InputGlyphLabel>();
        label->view = view;
        label->directionGlyph = key_guide_test::MakeDpad(go);
        label->Clear();
    }
    bool FrameShown(const eng::Image* image) const {
        return image->transform()->parent()->gameObject()->activeSelf();
    }

    InputGlyphView* view = nullptr;
    InputGlyphLabel* label = nullptr;
};

// On the keyboard the key's name is written over the first glyph in the key-name colour; a second action that
// is a direction adds no glyph; with no loaded glyph the image stays hidden while the caption shows.
TEST_F(InputGlyphLabelTest, AKeyboardActionShowsItsKeyNameAndNoGlyphWithoutASprite) {
    label->Show(357, 0, false, false, {&InputAction::Option2, &InputAction::Up});
    EXPECT_EQ(view->keyNameTexts[0]->text(), "Q");
    EXPECT_EQ(label->keyText(), "Q");
    EXPECT_EQ(view->keyNameTexts[0]->color(), game::UiColorTable::GetColor(8));
    EXPECT_FALSE(FrameShown(view->firstImage.get())) << "no glyph sprite is loaded";
    EXPECT_FALSE(FrameShown(view->secondImage.get())) << "a direction as the second action adds nothing";
    EXPECT_FALSE(Shown(label->directionGlyph.get()));

    label->Show(215, 0, false, true, {&InputAction::Decide});
    EXPECT_EQ(label->keyText(), "") << "a mouse row writes no key name";
    EXPECT_FALSE(Shown(view->joinMark.get())) << "one action: no join mark";
    EXPECT_THROW(label->Show(215, 0, false, false, {}), eng::ArgumentException);
}

// A pad action bound to a D-pad button shows the D-pad picture with its direction lit, or neutral with the
// no-highlight flag; the glyph images stay hidden.
TEST_F(InputGlyphLabelTest, APadDirectionShowsTheDpadLitUnlessNoHighlight) {
    game::DpadGlyphParts* parts = label->directionGlyph->parts.get();
    label->Show(346, 1, false, false, {&InputAction::Up});
    EXPECT_TRUE(Shown(label->directionGlyph.get()));
    EXPECT_TRUE(Shown(parts->up.get()));
    EXPECT_FALSE(FrameShown(view->firstImage.get()));

    label->Show(346, 1, true, false, {&InputAction::Up});
    EXPECT_TRUE(Shown(parts->base.get()));
    EXPECT_FALSE(Shown(parts->up.get())) << "neutral only";

    label->Show(215, 1, false, false, {&InputAction::Decide});
    EXPECT_FALSE(Shown(label->directionGlyph.get())) << "a face button hides the D-pad";
}

}  // namespace
