/*
 * Builds a font check page by hand, drives it through its controls, and checks the width table it
 * leaves in the system clipboard and the status it writes to its result line. The fixture wires
 * the page's parts first, calls Initialize once they are in place, and then lets one frame pass. A
 * measurement is spread over frames, one for each pair of character and size, so the tests choose
 * their frame counts to match the text and the sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Font.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/debug/DebugDropdown.h"
#include "game/ui/debug/FontCheckPage.h"
#include "game/ui/widgets/FontApplier.h"
#include "support/EngineTest.h"

namespace {

using game::FontCheckPage;

eng::GameObject* FontPageChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

class FontCheckPageTest : public EngineTest {
protected:
    FontCheckPageTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Fonts");
        page = root->AddComponent<FontCheckPage>();
        page->textField = FontPageChild(root, "Text")->AddComponent<eng::InputField>();
        // The loop walks the addresses of the page's two pointer fields, so one body can build
        // both choices and store each control back through its slot.
        for (auto* slot : {&page->languageDropdown, &page->fontDropdown}) {
            eng::GameObject* object = FontPageChild(root, "Choice");
            auto* control = object->AddComponent<game::DebugDropdown>();
            control->dropdown = object->AddComponent<eng::Dropdown>();
            *slot = control;
        }
        page->checkButton = FontPageChild(root, "Check")->AddComponent<eng::Button>();
        page->resultLine = FontPageChild(root, "Result")->AddComponent<eng::Text>();
        eng::GameObject* preview = FontPageChild(root, "Preview");
        page->previewText = preview->AddComponent<eng::Text>();
        page->previewText->set_font(eng::Font::Create("probe-font"));
        adapter = preview->AddComponent<game::FontApplier>();
        // With a preferred horizontal fit the preview's width follows its text, and that width is
        // what the table's cells report.
        preview->AddComponent<eng::ContentSizeFitter>()->horizontalFit =
            eng::ContentSizeFitter::FitMode::PreferredSize;
        // Set before Initialize, which picks the starting option from it: ids count from 1 and
        // options from 0, so id 2 gives option 1.
        game::ConfigManager::Instance().SetLanguageId(2);
        page->Initialize();
        Frames(1);  // the choices' controls start and forward their changes
    }

    // Types the text, presses check and runs the frames the measurement takes.
    std::string Measure(const std::string& text, int frames) {
        page->textField->set_text(text);
        page->checkButton->Click();
        // The clipboard is read only after these frames, because the report arrives there when the
        // last cell is measured.
        Frames(frames);
        return eng::GUIUtility::systemCopyBuffer();
    }

    FontCheckPage* page = nullptr;
    game::FontApplier* adapter = nullptr;
};

TEST_F(FontCheckPageTest, SetUpFillsBothChoicesAtTheLanguagesOptionAndEmptiesTheTexts) {
    EXPECT_EQ(page->languageDropdown->dropdown->options().size(), 12u);
    EXPECT_EQ(page->languageDropdown->GetValue(), 1) << "language 2 is the second option";
    EXPECT_EQ(page->fontDropdown->dropdown->options().size(), 8u);
    EXPECT_EQ(page->fontDropdown->GetValue(), 1);
    EXPECT_EQ(page->resultLine->text(), "");
    page->textField->set_text("x");
    EXPECT_EQ(page->resultLine->text(), FontCheckPage::kTextChanged);
}

// One row a character (repeats included), one cell a size, each width read after the layout pass of its
// frame: two ASCII characters of 0.5 em at 20 and 30 points are 10 and 15 wide.
TEST_F(FontCheckPageTest, MeasuringGivesAHeaderOfTheSizesAndOneRowACharacter) {
    page->fontSizes = {20, 30};
    const std::string report = Measure("aa", 4);
    // The header's leading tab stands over the character column. Each size and each width is
    // followed by a tab, so every line of the table ends in one.
    EXPECT_EQ(report,
              "Language: English\nFont: probe-font\n"
              "\t20\t30\t\n"
              "a\t10\t15\t\n"
              "a\t10\t15\t\n");
    // Two characters at two sizes make four cells and so four frames; the repeated letter is
    // measured again.
    EXPECT_EQ(page->frameCount(), 4);
    EXPECT_EQ(page->resultLine->text(),
              std::string("Language: English\nFont: probe-font\n") + FontCheckPage::kCompleted);
}

TEST_F(FontCheckPageTest, EdgesOfTheTableAndItsFrameCount) {
    EXPECT_EQ(Measure("", 1), "Language: English\nFont: probe-font\n\t40\t32\t30\t27\t24\t\n")
        << "an empty text gives the header and no rows";

    page->fontSizes.clear();
    EXPECT_EQ(Measure("ab", 1), "Language: English\nFont: probe-font\n\t\na\t\nb\t\n")
        << "without sizes a row holds only its character";

    // Restores the five sizes the page began with, as the header in the first check shows.
    page->fontSizes = {40, 32, 30, 27, 24};
    const int before = page->frameCount();
    Measure("xyz", 14);
    EXPECT_EQ(page->resultLine->text(), FontCheckPage::kWorking) << "15 frames are not over after 14";
    Frames(1);
    // Comparing the difference keeps the earlier measurements out of the figure: 3 characters at 5
    // sizes give 15.
    EXPECT_EQ(page->frameCount() - before, 15);
    EXPECT_NE(page->resultLine->text(), FontCheckPage::kWorking);
}

TEST_F(FontCheckPageTest, ALanguageChoiceSetsTheGameLanguageAndLanguageTenAlwaysTakesTheBuiltInEntry) {
    // Without a font manager there are no fonts to wait for.
    page->fontDropdown->SetValue(3);
    EXPECT_EQ(adapter->fontId, 3);
    EXPECT_EQ(page->resultLine->text(), FontCheckPage::kDone);

    // Option 9 stands for language id 10, one more than its index.
    page->languageDropdown->SetValue(9);
    Frames(1);
    EXPECT_EQ(game::ConfigManager::Instance().GetLanguageId(), 10);
    EXPECT_EQ(adapter->fontId, 7);
    page->fontDropdown->SetValue(2);
    Frames(1);
    EXPECT_EQ(adapter->fontId, 7) << "whatever font is chosen";
}

}  // namespace
