// The item page's deeper screens (a script with the line `stages partymenu-items`): a new game, then the
// developer menu's inventory page stocks the bag with every item and every piece of armour (the Lantern
// Charm among them), and the key-driven field menu's item page shows them. The page key takes the list's
// cursor to its last row, the charm's, which opens the item's
// detail view (the charm names no wearers: its one page says so); cancel leaves it for the list. The
// Mender's Balm, an item for the whole party, opens the target picker on every member at once, and with the
// party at full health its use changes nothing and is refused; cancel leaves the picker and the list, and
// Key Items finds no key item in the bag, the page staying on its command bar.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/menu/owned/ItemDetailPager.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

// The item ids the play looks for: the Lantern Charm (a piece of armour, shown in the detail view) and the
// Mender's Balm (an item used on the whole party).
constexpr std::int32_t kPartyMenuCharm = 17;
constexpr std::int32_t kPartyMenuBalm = 540;

// The field menu's item page while it is shown in that state, or null.
owned::ItemMenuScreen* PartyMenuItemScreen(int state) {
    owned::ItemMenuScreen* screen = eng::FindObjectOfType<owned::ItemMenuScreen>();
    if (screen == nullptr || !screen->gameObject()->activeSelf() || screen->state() != state)
        return nullptr;
    return screen;
}

// The item page's detail view while it shows the item of that id, or null.
const owned::ItemDetailPager* PartyMenuDetail(std::int32_t itemId) {
    const owned::ItemMenuScreen* screen = PartyMenuItemScreen(owned::ItemMenuScreen::kDetail);
    if (screen == nullptr || !screen->detailPanel || !screen->detailPanel->gameObject()->activeSelf())
        return nullptr;
    const owned::ItemDetailPager* pager = screen->detailPanel.get();
    const OwnedItem* shown = pager->shownItem();
    if (shown == nullptr || shown->GetId() != itemId)
        return nullptr;
    return pager;
}

