// The member command page's option row in the running game, played by keys alone
// (apps/kestrel/input/menu_assign_option.txt): decide on the row opens the option list over the party's
// option items, decide on an option opens its page, and decide there gives the option to a member nobody held
// it before; on another member the same option asks in a popup whether to take it from its holder, and yes
// moves it, each time back to the list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/party/KindAssignScreen.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/KindListScreen.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"

namespace {

using game::MemberCommandScreen;

class OptionAssignPlayTest : public EngineTest {
protected:
    // The option each member holds (its saved int B), in party order.
    static std::vector<std::int32_t> Holders() {
        std::vector<std::int32_t> held;
        for (const auto& member : game::UserDataManager::Instance().GetCharacters(true))
            held.push_back(member->GetSavedIntB());
        return held;
    }
    // The name each option cell of the list shows and whether its held mark is on, cursor order.
    std::vector<std::pair<std::string, bool>> Cells() const {
        std::vector<std::pair<std::string, bool>> cells;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(screen->optionList->entries.size()); ++i)
            if (const game::KindCell* cell = screen->optionList->CellAt(i);
                cell != nullptr && cell->nameLabel)
                cells.emplace_back(cell->nameLabel->label ? cell->nameLabel->label->text() : "",
                                   cell->heldMark && cell->heldMark->activeSelf());
        return cells;
    }
    bool RunUntilState(std::int32_t state, int frames = 200) {
        return host.RunUntil([&] { return screen->state() == state; }, frames);
    }

    MemberCommandScreen* screen = nullptr;
};

TEST_F(OptionAssignPlayTest, TheOptionRowGivesAnOptionAndMovesItFromItsHolderAfterAsking) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/menu_assign_option.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([&] { return console().Contains("Menu: page 2 shown"); }, 1300));
    auto* menu = dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->memberCommandPage);
    screen = menu->memberCommandPage->GetComponent<MemberCommandScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->optionList && screen->optionPage) << "the sample's page prefab carries both";
    game::KindListScreen& list = *screen->optionList;
    game::KindAssignScreen& page = *screen->optionPage;
    EXPECT_EQ(Holders(), (std::vector<std::int32_t>{0, 0, 0, 0})) << "a new game's members hold no option";

    // The option row opens the list of the four option items, each present, the cursor on the first.
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kOptions));
    EXPECT_TRUE(list.gameObject()->activeSelf());
    ASSERT_EQ(list.entries.size(), 4u);
    for (const game::NamedEntry& entry : list.entries)
        EXPECT_TRUE(entry.present) << entry.id;
    EXPECT_EQ(list.entries.front().id, 51);
    std::vector<std::pair<std::string, bool>> shown;
    for (const game::NamedEntry& entry : list.entries) {
        EXPECT_FALSE(entry.nameText.empty()) << entry.id;
        shown.emplace_back(entry.nameText, false);
    }
    EXPECT_EQ(Cells(), shown) << "a cell per option, its name shown, none held";

    // Its page, for Ada, and decide: nobody held it, so it is hers at once, and the page goes back to the
    // list.
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kOptionDetail));
    EXPECT_TRUE(page.gameObject()->activeSelf());
    EXPECT_FALSE(list.gameObject()->activeSelf());
    // The page lists the one entry the option brings, the cursor on the option's header; Down moves it to
    // the entry's row.
    EXPECT_EQ(page.ActiveRowCount(), 1);
    EXPECT_EQ(page.cursorIndex(), -1);
    ASSERT_FALSE(page.rows.empty());
    const game::KindEntryRow& row = *page.rows.front();
    ASSERT_TRUE(row.nameLabel && row.nameLabel->label);
    EXPECT_FALSE(row.nameLabel->label->text().empty());
    ASSERT_TRUE(host.RunUntil([&] { return page.cursorIndex() == 0; }, 60));
    EXPECT_TRUE(row.highlighted());
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kOptions));
    EXPECT_EQ(Holders(), (std::vector<std::int32_t>{51, 0, 0, 0}));
    EXPECT_EQ(list.CountHolders(51), 1);
    shown.front().second = true;
    EXPECT_EQ(Cells(), shown) << "the given option's cell shows its held mark";

    // Back, Brann, and the same option: Ada holds it, so the page asks first; yes moves it to him.
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kCommands));
    ASSERT_TRUE(host.RunUntil([&] { return screen->memberPosition == 1; }, 100));
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kOptionDetail));
    ASSERT_TRUE(host.RunUntil([&] { return page.state() == 2; }, 100)) << "the page asks in its popup";
    EXPECT_EQ(Holders(), (std::vector<std::int32_t>{51, 0, 0, 0})) << "nothing moves before the answer";
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kOptions));
    EXPECT_EQ(Holders(), (std::vector<std::int32_t>{0, 51, 0, 0}));
    EXPECT_EQ(list.CountHolders(51), 1);

    // Back twice and the menu key: the menu closes with nothing the page's screens reported wrong.
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kIdle));
    ASSERT_TRUE(host.RunUntil([&] { return console().Contains("Menu: closed"); }, 200));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    for (const char* screenName :
         {"MemberCommandScreen", "KindListScreen", "KindAssignScreen", "ChoicePopup"})
        EXPECT_EQ(console().Count(eng::LogType::Error, screenName), 0u) << screenName;
}

}  // namespace
