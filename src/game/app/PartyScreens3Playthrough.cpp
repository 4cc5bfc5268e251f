// The member screens' member steps from their lists. On keys (a script with the line `stages pscr3-keys`):
// the member command page's option list, left by the next-member key for Brann's commands; Cela's Magic
// entries, left the same way for Dorn's commands; then the status page's row change, Ada sent to the back
// row by Right and to the front again by Left. By the mouse (`stages pscr3-pointer`): the pointer-driven
// member page's Arts tab listing Ada's entries, and its next arrow while they show, the page built again on
// Brann at his own tab.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/party/CommandEntry.h"
#include "game/menu/party/KindListScreen.h"
#include "game/menu/party/MemberCategoryScreen.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/menu/party/PartyMemberPanel.h"
#include "game/menu/party/SlotEntryListPanel.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The battle rows of the formation.
constexpr std::int32_t kPscr3FrontRow = 1;
// The number is compared as text: PartyScreens3AdaInRow writes it into "Ada 2," and looks for that
// at the start of the formation line, so it must stay the value RowsFormation prints for a
// member's battle row.
constexpr std::int32_t kPscr3BackRow = 2;
// The status page's party member panel in its row change and its swap target (its states 3 and 4).
constexpr std::int32_t kPscr3RowChange = 3;
// Both state numbers also stand in PartyScreensPlaythrough.cpp as kRowsRowChange and
// kRowsSwapTarget. PartyScreensRowsChosen passes the one it is given to its own panel search, so
// the two pairs have to change together.
constexpr std::int32_t kPscr3SwapTarget = 4;
// Arts, the category whose entries the member page lists for Ada.
constexpr std::int32_t kPscr3Arts = 12;

// The status page's party member panel while it is in that state, or null.
const PartyMemberPanel* Pscr3RowsPanel(std::int32_t state) {
    // HasInstance comes before Instance(), so the instance is not asked for while there is none;
    // the menu may simply not be open yet.
    if (!MenuOverlayController::HasInstance() || !MenuOverlayController::Instance())
        return nullptr;
    // Both casts on this path give null for another kind of host or list, so a different menu page
    // counts as "not there" instead of being misread.
    const auto* menu = dynamic_cast<const GuideHost*>(MenuOverlayController::Instance()->guideHost());
    if (menu == nullptr || !menu->topPanel)
        return nullptr;
    const auto* panel = dynamic_cast<const PartyMemberPanel*>(menu->topPanel->memberList.get());
    return panel != nullptr && panel->CurrentState() == state ? panel : nullptr;
}

// Without a cursor the answer is -1, which can't equal slot 1 or 2, the rows the click stages wait
// for.
std::int32_t Pscr3CursorIndex(const MenuCursor* cursor) {
    return cursor != nullptr ? cursor->Index() : -1;
}

// The record of the member page's current tab: its id, or "the option tab" for the extra tab.
std::string Pscr3TabName(const MemberCategoryScreen& screen) {
    // The sign is tested before the cast, because a negative index turned into std::size_t would
    // become a huge number; either way an index outside the tabs ends as "no tab".
    const std::int32_t index = screen.tabIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= screen.tabs().size())
        return "no tab";
    const CategoryTab& tab = screen.tabs()[static_cast<std::size_t>(index)];
    // The extra tab is told by its kind before the record is looked at, so it gets its own name
    // whether or not it carries a record.
    if (tab.kind == CategoryTab::kExtra)
        return "the option tab";
    return tab.record != nullptr ? fmt::format("category {}", tab.record->GetId()) : "no category";
}

}  // namespace