// The row of the item page's list under its cursor, or null.
const owned::OwnedItemRow* PartyMenuCursorRow(const owned::ItemMenuScreen& screen) {
    if (!screen.itemList)
        return nullptr;
    const auto& rows = screen.itemList->rows();
    const std::int32_t index = screen.itemList->cursorIndex();
    return index >= 0 && index < static_cast<std::int32_t>(rows.size())
               ? &rows[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::PartyMenuStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"stocked", "the bag stocked",
              "the developer inventory page to add every item and every piece of armour", 1800},
             &Playthrough::PartyMenuStocked},
            {{"use-list", "the use list", "the item page's use list with its cursor on a row", 600},
             &Playthrough::PartyMenuUseList},
            {{"list-paged", "the list paged", "the page key to move the cursor to the list's last row", 600},
             &Playthrough::PartyMenuListPaged},
            {{"charm-detail", "the charm's detail", "the Lantern Charm's row to open its detail view", 900},
             &Playthrough::PartyMenuCharmDetail},
            {{"detail-closed", "the list again", "cancel to close the detail view and show the list", 600},
             &Playthrough::PartyMenuDetailClosed},
            {{"balm-all", "the balm on everyone", "the Mender's Balm's picker on the whole party", 900},
             &Playthrough::PartyMenuBalmAll},
            {{"balm-refused", "the balm refused", "the balm's use on the party at full health to be refused",
              600},
             &Playthrough::PartyMenuBalmRefused},
            {{"no-key-items", "no key items", "Key Items to find none and keep the command bar", 600},
             &Playthrough::PartyMenuNoKeyItems},
            {{"partymenu-closed", "the menu closed", "the menu to close", 900},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyMenuStocked() {
    const std::map<std::int32_t, Item> items = Items();
    const auto charm = items.find(kPartyMenuCharm);
    const auto balm = items.find(kPartyMenuBalm);
    if (charm == items.end() || balm == items.end() || !MenuClosed())
        return std::nullopt;
    return fmt::format("the bag holds {} x{} and {} x{}; {}", charm->second.name, charm->second.count,
                       balm->second.name, balm->second.count, DescribeItems(items));
}

std::optional<std::string> Playthrough::PartyMenuUseList() {
    const owned::ItemMenuScreen* screen = PartyMenuItemScreen(owned::ItemMenuScreen::kUseList);
    const owned::OwnedItemRow* row = screen != nullptr ? PartyMenuCursorRow(*screen) : nullptr;
    if (row == nullptr)
        return std::nullopt;
    std::vector<std::string> names;
    for (const owned::OwnedItemRow& shown : screen->itemList->rows())
        names.push_back(shown.name);
    return fmt::format("the use list shows {} rows ({}), the cursor on row {} ({})", names.size(),
                       Joined(names), screen->itemList->cursorIndex(), row->name);
}

std::optional<std::string> Playthrough::PartyMenuListPaged() {
    const owned::ItemMenuScreen* screen = PartyMenuItemScreen(owned::ItemMenuScreen::kUseList);
    const owned::OwnedItemRow* row = screen != nullptr ? PartyMenuCursorRow(*screen) : nullptr;
    if (row == nullptr || row->id != kPartyMenuCharm ||
        screen->itemList->cursorIndex() + 1 != static_cast<std::int32_t>(screen->itemList->rows().size()))
        return std::nullopt;
    return fmt::format("the page key moved the cursor to the last row, {} ({})",
                       screen->itemList->cursorIndex(), row->name);
}

std::optional<std::string> Playthrough::PartyMenuCharmDetail() {
    const owned::ItemDetailPager* pager = PartyMenuDetail(kPartyMenuCharm);
    if (pager == nullptr)
        return std::nullopt;
    return fmt::format("the detail view shows the Lantern Charm: {} page(s), {} of member cards{}",
                       pager->pageCount(), pager->entryPages().size(),
                       pager->emptyMessageShown() ? ", the no-member message shown" : "");
}

std::optional<std::string> Playthrough::PartyMenuDetailClosed() {
    const owned::ItemMenuScreen* screen = PartyMenuItemScreen(owned::ItemMenuScreen::kUseList);
    const owned::OwnedItemRow* row = screen != nullptr ? PartyMenuCursorRow(*screen) : nullptr;
    if (row == nullptr || row->id != kPartyMenuCharm || screen->detailPanel->gameObject()->activeSelf())
        return std::nullopt;
    return fmt::format("the detail view closed, the list's cursor still on row {} ({})",
                       screen->itemList->cursorIndex(), row->name);
}

std::optional<std::string> Playthrough::PartyMenuBalmAll() {
    const owned::ItemMenuScreen* screen = PartyMenuItemScreen(owned::ItemMenuScreen::kPicker);
    if (screen == nullptr || !screen->picker || screen->picker->itemId() != kPartyMenuBalm ||
        screen->picker->state() != owned::ItemTargetPicker::kChooseAll)
        return std::nullopt;
    return fmt::format("the Mender's Balm's picker chooses all {} members at once",
                       screen->picker->selectableCount());
}

std::optional<std::string> Playthrough::PartyMenuBalmRefused() {
    const owned::ItemMenuScreen* screen = PartyMenuItemScreen(owned::ItemMenuScreen::kPicker);
    if (screen == nullptr || screen->picker->state() != owned::ItemTargetPicker::kChooseAll ||
        !Seen("Item: Mender's Balm would change nothing on Ada, Brann, Cela, Dorn; refused"))
        return std::nullopt;
    const std::map<std::int32_t, Item> items = Items();
    const auto balm = items.find(kPartyMenuBalm);
    return fmt::format(
        "the balm would change nothing on the party and is refused, the picker staying on the "
        "whole party; {} x{} kept; {}",
        balm != items.end() ? balm->second.name : "no balm", balm != items.end() ? balm->second.count : 0,
        DescribeParty(Party()));
}

std::optional<std::string> Playthrough::PartyMenuNoKeyItems() {
    const owned::ItemMenuScreen* screen = PartyMenuItemScreen(owned::ItemMenuScreen::kCommandBar);
    if (screen == nullptr || screen->commandCursor() != 1 || !Seen("Item: Mender's Balm"))
        return std::nullopt;
    return fmt::format(
        "Key Items finds no key item in the bag: the page stays on its command bar, the cursor on "
        "command row {}",
        screen->commandCursor());
}

}  // namespace game
