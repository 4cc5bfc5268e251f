/*
 * Operates an option page through its row widgets and checks what each choice leaves in the user
 * settings, the running configuration, the help line and the sound calls. A click or slider move
 * goes from the row's view to the callback wired by the fixture helper, and from there to the
 * page, which decides by the row's kind number what to store. Rows take their shown value from the
 * stored settings while they are wired, so a test that needs a special starting value must store
 * it before making the page. Display flags take a longer way: they wait on the page until the
 * apply button is clicked. Questions to the player go through a single popup that the page holds
 * until it is answered.
 */
#include "game/menu/items/OptionPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/OptionInfoPanel.h"
#include "game/menu/items/OptionPageFixture.h"
#include "game/menu/items/OptionRow.h"
#include "game/menu/items/OptionRowView.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/TextRow.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::items::OptionPage;
using game::items::OptionRow;

// The base page with its sounds and its applied volumes recorded.
class RecordingPage : public OptionPage {
public:
    std::vector<std::int32_t> played;
    std::vector<std::pair<std::int32_t, float>> volumes;

    // Records the mapped volume and then forwards it, so the base page's own effect still happens.
    // PlaySe below differs: it records the id and plays nothing.
    void ApplyVolume9(float volume) override {
        volumes.emplace_back(9, volume);
        OptionPage::ApplyVolume9(volume);
    }

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A page of the sample's rows over a user record with its default settings, set up as the options screen
// sets it up (Setup, then each row's texts), its rows' callbacks wired to the page.
class OptionPageTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        // The user record lives in a singleton, so settings written by one test would otherwise
        // reach the next.
        game::UserDataManager::Instance().Clear();
    }
    // Replaces the current page, so rows fetched before a second call belong to the old one. The
    // page kind and the apply button are assigned before the set-up that may use them. Sounds made
    // during set-up are dropped at the end, but recorded volumes are not: the slider test counts
    // them from the start.
    RecordingPage* MakePage(std::int32_t pageKind, const std::vector<std::int32_t>& kinds) {
        page = option_page_test::MakeRowsPage<RecordingPage>(kinds);
        page->pageKind = pageKind;
        page->indicatorOn = eng::GameObject::CreateUI("On");
        page->indicatorOff = eng::GameObject::CreateUI("Off");
        eng::GameObject* apply = eng::GameObject::CreateUI("Apply");
        page->applyButton = apply->AddComponent<game::LabeledButton>();
        page->applyButton->button = apply->AddComponent<eng::Button>();
        option_page_test::SetUpAndWire(page);
        page->played.clear();
        return page;
    }
    // Takes the position in the list given to MakePage, not the kind number, and does not check
    // the range. After MakePage(1, {4, 6, 9, 8}), Row(2) is the row of kind 9.
    OptionRow* Row(std::size_t index) const { return page->rows[index].get(); }
    static game::UserSettings& Saved() { return *game::UserDataManager::Instance().GetSettings(); }
    // Looks at the box around the help text, since the page hides the box and not the text inside
    // it.
    bool HelpShown() const { return page->helpText->transform()->parent()->gameObject()->activeSelf(); }

    RecordingPage* page = nullptr;
};

TEST_F(OptionPageTest, APageWithoutRowsHasNoCursorAndRowsShowTheirTextsAndControls) {
    MakePage(1, {});
    EXPECT_EQ(page->cursor(), nullptr);

    MakePage(1, {4, 6, 9, 8});
    ASSERT_NE(page->cursor(), nullptr);
    EXPECT_EQ(Row(0)->view->label->text(), Text(73));
    EXPECT_EQ(Row(0)->view->leftText->text(), Text(103));
    EXPECT_EQ(Row(0)->view->rightText->text(), Text(104));
    EXPECT_TRUE(Row(0)->twoWayPart()->activeSelf());
    EXPECT_EQ(Row(1)->choices().size(), 5u);
    EXPECT_EQ(Row(1)->index(), 2) << "the saved message speed";
    EXPECT_EQ(Row(1)->view->selectorText->text(), Text(107));
    EXPECT_TRUE(Row(1)->selectorPart()->activeSelf());
    EXPECT_FLOAT_EQ(Row(2)->view->slider->maxValue(), 100.0f);
    EXPECT_TRUE(Row(2)->sliderPart()->activeSelf());
    // A kind the base page does not know shows nothing.
    EXPECT_FALSE(Row(3)->twoWayPart()->activeSelf());
    EXPECT_FALSE(Row(3)->selectorPart()->activeSelf());
    EXPECT_FALSE(Row(3)->sliderPart()->activeSelf());
}

