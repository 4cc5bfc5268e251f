// The menus' smaller paths by the mouse. The item use screen's detail toggle (a script with the line `stages
// mpath-item-detail`, on the pointer-driven menus): the stages of a new game as far as the town, the member
// page's Items button opening the item use screen on its list, a click on the detail toggle turning the
// first row's text from its name to its description (the toggle's arrow turned), a second click turning it
// back, and the menu closed. The traveller's trial's entry prompt on keys (`stages mpath-trial-prompt`): the
// trial stone on Mistwood Road opens its entry list, decide asks about its entry and the question's No brings
// the list back, and cancel ends the prompt with no member sent; the same prompt moved through on keys
// (`stages trial-prompt-moves`), its one entry stepped, paged and asked for its detail, then yes and the
// member row's cursor moved to the member sent. The healers' ledger's leaf and seal on the key-driven item
// page
// (`stages menu-paths-ledger`), on the member page's item use screen (`stages ledger-leaf-member`) and on the
// pointer-driven item page (`stages ledger-leaf-page`), whose teaching text, use panel and arrange mode the
// last one follows. Each stage with its detector.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/grids/ItemUsePromptScreen.h"
#include "game/menu/grids/ItemUsePromptView.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/ItemTargetPanel.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/menu/save/ItemUseScreen.h"
#include "game/menu/save/ItemUseScreenView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/widgets/MenuCursor.h"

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

// The trial's entry prompt: its list state and its question's state; Mistwood Road, and the tile below the
// trial stone (at (3, 2)), facing up.
constexpr std::int32_t kMenuPathsPromptList = 2;
constexpr std::int32_t kMenuPathsPromptAsked = 8;
constexpr std::int32_t kMenuPathsPromptMembers = 6;
constexpr std::int32_t kMenuPathsRoadMap = 2;
constexpr std::int32_t kMenuPathsStoneX = 3;
constexpr std::int32_t kMenuPathsStoneY = 3;
constexpr std::int32_t kMenuPathsFacingUp = 1;
constexpr const char* kMenuPathsTrialEnded = "Event 'mistwood_solo_trial' ended";

// The trial's entry prompt while it is open in that state, or null.
const ItemUsePromptScreen* MenuPathsPrompt(std::int32_t state) {
    const ItemUsePromptScreen* screen = eng::FindObjectOfType<ItemUsePromptScreen>();
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy() || !screen->IsOpen() ||
        screen->CurrentState() != state || screen->entries().empty())
        return nullptr;
    return screen;
}

std::int32_t MenuPathsPromptCursor(const ItemUsePromptScreen& screen) {
    const MenuCursor* cursor = screen.entryCursor.get();
    return cursor != nullptr ? cursor->Index() : -1;
}

// The prompt's list as the stages print it: its entries, the cursor's entry and the description label.
std::string MenuPathsDescribePrompt(const ItemUsePromptScreen& screen) {
    const std::int32_t index = MenuPathsPromptCursor(screen);
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < screen.entries().size();
    const eng::Text* label = screen.view != nullptr ? screen.view->descriptionLabel.get() : nullptr;
    return fmt::format(
        "the entry list of {} entries, the cursor on entry {} ({}), the detail mode {}, the "
        "description label \"{}\"",
        screen.entries().size(), index,
        inside ? screen.entries()[static_cast<std::size_t>(index)].name : std::string("none"),
        screen.detailMode() ? "on" : "off", label != nullptr ? label->text() : std::string());
}

// The healers' ledger: its lectern on the shrine's first floor at (3, 2), met from (3, 3) facing up; its leaf
// (a learning item teaching ability 5, Mend, to Ada) and its seal (an item whose use names no target).
constexpr std::int32_t kMenuPathsShrineMap = 3;
constexpr std::int32_t kMenuPathsLedgerX = 3;
constexpr std::int32_t kMenuPathsLedgerY = 3;
constexpr std::int32_t kMenuPathsLeaf = 1794;
constexpr std::int32_t kMenuPathsSeal = 1795;
constexpr std::int32_t kMenuPathsMend = 5;
constexpr const char* kMenuPathsLedgerGivenKey = "field.ledger.given";
constexpr const char* kMenuPathsLedgerEnded = "Event 'shrine_ledger' ended";

