// The item arrangement (a script with the line `stages item-screens`): the road's stages as far as the shop
// (two Clearwater bought, the bag's second listed item), then the field menu's item page on keys. Its Arrange
// command arranges by hand: the first row taken, the second given as its partner and the two trade places
// (the bag's order kept as the new order), then the same two traded back, the bag as it was; cancel leaves
// the list for the command bar and the menu closes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/menu/options/EquipScreen.h"
#include "game/menu/options/EquipSlotPanel.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The field menu's item page while it is shown, or null.
owned::ItemMenuScreen* MenusItemScreen() {
    owned::ItemMenuScreen* screen = eng::FindObjectOfType<owned::ItemMenuScreen>();
    if (screen == nullptr || !screen->gameObject()->activeSelf())
        return nullptr;
    return screen;
}

// The item page's list while the page shows it in that mode, or null.
owned::OwnedItemListPanel* MenusItemList(int mode) {
    owned::ItemMenuScreen* screen = MenusItemScreen();
    if (screen == nullptr || !screen->itemList || screen->itemList->mode() != mode)
        return nullptr;
    return screen->itemList.get();
}

// The list's rows by name in their shown order ("Herb Tonic, Clearwater").
std::vector<std::string> MenusItemNames(const owned::OwnedItemListPanel& list) {
    std::vector<std::string> names;
    for (const owned::OwnedItemRow& row : list.rows())
        names.push_back(row.name);
    return names;
}

// The bag's kept order of item ids ("3, 1"), as the game stores it.
std::vector<std::string> MenusKeptOrder() {
    std::vector<std::string> ids;
    for (const std::int32_t id : UserDataManager::Instance().GetTrackedIds())
        ids.push_back(std::to_string(id));
    return ids;
}

// The key-driven equipment page while it is shown on its choice row, or null.
options::EquipScreen* MenusPartyEquipScreen() {
    options::EquipScreen* screen = eng::FindObjectOfType<options::EquipScreen>();
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy() ||
        screen->state() != options::EquipScreen::kChoice)
        return nullptr;
    return screen;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MenusPartyStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"equip-choice", "the equipment page", "the key-driven equipment page on the first member",
              1800},
             &Playthrough::MenusPartyFirst},
            {{"member-next", "the next member", "the member switch to show the second member", 600},
             &Playthrough::MenusPartyNext},
            {{"member-first", "the first member again", "the member switch back to the first member", 600},
             &Playthrough::MenusPartyFirst},
            {{"party-menu-closed", "the menu closed", "the menu to close", 600},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenusPartyShows(std::size_t member) {
    const options::EquipScreen* screen = MenusPartyEquipScreen();
    const std::vector<Member> party = Party();
    if (screen == nullptr || member >= party.size() || !screen->slotPanel ||
        screen->memberIndex() != static_cast<std::int32_t>(member) ||
        screen->slotPanel->memberIndex() != static_cast<std::int32_t>(member))
        return std::nullopt;
    return fmt::format("the page and its slots on member {} ({})", member, party[member].name);
}

std::optional<std::string> Playthrough::MenusPartyFirst() {
    return MenusPartyShows(0);
}

std::optional<std::string> Playthrough::MenusPartyNext() {
    return MenusPartyShows(1);
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenusItemStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("shop");
        const std::vector<RoadStage> own = {
            {{"item-page", "the item page", "the field menu's item page to show its command bar", 1800},
             &Playthrough::MenusItemPage},
            {{"arrange-list", "the arrange list", "Arrange by hand to show the list with its cursor", 600},
             &Playthrough::MenusItemArrangeList},
            {{"items-swapped", "two items traded", "the first two rows to trade places", 600},
             &Playthrough::MenusItemSwapped},
            {{"items-restored", "the order restored", "the same two rows to trade back", 600},
             &Playthrough::MenusItemRestored},
            {{"item-bar", "the command bar again", "the list's cancel to bring back the command bar", 600},
             &Playthrough::MenusItemBarAgain},
            {{"item-menu-closed", "the menu closed", "the menu to close", 600},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenusItemPage() {
    const owned::ItemMenuScreen* screen = MenusItemScreen();
    if (screen == nullptr || screen->state() != owned::ItemMenuScreen::kCommandBar)
        return std::nullopt;
    return fmt::format(
        "the item page on its command bar, the cursor on command row {}; the bag's kept order {}",
        screen->commandCursor(), Joined(MenusKeptOrder()));
}

std::optional<std::string> Playthrough::MenusItemArrangeList() {
    const owned::ItemMenuScreen* screen = MenusItemScreen();
    const owned::OwnedItemListPanel* list = MenusItemList(owned::OwnedItemListPanel::kArrange);
    if (screen == nullptr || list == nullptr || screen->state() != owned::ItemMenuScreen::kArrangeList ||
        list->rows().size() < 2)
        return std::nullopt;
    menusItemOrder_ = Joined(MenusItemNames(*list));
    menusKeptOrder_ = Joined(MenusKeptOrder());
    return fmt::format("the arrange list shows {} rows: {}; the cursor on row {}", list->rows().size(),
                       menusItemOrder_, list->cursorIndex());
}

std::optional<std::string> Playthrough::MenusItemSwapped() {
    const owned::OwnedItemListPanel* list = MenusItemList(owned::OwnedItemListPanel::kArrange);
    if (list == nullptr)
        return std::nullopt;
    const std::string now = Joined(MenusItemNames(*list));
    const std::string kept = Joined(MenusKeptOrder());
    if (now == menusItemOrder_ || kept == menusKeptOrder_)
        return std::nullopt;
    return fmt::format("the rows traded: {} (at first {}); the bag's kept order {}; the cursor on row {}",
                       now, menusItemOrder_, kept, list->cursorIndex());
}

std::optional<std::string> Playthrough::MenusItemRestored() {
    const owned::OwnedItemListPanel* list = MenusItemList(owned::OwnedItemListPanel::kArrange);
    if (list == nullptr || Joined(MenusItemNames(*list)) != menusItemOrder_)
        return std::nullopt;
    return fmt::format("the rows as at first: {}; the bag's kept order {}", menusItemOrder_,
                       Joined(MenusKeptOrder()));
}

std::optional<std::string> Playthrough::MenusItemBarAgain() {
    const owned::ItemMenuScreen* screen = MenusItemScreen();
    if (screen == nullptr || screen->state() != owned::ItemMenuScreen::kCommandBar)
        return std::nullopt;
    return fmt::format("the command bar again, the cursor on command row {}", screen->commandCursor());
}

std::optional<std::string> Playthrough::MenusItemClosed() {
    if (!Seen("Menu: closed") || !MenuClosed())
        return std::nullopt;
    return std::string("the menu is closed; ") + DescribeItems(Items());
}

}  // namespace game
