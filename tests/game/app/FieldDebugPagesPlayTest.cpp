#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_visibility_page.txt, developer_field_page.txt and developer_field_debug_state.txt: the title's
// New Game, then the developer menu's Visibility page (read as it shows) or its Field page, whose entries
// reach the walking field.
class FieldDebugPagesPlayTest : public play_script::PlayFixture {};

TEST_F(FieldDebugPagesPlayTest, TheVisibilityPageShowsTheMainSetsScenesAndTheMapsLayers) {
    ASSERT_EQ(PlayScript("developer_visibility_page.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Visibility\" (9 of 14)"),
              std::string::npos)
        << printed;
    // Every loaded scene's root is active (the set shows and hides them through their roots); the town's
    // first map layers draw on their second side only, the overlay group not at all.
    EXPECT_NE(
        printed.find("kestrel: visibility page: scenes shown Main0 Main1 Main2 Main3 Main4 Main5 Main6 "
                     "MainX Main7 MainDebug MainDebugModes; layers off on on on on off off off off off off"),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(FieldDebugPagesPlayTest, TheFieldPagesBattleEntryStartsTheFieldsEncounterBattle) {
    ASSERT_EQ(PlayScript("developer_field_page.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Field\" (10 of 14)"), std::string::npos)
        << printed;
    // The question for the first number was answered; the battle entry checked, handed on and hid the menu.
    EXPECT_NE(printed.find("kestrel: field page: question none, battle check on, map flag off, hooks bound"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("BattleModeAdapter: spawner for formation 1, stage 1"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

// developer_field_debug_state.txt: the field page's debug state reaches the main scene set through the hook
// object the walking field registered.
TEST_F(FieldDebugPagesPlayTest, TheFieldPagesDebugStateChangesTheMainSetThroughTheFieldsRoot) {
    ASSERT_EQ(PlayScript("developer_field_debug_state.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Field\" (10 of 14)"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("kestrel: field page: question none, battle check off, map flag off, hooks bound, "
                           "main state 15"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(FieldDebugPagesPlayTest, WithTheDeveloperSwitchOffTheFieldPagesKeysStartNoBattle) {
    ASSERT_EQ(PlayScript("developer_field_page.txt", false), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_EQ(printed.find("kestrel: field page"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("BattleModeAdapter: spawner"), std::string::npos) << printed;
}

}  // namespace