// The field menu's item page while it is shown in that state, or null.
const owned::ItemMenuScreen* MenuPathsItemPage(int state) {
    const owned::ItemMenuScreen* screen = eng::FindObjectOfType<owned::ItemMenuScreen>();
    if (screen == nullptr || !screen->gameObject()->activeSelf() || screen->state() != state ||
        !screen->itemList)
        return nullptr;
    return screen;
}

// The id of the item page's row under the list's cursor (0 for none).
std::int32_t MenuPathsCursorItem(const owned::ItemMenuScreen& screen) {
    const auto& rows = screen.itemList->rows();
    const std::int32_t index = screen.itemList->cursorIndex();
    return index >= 0 && index < static_cast<std::int32_t>(rows.size())
               ? rows[static_cast<std::size_t>(index)].id
               : 0;
}

// Whether the party member on slot 0 (Ada) knows the ability.
bool MenuPathsLeaderKnows(std::int32_t abilityId) {
    const auto leader = UserDataManager::Instance().GetPartyCharacterAt(0);
    return leader != nullptr &&
           std::any_of(leader->Pairs().begin(), leader->Pairs().end(), [abilityId](const auto& entry) {
               return entry != nullptr && entry->GetData().FirstId == abilityId;
           });
}

// The owned count of the item among the counts by item id.
std::int32_t MenuPathsCount(const std::map<std::int32_t, std::int32_t>& counts, std::int32_t id) {
    const auto found = counts.find(id);
    return found != counts.end() ? found->second : 0;
}

// The member page's item use screen while it is open, on its target side when `targets`, else on its item
// list, or null.
const ItemUseScreen* MenuPathsItemUseOn(bool targets) {
    const ItemUseScreen* screen = eng::FindObjectOfType<ItemUseScreen>();
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy() || !screen->IsOpen() ||
        screen->targetMode() != targets || screen->itemCursor() == nullptr ||
        screen->targetCursor() == nullptr)
        return nullptr;
    return screen;
}

// The id of the item use screen's row under its item cursor (0 for none).
std::int32_t MenuPathsItemUseCursorItem(const ItemUseScreen& screen) {
    const std::int32_t index = screen.itemCursor()->Index();
    return index >= 0 && static_cast<std::size_t>(index) < screen.entries().size()
               ? screen.entries()[static_cast<std::size_t>(index)].masterId
               : 0;
}

// The pointer-driven item page's use list row under its cursor (null for none).
const ItemRowRecord* MenuPathsPageCursorRow(const items::ItemMenuController& page) {
    const auto& rows = page.itemList->rows();
    const std::int32_t index = page.itemList->cursorIndex();
    return index >= 0 && index < static_cast<std::int32_t>(rows.size())
               ? &rows[static_cast<std::size_t>(index)]
               : nullptr;
}

// The text of the pointer-driven item page's description area.
std::string MenuPathsPageDescription(const items::ItemMenuController& page) {
    const eng::Text* text = page.itemList->description.get();
    return text != nullptr ? text->text() : std::string();
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MenuPathsTrialPromptStages() {
    // A new game in Emberford as the playthrough starts it, out by the south exit onto Mistwood Road and up
    // to the trial stone, then its entry prompt.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"mp-stone", "the trial stone", "the walk out of town and up to the trial stone at (3, 2)",
              1800},
             &Playthrough::MenuPathsStoneReached},
            {{"mp-trial-list", "the entry list", "decide at the stone to open the trial's entry list", 1200},
             &Playthrough::MenuPathsTrialList},
            {{"mp-trial-asked", "the question", "decide to ask whether to send the entry", 600},
             &Playthrough::MenuPathsTrialAsked},
            {{"mp-trial-declined", "the question declined",
              "decide on the question's No to go back to the list", 600},
             &Playthrough::MenuPathsTrialDeclined},
            {{"mp-trial-ended", "the prompt ended",
              "cancel to end the prompt with no member sent, and the trial's event to end", 600},
             &Playthrough::MenuPathsTrialEnded},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuPathsStoneReached() {
    return SpotReached(kMenuPathsRoadMap, kMenuPathsStoneX, kMenuPathsStoneY, kMenuPathsFacingUp);
}

