// The field menu's status page in the running game: the menu key opens the menu on the field, Right at the
// command column shows the status page, and the top panel shows its play-record page with a row per record
// type filled from the user record and the master data; the rows' height fitter follows the screen's shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Screen.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PlayRecordLabels.h"
#include "game/ui/managers/PlayRecordPage.h"
#include "game/ui/managers/ReferenceHeightFitter.h"
#include "support/EngineTest.h"

namespace {

class PlayRecordPagePlayTest : public EngineTest {
protected:
    // Boots with the title's keys and steps until the field is up on Emberford (from frame 950 on).
    bool BootToTown() {
        const std::filesystem::path script =
            testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt";
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(boot_test::ReadText(script), 1000, warnings));
        boot_test::Boot(host);
        for (int i = 0; i < 1000; ++i) {
            host.RunFrame();
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            game::FieldMapController* map = scene != nullptr ? scene->GetMapController() : nullptr;
            if (map != nullptr && map->GetPlayer() != nullptr && map->GetCurrentMap() != nullptr &&
                eng::Time::frameCount() >= 950)
                return true;
        }
        return false;
    }
    bool Logged(const std::string& text) { return console().Contains(text); }
    // Taps the key on the next frame and steps until the line is logged (at most 120 frames).
    bool TapUntil(eng::KeyCode key, const std::string& line) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        for (int i = 0; i < 120 && !Logged(line); ++i)
            host.RunFrame();
        return Logged(line);
    }
    static std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->text() : "(none)"; }
};

