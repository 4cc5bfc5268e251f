// The menu frame's cursor memory (a script with the line `stages mframe-memory`): the pointer-driven field
// menu by the mouse on a desktop. A new game; the menu's options page, its first tab's page and there the
// cursor memory turned on; the menu closed and opened again, which brings back the page it showed last (the
// options, on the tab left) at once, where without the memory it opens on the equipment page. Its Items
// command shows the use list, which Arrange sorts by name, by count (the most first), by name again and by
// kind in turn, each order asked first and answered Yes; the back button closes the menu.
//
// The town almanac (`stages mframe-almanac`): Emberford's almanac in the north yard, whose event opens the
// pointer-driven save dialog asking first. Its No asks whether to go on without saving, and that question's
// No asks to save again; Yes opens the slot list, whose back button (nothing saved) asks whether to go on
// without saving: No keeps the list, Yes leaves the dialog and the almanac closes. Opened again, its No and
// the next question's Yes leave it at once. Nothing is saved.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/OptionPage.h"
#include "game/menu/items/OptionPageSet.h"
#include "game/menu/items/OptionsScreen.h"
#include "game/menu/items/PointerSaveFlow.h"
#include "game/menu/items/PointerSaveFlowParts.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/EventPanelView.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game {

namespace {

// The menu frame's page kind of the options page.
constexpr std::int32_t kMenuFrameOptionsKind = 7;

// The pointer-driven options page while it is shown in that state (the menu builds it see-through and off the
// screen), or null.
const OptionsScreen* MenuFrameOptions(std::int32_t state) {
    const OptionsScreen* screen = eng::FindObjectOfType<OptionsScreen>();
    if (screen == nullptr || !screen->canvasGroup || screen->canvasGroup->alpha() < 1.0f ||
        screen->CurrentState() != state)
        return nullptr;
    return screen;
}

// The kind of the page the options page shows (0 for none).
std::int32_t MenuFramePageKind(const OptionsScreen& screen) {
    const items::OptionPage* page = screen.pageSet ? screen.pageSet->currentPage() : nullptr;
    return page != nullptr ? page->pageKind : 0;
}

// The pointer-driven item page's use list while no question or order list is open over it, or null.
const items::ItemMenuController* MenuFrameUseList() {
    const items::ItemMenuController* page = eng::FindObjectOfType<items::ItemMenuController>();
    if (page == nullptr || !page->gameObject()->activeInHierarchy() ||
        page->mode() != items::ItemMenuController::kUseList || !page->canvasGroup ||
        page->canvasGroup->alpha() < 1.0f || !page->itemList || !page->commandBar ||
        page->commandBar->IsBusy() || page->commandBar->IsOptionListOpen() || page->itemList->rows().empty())
        return nullptr;
    return page;
}

// The use list's rows as a stage line writes them ("Herb Tonic (kind 1) x5, ...").
std::string MenuFrameRows(const items::ItemMenuController& page) {
    std::vector<std::string> rows;
    for (const ItemRowRecord& row : page.itemList->rows())
        rows.push_back(fmt::format("{} (kind {}) x{}", row.name, row.kind, row.count));
    std::string joined;
    for (const std::string& row : rows)
        joined += (joined.empty() ? "" : ", ") + row;
    return joined;
}

// The use list sorted since `last` (the rows the stage before left, then the rows now): its rows in another
// order than `last` and in the order `before` gives.
std::optional<std::string> MenuFrameSortedRows(
    std::string& last, const char* order,
    const std::function<bool(const ItemRowRecord&, const ItemRowRecord&)>& before) {
    const items::ItemMenuController* page = MenuFrameUseList();
    if (page == nullptr)
        return std::nullopt;
    const std::vector<ItemRowRecord>& rows = page->itemList->rows();
    const std::string now = MenuFrameRows(*page);
    if (now == last || !std::is_sorted(rows.begin(), rows.end(), before))
        return std::nullopt;
    const std::string was = last;
    last = now;
    return fmt::format("sorted by {}: {} (before {})", order, now, was);
}

const char* MenuFrameMemory() {
    return ConfigManager::Instance().IsCursorMemoryOn() ? "on" : "off";
}

// The almanac: its map, its front and the player's facing there (up), its lines.
constexpr std::int32_t kMenuFrameAlmanacMap = 1;
constexpr std::int32_t kMenuFrameAlmanacX = 10;
constexpr std::int32_t kMenuFrameAlmanacY = 2;
constexpr std::int32_t kMenuFrameFacingUp = 1;
constexpr const char* kMenuFrameOpenKey = "field.almanac.open";
constexpr const char* kMenuFrameClosedKey = "field.almanac.closed";

// The pointer save dialog while it is in `state`, or null.
const PointerSaveFlow* MenuFrameSaveFlow(SaveFlowState state) {
    const PointerSaveFlow* flow = eng::FindObjectOfType<PointerSaveFlow>();
    return flow != nullptr && flow->HasStateMachine() && flow->CurrentState() == state ? flow : nullptr;
}

// The dialog's question while it shows, or null.
const ButtonPopup* MenuFrameQuestion(const PointerSaveFlow& flow) {
    const ButtonPopup* popup = flow.popup();
    return popup != nullptr && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
}

// The question's caption while the dialog asks it in `state`, or "".
std::string MenuFrameAsked(SaveFlowState state) {
    const PointerSaveFlow* flow = MenuFrameSaveFlow(state);
    const ButtonPopup* popup = flow != nullptr ? MenuFrameQuestion(*flow) : nullptr;
    std::string caption = popup != nullptr && popup->caption ? popup->caption->text() : std::string();
    // A caption of two lines is written on one.
    for (std::size_t at = caption.find('\n'); at != std::string::npos; at = caption.find('\n', at))
        caption.replace(at, 1, " / ");
    return caption;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MenuFrameStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"mf-options", "the options page", "the pointer-driven options page to show its tabs", 1800},
             &Playthrough::MenuFrameOptionsShown},
            {{"mf-first-page", "the first tab's page", "a click on the first tab to show its page", 600},
             &Playthrough::MenuFrameFirstPage},
            {{"mf-memory-on", "the cursor memory on", "the page's first row to turn the cursor memory on",
              600},
             &Playthrough::MenuFrameMemoryOn},
            {{"mf-closed-once", "the menu closed", "the back button to close the menu", 600},
             &Playthrough::MenuFrameClosedOnce},
            {{"mf-remembered", "the page remembered", "the menu opened again to bring back the options page",
              600},
             &Playthrough::MenuFrameRemembered},
            {{"mf-use-list", "the use list", "the Items command to show the use list", 600},
             &Playthrough::MenuFrameUseListShown},
            {{"mf-by-name", "sorted by name", "Arrange's order by name to sort the rows by name", 600},
             &Playthrough::MenuFrameByName},
            {{"mf-by-count", "sorted by count", "Arrange's order by count to put the most first", 600},
             &Playthrough::MenuFrameByCount},
            {{"mf-by-name-again", "sorted by name again", "Arrange's order by name to sort by name again",
              600},
             &Playthrough::MenuFrameByName},
            {{"mf-by-kind", "sorted by kind", "Arrange's order by kind to group the rows by kind", 600},
             &Playthrough::MenuFrameByKind},
            {{"mf-closed", "the menu closed again", "the back button to close the menu", 600},
             &Playthrough::MenuFrameClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuFrameOptionsShown() {
    const OptionsScreen* screen = MenuFrameOptions(OptionsScreen::kTabMode);
    if (screen == nullptr || MenuClosed())
        return std::nullopt;
    return fmt::format("the options page in tab mode, page {} shown; the cursor memory {}",
                       MenuFramePageKind(*screen), MenuFrameMemory());
}

std::optional<std::string> Playthrough::MenuFrameFirstPage() {
    const OptionsScreen* screen = MenuFrameOptions(OptionsScreen::kPageMode);
    if (screen == nullptr || MenuFramePageKind(*screen) != 1)
        return std::nullopt;
    return fmt::format("page 1 in page mode, {} rows", screen->pageSet->currentPage()->rows.size());
}

std::optional<std::string> Playthrough::MenuFrameMemoryOn() {
    if (!ConfigManager::Instance().IsCursorMemoryOn())
        return std::nullopt;
    return std::string("the cursor memory is on");
}

std::optional<std::string> Playthrough::MenuFrameClosedOnce() {
    if (!Seen("Menu: closed") || !MenuClosed())
        return std::nullopt;
    return fmt::format("the menu is closed, the cursor memory {}", MenuFrameMemory());
}

std::optional<std::string> Playthrough::MenuFrameRemembered() {
    const items::MenuFrame* frame = eng::FindObjectOfType<items::MenuFrame>();
    const OptionsScreen* screen = MenuFrameOptions(OptionsScreen::kTabMode);
    if (frame == nullptr || !frame->isOpen() || frame->currentKind() != kMenuFrameOptionsKind ||
        screen == nullptr || MenuClosed())
        return std::nullopt;
    return fmt::format(
        "the menu opened on page {}, the page it showed last: the options in tab mode on tab {}",
        frame->currentKind(), screen->currentKind());
}

std::optional<std::string> Playthrough::MenuFrameUseListShown() {
    const items::ItemMenuController* page = MenuFrameUseList();
    if (page == nullptr)
        return std::nullopt;
    menuFrameRows_ = MenuFrameRows(*page);
    return fmt::format("the use list: {}", menuFrameRows_);
}

std::optional<std::string> Playthrough::MenuFrameByCount() {
    return MenuFrameSortedRows(menuFrameRows_, "count", [](const ItemRowRecord& a, const ItemRowRecord& b) {
        return a.count > b.count;
    });
}

std::optional<std::string> Playthrough::MenuFrameByName() {
    return MenuFrameSortedRows(menuFrameRows_, "name", [](const ItemRowRecord& a, const ItemRowRecord& b) {
        return a.name < b.name;
    });
}

std::optional<std::string> Playthrough::MenuFrameByKind() {
    return MenuFrameSortedRows(menuFrameRows_, "kind", [](const ItemRowRecord& a, const ItemRowRecord& b) {
        return a.kind < b.kind;
    });
}

std::optional<std::string> Playthrough::MenuFrameClosed() {
    if (!Seen("Menu: closed") || !MenuClosed())
        return std::nullopt;
    return fmt::format("the menu is closed, the cursor memory {}", MenuFrameMemory());
}

}  // namespace game

