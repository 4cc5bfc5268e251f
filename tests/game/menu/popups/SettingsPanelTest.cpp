#include "game/menu/popups/SettingsPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/ScreenEffect.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/popups/DisplayFilterPage.h"
#include "game/menu/popups/DisplayFilterPageView.h"
#include "game/menu/popups/LanguageOptionRow.h"
#include "game/menu/popups/LanguagePage.h"
#include "game/menu/popups/LanguagePageView.h"
#include "game/menu/popups/SettingsPanelView.h"
#include "game/menu/popups/TwoChoicePanel.h"
#include "game/menu/title/NewGameStartOwner.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/UiObjects.h"

namespace {

using game::ConfigManager;
using game::DisplayFilterPage;
using game::LanguagePage;
using testing_support::Child;

// Holds one variant id for its lifetime. A test changes the variant by installing a new instance
// through SetVariant.
class FixedVariant : public game::BuildVariantSource {
public:
    explicit FixedVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// Replaces the installed source, and the holder takes ownership of the new one.
void SetVariant(std::int32_t id) {
    game::BuildVariantHolder::Instance().Install(std::make_unique<FixedVariant>(id));
}

// Keeps the language page's sound ids in order. Their sequence shows which clicks were taken and
// which were ignored.
class RecordingLanguagePage : public LanguagePage {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Does the same for the filter page in a list of its own, so sounds of the two pages cannot be
// mixed up.
class RecordingFilterPage : public DisplayFilterPage {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The menu whose parts the panel hides and shows.
class RecordingPanelOwner : public game::NewGameStartOwner {
public:
    // Keeps each call in order, so a test can check how often the menu was hidden or shown as well
    // as its last state.
    std::vector<bool> shown;
    void SetMenuPartsShown(bool visible) override { shown.push_back(visible); }
    // The bare co_return makes this a coroutine that ends without waiting for a frame.
    eng::Routine CreateCloseRoutine(std::int32_t) override { co_return; }
};

// The settings panel as its prefab lays it out: a language page with rows for languages 1, 2 and 5, a
// display filter page with its two-choice panel and six preview sprites (two per variant), the page frames,
// over the sample's texts, the factory's question popup and the cursors.
class SettingsPanelTest : public save_flow_test::SaveFlowFixture {
protected:
    // The base SetUp runs first because the cursors are loaded through the asset loader it leaves
    // behind. Both pages are wired completely before the panel gets them, and Open comes last.
    void SetUp() override {
        SaveFlowFixture::SetUp();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        ConfigManager::Instance().SetLanguageId(2);
        // The filter page's smoothing flag goes through ScreenEffect, so a material is set for it
        // before a page is built.
        game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));

        eng::GameObject* root = eng::GameObject::CreateUI("Settings");
        auto* view = root->AddComponent<game::SettingsPanelView>();
        view->languageFrame = Child(root, "LanguageFrame");
        view->filterFrame = Child(root, "FilterFrame");

        eng::GameObject* languageObject = Child(root, "LanguagePage");
        auto* languageView = languageObject->AddComponent<game::LanguagePageView>();
        languageView->firstLabel = Child(languageObject, "First")->AddComponent<eng::Text>();
        languageView->secondLabel = Child(languageObject, "Second")->AddComponent<eng::Text>();
        languageView->decideButton = popup_test::MakeButton(languageObject, "Decide");
        languageView->backButton = popup_test::MakeButton(languageObject, "Back");
        languageView->cursorParent = Child(languageObject, "CursorParent");
        language = languageObject->AddComponent<RecordingLanguagePage>();
        language->view = languageView;
        // The ids are not consecutive, so a row's position is not its language: id 5 sits at index
        // 2. Id 7 has no row, which a later test relies on.
        for (std::int32_t id : {1, 2, 5}) {
            eng::GameObject* rowObject = Child(languageObject, ("Row" + std::to_string(id)).c_str());
            auto* row = rowObject->AddComponent<game::LanguageOptionRow>();
            row->label = Child(rowObject, "Label")->AddComponent<eng::Text>();
            row->button = rowObject->AddComponent<eng::Button>();
            row->cursorTarget = Child(rowObject, "Target");
            row->languageId = id;
            language->rows.emplace_back(row);
        }

