// The menus' smaller paths by the mouse. The item use screen's detail toggle (a script with the line `stages
// mpath-item-detail`, on the pointer-driven menus): the stages of a new game as far as the town, the member
// page's Items button opening the item use screen on its list, a click on the detail toggle turning the
// first row's text from its name to its description (the toggle's arrow turned), a second click turning it
// back, and the menu closed. Each stage with its detector.
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/menu/save/ItemUseScreen.h"
#include "game/menu/save/ItemUseScreenView.h"

namespace game {

namespace {

// The item use screen's list state.
constexpr std::int32_t kMenuPathsItemList = 2;

// The item use screen while it shows its item list, or null.
const ItemUseScreen* MenuPathsItemUseList() {
    const ItemUseScreen* screen = eng::FindObjectOfType<ItemUseScreen>();
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy() || !screen->IsOpen() ||
        screen->CurrentState() != kMenuPathsItemList || screen->view == nullptr ||
        screen->view->itemText == nullptr || screen->entries().empty())
        return nullptr;
    return screen;
}

// Whether the toggle's arrow is turned from its rest (no arrow: not turned).
bool MenuPathsArrowTurned(const ItemUseScreenView& view) {
    const eng::GameObject* arrow = view.toggleArrow.get();
    return arrow != nullptr && arrow->transform()->localRotation().w < 0.9999f;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MenuPathsItemDetailStages() {
    // A new game in Emberford as the playthrough starts it, then the menu's member page and its item use.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"mp-item-use", "the item use screen",
              "the menu key, a click on Members and one on the page's Items button", 1800},
             &Playthrough::MenuPathsItemUseOpen},
            {{"mp-detail-on", "the description shown", "a click on the detail toggle", 600},
             &Playthrough::MenuPathsDetailShown},
            {{"mp-detail-off", "the name shown again", "a second click on the detail toggle", 600},
             &Playthrough::MenuPathsDetailHidden},
            {{"mp-menu-closed", "the menu closed", "the back button twice to leave the screen and the menu",
              600},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuPathsItemUseText(bool detail) {
    const ItemUseScreen* screen = MenuPathsItemUseList();
    if (screen == nullptr || screen->detailMode() != detail)
        return std::nullopt;
    const ItemRowRecord& first = screen->entries().front();
    const std::string& shown = screen->view->itemText->text();
    // The row's text follows the mode: its description in the detail mode, else its name.
    if (shown != (detail ? first.description : first.name) || shown.empty())
        return std::nullopt;
    return fmt::format(
        "the item use screen's list of {} items, the detail mode {}, the first row's text \"{}\", "
        "the toggle's arrow {}",
        screen->entries().size(), detail ? "on" : "off", shown,
        MenuPathsArrowTurned(*screen->view) ? "turned" : "at rest");
}

std::optional<std::string> Playthrough::MenuPathsItemUseOpen() {
    return MenuPathsItemUseText(false);
}

std::optional<std::string> Playthrough::MenuPathsDetailShown() {
    return MenuPathsItemUseText(true);
}

std::optional<std::string> Playthrough::MenuPathsDetailHidden() {
    return MenuPathsItemUseText(false);
}

}  // namespace game