std::optional<std::string> Playthrough::MenuPathsTrialList() {
    const ItemUsePromptScreen* screen = MenuPathsPrompt(kMenuPathsPromptList);
    if (screen == nullptr || MenuPathsPromptCursor(*screen) != 0)
        return std::nullopt;
    return MenuPathsDescribePrompt(*screen);
}

std::optional<std::string> Playthrough::MenuPathsTrialAsked() {
    const ItemUsePromptScreen* screen = MenuPathsPrompt(kMenuPathsPromptAsked);
    if (screen == nullptr || screen->popup() == nullptr || !screen->currentEntry().has_value())
        return std::nullopt;
    return fmt::format("the question about {} open", screen->currentEntry()->name);
}

std::optional<std::string> Playthrough::MenuPathsTrialDeclined() {
    const ItemUsePromptScreen* screen = MenuPathsPrompt(kMenuPathsPromptList);
    if (screen == nullptr || screen->popup() != nullptr)
        return std::nullopt;
    return "the question closed by No, " + MenuPathsDescribePrompt(*screen);
}

std::optional<std::string> Playthrough::MenuPathsTrialEnded() {
    const ItemUsePromptScreen* screen = eng::FindObjectOfType<ItemUsePromptScreen>();
    // The trial's event goes on once the prompt has closed, and ends without a battle.
    if ((screen != nullptr && screen->IsOpen()) || !Seen(kMenuPathsTrialEnded))
        return std::nullopt;
    return "the entry prompt closed with no member sent, the trial's event over; " + DescribeParty(Party());
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenuPathsTrialMovesStages() {
    // The walk of the trial prompt's own stages up to the stone, then the prompt's keys through to a member
    // sent.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"tm-stone", "the trial stone", "the walk out of town and up to the trial stone at (3, 2)",
              1800},
             &Playthrough::MenuPathsStoneReached},
            {{"tm-list", "the entry list", "decide at the stone to open the trial's entry list", 1200},
             &Playthrough::MenuPathsTrialList},
            {{"tm-asked", "the question",
              "Right, the page key and the detail key on the one entry, then decide to ask about it", 600},
             &Playthrough::MenuPathsTrialAsked},
            {{"tm-members", "the member row", "Left and decide to answer yes: the member row on Ada", 600},
             &Playthrough::MenuPathsTrialMembers},
            {{"tm-member-moved", "Brann picked", "Right to move the member row's cursor to Brann", 600},
             &Playthrough::MenuPathsTrialMemberMoved},
            {{"tm-sent", "Brann sent", "decide to send Brann: the prompt closes", 600},
             &Playthrough::MenuPathsTrialSent},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuPathsTrialMembers() {
    return MenuPathsTrialMemberAt(0);
}

std::optional<std::string> Playthrough::MenuPathsTrialMemberMoved() {
    return MenuPathsTrialMemberAt(1);
}

std::optional<std::string> Playthrough::MenuPathsTrialMemberAt(std::int32_t index) {
    const ItemUsePromptScreen* screen = MenuPathsPrompt(kMenuPathsPromptMembers);
    const MenuCursor* cursor = screen != nullptr ? screen->memberCursor.get() : nullptr;
    const auto party = UserDataManager::Instance().GetPartyCharacters();
    if (cursor == nullptr || cursor->Index() != index || static_cast<std::size_t>(index) >= party.size() ||
        party[static_cast<std::size_t>(index)] == nullptr || !screen->currentEntry().has_value())
        return std::nullopt;
    return fmt::format("the member row for the {}, its cursor on member {} ({})",
                       screen->currentEntry()->name, index,
                       party[static_cast<std::size_t>(index)]->GetName());
}

