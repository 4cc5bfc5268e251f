/*
 * Checks a single option row without a screen around it, together with the plain text label and
 * the text layout used beside it. The fixture gives the row only a label and a choice value text;
 * tests that need a dropdown attach one to the view first. Row methods are called directly, and
 * the outcome is read from the row's index and from the Text and Dropdown objects they change.
 */
#include "game/menu/options/OptionRow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/options/OptionsPage.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"

namespace {

using game::UiColorTable;
using game::options::OptionRow;
using testing_support::Child;

class OptionRowTest : public EngineTest {
protected:
    OptionRowTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Row");
        row = object->AddComponent<OptionRow>();
        auto* view = object->AddComponent<game::options::OptionRowView>();
        view->labelText = Child(object, "Label")->AddComponent<eng::Text>();
        view->choiceValueText = Child(object, "Value")->AddComponent<eng::Text>();
        row->view = view;
    }
    eng::Color Label() const { return row->view->labelText->color(); }

    OptionRow* row = nullptr;
};

TEST_F(OptionRowTest, ChoiceLabelsWrapAtBothEnds) {
    row->valueLabels = {"Off", "On", "Auto"};
    // Starts at the last of three labels, so NextValue() goes from 2 to 0 and PrevValue() then
    // goes from 0 back to 2. Both also refresh the shown text.
    row->choiceIndex = 2;
    row->NextValue();
    EXPECT_EQ(row->choiceIndex, 0);
    EXPECT_EQ(row->view->choiceValueText->text(), "Off");
    row->PrevValue();
    EXPECT_EQ(row->choiceIndex, 2);
    EXPECT_EQ(row->view->choiceValueText->text(), "Auto");
}

TEST_F(OptionRowTest, TheEnabledLookColoursTheLabelByFocusAndState) {
    // Being disabled outranks focus: the highlight needs both flags, and a disabled row is dimmed
    // whether or not it is focused.
    const struct {
        bool focused;
        bool enabled;
        std::int32_t colour;
    } cases[] = {{true, true, UiColorTable::kHighlight},
                 {false, true, UiColorTable::kNormalText},
                 {true, false, UiColorTable::kDimmed},
                 {false, false, UiColorTable::kDimmed}};
    row->view->list = eng::GameObject::CreateUI("List")->AddComponent<eng::Dropdown>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.focused << c.enabled);
        row->SetEnabledLook(c.focused, c.enabled);
        EXPECT_EQ(Label(), UiColorTable::GetColor(c.colour));
        EXPECT_EQ(row->view->list->interactable(), c.enabled)
            << "the value list takes input only when enabled";
    }
}

TEST_F(OptionRowTest, SelectingAListEntryPastTheEntriesChangesNothing) {
    auto* list = eng::GameObject::CreateUI("List")->AddComponent<eng::Dropdown>();
    row->view->list = list;
    // Three entries make 0 to 2 the valid selections; 3 and -1 are the nearest values outside, and
    // both must leave the selection at 1.
    row->SetListEntries({"Slow", "Normal", "Fast"});
    row->SelectListEntry(1);
    EXPECT_EQ(list->value(), 1);
    row->SelectListEntry(3);
    EXPECT_EQ(list->value(), 1) << "the entry count itself is past the end";
    row->SelectListEntry(-1);
    EXPECT_EQ(list->value(), 1);
}

TEST_F(OptionRowTest, APlainTextLabelResetsToAnEmptyShownTextAndToleratesNone) {
    game::options::PlainTextLabel missing;
    missing.Reset();  // no text: nothing happens

    game::options::PlainTextLabel label;
    label.text = Child(eng::GameObject::CreateUI("Caption"), "Text")->AddComponent<eng::Text>();
    label.text->set_text("Old");
    label.text->set_color(UiColorTable::GetColor(UiColorTable::kHighlight));
    // Clear() hides the text's object, while Reset() shows it again with empty text in the normal
    // colour, so a label can be reused after either call.
    label.Clear();
    EXPECT_FALSE(label.text->gameObject()->activeSelf());
    label.Reset();
    EXPECT_TRUE(label.text->gameObject()->activeSelf());
    EXPECT_EQ(label.text->text(), "");
    EXPECT_EQ(label.text->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

TEST_F(OptionRowTest, TheFrameLayoutShowsItsTextsInTheirColours) {
    eng::GameObject* root = eng::GameObject::CreateUI("Menu");
    auto* layout = root->AddComponent<game::GuideHostLayout>();
    // The loop variable is a reference, so each new text is stored in the layout's own slot.
    for (auto& part : layout->parts)
        part = Child(root, "Text")->AddComponent<eng::Text>();
    // Hiding the texts first makes the later visibility check meaningful: it is Init() that must
    // show them again.
    layout->SetTextsVisible(false);
    layout->Init();
    // The slots hold a more general type than Text, so a cast is needed before the colour can be
    // read.
    const auto colour = [&layout](int i) {
        return dynamic_cast<eng::Text*>(layout->parts[i].get())->color();
    };
    EXPECT_EQ(colour(0), UiColorTable::GetColor(UiColorTable::kCaption));
    EXPECT_EQ(colour(1), UiColorTable::GetColor(UiColorTable::kCaption));
    EXPECT_EQ(colour(2), UiColorTable::GetColor(UiColorTable::kNormalText));
    for (const auto& part : layout->parts)
        EXPECT_TRUE(part->gameObject()->activeSelf());
    // The caption text goes into slot 2, which has the normal colour, and not into the two slots
    // with the caption colour.
    layout->SetCaption("Emberford");
    EXPECT_EQ(dynamic_cast<eng::Text*>(layout->parts[2].get())->text(), "Emberford");
}

}  // namespace
