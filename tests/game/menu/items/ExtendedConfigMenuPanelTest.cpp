/*
 * Drives ExtendedConfigMenuPanel through its own buttons and arrows and checks the rows, help text
 * and stored settings against the loaded message texts. A case writes its settings first and then
 * calls MakePage, because the rows take their starting choice while the page is set up. Clicks are
 * read back from the UserDataManager, ConfigManager and BattleManager singletons, which are shared
 * by the pages a case makes. Help panels are hung onto a finished page, which then needs a second
 * Setup to fill them.
 */
#include "game/menu/items/ExtendedConfigMenuPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/items/OptionInfoPanel.h"
#include "game/menu/items/OptionPageFixture.h"
#include "game/menu/items/OptionRow.h"
#include "game/menu/items/OptionRowView.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/TextRow.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::items::ExtendedConfigMenuPanel;
using game::items::OptionRow;

// An extended page over a user record with its default settings, set up and wired as the options screen
// does it.
class ExtendedConfigMenuPanelTest : public save_flow_test::SaveFlowFixture {
protected:
    // The base goes first because the cursor loading works with the host and the asset loader it
    // prepares. Clearing the user data last gives the test default settings, which the message
    // speed check further down relies on.
    void SetUp() override {
        SaveFlowFixture::SetUp();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        game::UserDataManager::Instance().Clear();
    }
    // Row(i) belongs to kinds[i]. A second call points page at the new page, so anything fetched
    // through Row before it belongs to the old one.
    void MakePage(const std::vector<std::int32_t>& kinds) {
        page = option_page_test::MakeRowsPage<ExtendedConfigMenuPanel>(kinds);
        option_page_test::SetUpAndWire(page);
    }
    // Needs a MakePage call first, since page starts as null, and an index below the number of
    // kinds passed there.
    OptionRow* Row(std::size_t index) const { return page->rows[index].get(); }
    static game::UserSettings& Saved() { return *game::UserDataManager::Instance().GetSettings(); }
    // The page has already been through its setup when the panel joins it, so the caller must run
    // page->Setup again before looking at the lines.
    game::items::OptionInfoPanel* AddPanel(std::int32_t sections) {
        eng::GameObject* root = eng::GameObject::CreateUI("Panel");
        auto* panel = root->AddComponent<game::items::OptionInfoPanel>();
        panel->panelKind = sections;
        panel->caption = root->AddComponent<game::CaptionLabel>();
        panel->caption->label = eng::GameObject::CreateUI("Caption")->AddComponent<eng::Text>();
        // Eight lines fit the longest list of texts in the cases below; with a shorter list the
        // surplus lines must end up hidden.
        for (int i = 0; i < 8; ++i) {
            auto* line = eng::GameObject::CreateUI("Line")->AddComponent<game::items::TextRow>();
            // The text sits on the line's own object, so the checks may ask either the line or its
            // text whether it is active and get the same answer.
            line->text = line->gameObject()->AddComponent<eng::Text>();
            panel->rows.emplace_back(line);
        }
        page->infoPanels.emplace_back(panel);
        return panel;
    }

    ExtendedConfigMenuPanel* page = nullptr;
};

TEST_F(ExtendedConfigMenuPanelTest,
       TheBattleModeFocusesItsButtonBySettingAAndTheSecondStoresTwoAndTheFlagOff) {
    // Stops the test early, because two empty strings would compare equal and the label checks
    // would prove nothing.
    ASSERT_FALSE(Text(437).empty()) << "the sample names the battle rows";
    for (const std::int32_t stored : {0, 1, 2}) {
        Saved().SetOptionA(stored);
        MakePage({1});
        EXPECT_EQ(Row(0)->view->label->text(), Text(437));
        EXPECT_EQ(Row(0)->view->leftText->text(), Text(441));
        EXPECT_EQ(Row(0)->view->rightText->text(), Text(440));
        // Only a stored 1 picks the left button. The default 0 and an explicit 2 both land on the
        // right one, and the cursor anchor follows the same choice.
        EXPECT_EQ(Row(0)->leftChosen(), stored == 1) << stored;
        EXPECT_EQ(Row(0)->rightChosen(), stored != 1) << stored;
        EXPECT_EQ(page->cursorAnchor(), stored == 1 ? Row(0)->leftAnchor() : Row(0)->rightAnchor()) << stored;
    }

    // Works on the page from the loop's last pass, which stored 2, so the right button is chosen
    // and this click is a real change.
    Row(0)->view->leftButton->Click();
    EXPECT_EQ(Saved().GetOptionA(), 1);
    EXPECT_EQ(Saved().GetOptionB(), 1);
    EXPECT_TRUE(game::ConfigManager::Instance().GetSwitch1());
    EXPECT_TRUE(Row(0)->leftChosen());
    // The help shows two messages, one below the other, joined by a line break.
    EXPECT_EQ(page->helpText->text(), Text(138) + "\n" + Text(140));

    Row(0)->view->rightButton->Click();
    EXPECT_EQ(Saved().GetOptionA(), 2);
    EXPECT_EQ(Saved().GetOptionB(), 0);
    EXPECT_FALSE(game::ConfigManager::Instance().GetSwitch1());
    EXPECT_TRUE(Row(0)->rightChosen());
}

