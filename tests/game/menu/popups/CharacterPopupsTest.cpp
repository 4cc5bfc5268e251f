/*
 * Exercises two popups: a confirm popup whose name and button action can be replaced, and a name
 * entry popup that strips forbidden sequences from typed text. Typed text is filtered by handlers
 * that Open attaches, and confirming hands the result to the decided callback, which the fixture
 * records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menu/popups/CharacterConfirmPopup.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::NameEntryPopup;
using testing_support::Child;

class CharacterPopupsTest : public EngineTest {};

TEST_F(CharacterPopupsTest, TheConfirmPopupReadsAMissingNameAsEmptyAndKeepsOneActionPerButton) {
    eng::GameObject* root = eng::GameObject::CreateUI("Popup");
    auto* popup = root->AddComponent<game::CharacterConfirmPopup>();
    // The text fields are still unset here. The name then reads as an empty string, while the
    // message comes back as a null pointer.
    EXPECT_EQ(popup->GetName(), "");
    EXPECT_EQ(popup->GetMessage(), nullptr);
    popup->name = Child(root, "Name")->AddComponent<eng::Text>();
    popup->SetName("Cela");
    EXPECT_EQ(popup->GetName(), "Cela");
    popup->secondButton = popup_test::MakeButton(root, "Yes");
    std::vector<std::string> runs;
    popup->SetSecondButton("Yes", [&] { runs.push_back("old"); });
    // Setting the button again replaces its action; if both stayed attached, the click would
    // record old and new.
    popup->SetSecondButton("Yes", [&] { runs.push_back("new"); });
    popup->secondButton->button->Click();
    EXPECT_EQ(runs, std::vector<std::string>{"new"});
}

// The name popup as its prefab lays it out: the field holds at most twelve characters.
class NameEntryPopupTest : public EngineTest {
protected:
    NameEntryPopupTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Popup");
        popup = root->AddComponent<NameEntryPopup>();
        popup->title = Child(root, "Title")->AddComponent<eng::Text>();
        popup->input = Child(root, "Field")->AddComponent<eng::InputField>();
        // The limit belongs to the field, so text is already cut when the popup reads it.
        popup->input->set_characterLimit(NameEntryPopup::kCharacterLimit);
        popup->confirmButton = popup_test::MakeButton(root, "Confirm");
        popup->emptyIndicator = Child(root, "Empty")->AddComponent<eng::Image>();
        popup->decided = [this](const std::string& text) { decided.push_back(text); };
    }
    bool IndicatorShown() const { return popup->emptyIndicator->gameObject()->activeSelf(); }

    NameEntryPopup* popup = nullptr;
    std::vector<std::string> decided;
};

TEST_F(NameEntryPopupTest, TypingRemovesForbiddenSequencesAtOnceAlsoOnesThatReformAfterARemoval) {
    popup->SetInputText("Ada&shy;");
    EXPECT_EQ(popup->GetInputText(), "Ada&shy;") << "before the first open the text is stored as it is";
    popup->Open();
    // Emptied so that the first case, which is the same text as above, is a real change of the
    // field.
    popup->input->set_text("");
    // The inner entity case shrinks from Ce&s&shy;hy; to Ce&shy; and then to Ce, so one pass would
    // not do. At twelve characters it just fits the field's limit. String literals are split after
    // a byte escape where the next letter would be read as another hex digit.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Ada&shy;", "Ada"},
        {"Br\xC2\xAD"
         "ann",
         "Brann"},
        // Removing the inner entity joins its neighbours into a second one.
        {"Ce&s&shy;hy;", "Ce"},
        // Removing the character joins the entity's pieces.
        {"Do&sh\xC2\xADy;rn", "Dorn"},
    };
    for (const auto& c : cases) {
        popup->input->set_text(c.typed);
        EXPECT_EQ(popup->GetInputText(), c.kept) << c.typed;
    }
    popup->OnConfirm();
    EXPECT_EQ(decided, std::vector<std::string>{"Dorn"});
}

TEST_F(NameEntryPopupTest, AnEmptyFieldShowsTheIndicatorAndConfirmsTheEmptyText) {
    popup->Open();
    popup->Open();  // opening again keeps one handler of each kind
    EXPECT_EQ(popup->GetInputText(), "");
    // A letter goes in first, so that emptying the field afterwards is a change that can bring the
    // indicator back.
    popup->input->set_text("A");
    EXPECT_FALSE(IndicatorShown());
    popup->input->set_text("");
    EXPECT_TRUE(IndicatorShown());
    popup->confirmButton->button->Click();
    // A single entry also shows that the second Open did not attach a second confirm handler.
    EXPECT_EQ(decided, std::vector<std::string>{""});
}

TEST_F(NameEntryPopupTest, ConfirmingRemovesTheMarksAndFixedTextsUntilNoneIsLeft) {
    EXPECT_EQ(NameEntryPopup::CleanConfirmed("Ad\xE2\x80\xA0"
                                             "a\xE2\x80\x8B"),
              "Ada");
    // Removing the soft hyphen, the last of the fixed texts, joins an entity that one pass would keep.
    EXPECT_EQ(NameEntryPopup::CleanConfirmed("Ada&sh\xC2\xADy;"), "Ada");
    // Removing the zero-width space joins a mark out of its neighbours' bytes.
    EXPECT_EQ(NameEntryPopup::CleanConfirmed("Ada\xE2\xE2\x80\x8B\x80\xA0"), "Ada");
    popup->Open();
    popup->input->set_text("Brannigan the Bold");
    // Nine letters, a space and two more letters make the twelve that are kept.
    EXPECT_EQ(popup->GetInputText(), "Brannigan th") << "the field's limit cuts the name";
}

}  // namespace
