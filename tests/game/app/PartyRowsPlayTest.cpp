// The field menu's party rows in the running game: the status page opens the party member panel in its row
// change, where the keys move a member to the other battle row and swap two members' places.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/party/MemberPanelRow.h"
#include "game/menu/party/PartyMemberPanel.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "support/EngineTest.h"

namespace {

// Runs a scripted play inside the test's own process, pausing at chosen states to compare the
// formation in the user data with what the live panel shows. The script's keys drive the menu
// while the waits advance the host, so the waits have to follow the order in which those keys
// change the panel. The formation is rebuilt from the user data at each comparison, so a change
// drawn only on the rows would not pass.
class PartyRowsPlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
    // The formation's members by name, each with its battle row.
    static std::vector<std::string> Formation() {
        const game::UserDataManager& data = game::UserDataManager::Instance();
        std::vector<std::string> slots;
        const game::UserDataManager::EntryList entries = data.GetPartyEntries();
        for (std::size_t slot = 0; slot < entries.size(); ++slot) {
            const auto member = data.GetPartyCharacterAt(static_cast<std::int32_t>(slot));
            // A slot without a member gives "-", so later members keep their index. The number
            // comes from the slot's entry, not from the character: "Ada 1" becomes "Ada 2" once
            // she is in the back row.
            slots.push_back((member != nullptr ? member->GetName() : std::string("-")) + " " +
                            std::to_string(entries[slot]->GetIntA()));
        }
        return slots;
    }
};

// The host's play (apps/kestrel/input/menu_party_rows.txt), by its keys alone.
TEST_F(PartyRowsPlayTest, ThePlayMovesAdaBackAndSwapsBrannAndCela) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/menu_party_rows.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: page 5 shown"); }, 1300));
    host.RunFrame();
    auto* menu = dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->topPanel);
    auto* panel = dynamic_cast<game::PartyMemberPanel*>(menu->topPanel->memberList.get());
    ASSERT_NE(panel, nullptr) << "the sample's top panel holds the party member panel";
    EXPECT_EQ(panel->CurrentState(), 3) << "the status page opens the row change";
    EXPECT_TRUE(panel->window->activeSelf());
    // The size is asserted, not just expected, because rows 0 and 1 are indexed below.
    ASSERT_EQ(panel->rows.size(), 4u);
    ASSERT_TRUE(panel->rows[0]);
    EXPECT_EQ(panel->rows[0]->nameLabel->text(), "Ada");
    const std::vector<std::string> before = Formation();
    ASSERT_EQ(before, (std::vector<std::string>{"Ada 1", "Brann 1", "Cela 2", "Dorn 1"}));

    // State 5 has to be seen first: the panel is already in state 3, so waiting for 3 alone would
    // return before the swap.
    ASSERT_TRUE(host.RunUntil([&] { return panel->CurrentState() == 5; }, 200)) << "the swap starts";
    ASSERT_TRUE(host.RunUntil([&] { return panel->CurrentState() == 3; }, 60)) << "and ends";
    // Ada's number goes from 1 to 2 in place, while Brann and Cela trade slots 1 and 2 and keep
    // their own numbers.
    EXPECT_EQ(Formation(), (std::vector<std::string>{"Ada 2", "Cela 2", "Brann 1", "Dorn 1"}));
    EXPECT_EQ(panel->rows[1]->nameLabel->text(), "Cela");
    EXPECT_TRUE(panel->rows[0]->rowMarkerA->activeSelf()) << "Ada's row shows her back-row marker";

    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: closed"); }, 200));
    // Checked after the close, so this shows that the line was logged, not when.
    EXPECT_TRUE(Logged("Menu: the command list"));
    EXPECT_EQ(panel->CurrentState(), 0);
    EXPECT_FALSE(panel->window->activeSelf());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
