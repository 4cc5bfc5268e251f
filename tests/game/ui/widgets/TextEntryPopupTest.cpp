// The keyboard popup: the guide follows the text, a typed fixed string goes at once (also one that forms
// from the pieces around a removed one), the field's listeners are hooked once however often it opens, and
// the finished text carries no removed string and no more than the limit.
#include "game/ui/widgets/TextEntryPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "support/UiObjects.h"

namespace text_entry_popup_test {
namespace {

using game::TextEntryPopup;
using testing_support::Child;

class TextEntryPopupTest : public EntrySelectFixture {
protected:
    TextEntryPopupTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Popup");
        popup = root->AddComponent<TextEntryPopup>();
        popup->titleLabel = Child(root, "Title")->AddComponent<eng::Text>();
        popup->captionLabel = Child(root, "Caption")->AddComponent<eng::Text>();
        popup->inputField = Child(root, "Field")->AddComponent<eng::InputField>();
        popup->guideLabelA = Child(root, "GuideA")->AddComponent<eng::Text>();
        popup->guideLabelB = Child(root, "GuideB")->AddComponent<eng::Text>();
        popup->textPart = Child(root, "Confirm");
        popup->entered = [this](const std::string& text) { entered.push_back(text); };
    }
    std::string GuideA() const { return popup->guideLabelA->text(); }

    TextEntryPopup* popup = nullptr;
    std::vector<std::string> entered;
};

TEST_F(TextEntryPopupTest, OpeningSetsTheTitleAndTheGuideFollowsWhetherThereIsText) {
    popup->Open();
    EXPECT_TRUE(popup->shown());
    EXPECT_EQ(popup->titleLabel->text(), "Name");
    EXPECT_EQ(GuideA(), game::FixedText::Get(TextEntryPopup::kEmptyGuideKey));
    EXPECT_FALSE(popup->textPart->activeSelf());
    EXPECT_TRUE(popup->inputField->isFocused());

    popup->inputField->set_text("A");
    EXPECT_EQ(GuideA(), game::FixedText::Get(TextEntryPopup::kFirstGuideKey));
    EXPECT_EQ(popup->guideLabelB->text(), game::FixedText::Get(TextEntryPopup::kSecondGuideKey));
    EXPECT_TRUE(popup->textPart->activeSelf());
    popup->inputField->set_text("");
    EXPECT_EQ(GuideA(), game::FixedText::Get(TextEntryPopup::kEmptyGuideKey));
    EXPECT_FALSE(popup->textPart->activeSelf());
}

TEST_F(TextEntryPopupTest, ATypedFixedStringGoesAtOnceAlsoWhenItFormsFromPieces) {
    popup->Open();
    struct Case {
        const char* typed;
        const char* kept;
    };
    for (const Case& c : {Case{"Ada / Cela", "AdaCela"}, Case{"Ada  / / ", "Ada"},
                          Case{"Ada\nCela", "AdaCela"}, Case{"A /\n B", "AB"}}) {
        popup->inputField->set_text(c.typed);
        EXPECT_EQ(popup->GetInputText(), c.kept) << c.typed;
    }
}

TEST_F(TextEntryPopupTest, TwoOpeningsHookTheChangeListenerOnce) {
    int changes = 0;
    popup->Open();
    popup->Open();
    popup->inputField->onValueChanged.AddListener([&changes](const std::string&) { ++changes; });
    popup->inputField->set_text("B");
    EXPECT_EQ(changes, 1);
    popup->inputField->DeactivateInputField();
    EXPECT_EQ(entered, std::vector<std::string>{"B"}) << "one end-of-edit listener too";
}

TEST_F(TextEntryPopupTest, TheFinishedTextHasNoRemovedStringAndNoMoreThanTheLimit) {
    popup->SetMaxLength(12);
    popup->Open();
    popup->inputField->DeactivateInputField();
    EXPECT_EQ(entered, std::vector<std::string>{""}) << "an empty edit reports the empty text";

    // Marks and the messages' fixed texts are taken out until none is left, even one formed from the pieces
    // around a removed one; the limit counts what is left.
    const std::string zeroWidth = "\u200b";
    const std::string softHyphen = "\u00ad";
    struct Case {
        std::string typed;
        std::string finished;
    };
    for (const Case& c :
         {Case{"Ad\u2020a", "Ada"}, Case{"Ce&sh&shy;y;la", "Cela"},
          Case{"Br" + softHyphen + "a\u2021\u2020nn" + zeroWidth, "Brann"},
          Case{"&s&sh&shy;y;hy;Dorn", "Dorn"}, Case{"Bartholomew\u2020 Fairweather", "Bartholomew "}}) {
        entered.clear();
        popup->OnEditEnded(c.typed);
        EXPECT_EQ(entered, std::vector<std::string>{c.finished}) << c.typed;
    }
}

TEST_F(TextEntryPopupTest, WithoutAFieldTheTextIsEmptyAndSettingItDoesNothing) {
    popup->inputField = nullptr;
    popup->SetInputText("Ada");
    EXPECT_EQ(popup->GetInputText(), "");
    popup->Open();
    EXPECT_TRUE(popup->shown());
}

}  // namespace
}  // namespace text_entry_popup_test