TEST_F(OptionPageTest, InformationPanelsGetTheLinesOfTheirKind) {
    // Pairs a panel kind with the message numbers of its lines, in display order. Kinds 3 and 4
    // have none, so all eight rows must be hidden; kind 1 fills rows 0 to 4 and hides 5 to 7.
    const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> kinds{
        {1, {383, 384, 385, 386, 435}}, {2, {259, 260, 262, 263, 264, 266, 265, 261}}, {3, {}}, {4, {}}};
    for (const auto& [kind, places] : kinds) {
        MakePage(1, {});
        eng::GameObject* root = eng::GameObject::CreateUI("Panel");
        auto* panel = root->AddComponent<game::items::OptionInfoPanel>();
        panel->panelKind = kind;
        panel->caption = root->AddComponent<game::CaptionLabel>();
        panel->caption->label = eng::GameObject::CreateUI("Caption")->AddComponent<eng::Text>();
        for (int i = 0; i < 8; ++i) {
            auto* line = eng::GameObject::CreateUI("Line")->AddComponent<game::items::TextRow>();
            line->text = line->gameObject()->AddComponent<eng::Text>();
            panel->rows.emplace_back(line);
        }
        page->infoPanels.emplace_back(panel);
        // The panel was added after MakePage had already set the page up, so a second set-up is
        // needed to fill it.
        page->Setup(nullptr);
        EXPECT_EQ(panel->caption->label->text(), Text(kind == 2 ? 388 : 387)) << kind;
        for (std::size_t i = 0; i < panel->rows.size(); ++i) {
            const bool filled = i < places.size();
            EXPECT_EQ(panel->rows[i]->text->gameObject()->activeSelf(), filled) << kind << " line " << i;
            if (filled)
                EXPECT_EQ(panel->rows[i]->text->text(), Text(places[i])) << kind << " line " << i;
        }
    }
}

TEST_F(OptionPageTest, TwoWayChoicesWriteBothStores) {
    MakePage(1, {4, 26, 27});
    // For kind 4 the left side means on. Kinds 26 and 27 store numbers instead, and there the
    // right side is 1; for kind 26 the left side is 0.
    Row(0)->view->leftButton->Click();
    EXPECT_TRUE(Saved().GetSwitchA());
    EXPECT_TRUE(game::ConfigManager::Instance().IsCursorMemoryOn());
    EXPECT_TRUE(Row(0)->leftChosen());
    EXPECT_TRUE(HelpShown());
    EXPECT_EQ(page->helpText->text(), Text(123));

    Row(1)->view->rightButton->Click();
    EXPECT_EQ(Saved().GetOptionF(), 1);
    EXPECT_EQ(game::ConfigManager::Instance().GetSavedSettingValue(), 1);
    // This help line is made of two messages joined by a line break.
    EXPECT_EQ(page->helpText->text(), Text(542) + "\n" + Text(514));
    Row(1)->view->leftButton->Click();
    EXPECT_EQ(Saved().GetOptionF(), 0);
    EXPECT_TRUE(Row(1)->leftChosen());

    Row(2)->view->rightButton->Click();
    EXPECT_EQ(Saved().GetOptionG(), 1);
    EXPECT_TRUE(game::ConfigManager::Instance().GetSwitch8());
    EXPECT_TRUE(Row(2)->rightChosen());
}

TEST_F(OptionPageTest, ASavedValueOutsideTheTwoSidesLeavesKind26WithoutAChosenSide) {
    // Stored before the page is made, because the row picks its side while it is being wired. The
    // value 2 matches neither side, 0 or 1.
    Saved().SetOptionF(2);
    MakePage(1, {26});
    EXPECT_FALSE(Row(0)->leftChosen());
    EXPECT_FALSE(Row(0)->rightChosen());
}

TEST_F(OptionPageTest, MessageSpeedIsStoredAndSetsTheCharacterInterval) {
    MakePage(1, {6, 7});
    // The row starts at index 2, so one step forward stores 3.
    Row(0)->view->nextArrow->Click();
    EXPECT_EQ(Saved().GetMessageSpeed(), 3);
    EXPECT_FLOAT_EQ(game::MessageWindow::CharIntervalForSpeed(3), 0.02f);
    // Selector rows have no help: the box is hidden.
    EXPECT_FALSE(HelpShown());
    Row(1)->view->nextArrow->Click();
    EXPECT_EQ(Saved().GetMessageSpeed(), 3) << "kind 7 stores nothing";
}