TEST_F(ExtendedConfigMenuPanelTest, TheStepRowsStartOnTheirSettingAndAStepIsStoredAndSetsTheBattleSpeed) {
    Saved().SetOptionC(3);
    Saved().SetOptionD(1);
    MakePage({2, 3, 6});
    EXPECT_EQ(Row(0)->view->label->text(), Text(438));
    EXPECT_EQ(Row(1)->view->label->text(), Text(439));
    ASSERT_EQ(Row(0)->choices().size(), 5u);
    EXPECT_EQ(Row(0)->choices().front(), Text(109));
    EXPECT_EQ(Row(0)->index(), 3);
    EXPECT_EQ(Row(0)->view->selectorText->text(), Text(106));
    EXPECT_EQ(Row(1)->index(), 1);
    // No line here sets the message speed, so the index 2 checked next comes from the cleared user
    // data.
    EXPECT_EQ(Row(2)->choices().size(), 5u) << "the message speed stays the plain page's";
    EXPECT_EQ(Row(2)->index(), 2);

    // Moves from step 3 to 4, the last of the five choices; the new step is stored and applied to
    // the battle at once.
    Row(0)->view->nextArrow->Click();
    EXPECT_EQ(Saved().GetOptionC(), 4);
    EXPECT_FLOAT_EQ(game::BattleManager::Instance().GetSpeedFactor(), 2.0f);
    EXPECT_EQ(page->helpText->text(), Text(141));
    Row(1)->view->previousArrow->Click();
    EXPECT_EQ(Saved().GetOptionD(), 0);
    EXPECT_EQ(Saved().GetOptionC(), 4) << "the second step row leaves the battle speed";

    struct Case {
        std::int32_t step;
        float factor;
    };
    // Steps 0 to 4 have factors of their own, and a step outside that range gives 1.0, the same as
    // step 2. Step 7 comes right after step 4, so reading 1.0 instead of 2.0 shows that the factor
    // was written and not left alone. The last case also leaves the shared battle manager at 1.0.
    for (const Case c : {Case{0, 0.5f}, Case{1, 0.75f}, Case{2, 1.0f}, Case{3, 1.5f}, Case{4, 2.0f},
                         Case{7, 1.0f}, Case{-1, 1.0f}}) {
        ExtendedConfigMenuPanel::ApplyBattleSpeed(c.step);
        EXPECT_FLOAT_EQ(game::BattleManager::Instance().GetSpeedFactor(), c.factor) << c.step;
    }
}

TEST_F(ExtendedConfigMenuPanelTest, RowsOfTheOtherKindsBehaveAsOnThePlainPage) {
    // Gives the switch a known value, so the check at the end shows that neither click turned it
    // on.
    game::ConfigManager::Instance().SetSwitch1(false);
    const std::int32_t mode = Saved().GetOptionA();
    MakePage({4, 26});
    EXPECT_EQ(Row(0)->view->label->text(), Text(73));
    Row(0)->view->leftButton->Click();
    EXPECT_TRUE(Saved().GetSwitchA());
    Row(1)->view->rightButton->Click();
    EXPECT_EQ(Saved().GetOptionF(), 1);
    EXPECT_EQ(Saved().GetOptionA(), mode) << "no battle mode without its row";
    EXPECT_FALSE(game::ConfigManager::Instance().GetSwitch1());
}

TEST_F(ExtendedConfigMenuPanelTest,
       HelpPanelsListTheTextsOfTheirSectionsAndTheExtraItemTakesTurnsWithThePlainOne) {
    // Each entry pairs the panel's number with the message numbers expected from the top line
    // down. The entry for 4 names 613 twice, because its fifth and sixth lines carry the same text
    // and are not shown together.
    const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> sections{
        {1, {383, 384, 385, 628, 386, 435}},
        {2, {259, 260, 262, 263, 264, 266, 265, 261}},
        {3, {217, 612, 383, 384}},
        {4, {614, 615, 616, 623, 613, 613}},
        {5, {}}};
    for (const auto& [count, places] : sections) {
        MakePage({});
        game::items::OptionInfoPanel* panel = AddPanel(count);
        page->Setup(nullptr);
        for (std::size_t i = 0; i < panel->rows.size(); ++i) {
            const bool filled = i < places.size();
            // With four sections the sixth item waits for the extra page.
            const bool shown = filled && !(count == 4 && i == 5);
            EXPECT_EQ(panel->rows[i]->text->gameObject()->activeSelf(), shown) << count << " line " << i;
            if (filled)
                EXPECT_EQ(panel->rows[i]->text->text(), Text(places[i])) << count << " line " << i;
        }
    }

    // Has to be set before Setup, which decides between the two lines. With 1 the fifth line goes
    // and the sixth appears, the reverse of the loop above.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA1,
                                          ExtendedConfigMenuPanel::kExtraPageVariable, 1);
    MakePage({});
    game::items::OptionInfoPanel* panel = AddPanel(4);
    page->Setup(nullptr);
    EXPECT_FALSE(panel->rows[4]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->rows[5]->gameObject()->activeSelf());
    // The variables live in a singleton, so the value is put back for whatever runs next.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA1,
                                          ExtendedConfigMenuPanel::kExtraPageVariable, 0);
}

}  // namespace