// The list is built on the first call and kept in the static, so later calls return a reference to
// the same rows. Each row pairs its description with a check that gives nullopt until its screen
// shows and a line of text once it does.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreens3KeyStages() {
    static const std::vector<RoadStage> stages = [] {
        // The play's own rows go behind the ones that lead through the opening. Their order
        // matters: several checks, such as Ada's return to the front row, tell a change only
        // because the row before them required a different state.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"p3-cmd-page", "the command page", "Abilities to open the member command page on Ada", 1800},
             &Playthrough::PartyScreensCommandPage},
            {{"p3-option-list", "the option list", "decide on the option row to list the options", 600},
             &Playthrough::PartyScreens3OptionList},
            {{"p3-option-stepped", "the option list stepped",
              "the next-member key on the option list to show Brann's commands", 600},
             &Playthrough::PartyScreens3OptionStepped},
            {{"p3-magic", "Cela's Magic", "the next-member key, Down to Magic and decide to list its entries",
              600},
             &Playthrough::PartyScreens3MagicEntries},
            {{"p3-entries-stepped", "the entries stepped",
              "the next-member key on the entries to show Dorn's commands", 600},
             &Playthrough::PartyScreens3EntriesStepped},
            {{"p3-row-back", "Ada in the back row",
              "cancel to the command column, Right to the rows and Right to send Ada to the back row", 600},
             &Playthrough::PartyScreens3RowBack},
            {{"p3-row-front", "Ada in the front row", "Left to bring Ada to the front row again", 600},
             &Playthrough::PartyScreens3RowFront},
            {{"p3-row-clicked", "Brann's row clicked", "a click on Brann's row to move the cursor onto it",
              600},
             &Playthrough::PartyScreens3RowClicked},
            {{"p3-row-held", "Brann's row held",
              "a second click on Brann's row to hold it and ask for a partner", 600},
             &Playthrough::PartyScreens3RowHeld},
            {{"p3-partner-clicked", "Cela's row clicked",
              "a click on Cela's row to move the second cursor there", 600},
             &Playthrough::PartyScreens3PartnerClicked},
            {{"p3-rows-swapped", "the rows swapped",
              "a second click on Cela's row: she and Brann trade places", 600},
             &Playthrough::PartyScreens3RowsSwapped},
            {{"p3-menu-closed", "the menu closed", "cancel twice to leave the rows and close the menu", 600},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

// Built once like the key-driven list. The closing row shares MenusItemClosed with that list,
// while the two rows before it read the member page through MemberCategoryScreen instead of the
// command page.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreens3PointerStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"p3-category-list", "Ada's Arts",
              "a click on Members, then on the Arts tab to list its entries", 1800},
             &Playthrough::PartyScreens3CategoryList},
            {{"p3-category-stepped", "the list stepped",
              "the next arrow while the entries show, to build the page again on Brann", 600},
             &Playthrough::PartyScreens3CategoryStepped},
            {{"p3-pointer-menu-closed", "the menu closed", "the back button to close the menu", 600},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyScreens3OptionList() {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kOptions, "Ada");
    // A missing page makes the list null too, so the single null test below covers both, and the
    // text can read the list without asking again.
    const KindListScreen* list = screen != nullptr ? screen->optionList.get() : nullptr;
    if (list == nullptr || !list->gameObject()->activeInHierarchy())
        return std::nullopt;
    return fmt::format("Ada's option list with {} options, the cursor on option {}", list->entries.size(),
                       list->index());
}

std::optional<std::string> Playthrough::PartyScreens3OptionStepped() {
    // The option row keeps the cursor: Brann's option list shows beside his commands as their preview.
    const std::optional<std::string> commands =
        PartyScreensCommandShows(MemberCommandScreen::kCommands, "Brann");
    // The check needs Brann and the kCommands state together: Ada's option list, still open in
    // kOptions, fails on both counts, so the stage can't pass before the key has worked.
    if (!commands)
        return std::nullopt;
    return *commands + "; the option list his row's preview";
}

std::optional<std::string> Playthrough::PartyScreens3MagicEntries() {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kEntries, "Cela");
    if (screen == nullptr)
        return std::nullopt;
    // A row of -1 becomes a very large std::size_t here and fails the size test below, so a
    // negative and a too large row both end with a null command.
    const auto row = static_cast<std::size_t>(screen->currentCommandIndex());
    const MasterRecord* command =
        row < screen->commandEntries().size() ? screen->commandEntries()[row].record : nullptr;
    // A row without a record isn't accepted, since the text names the command by its record's id.
    if (command == nullptr)
        return std::nullopt;
    return fmt::format("Cela's command {} lists its entries (row {})", command->GetId(),
                       screen->currentCommandIndex());
}

// Asking for kCommands on Dorn rules out Cela's entries still being listed, as that page is in
// kEntries. The text itself, with the rows and the cursor, comes from PartyScreensCommandShows.
std::optional<std::string> Playthrough::PartyScreens3EntriesStepped() {
    if (MemberCommandPageIn(MemberCommandScreen::kCommands, "Dorn") == nullptr)
        return std::nullopt;
    return PartyScreensCommandShows(MemberCommandScreen::kCommands, "Dorn");
}

std::optional<std::string> Playthrough::PartyScreens3AdaInRow(std::int32_t row) {
    // This call has to come first: it refreshes partyScreensFormation_, which the next test reads.
    // Read before it, the member would still hold the formation of an earlier stage.
    const std::optional<std::string> rows = PartyScreensRowsChosen(kPscr3RowChange, 0);
    // rfind with position 0 is a test of the line's beginning. For row 2 the text is "Ada 2,",
    // which fits "Ada 2, Brann 1" but not "Ada 1, Brann 1". The comma comes from the join, so a
    // second seated member is needed.
    if (!rows || partyScreensFormation_.rfind(fmt::format("Ada {},", row), 0) != 0)
        return std::nullopt;
    return rows;
}