std::optional<std::string> Playthrough::MenuPathsTrialSent() {
    const ItemUsePromptScreen* screen = eng::FindObjectOfType<ItemUsePromptScreen>();
    if (screen == nullptr || screen->IsOpen())
        return std::nullopt;
    return "the entry prompt closed with a member sent; " + DescribeParty(Party());
}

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

const std::vector<Playthrough::RoadStage>& Playthrough::MenuPathsLedgerStages() {
    // The walk into the shrine as omen_trial.txt takes it, up to the ledger's lectern, then the item page.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        const std::vector<RoadStage> own = {
            {{"ledger", "the healers' ledger", "the walk up to the ledger's lectern, facing it from (3, 3)",
              900},
             &Playthrough::MenuPathsLedgerReached},
            {{"ledger-given", "the leaf and the seal",
              "decide at the lectern: its leaf and seal go into the bag", 900},
             &Playthrough::MenuPathsLedgerGiven},
            {{"ledger-leaf", "the leaf chosen",
              "the menu, its item page's use list and the cursor on the leaf", 900},
             &Playthrough::MenuPathsLedgerLeafChosen},
            {{"ledger-read", "the leaf read", "decide to read the leaf: Ada learns Mend", 600},
             &Playthrough::MenuPathsLedgerLeafRead},
            {{"ledger-picker", "the seal's picker",
              "the cursor on the seal and decide to open the target picker", 600},
             &Playthrough::MenuPathsLedgerSealPicker},
            {{"ledger-sealed", "the seal pressed",
              "decide on Ada to press the seal, whose use names no target", 600},
             &Playthrough::MenuPathsLedgerSealed},
            {{"ledger-closed", "the menu closed", "the menu key to close the menu", 600},
             &Playthrough::MenuPathsLedgerClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuPathsLedgerReached() {
    return SpotReached(kMenuPathsShrineMap, kMenuPathsLedgerX, kMenuPathsLedgerY, kMenuPathsFacingUp);
}

std::optional<std::string> Playthrough::MenuPathsLedgerGiven() {
    const std::map<std::int32_t, Item> items = Items();
    const std::string shown = ShownText(kMenuPathsLedgerGivenKey);
    if (shown.empty() || !Seen(kMenuPathsLedgerEnded) || MenuPathsCount(ItemCounts(), kMenuPathsLeaf) != 1 ||
        MenuPathsCount(ItemCounts(), kMenuPathsSeal) != 1)
        return std::nullopt;
    return fmt::format("\"{}\"; Ada {} Mend; {}", shown,
                       MenuPathsLeaderKnows(kMenuPathsMend) ? "knows" : "lacks", DescribeItems(items));
}

std::optional<std::string> Playthrough::MenuPathsLedgerLeafChosen() {
    const owned::ItemMenuScreen* screen = MenuPathsItemPage(owned::ItemMenuScreen::kUseList);
    if (screen == nullptr || MenuPathsCursorItem(*screen) != kMenuPathsLeaf)
        return std::nullopt;
    return fmt::format("the use list of {} rows, the cursor on row {} ({})", screen->itemList->rows().size(),
                       screen->itemList->cursorIndex(), Items().at(kMenuPathsLeaf).name);
}

std::optional<std::string> Playthrough::MenuPathsLedgerLeafRead() {
    const owned::ItemMenuScreen* screen = MenuPathsItemPage(owned::ItemMenuScreen::kUseList);
    const owned::MenuHelpWindow* help = screen != nullptr ? screen->helpWindow.get() : nullptr;
    const std::map<std::int32_t, Item> items = Items();
    // The leaf is used up, Ada knows Mend and the learning's message stands pinned in the help window.
    if (help == nullptr || !help->pinned() || help->text().empty() || !MenuPathsLeaderKnows(kMenuPathsMend) ||
        MenuPathsCount(ItemCounts(), kMenuPathsLeaf) != 0)
        return std::nullopt;
    return fmt::format("the help window pinned to \"{}\"; Ada knows Mend; the leaf used up, {}", help->text(),
                       DescribeItems(items));
}

std::optional<std::string> Playthrough::MenuPathsLedgerSealPicker() {
    const owned::ItemMenuScreen* screen = MenuPathsItemPage(owned::ItemMenuScreen::kPicker);
    if (screen == nullptr || !screen->picker || screen->picker->itemId() != kMenuPathsSeal ||
        screen->picker->state() != owned::ItemTargetPicker::kChooseOne)
        return std::nullopt;
    return fmt::format("the seal's target picker on one of {} members, the cursor on member {}",
                       screen->picker->selectableCount(), screen->picker->cursorIndex());
}

std::optional<std::string> Playthrough::MenuPathsLedgerSealed() {
    const owned::ItemMenuScreen* screen = MenuPathsItemPage(owned::ItemMenuScreen::kPicker);
    // The seal's use names no target: it is used up and the picker closes at once, the field told of the
    // seal's value; what follows is the field's, and the item page stays where it was.
    if (screen == nullptr || !screen->picker || screen->picker->state() != owned::ItemTargetPicker::kClosed ||
        MenuPathsCount(ItemCounts(), kMenuPathsSeal) != 0 || MenuClosed())
        return std::nullopt;
    return "the seal pressed on Ada and used up, the picker closed, the menu still open; " +
           DescribeItems(Items());
}

std::optional<std::string> Playthrough::MenuPathsLedgerClosed() {
    if (!MenuClosed() || !Seen("Menu: closed"))
        return std::nullopt;
    return "the menu closed by the menu key; " + Describe(Spot());
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenuPathsLeafMemberStages() {
    // The save at the shrine's entrance loaded on the pointer interface, the walk up to the ledger's lectern,
    // then the member page's item use screen.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("title");
        const std::vector<RoadStage> own = {
            {{"leaf-member-field", "the shrine loaded",
              "the title's Load and the newest slot to bring back the shrine's entrance at (8, 4)", 1800},
             &Playthrough::ResultsSaveField},
            {{"leaf-member-ledger", "the healers' ledger",
              "the walk up to the ledger's lectern, facing it from (3, 3)", 900},
             &Playthrough::MenuPathsLedgerReached},
            {{"leaf-member-given", "the leaf and the seal",
              "decide at the lectern: its leaf and seal go into the bag", 900},
             &Playthrough::MenuPathsLedgerGiven},
            {{"leaf-member-list", "the leaf on the item use list",
              "the menu, Members, the page's Items button and a click on the leaf's row", 900},
             &Playthrough::MenuPathsLeafMemberList},
            {{"leaf-member-targets", "the leaf's target side",
              "a second click on the leaf's row to choose it: the target side, its cursor on Ada", 600},
             &Playthrough::MenuPathsLeafMemberTargets},
            {{"leaf-member-refused", "the leaf refused for Ada",
              "two clicks on Ada's row: the member page does not teach from a learning item", 600},
             &Playthrough::MenuPathsLeafMemberRefused},
            {{"leaf-member-closed", "the menu closed",
              "the back button back to the list, out of the screen and out of the menu", 900},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuPathsLeafMemberList() {
    const ItemUseScreen* screen = MenuPathsItemUseOn(false);
    if (screen == nullptr || MenuPathsItemUseCursorItem(*screen) != kMenuPathsLeaf)
        return std::nullopt;
    return fmt::format("the item use screen's list of {} items, the cursor on row {} ({})",
                       screen->entries().size(), screen->itemCursor()->Index(),
                       Items().at(kMenuPathsLeaf).name);
}

std::optional<std::string> Playthrough::MenuPathsLeafMemberTargets() {
    const ItemUseScreen* screen = MenuPathsItemUseOn(true);
    if (screen == nullptr || !screen->chosenItem().has_value() ||
        screen->chosenItem()->masterId != kMenuPathsLeaf)
        return std::nullopt;
    return fmt::format("the target side for the {}, the cursor on member {}", screen->chosenItem()->name,
                       screen->targetCursor()->Index());
}

std::optional<std::string> Playthrough::MenuPathsLeafMemberRefused() {
    const ItemUseScreen* screen = MenuPathsItemUseOn(true);
    // Whether a learning item serves one member is the variant's question, which the sample's rules answer
    // no: the leaf stays in the bag and Ada does not learn Mend from this page.
    if (screen == nullptr || !Seen("Item: Ledger Leaf refused for Ada") ||
        MenuPathsLeaderKnows(kMenuPathsMend) || MenuPathsCount(ItemCounts(), kMenuPathsLeaf) != 1)
        return std::nullopt;
    return "the leaf refused for Ada, the target side kept; Ada lacks Mend; " + DescribeItems(Items());
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenuPathsLeafPageStages() {
    // The save at the shrine's entrance loaded on the pointer interface, the walk up to the ledger's lectern,
    // then the pointer-driven item page.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("title");
        const std::vector<RoadStage> own = {
            {{"leaf-page-field", "the shrine loaded",
              "the title's Load and the newest slot to bring back the shrine's entrance at (8, 4)", 1800},
             &Playthrough::ResultsSaveField},
            {{"leaf-page-ledger", "the healers' ledger",
              "the walk up to the ledger's lectern, facing it from (3, 3)", 900},
             &Playthrough::MenuPathsLedgerReached},
            {{"leaf-page-given", "the leaf and the seal",
              "decide at the lectern: its leaf and seal go into the bag", 900},
             &Playthrough::MenuPathsLedgerGiven},
            {{"leaf-page-list", "the leaf on the use list",
              "the menu, Items and a click on the leaf's row of the use list", 900},
             &Playthrough::MenuPathsLeafPageList},
            {{"leaf-page-taught", "the leaf taught",
              "a second click on the leaf's row: Ada learns Mend, the teaching's text in the description",
              600},
             &Playthrough::MenuPathsLeafPageTaught},
            {{"leaf-page-described", "the description back",
              "three seconds on, the cursor row's own description in its place", 600},
             &Playthrough::MenuPathsLeafPageDescribed},
            {{"leaf-page-targets", "the seal's use panel",
              "two clicks on the seal's row: the use panel over the party", 600},
             &Playthrough::MenuPathsLeafPageTargets},
            {{"leaf-page-sealed", "the seal pressed",
              "a click on Ada presses the seal, whose use names no target", 600},
             &Playthrough::MenuPathsLeafPageSealed},
            {{"leaf-page-again", "the use list again",
              "Members, then Items again: the page shown on its use list, the seal gone", 600},
             &Playthrough::MenuPathsLeafPageAgain},
            {{"leaf-page-arrange", "the arrange mode", "Arrange and By Hand: the list's arrange mode", 600},
             &Playthrough::PartyMenuPointerByHand},
            {{"leaf-page-picked", "the first row picked",
              "a click on the first row: the arrange mode's second pick", 600},
             &Playthrough::MenuPathsLeafPagePicked},
            {{"leaf-page-unpicked", "the pick taken back",
              "the back button: the arrange mode's first pick again", 600},
             &Playthrough::MenuPathsLeafPageUnpicked},
            {{"leaf-page-closed", "the menu closed",
              "the back button out of the arrange mode and out of the menu", 900},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuPathsLeafPageList() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    const ItemRowRecord* row = page != nullptr ? MenuPathsPageCursorRow(*page) : nullptr;
    if (row == nullptr || row->masterId != kMenuPathsLeaf)
        return std::nullopt;
    const std::vector<std::string> names = PointerItemsNames(*page);
    return fmt::format("the use list of {} rows ({}), the cursor on row {} ({})", names.size(), Joined(names),
                       page->itemList->cursorIndex(), row->name);
}

std::optional<std::string> Playthrough::MenuPathsLeafPageTaught() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    // The leaf is used up, Ada knows Mend and the page's own text holds the description area.
    if (page == nullptr || !page->itemList->descriptionLocked() || !MenuPathsLeaderKnows(kMenuPathsMend) ||
        MenuPathsCount(ItemCounts(), kMenuPathsLeaf) != 0)
        return std::nullopt;
    return fmt::format("the description held at \"{}\"; Ada knows Mend; the leaf used up, {}",
                       MenuPathsPageDescription(*page), DescribeItems(Items()));
}

std::optional<std::string> Playthrough::MenuPathsLeafPageDescribed() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    const ItemRowRecord* row = page != nullptr ? MenuPathsPageCursorRow(*page) : nullptr;
    if (row == nullptr || page->itemList->descriptionLocked())
        return std::nullopt;
    return fmt::format("the description of row {} ({}) back: \"{}\"", page->itemList->cursorIndex(),
                       row->name, MenuPathsPageDescription(*page));
}

std::optional<std::string> Playthrough::MenuPathsLeafPageTargets() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseOnMembers);
    if (page == nullptr || !page->targetPanel || !page->currentItem().has_value() ||
        page->currentItem()->masterId != kMenuPathsSeal ||
        page->targetPanel->state() != items::ItemTargetPanel::kSingleTarget)
        return std::nullopt;
    return fmt::format("the use panel for the {} over {} rows", page->currentItem()->name,
                       page->targetPanel->rows().size());
}

std::optional<std::string> Playthrough::MenuPathsLeafPageSealed() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseOnMembers);
    // The seal's use names no target: it is used up and the panel falls idle, the field told of the seal's
    // value; the page stays where it was.
    if (page == nullptr || !page->targetPanel ||
        page->targetPanel->state() != items::ItemTargetPanel::kIdle ||
        MenuPathsCount(ItemCounts(), kMenuPathsSeal) != 0 || MenuClosed())
        return std::nullopt;
    return "the seal pressed on Ada and used up, the use panel idle, the menu still open; " +
           DescribeItems(Items());
}

std::optional<std::string> Playthrough::MenuPathsLeafPageAgain() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    // Shown again from its use panel, whose item is used up, the page falls back to its use list.
    if (page == nullptr || MenuPathsCount(ItemCounts(), kMenuPathsSeal) != 0)
        return std::nullopt;
    const std::vector<std::string> names = PointerItemsNames(*page);
    return fmt::format("the use list of {} rows ({}), the cursor on row {}", names.size(), Joined(names),
                       page->itemList->cursorIndex());
}

std::optional<std::string> Playthrough::MenuPathsLeafPagePicked() {
    return MenuPathsLeafPageArrangeIn(items::ItemListPanel::kArrangeSecond);
}

std::optional<std::string> Playthrough::MenuPathsLeafPageUnpicked() {
    return MenuPathsLeafPageArrangeIn(items::ItemListPanel::kArrangeFirst);
}

std::optional<std::string> Playthrough::MenuPathsLeafPageArrangeIn(std::int32_t state) {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kArrange);
    const ItemRowRecord* row = page != nullptr ? MenuPathsPageCursorRow(*page) : nullptr;
    if (row == nullptr || page->itemList->state() != state)
        return std::nullopt;
    return fmt::format("the arrange mode's {} pick, the cursor on row {} ({}): {}",
                       state == items::ItemListPanel::kArrangeSecond ? "second" : "first",
                       page->itemList->cursorIndex(), row->name, Joined(PointerItemsNames(*page)));
}

}  // namespace game
