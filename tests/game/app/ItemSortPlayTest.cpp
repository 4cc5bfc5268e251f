// The field menu's item sort in the running game, played by keys alone
// (apps/kestrel/input/menu_item_sort.txt): the item page's Arrange command sorts the owned items by the kind
// chosen, at once, and the item list and the kept order follow; the options' description window says what
// each sort kind does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/owned/CommandListPanel.h"
#include "game/menu/owned/InfoTextPanel.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/widgets/ValueListEntry.h"
#include "support/EngineTest.h"

namespace {

class ItemSortPlayTest : public EngineTest {
protected:
    std::vector<std::string> LinesStartingWith(const std::string& start) {
        std::vector<std::string> lines;
        for (const eng::LogEntry& entry : console().entries())
            if (const std::size_t at = entry.text.find(start); at != std::string::npos)
                lines.push_back(entry.text.substr(at + start.size()));
        return lines;
    }
    bool Logged(const std::string& text) { return console().Contains(text); }
};

TEST_F(ItemSortPlayTest, ThePlaySortsTheOwnedItemsByNameFromTheItemPageAndLeavesTheMenu) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/menu_item_sort.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: page 1 shown"); }, 1100)) << "the item page";
    auto* menu = dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(menu, nullptr);
    auto* screen = menu->gameObject()->GetComponentInChildren<game::owned::ItemMenuScreen>(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->commandList && screen->itemList);
    EXPECT_EQ(screen->state(), game::owned::ItemMenuScreen::kCommandBar);
    EXPECT_TRUE(LinesStartingWith("Item sorted: ").empty());

    // Arrange's options: the description window under them says what the highlighted sort kind does, and
    // follows the cursor onto the second kind.
    game::owned::CommandListPanel* bar = screen->commandList.get();
    game::owned::InfoTextPanel* window = bar->descriptionWindow.get();
    ASSERT_NE(window, nullptr) << "the sample's command bar has its description window";
    ASSERT_TRUE(host.RunUntil([&] { return bar->mode() == game::owned::CommandListPanel::kSubList; }, 200))
        << "Arrange's decide opens its options";
    ASSERT_FALSE(bar->options().empty());
    EXPECT_EQ(window->text(), game::owned::CommandListPanel::OptionDescription(bar->options()[0]->value()));
    EXPECT_FALSE(window->text().empty());
    EXPECT_FALSE(window->emptyMarker->activeSelf()) << "the window has something to say";
    ASSERT_TRUE(host.RunUntil([&] { return bar->subIndex() == 1; }, 100)) << "Down";
    ASSERT_GE(bar->options().size(), 2u);
    EXPECT_EQ(window->text(), game::owned::CommandListPanel::OptionDescription(bar->options()[1]->value()));
    EXPECT_EQ(window->label->text(), window->text());

    // The sort runs once, on the second option (by name), and names the items in their new order.
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Item sorted: "); }, 300))
        << "Arrange, Down and decide sort";
    // The Hunting Knife is the copy Ada starts wearing, the Bronze Sword the one the bag starts with.
    EXPECT_EQ(LinesStartingWith("Item sorted: "),
              (std::vector<std::string>{"Herb Tonic", "Bronze Sword", "Hunting Knife", "Copper Ring"}));
    EXPECT_EQ(screen->state(), game::owned::ItemMenuScreen::kCommandBar) << "the bar stays";
    EXPECT_EQ(screen->commandList->mode(), game::owned::CommandListPanel::kMainList);
    EXPECT_EQ(window->text(), "") << "back on the main list the window is empty";
    EXPECT_TRUE(window->emptyMarker->activeSelf());
    // The order of the items the list shows is kept for the lists that follow it, the use list back on the
    // bar showing the tonic first.
    std::vector<std::int32_t> listed;
    for (const game::owned::OwnedItemRow& row : screen->itemList->rows())
        listed.push_back(row.id);
    EXPECT_EQ(game::UserDataManager::Instance().GetTrackedIds(), listed);
    ASSERT_FALSE(screen->itemList->rows().empty());
    EXPECT_EQ(screen->itemList->rows().front().name, "Herb Tonic");

    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: closed"); }, 200));
    EXPECT_TRUE(Logged("Menu: the command list"));
    EXPECT_EQ(LinesStartingWith("Item sorted: ").size(), 4u);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