std::optional<std::string> Playthrough::PartyScreens3RowBack() {
    return PartyScreens3AdaInRow(kPscr3BackRow);
}

// Row 1 shows a move only because PartyScreens3RowBack, the stage before, had to see Ada in row 2.
std::optional<std::string> Playthrough::PartyScreens3RowFront() {
    return PartyScreens3AdaInRow(kPscr3FrontRow);
}

std::optional<std::string> Playthrough::PartyScreens3RowClicked() {
    const PartyMemberPanel* panel = Pscr3RowsPanel(kPscr3RowChange);
    // Rows count from zero, so index 1 is the second member. The panel's own first cursor is read
    // here, not the field's leader slot that PartyScreensRowsChosen compares.
    if (panel == nullptr || Pscr3CursorIndex(panel->firstCursor()) != 1)
        return std::nullopt;
    return std::string("the row change's cursor on Brann's row (slot 1)");
}

std::optional<std::string> Playthrough::PartyScreens3RowHeld() {
    const PartyMemberPanel* panel = Pscr3RowsPanel(kPscr3SwapTarget);
    // The first cursor must still be on slot 1, which marks the held row. The second cursor's
    // place is reported but not demanded; it reads -1 if there is no such cursor.
    if (panel == nullptr || Pscr3CursorIndex(panel->firstCursor()) != 1)
        return std::nullopt;
    return fmt::format("Brann's row held, the second cursor on row {} asks for his partner",
                       Pscr3CursorIndex(panel->secondCursor()));
}

std::optional<std::string> Playthrough::PartyScreens3PartnerClicked() {
    const PartyMemberPanel* panel = Pscr3RowsPanel(kPscr3SwapTarget);
    // The state is the same as in the stage before, so the second cursor on slot 2 is what tells
    // this click apart.
    if (panel == nullptr || Pscr3CursorIndex(panel->secondCursor()) != 2)
        return std::nullopt;
    return std::string("the second cursor on Cela's row (slot 2), Brann's still held");
}

std::optional<std::string> Playthrough::PartyScreens3RowsSwapped() {
    // The swap is finished only when the panel has gone from state 4 back to 3. The chosen slot is
    // expected at 0, since the exchange concerns slots 1 and 2; the call also refreshes the
    // formation read below.
    const std::optional<std::string> rows = PartyScreensRowsChosen(kPscr3RowChange, 0);
    // find must give 0, so the line has to begin this way: "Ada 1, Brann 1, Cela 1" fails, while
    // "Ada 1, Cela 1, Brann 1" passes. Cela's battle row is left out of the comparison.
    if (!rows || partyScreensFormation_.find("Ada 1, Cela") != 0)
        return std::nullopt;
    return rows;
}

std::optional<std::string> Playthrough::PartyScreens3CategoryList() {
    const MemberCategoryScreen* screen = MemberCategoryPageIn(MemberCategoryScreen::kList, "Ada");
    // A category that isn't null proves that both the page and its list panel exist, so the tests
    // and the text below can use them directly.
    const MasterRecord* shown =
        screen != nullptr && screen->slotPanel ? screen->slotPanel->category : nullptr;
    if (shown == nullptr || shown->GetId() != kPscr3Arts ||
        !screen->slotPanel->gameObject()->activeInHierarchy())
        return std::nullopt;
    return fmt::format("the member page on Ada at {}, its list with {} entries", Pscr3TabName(*screen),
                       screen->slotPanel->entries.size());
}

std::optional<std::string> Playthrough::PartyScreens3CategoryStepped() {
    // MemberCategoryPageIn isn't used because it accepts a single state, and here two will do:
    // Brann's page may come up with a tab's list or with the option tab.
    const MemberCategoryScreen* screen = eng::FindObjectOfType<MemberCategoryScreen>();
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy())
        return std::nullopt;
    const auto shown = screen->CurrentMember();
    if (shown == nullptr || shown->GetName() != "Brann" ||
        (screen->state() != MemberCategoryScreen::kList && screen->state() != MemberCategoryScreen::kExtra))
        return std::nullopt;
    return fmt::format("the member page built again on Brann (position {}) at {}", screen->memberPosition,
                       Pscr3TabName(*screen));
}

}  // namespace game