        eng::GameObject* filterObject = Child(root, "FilterPage");
        auto* filterView = filterObject->AddComponent<game::DisplayFilterPageView>();
        filterView->firstLabel = Child(filterObject, "First")->AddComponent<eng::Text>();
        filterView->secondLabel = Child(filterObject, "Second")->AddComponent<eng::Text>();
        filterView->decideButton = popup_test::MakeButton(filterObject, "Decide");
        filterView->backButton = popup_test::MakeButton(filterObject, "Back");
        filterView->firstPreview = Child(filterObject, "FirstPreview")->AddComponent<eng::Image>();
        filterView->secondPreview = Child(filterObject, "SecondPreview")->AddComponent<eng::Image>();
        // The sprites are distinct objects, so comparing pointers tells exactly which preview was
        // taken.
        for (int i = 0; i < 6; ++i)
            filterView->previewSprites.emplace_back(eng::Sprite::Create("Preview" + std::to_string(i)));
        eng::GameObject* choiceObject = Child(filterObject, "Choices");
        choices = choiceObject->AddComponent<game::TwoChoicePanel>();
        choices->root = choiceObject;
        choices->title = Child(choiceObject, "Title")->AddComponent<eng::Text>();
        choices->firstChoice = popup_test::MakeButton(choiceObject, "FirstChoice");
        choices->secondChoice = popup_test::MakeButton(choiceObject, "SecondChoice");
        choices->firstSelected = Child(choiceObject, "FirstSelected");
        choices->secondSelected = Child(choiceObject, "SecondSelected");
        choices->firstAnchor = Child(choiceObject, "FirstAnchor");
        choices->secondAnchor = Child(choiceObject, "SecondAnchor");
        filter = filterObject->AddComponent<RecordingFilterPage>();
        filter->view = filterView;
        filter->choicePanel = choices;

        panel = root->AddComponent<game::SettingsPanel>();
        panel->view = view;
        panel->languagePage = language;
        panel->filterPage = filter;
        // The panel keeps reporting to this menu and this action when it is shown again after a
        // close, so the tests call Open just this once.
        panel->Open(&menu, [this] { ++closes; });
    }

    // Searches by language id, not by position.
    game::LanguageOptionRow* Row(std::int32_t id) const {
        for (const auto& row : language->rows)
            if (row->languageId == id)
                return row.get();
        // Click and CursorOn use the result without a check, so they may only be called with ids
        // 1, 2 or 5.
        return nullptr;
    }
    void Click(std::int32_t id) const { Row(id)->button->Click(); }
    // The language cursor is not a child of the row it marks. It follows the row through its
    // constraint, so the first constraint source tells where it is.
    static eng::Transform* Followed(const game::MenuCursor* cursor) {
        return cursor->constraint->GetSource(0).sourceTransform.get();
    }
    bool CursorOn(std::int32_t id) const {
        return Followed(language->cursor()) == Row(id)->cursorTarget->transform();
    }
    eng::Button* LanguageBack() const { return language->view->backButton->button.get(); }
    eng::Button* LanguageDecide() const { return language->view->decideButton->button.get(); }
    eng::Button* FilterBack() const { return filter->view->backButton->button.get(); }
    eng::Button* FilterDecide() const { return filter->view->decideButton->button.get(); }
    eng::Image* FirstPreview() const { return filter->view->firstPreview.get(); }
    eng::Image* SecondPreview() const { return filter->view->secondPreview.get(); }