TEST_F(PlayRecordPagePlayTest, TheStatusPageShowsThePlayRecordRowsAsTheRecordStandsEachTimeItOpens) {
    ASSERT_TRUE(BootToTown()) << "the new game never entered the field";
    auto* menu = dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->topPanel);
    game::PlayRecordPage* page = menu->topPanel->recordPage.get();
    ASSERT_NE(page, nullptr) << "the sample's top panel holds the play-record page";
    EXPECT_TRUE(page->transform()->IsChildOf(menu->topPanel->transform())) << "the copy's own page";
    ASSERT_EQ(page->rows.size(), 7u);
    EXPECT_FALSE(page->IsShown());

    game::UserDataManager& user = game::UserDataManager::Instance();
    user.SetVictoryCount(3);
    user.SetBattleCount(5);
    user.SetSaveCount(2);
    user.SetRuleCount(13);  // 13 of the sample's limit of 40: 32.5 %, shown as 32
    user.KnownAbilityIds() = {1, 2};
    ASSERT_TRUE(TapUntil(eng::KeyCode::Tab, "Menu: opened")) << "the menu key opens the menu";
    ASSERT_TRUE(TapUntil(eng::KeyCode::RightArrow, "Menu: page 5 shown"));
    host.RunFrame();
    ASSERT_TRUE(page->IsShown());
    EXPECT_TRUE(page->gameObject()->activeInHierarchy());

    const auto* abilities = game::RecordLookup::All<game::AbilityRecord>();
    ASSERT_NE(abilities, nullptr);
    struct Row {
        const char* title;
        std::string value, separator, total, unit;
    };
    const std::vector<Row> expected = {
        {"Battles won", "3", "", "", ""},
        {"Battles fought", "5", "", "", ""},
        {"Times saved", "2", "", "", ""},
        {"Party strength", std::to_string(user.SumCharacterCappedValues()), "", "", ""},
        {"Journey", "32", "", "", "left"},
        {"Abilities known", "2", "/", std::to_string(abilities->size()), ""},
        {"Records", "0", "/", "0", ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const game::PlayRecordLabels& labels = *page->rows[i]->labels;
        EXPECT_EQ(page->rows[i]->type, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(TextOf(labels.titleText), expected[i].title) << "row " << i + 1;
        EXPECT_EQ(TextOf(labels.valueText), expected[i].value) << "row " << i + 1;
        EXPECT_EQ(TextOf(labels.separatorText), expected[i].separator) << "row " << i + 1;
        EXPECT_EQ(TextOf(labels.totalText), expected[i].total) << "row " << i + 1;
        EXPECT_EQ(TextOf(labels.unitText), expected[i].unit) << "row " << i + 1;
        // A text the row's type does not use stays hidden.
        EXPECT_EQ(labels.totalText->gameObject()->activeSelf(), !expected[i].total.empty())
            << "row " << i + 1;
    }

    // The rows keep the frame's height; on a screen narrower than 4:3 the 1080-unit reference.
    auto* fitter = page->GetComponent<game::ReferenceHeightFitter>();
    ASSERT_NE(fitter, nullptr);
    ASSERT_TRUE(fitter->layout && fitter->source);
    EXPECT_EQ(fitter->layout->preferredHeight, fitter->source->sizeDelta().y);
    EXPECT_EQ(fitter->layout->preferredHeight, 840.0f);
    eng::Screen::SetResolution(1200, 1080, eng::FullScreenMode::Windowed);
    host.RunFrames(2);
    EXPECT_EQ(fitter->layout->preferredHeight, 1080.0f);
    eng::Screen::SetResolution(1920, 1080, eng::FullScreenMode::Windowed);
    host.RunFrames(2);
    EXPECT_EQ(fitter->layout->preferredHeight, 840.0f);

    // Back to the command column the page hides; shown again, it reads the record anew.
    ASSERT_TRUE(TapUntil(eng::KeyCode::Backspace, "Menu: the command list"));
    host.RunFrame();
    EXPECT_FALSE(page->IsShown());
    user.SetVictoryCount(4);
    const std::size_t shown = [&] {
        std::size_t count = 0;
        for (const eng::LogEntry& entry : console().entries())
            count += entry.text.find("Menu: page 5 shown") != std::string::npos ? 1 : 0;
        return count;
    }();
    EXPECT_EQ(shown, 1u);
    eng::InputScript::Current().Tap(eng::KeyCode::RightArrow, eng::Time::frameCount() + 1);
    for (int i = 0; i < 120 && !page->IsShown(); ++i)
        host.RunFrame();
    ASSERT_TRUE(page->IsShown());
    EXPECT_EQ(TextOf(page->rows[0]->labels->valueText), "4");
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    for (const eng::LogEntry& entry : console().entries())
        EXPECT_EQ(entry.text.find("record.row"), std::string::npos)
            << "every title has its text: " << entry.text;
}

// The host's play of the status page (apps/kestrel/input/menu_status_page.txt), by its keys alone: the page
// shows the new game's record and hides again when the player goes back to the command column and out.
TEST_F(PlayRecordPagePlayTest, ThePlayOfTheStatusPageShowsTheRecordRowsAndLeavesTheMenu) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/menu_status_page.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: page 5 shown"); }, 1300))
        << "Right at the menu's command column shows the status page";
    host.RunFrame();
    auto* menu = dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->topPanel && menu->topPanel->recordPage);
    game::PlayRecordPage* page = menu->topPanel->recordPage.get();
    ASSERT_TRUE(page->IsShown());
    ASSERT_EQ(page->rows.size(), 7u);
    EXPECT_EQ(TextOf(page->rows[0]->labels->titleText), "Battles won");
    EXPECT_EQ(TextOf(page->rows[0]->labels->valueText), "0") << "a new game has won no battle";
    EXPECT_EQ(TextOf(page->rows[5]->labels->separatorText), "/");
    auto* fitter = page->GetComponent<game::ReferenceHeightFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->layout->preferredHeight, 840.0f) << "the host's 16:9 screen keeps the frame's height";

    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: closed"); }, 1500))
        << "two Backspaces close the menu";
    EXPECT_TRUE(Logged("Menu: the command list"));
    EXPECT_FALSE(page->IsShown());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
