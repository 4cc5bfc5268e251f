// The game's language in the running game: the title's play of a new game (title_new_game.txt) on systems of
// three languages. The configuration takes its language from the system's through the language codes, so the
// message tables load German on a German system and English on a Dutch one (a language the game does not
// have) and on an English one; the language names of the sample's data read back the codes, and the display
// names come in the loaded language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "game/app/BootTestSupport.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

struct LanguageCase {
    eng::SystemLanguage system;
    std::int32_t code;
    const char* newGame;
    const char* germanName;
};

class LanguageCodesPlayTest : public EngineTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageCodesPlayTest, TheSystemLanguageChoosesTheGamesLanguageAndItsDisplayNames) {
    const LanguageCase& c = GetParam();
    eng::Application::set_systemLanguage(c.system);
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt";
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(boot_test::ReadText(path), 800, warnings));
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 900));
    EXPECT_EQ(game::ConfigManager::Instance().GetLanguageId(), c.code);
    EXPECT_EQ(game::MessageTable::Instance()->GetLanguage(), c.code);
    EXPECT_EQ(game::MessageTable::Instance()->Get("title.new_game"), c.newGame);
    EXPECT_EQ(game::LanguageCodes::GetDisplayName(5), c.germanName);
    EXPECT_EQ(game::LanguageCodes::FromName("de"), 5);
    EXPECT_EQ(game::LanguageCodes::FromName("De"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, LanguageCodesPlayTest,
    ::testing::Values(LanguageCase{eng::SystemLanguage::German, 5, "Neues Spiel", "Deutsch"},
                      LanguageCase{eng::SystemLanguage::Dutch, 2, "New Game", "German"},
                      LanguageCase{eng::SystemLanguage::English, 2, "New Game", "German"}));

}  // namespace
