// The field menu's equipment and options pages in the running game: the keys of the input script put the
// Bronze Sword from the bag on Ada in place of her Hunting Knife (her attack rises), make the message speed
// one step faster, bind E to decide in the keyboard's key configuration and save in slot 1. A second start on
// the same save folder finds E deciding (the options file) and the save keeps the message speed. Played in
// the test's own engine, the key configuration's rows show their bindings as glyph labels: the decide row's
// keyboard cell names E once it is bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/PlayTestProbes.h"
#include "game/app/SavedSlotText.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/options/InputGlyphLabel.h"
#include "game/menu/options/InputGlyphView.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/KeyConfigRow.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::HostRun;

// A setting of the saved settings block, however deeply the save nests its texts.
std::string SavedSetting(const std::string& save, const std::string& name) {
    std::smatch match;
    const std::regex value("[\\\\\"]" + name + R"([\\"]*:([a-z0-9.]+))");
    return std::regex_search(save, match, value) ? match[1].str() : "<missing>";
}

TEST(EquipOptionsPlayTest, TheSwordRaisesAdasAttackAndTheKeyAndMessageSpeedHoldAfterARestart) {
    testing_support::TempFolder root("kestrel-equip-options");
    const std::filesystem::path saves = root.Path() / "saves";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(play_script::Play("equip_and_options.txt", saves, out, err), HostRun::kSucceeded)
        << out.str() << err.str();
    const std::string log = out.str();
    EXPECT_NE(log.find(", 0 exceptions;"), std::string::npos) << log;

    // The equipment page: the sword from the bag in Ada's first hand, in place of her starting knife.
    std::smatch equip;
    const std::string equipPattern =
        R"(\[General\] Equip: Ada puts on Bronze Sword in slot 1 in place of Hunting Knife; attack (\d+) -> (\d+))";
    ASSERT_TRUE(std::regex_search(log, equip, std::regex(equipPattern))) << log;
    EXPECT_GT(std::stoi(equip[2].str()), std::stoi(equip[1].str())) << "the sword raises her attack";

    // The options page: the message speed row (6) one step faster, the key configuration's options file.
    const auto speed = log.find("[General] Options: row 6 set to value 3");
    const auto bound = log.find("[General] KeyConfigPanel: E bound to Decide (keyboard)");
    const auto keys = log.find("[General] KeyConfigPanel: the options file written");
    ASSERT_NE(bound, std::string::npos) << log;
    EXPECT_LT(bound, keys);
    const auto saved = log.find("[General] Save: slot 1 saved (result 1)");
    ASSERT_NE(speed, std::string::npos) << log;
    ASSERT_NE(keys, std::string::npos) << log;
    ASSERT_NE(saved, std::string::npos) << log;
    EXPECT_LT(log.find("[General] Equip: Ada"), speed);
    EXPECT_LT(speed, keys);
    EXPECT_LT(keys, saved) << "E decides the save";
    EXPECT_EQ(SavedSetting(play_script::SavedSlotText(saves, 1), "OptionE"), "3")
        << "the save keeps the speed";

    // A new start on the same folder reads the options file the key configuration wrote.
    eng::EngineConfig config = testing_support::DefaultTestConfig();
    config.persistentRoot = saves;
    eng::EngineHost again(config);
    boot_test::Boot(again);
    ASSERT_TRUE(again.RunUntil([] { return boot_test::DataReady(); }, 300));
    EXPECT_EQ(play_probe::KeyboardDecideKeys(), std::vector<int>{static_cast<int>(eng::KeyCode::E)});
    EXPECT_EQ(SavedSetting(play_script::SavedSlotText(saves, 1), "OptionE"), "3");
}

class EquipOptionsGlyphPlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
};

// The keyboard's key list shows each binding through its row's glyph label: the caption of the action and
// the key cap with the key's name; binding E to decide writes E on the decide row's glyph.
TEST_F(EquipOptionsGlyphPlayTest, TheKeyListsRowsShowTheirKeysAsGlyphLabels) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/equip_and_options.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    game::options::KeyConfigPanel* panel = nullptr;
    const auto decideRow = [&]() -> game::options::KeyConfigRow* {
        if (panel == nullptr && game::MenuOverlayController::HasInstance())
            if (auto* menu =
                    dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost()))
                panel = menu->gameObject()->GetComponentInChildren<game::options::KeyConfigPanel>(true);
        if (panel == nullptr)
            return nullptr;
        for (const auto& row : panel->keyRows)
            if (row && !row->mouseRow && row->actionSlot() > 0 &&
                game::InputAction::FromSlot(row->actionSlot()) == game::InputAction::Decide)
                return row.get();
        return nullptr;
    };
    ASSERT_TRUE(host.RunUntil([&] { return decideRow() != nullptr; }, 3000)) << "the key list is set up";
    game::options::KeyConfigRow* row = decideRow();
    ASSERT_NE(row->keyGlyph.get(), nullptr) << "the row's keyboard cell has its glyph label";
    ASSERT_NE(row->padGlyph.get(), nullptr);
    game::options::InputGlyphView* view = row->keyGlyph->view.get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->caption->text().empty()) << "the action's caption";
    EXPECT_FALSE(row->keyGlyph->keyText().empty()) << "the decide key's name on its cap";
    EXPECT_EQ(view->keyNameTexts.at(0)->text(), row->keyGlyph->keyText());
    EXPECT_TRUE(view->keyNameTexts.at(0)->gameObject()->activeSelf()) << "the name shows on the cap";
    EXPECT_FALSE(view->secondImage->gameObject()->activeSelf()) << "one action, one glyph";
    EXPECT_TRUE(view->firstImage->gameObject()->activeSelf()) << "the key cap";
    EXPECT_NE(view->firstImage->sprite(), nullptr);

    ASSERT_TRUE(host.RunUntil([&] { return Logged("KeyConfigPanel: E bound to Decide (keyboard)"); }, 3000));
    ASSERT_TRUE(host.RunUntil([&] { return decideRow()->keyGlyph->keyText() == "E"; }, 120))
        << "the rebound row shows E, not " << decideRow()->keyGlyph->keyText();
    EXPECT_EQ(decideRow()->keyGlyph->view->keyNameTexts.at(0)->text(), "E");
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