    // The panel is given this object's address in SetUp, so the menu belongs to the fixture and
    // not to a test body.
    RecordingPanelOwner menu;
    RecordingLanguagePage* language = nullptr;
    RecordingFilterPage* filter = nullptr;
    game::TwoChoicePanel* choices = nullptr;
    game::SettingsPanel* panel = nullptr;
    int closes = 0;
};

TEST_F(SettingsPanelTest, TheConfiguredLanguagesRowClosesThePageAtOnceWithoutAQuestion) {
    panel->ShowLanguagePage();
    // Showing a page hides the menu's parts, and closing it shows them again, which gives the pair
    // false, true further down.
    EXPECT_EQ(menu.shown, std::vector<bool>{false});
    // The fixture configured language 2, so its row starts out selected with the cursor on it.
    EXPECT_TRUE(CursorOn(2));
    EXPECT_TRUE(Row(2)->selected());
    EXPECT_EQ(Row(5)->label->text(), game::LanguageCodes::GetDisplayName(5));

    // The row is already the pending one, so the click counts as a decision. Nothing would change,
    // and the page closes without asking.
    Click(2);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(panel->CurrentState(), game::SettingsPanel::kClosed);
    EXPECT_EQ(menu.shown, (std::vector<bool>{false, true}));
    EXPECT_EQ(language->played, std::vector<std::int32_t>{2});
}

TEST_F(SettingsPanelTest,
       AnotherRowMovesThePendingLanguageAndASecondClickAsksCancelRestoresTheConfiguredOne) {
    panel->ShowLanguagePage();
    // The first click on another row only moves the pending language. The configured one stays 2
    // until the question is answered with yes.
    Click(5);
    EXPECT_EQ(language->pendingLanguage(), 5);
    EXPECT_TRUE(CursorOn(5));
    EXPECT_TRUE(Row(5)->selected());
    EXPECT_FALSE(Row(2)->selected());
    EXPECT_EQ(OpenPopup(), nullptr);

    Click(5);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(language->CurrentState(), LanguagePage::kConfirming);
    EXPECT_EQ(Caption(), game::FixedText::OfKey(LanguagePage::kQuestionKey) + "\r\n" +
                             game::FixedText::OfKey(LanguagePage::kNoteKey));
    // Back does nothing while the question is open.
    LanguageBack()->Click();
    EXPECT_EQ(closes, 0);

    // Cancelling returns the page to choosing and moves the pending language, the cursor and the
    // selection from 5 back to 2.
    Answer(false);
    // A frame has to pass before the popup is checked as gone.
    Frames(1);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(language->CurrentState(), LanguagePage::kChoosing);
    EXPECT_EQ(language->pendingLanguage(), 2);
    EXPECT_TRUE(CursorOn(2));
    EXPECT_TRUE(Row(2)->selected());
    EXPECT_EQ(ConfigManager::Instance().GetLanguageId(), 2);
    // The two row clicks give 2 and 2, and the cancel gives 902. The ignored back click left no
    // sound.
    EXPECT_EQ(language->played, (std::vector<std::int32_t>{2, 2, 902}));
}

TEST_F(SettingsPanelTest, TheDecideButtonClosesOnTheConfiguredLanguageAndAsksOnAnother) {
    panel->ShowLanguagePage();
    LanguageDecide()->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(OpenPopup(), nullptr);

    // The panel was closed above and is shown again without another Open.
    panel->ShowLanguagePage();
    Click(1);
    // The pending language is now 1 while 2 is configured, so the same button asks instead of
    // closing, and closes stays at 1.
    LanguageDecide()->Click();
    EXPECT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(closes, 1);
}

// The reload waits for the title's asset, then finds no scene set to load here: it ends with its error,
// which frees the page again.
TEST_F(SettingsPanelTest, ConfirmingWritesTheLanguageSavesTheOptionsAndBackWaitsForTheReload) {
    panel->ShowLanguagePage();
    Click(5);
    Click(5);
    // The answer writes the language and the options text at once, before a frame passes. The
    // reload comes afterwards.
    Answer(true);
    EXPECT_EQ(ConfigManager::Instance().GetLanguageId(), 5);
    EXPECT_EQ(language->CurrentState(), LanguagePage::kIdle);
    EXPECT_NE(game::OptionsFile::Instance().GetJsonText().find("\"LanguageId\":5"), std::string::npos)
        << game::OptionsFile::Instance().GetJsonText();
    // The two row clicks and the confirmation each give sound 2.
    EXPECT_EQ(language->played, (std::vector<std::int32_t>{2, 2, 2}));
    // The state is already idle here, but the page is still busy. Code that wants to know whether
    // the page is free has to ask busy(), because back is refused until it turns false.
    ASSERT_TRUE(language->busy());
    LanguageBack()->Click();
    EXPECT_EQ(closes, 0);

    // The reload needs frames to run, and the limit keeps a stuck one from hanging the test.
    ASSERT_TRUE(host.RunUntil([this] { return !language->busy(); }, 120));
    EXPECT_EQ(OpenPopup(), nullptr);
    LanguageBack()->Click();
    EXPECT_EQ(closes, 1);
}

TEST_F(SettingsPanelTest, AReloadAssetTheRegistryLacksEndsTheReloadAtOnceAndFreesThePage) {
    // The names must be replaced before the confirmation, because that is what starts the reload.
    language->reloadAssetGroup = "nowhere";
    language->reloadAssetName = "nothing";
    panel->ShowLanguagePage();
    Click(1);
    Click(1);
    Answer(true);
    // No frame runs between the answer and this check, so the reload must give up within the call
    // itself. The language has been changed all the same.
    EXPECT_FALSE(language->busy());
    EXPECT_EQ(ConfigManager::Instance().GetLanguageId(), 1);
    EXPECT_EQ(language->CurrentState(), LanguagePage::kIdle);
}

// A configured language without a row of its own: the cursor rests on the first row rather than failing.
TEST_F(SettingsPanelTest, AConfiguredLanguageWithoutARowPutsTheCursorOnTheFirstRow) {
    // Set before the page is shown, because showing it is what places the cursor.
    ConfigManager::Instance().SetLanguageId(7);
    panel->ShowLanguagePage();
    EXPECT_EQ(language->CurrentState(), LanguagePage::kChoosing);
    EXPECT_TRUE(CursorOn(1));
    // The fallback touches the cursor alone: it rests on row 1 while the pending language remains
    // 7.
    EXPECT_EQ(language->pendingLanguage(), 7);
}

TEST_F(SettingsPanelTest, TheFilterPageTakesTheBuildVariantsPreviewSprites) {
    for (std::int32_t variant : {1, 3}) {
        SetVariant(variant);
        filter->ShowVariantImages();
        // The sprites lie in pairs, second preview first. Variant 1 takes index 0 for the second
        // and 1 for the first; variant 3 takes 4 and 5.
        EXPECT_EQ(SecondPreview()->sprite(), filter->view->previewSprites[2 * variant - 2].get()) << variant;
        EXPECT_EQ(FirstPreview()->sprite(), filter->view->previewSprites[2 * variant - 1].get()) << variant;
    }
    // Variant 4 would need indexes 6 and 7, past the six sprites. The first preview is emptied
    // instead of keeping variant 3's picture.
    SetVariant(4);
    filter->ShowVariantImages();
    EXPECT_EQ(FirstPreview()->sprite(), nullptr);
}

TEST_F(SettingsPanelTest, AChoiceAppliesTheFlagAtOnceAndBackKeepsIt) {
    game::ScreenEffect::SetSmoothing(true);
    panel->ShowFilterPage();
    choices->firstChoice->button->Click();  // mode 1: on
    EXPECT_TRUE(filter->flag());
    EXPECT_TRUE(choices->IsSelected(1));
    EXPECT_TRUE(FirstPreview()->gameObject()->activeSelf());
    EXPECT_FALSE(SecondPreview()->gameObject()->activeSelf());

    // The choice reaches ScreenEffect without the decide button, and the page's own flag, the
    // selection mark and the visible preview change with it.
    choices->secondChoice->button->Click();
    EXPECT_FALSE(game::ScreenEffect::GetSmoothing());
    EXPECT_FALSE(filter->flag());
    EXPECT_TRUE(choices->IsSelected(2));
    EXPECT_FALSE(choices->IsSelected(1));
    EXPECT_FALSE(FirstPreview()->gameObject()->activeSelf());
    EXPECT_TRUE(SecondPreview()->gameObject()->activeSelf());
    // This cursor is parented to the chosen anchor, unlike the language page's cursor, which
    // follows a constraint.
    EXPECT_EQ(filter->cursor()->transform()->parent(), choices->secondAnchor->transform());

    FilterBack()->Click();
    EXPECT_FALSE(game::ScreenEffect::GetSmoothing());
    EXPECT_EQ(closes, 1);
    // The single 902 belongs to the back button, so the two choice clicks recorded no sound on the
    // page.
    EXPECT_EQ(filter->played, std::vector<std::int32_t>{902});
    // Shown again, the page starts from the flag it kept.
    panel->ShowFilterPage();
    EXPECT_TRUE(choices->IsSelected(2));
}

TEST_F(SettingsPanelTest, DecidingAppliesTheFlagAgainAndReloadsEvenWhenUnchanged) {
    // The page is shown before the setting is changed behind its back, which leaves the page's
    // flag and the global one different. No choice is clicked, so the flag itself is unchanged.
    panel->ShowFilterPage();
    game::ScreenEffect::SetSmoothing(true);  // changed elsewhere: the page's flag (off) is applied again
    FilterDecide()->Click();
    EXPECT_FALSE(game::ScreenEffect::GetSmoothing());
    EXPECT_EQ(filter->played, std::vector<std::int32_t>{2});
    // Deciding does not run the close action the way back does. It goes on to the reload.
    EXPECT_EQ(closes, 0);
    // The reload ran: here its scene set is missing, which ends it with its error.
    const auto reloaded = [this] {
        // The reload reports its end through the console, so the test searches the entries for the
        // start of that message.
        for (const auto& entry : console().entries())
            if (entry.text.find("DisplayFilterPage: the reload") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(host.RunUntil(reloaded, 120));
}

TEST_F(SettingsPanelTest, TheFilterPageOverTheLanguagePageSwapsTheFramesAndEitherCloseRunsTheActionOnce) {
    eng::GameObject* languageFrame = panel->view->languageFrame.get();
    eng::GameObject* filterFrame = panel->view->filterFrame.get();
    panel->ShowLanguagePage();
    EXPECT_TRUE(languageFrame->activeSelf());
    EXPECT_FALSE(filterFrame->activeSelf());
    // The language page is not closed first. It keeps its choosing state underneath while the
    // frames and the panel's state switch to the filter page.
    panel->ShowFilterPage();
    EXPECT_FALSE(languageFrame->activeSelf());
    EXPECT_TRUE(filterFrame->activeSelf());
    EXPECT_EQ(language->CurrentState(), LanguagePage::kChoosing);
    EXPECT_EQ(panel->CurrentState(), game::SettingsPanel::kFilter);

    // One close ends both pages: the language page goes idle too, and the action runs once, not
    // once for each page.
    FilterBack()->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(filterFrame->activeSelf());
    EXPECT_EQ(language->CurrentState(), LanguagePage::kIdle);
    EXPECT_EQ(menu.shown.back(), true);

    // A second round, closed from the language page this time, shows that the panel can be used
    // again after the combined close.
    panel->ShowLanguagePage();
    LanguageBack()->Click();
    EXPECT_EQ(closes, 2);
    // The two falses in a row come from showing the language page and then the filter page over
    // it. The first close gives true, and the second round adds false and true.
    EXPECT_EQ(menu.shown, (std::vector<bool>{false, false, true, false, true}));
}

}  // namespace