namespace game {

const std::vector<Playthrough::RoadStage>& Playthrough::MenuFrameAlmanacStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"mf-almanac", "the almanac", "the walk to the almanac's front in the north yard", 1200},
             &Playthrough::MenuFrameAtAlmanac},
            {{"mf-save-asked", "the save question", "the almanac's dialog to ask whether to save", 600},
             &Playthrough::MenuFrameSaveAsked},
            {{"mf-quit-asked", "the go-on question", "the No to ask whether to go on without saving", 600},
             &Playthrough::MenuFrameQuitAsked},
            {{"mf-save-asked-again", "the save question again", "the No to ask whether to save again", 600},
             &Playthrough::MenuFrameSaveAsked},
            {{"mf-slots", "the slot list", "the Yes to open the slot list", 600},
             &Playthrough::MenuFrameSlots},
            {{"mf-unsaved-asked", "the unsaved question", "the back button to ask about leaving unsaved",
              600},
             &Playthrough::MenuFrameUnsavedAsked},
            {{"mf-slots-again", "the slot list again", "the No to keep the slot list", 600},
             &Playthrough::MenuFrameSlots},
            {{"mf-unsaved-asked-again", "the unsaved question again", "the back button to ask again", 600},
             &Playthrough::MenuFrameUnsavedAsked},
            {{"mf-almanac-closed", "the almanac closed", "the Yes to leave the dialog unsaved", 600},
             &Playthrough::MenuFrameAlmanacClosed},
            {{"mf-save-asked-last", "the save question once more", "the almanac opened again to ask", 900},
             &Playthrough::MenuFrameSaveAsked},
            {{"mf-quit-asked-last", "the go-on question once more", "the No to ask whether to go on", 600},
             &Playthrough::MenuFrameQuitAsked},
            {{"mf-almanac-left", "the almanac left", "the Yes to leave the dialog at once", 600},
             &Playthrough::MenuFrameAlmanacClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuFrameAtAlmanac() {
    return SpotReached(kMenuFrameAlmanacMap, kMenuFrameAlmanacX, kMenuFrameAlmanacY, kMenuFrameFacingUp);
}

std::optional<std::string> Playthrough::MenuFrameSaveAsked() {
    const std::string caption = MenuFrameAsked(SaveFlowState::AskSave);
    if (caption.empty())
        return std::nullopt;
    const std::string line = ShownText(kMenuFrameOpenKey);
    return line.empty() ? fmt::format("the dialog asks \"{}\"", caption)
                        : fmt::format("\"{}\"; the dialog asks \"{}\"", line, caption);
}

std::optional<std::string> Playthrough::MenuFrameQuitAsked() {
    const std::string caption = MenuFrameAsked(SaveFlowState::ConfirmQuitAsk);
    if (caption.empty())
        return std::nullopt;
    return fmt::format("No: the dialog asks \"{}\" before any slot list", caption);
}

std::optional<std::string> Playthrough::MenuFrameSlots() {
    const PointerSaveFlow* flow = MenuFrameSaveFlow(SaveFlowState::SelectSlot);
    if (flow == nullptr || MenuFrameQuestion(*flow) != nullptr || !flow->parts || !flow->parts->slotList)
        return std::nullopt;
    return fmt::format("the slot list: {} rows; saved in it yet: {}", flow->parts->slotList->records().size(),
                       flow->saved() ? "yes" : "no");
}

std::optional<std::string> Playthrough::MenuFrameUnsavedAsked() {
    const std::string caption = MenuFrameAsked(SaveFlowState::ConfirmQuitUnsaved);
    if (caption.empty())
        return std::nullopt;
    return fmt::format("the dialog asks \"{}\" over the slot list, nothing saved", caption);
}

std::optional<std::string> Playthrough::MenuFrameAlmanacClosed() {
    const std::string line = ShownText(kMenuFrameClosedKey);
    if (line.empty())
        return std::nullopt;
    if (Seen("Save: slot")) {
        Stop("failed: the almanac's dialog saved a slot");
        return std::nullopt;
    }
    return fmt::format("the dialog is left, nothing saved: \"{}\"", line);
}

}  // namespace game