TEST_F(OptionPageTest, SlidersApplyTheMappedVolumeAndSaveTheRawValue) {
    MakePage(2, {9, 11});
    // The slider runs from 0 to 100: 50 is applied as 0.5, while the settings keep the raw 50.
    Row(0)->view->slider->set_value(50.0f);
    ASSERT_EQ(page->volumes.size(), 1u);
    EXPECT_FLOAT_EQ(page->volumes[0].second, 0.5f);
    EXPECT_FLOAT_EQ(Saved().GetVolumeA(), 50.0f);
    EXPECT_EQ(page->helpText->text(), Text(128));

    // The effect volume plays its sample once per real change, never for the volume already applied.
    const float saved = Saved().GetVolumeC();
    // Kind 11 divides by 10 instead, so a saved 8 would be applied as 0.8.
    EXPECT_FLOAT_EQ(page->appliedVolume11(), saved / 10.0f);
    // Calls the handler directly, so the unchanged value reaches the page whatever the slider does
    // when it is set to the value it already has.
    page->OnSliderChanged(Row(1), saved);
    EXPECT_TRUE(page->played.empty());
    Row(1)->view->slider->set_value(saved - 1.0f);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{2});
    EXPECT_FLOAT_EQ(Saved().GetVolumeC(), saved - 1.0f);
}

TEST_F(OptionPageTest, DisplayFlagsWaitForTheApplyButtonAndReloadWhenThePageIsEnabled) {
    game::ConfigManager& config = game::ConfigManager::Instance();
    config.SetSwitch4(false);
    config.SetSwitch5(true);
    MakePage(3, {13, 14});
    // The waiting flags are loaded when the page becomes enabled, so it is switched off and on to
    // make it read the configuration set above.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_FALSE(page->pending13());
    EXPECT_TRUE(page->pending14());
    EXPECT_TRUE(Row(1)->leftChosen());

    // The choice stops at the page's waiting flag; neither the configuration nor the saved
    // settings have it yet.
    Row(0)->view->leftButton->Click();
    EXPECT_TRUE(page->pending13());
    EXPECT_FALSE(config.GetSwitch4()) << "nothing changes before the apply button";
    EXPECT_FALSE(Saved().GetFlagA());

    // Enabling the page again forgets the choice: the flags come from the running copy.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_FALSE(page->pending13());

    Row(0)->view->leftButton->Click();
    // Drops sounds from the earlier clicks, leaving the apply button's own sound to be compared.
    page->played.clear();
    page->applyButton->button->Click();
    EXPECT_TRUE(config.GetSwitch4());
    EXPECT_TRUE(Saved().GetFlagA());
    // Kind 14 was not clicked in this test. Its waiting flag came from the configuration as true,
    // and the saved flag is expected to agree after applying.
    EXPECT_TRUE(Saved().GetFlagB());
    EXPECT_EQ(page->played, std::vector<std::int32_t>{2});
}

TEST_F(OptionPageTest, OneQuestionAtATimeAndItsAnswersRunTheirActions) {
    MakePage(1, {4});
    EXPECT_FALSE(page->IsPopupOpen().has_value());
    ASSERT_TRUE(page->AskLeave());
    EXPECT_EQ(Caption(), Text(119) + "\n" + Text(122) + "\n" + Text(120));
    game::ButtonPopup* first = page->popup();
    // A second question is refused while one is open, and the first popup stays in place.
    EXPECT_FALSE(page->ShowPopup(5, "", "another"));
    EXPECT_EQ(page->popup(), first);
    EXPECT_TRUE(page->IsPopupOpen().value_or(false));

    int cancelled = 0;
    // Assigned while the question is already open; it is looked up when the answer arrives.
    page->cancelAction = [&cancelled] { ++cancelled; };
    Answer(false);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(page->popup(), nullptr);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{902});

    int confirmed = 0;
    // Accepted because the previous answer cleared the page's popup. The sound list is not emptied
    // in between, so the last check sees 902 from cancelling followed by 2 from confirming.
    ASSERT_TRUE(page->ShowPopup(5, "", "question"));
    page->confirmAction = [&confirmed] { ++confirmed; };
    Answer(true);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(page->played, (std::vector<std::int32_t>{902, 2}));
}

}  // namespace
