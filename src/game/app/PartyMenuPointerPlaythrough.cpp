// The pointer-driven field menu's member page by the mouse (a script with the line `stages
// partymenu-pointer-magic`): a new game, then the member page's arrows step to Cela and a click on her Magic
// tab lists Mend and Purify beside the tabs. A click on Purify's row moves the list's cursor there and a
// second decides it: the field cannot use Purify, so the page refuses it and stays on the list. Two clicks
// on Mend's row open the use-target panel over the party; a click on Brann picks him, and with the party at
// full health the cast changes nothing (no MP paid, the panel kept). The menu's back button takes the page
// back to the list, then out of the page, and closes the menu.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/PartyMemberRow.h"
#include "game/menu/items/SlideInOption.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/menu/party/MemberCategoryScreen.h"
#include "game/menu/party/RenameScreen.h"
#include "game/menu/party/SlotEntryListPanel.h"
#include "game/menu/party/UseTargetPanel.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The names the member page's slot list shows on its living rows, in order.
std::vector<std::string> PointerMagicRowNames(const SlotEntryListPanel& panel) {
    std::vector<std::string> names;
    // The index must be within both lists, so with 5 entries and 3 rows only rows 0 to 2 are
    // looked at, and a row left over after the entries run out adds no name.
    for (std::size_t i = 0; i < panel.entries.size() && i < panel.rows.size(); ++i) {
        const SlotEntryRow* row = panel.rows[i].get();
        // A hidden row is skipped and leaves no gap, so the result may be shorter than the row
        // list. The text is read from the row's own label, so it is what the player sees and not
        // the entry's data.
        if (row != nullptr && row->gameObject()->activeSelf() && row->nameText)
            names.push_back(row->nameText->text());
    }
    return names;
}

// The name on the slot list's row under its cursor, or "".
std::string PointerMagicCursorName(const SlotEntryListPanel& panel) {
    // The cursor's index is applied to the gathered names and not to the rows themselves. The two
    // agree as long as no skipped row stands before the cursor's row.
    const std::vector<std::string> names = PointerMagicRowNames(panel);
    // A panel without a cursor gives -1, which the test below turns into no name. The sign is
    // tested before the cast because a negative index cast to size_t would become a huge number.
    // With 2 names, indexes 0 and 1 give a name and index 2 does not.
    const std::int32_t at = panel.cursor ? panel.cursor->Index() : -1;
    return at >= 0 && static_cast<std::size_t>(at) < names.size() ? names[static_cast<std::size_t>(at)] : "";
}

// The command bar's highlighted tab's label, or "".
std::string PointerItemsTab(const items::ItemMenuController& page) {
    // The first highlighted tab wins. The command bar is used without a test, so the page should
    // come from PointerItemsPage, which returns only pages that have one.
    for (const auto& tab : page.commandBar->tabs())
        if (tab && tab->highlighted())
            return tab->data().label;
    return "";
}

// The rename screen while it is shown in that state with that member selected, or null.
const RenameScreen* PointerRenameScreen(std::int32_t state, const std::string& selected) {
    // The pointer tests come before the calls that use them, and the selected member is tested
    // before the name is read. The rename checks other than the name panel's and the new name's go
    // through here.
    const RenameScreen* screen = eng::FindObjectOfType<RenameScreen>();
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy() || screen->CurrentState() != state ||
        screen->selected() == nullptr || screen->selected()->GetName() != selected)
        return nullptr;
    return screen;
}

}  // namespace

// Finds the item page once it is fully shown in the wanted mode, and is the entry to every item
// page check below. A returned page has its canvas group, command bar and item list, so callers
// use those without testing them. The key item list is not covered, and its reader tests it
// separately.
const items::ItemMenuController* Playthrough::PointerItemsPage(std::int32_t mode) {
    const items::ItemMenuController* page = eng::FindObjectOfType<items::ItemMenuController>();
    // An alpha below 1 counts as not shown yet: at 0.6, part way through a fade, the result is
    // null even if the mode already matches.
    if (page == nullptr || !page->gameObject()->activeInHierarchy() || page->mode() != mode ||
        !page->canvasGroup || page->canvasGroup->alpha() < 1.0f || !page->commandBar || !page->itemList)
        return nullptr;
    return page;
}

// Gathers the list's row names in order, with no row left out. The order matters because the sort
// and swap checks compare the joined names with an earlier reading.
std::vector<std::string> Playthrough::PointerItemsNames(const items::ItemMenuController& page) {
    std::vector<std::string> names;
    for (const ItemRowRecord& row : page.itemList->rows())
        names.push_back(row.name);
    return names;
}

// Looks a member up by the present name, so a renamed member is no longer found under the old one.
// The rename checks use this to tell whether Brann still has his name. The first match is returned
// as a copy, with the figures as they were at the time of the call.
std::optional<Playthrough::Member> Playthrough::PartyMenuMember(const std::string& name) {
    for (const Member& member : Party())
        if (member.name == name)
            return member;
    return std::nullopt;
}

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the run. The last stage uses a closing check that other stage lists share.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyMenuPointerStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // The order of the rows matters: the target panel's check stores Cela's MP, and the check
        // on Brann reports it. Moving the second before the first would put a figure in the report
        // that this play did not read.
        const std::vector<RoadStage> own = {
            {{"magic-tab", "Cela's magic", "the member page's Magic tab to list Cela's spells", 1800},
             &Playthrough::PartyMenuPointerMagicTab},
            {{"purify-refused", "Purify refused",
              "a click on Purify to take the cursor to a spell the field refuses", 600},
             &Playthrough::PartyMenuPointerPurifyRefused},
            {{"mend-targets", "Mend's targets", "Mend decided to open the use-target panel over the party",
              600},
             &Playthrough::PartyMenuPointerMendTargets},
            {{"mend-on-brann", "Mend on Brann", "a click on Brann to pick him, the cast changing nothing",
              600},
             &Playthrough::PartyMenuPointerMendOnBrann},
            {{"magic-again", "the spells again", "the back button to take the page back to the list", 600},
             &Playthrough::PartyMenuPointerMagicAgain},
            {{"pointer-magic-closed", "the menu closed", "the back button to leave the page and the menu",
              900},
             &Playthrough::MenusItemClosed},
        };
        // The play's own stages go after those up to the opening, so the new game is under way
        // before the first menu check.
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

// Succeeds once the list mode is up for Cela and at least one spell name can be read. The slot
// panel is tested here, and the later list checks use it without testing it again.
std::optional<std::string> Playthrough::PartyMenuPointerMagicTab() {
    const MemberCategoryScreen* screen = MemberCategoryPageIn(MemberCategoryScreen::kList, "Cela");
    if (screen == nullptr || !screen->slotPanel || !screen->slotPanel->gameObject()->activeInHierarchy())
        return std::nullopt;
    // A panel can be active before its rows carry names, so an empty reading counts as not ready.
    const std::vector<std::string> names = PointerMagicRowNames(*screen->slotPanel);
    if (names.empty())
        return std::nullopt;
    // The tab index counts from zero and the report from one, so index 1 among 4 tabs reads as tab
    // 2 of 4.
    return fmt::format("the member page shows Cela's tab {} of {}: {} ({}), the cursor on {}",
                       screen->tabIndex() + 1, screen->tabs().size(), names.size(), Joined(names),
                       PointerMagicCursorName(*screen->slotPanel));
}

std::optional<std::string> Playthrough::PartyMenuPointerPurifyRefused() {
    const MemberCategoryScreen* screen = MemberCategoryPageIn(MemberCategoryScreen::kList, "Cela");
    // The cursor must have reached Purify first. Otherwise the flag read below would belong to
    // another spell.
    if (screen == nullptr || PointerMagicCursorName(*screen->slotPanel) != "Purify")
        return std::nullopt;
    const SlotEntryListPanel& panel = *screen->slotPanel;
    // The flags are keyed by the selected entry's first id, with 0 standing in when nothing is
    // selected. Only an entry that is present and false passes: a missing one says nothing about
    // the spell, and a true one means it can be chosen.
    const auto flag = panel.selectable.find(panel.selected != nullptr ? panel.selected->GetIntA() : 0);
    if (flag == panel.selectable.end() || flag->second)
        return std::nullopt;
    return std::string(
        "the click moves the list's cursor to Purify, which the field cannot use: deciding it is "
        "refused and the page stays on the list");
}

// Succeeds when the page is in target mode, the panel is choosing a single member and the spell
// list is hidden. Requiring the list to be hidden keeps the check from passing while both are on
// screen.
std::optional<std::string> Playthrough::PartyMenuPointerMendTargets() {
    const MemberCategoryScreen* screen = MemberCategoryPageIn(MemberCategoryScreen::kTarget, "Cela");
    // A missing screen becomes a missing panel, so the single null test below covers both, and it
    // comes before the screen is used again.
    const UseTargetPanel* panel = screen != nullptr ? screen->targetPanel.get() : nullptr;
    if (panel == nullptr || panel->state() != UseTargetPanel::kSingle ||
        screen->slotPanel->gameObject()->activeSelf())
        return std::nullopt;
    std::vector<std::string> names;
    // Rows without a character are left out, so the reported count is of members and not of row
    // slots.
    for (const auto& row : panel->rows())
        if (row && row->character() != nullptr)
            names.push_back(row->character()->GetName());
    const std::optional<Member> cela = PartyMenuMember("Cela");
    if (names.empty() || !cela)
        return std::nullopt;
    // Kept for PartyMenuPointerMendOnBrann, which sets it beside the MP read after the click. It
    // is stored only after the tests above pass, so it dates from when the panel was open and no
    // target had been checked.
    castersMp_ = cela->mp;
    return fmt::format(
        "Mend opens the use-target panel on one member: {} rows ({}), the cursor on row {}; "
        "Cela has {}/{} MP",
        names.size(), Joined(names), panel->CursorIndex(), cela->mp, cela->maxMp);
}

std::optional<std::string> Playthrough::PartyMenuPointerMendOnBrann() {
    const MemberCategoryScreen* screen = MemberCategoryPageIn(MemberCategoryScreen::kTarget, "Cela");
    const UseTargetPanel* panel = screen != nullptr ? screen->targetPanel.get() : nullptr;
    // Exactly one target is required, so a panel with no pick yet, or one aimed at several
    // members, does not pass. The size is tested before front(), which must not be called on an
    // empty list.
    if (panel == nullptr || panel->targets.size() != 1 || panel->targets.front() == nullptr ||
        panel->targets.front()->GetName() != "Brann")
        return std::nullopt;
    // HP and MP come from the party's state and not from the panel's rows, so the report gives the
    // stored figures.
    const std::optional<Member> cela = PartyMenuMember("Cela");
    const std::optional<Member> brann = PartyMenuMember("Brann");
    if (!cela || !brann)
        return std::nullopt;
    return fmt::format(
        "the click picks Brann (row {}), at {}/{} HP: Mend would change nothing and is not "
        "cast, Cela keeping {}/{} MP (at first {}), the panel still open",
        panel->CursorIndex(), brann->hp, brann->maxHp, cela->mp, cela->maxMp, castersMp_);
}

std::optional<std::string> Playthrough::PartyMenuPointerMagicAgain() {
    const MemberCategoryScreen* screen = MemberCategoryPageIn(MemberCategoryScreen::kList, "Cela");
    // This is the reverse of PartyMenuPointerMendTargets: the panel must be closed and the spell
    // list showing again. The list check alone also held before Mend was chosen, so this stage has
    // meaning only after the target stages.
    if (screen == nullptr || screen->targetPanel->state() != UseTargetPanel::kClosed ||
        !screen->slotPanel->gameObject()->activeInHierarchy())
        return std::nullopt;
    return fmt::format("back on Cela's spells ({}), the cursor on {}",
                       Joined(PointerMagicRowNames(*screen->slotPanel)),
                       PointerMagicCursorName(*screen->slotPanel));
}

}  // namespace game

namespace game {

// These stages form a chain through pointerItemOrder_: the first check stores the list's order,
// the sort check compares with it and replaces it, and the swap check compares with the sorted
// order. Dropping or moving one changes what the next compares against.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyMenuPointerItemStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"item-page", "the item page", "the pointer-driven item page's use list", 1800},
             &Playthrough::PartyMenuPointerItemPage},
            {{"key-items-tab", "the Key Items tab", "a click on the Key Items tab to show the key items",
              600},
             &Playthrough::PartyMenuPointerKeyItems},
            {{"use-tab", "the Use tab", "a click on the Use tab to show the use list again", 600},
             &Playthrough::PartyMenuPointerUseTab},
            {{"arrange-open", "the Arrange list", "a click on Arrange to open its list of orders", 600},
             &Playthrough::PartyMenuPointerArrangeOpen},
            {{"sort-asked", "the sort asked", "a click on the order by name to ask before sorting", 600},
             &Playthrough::PartyMenuPointerSortAsked},
            {{"sorted-by-name", "sorted by name", "Yes to sort the list by name", 600},
             &Playthrough::PartyMenuPointerSortedByName},
            {{"by-hand", "arranged by hand", "Arrange's order by hand to pick the rows to swap", 600},
             &Playthrough::PartyMenuPointerByHand},
            {{"rows-swapped", "two rows swapped", "two clicked rows to change places", 600},
             &Playthrough::PartyMenuPointerSwapped},
            {{"pointer-items-closed", "the menu closed", "the back button to leave the page and the menu",
              900},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyMenuPointerItemPage() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    // An empty list is not accepted, because its order could not be seen to change in the sort and
    // swap stages.
    if (page == nullptr || page->itemList->rows().empty())
        return std::nullopt;
    const std::vector<std::string> names = PointerItemsNames(*page);
    // The starting order, against which PartyMenuPointerSortedByName later measures the sort.
    pointerItemOrder_ = Joined(names);
    return fmt::format("the item page lists {} rows ({}) under the {} tab", names.size(), pointerItemOrder_,
                       PointerItemsTab(*page));
}

std::optional<std::string> Playthrough::PartyMenuPointerKeyItems() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kKeyItems);
    // The key item list is tested here because PointerItemsPage only vouches for the use list. Its
    // row count goes into the report and is not a condition.
    if (page == nullptr || !page->keyItemList)
        return std::nullopt;
    return fmt::format(
        "the Key Items tab shows the key items: {} rows (the bag holds none), the tab {} "
        "highlighted",
        page->keyItemList->rows().size(), PointerItemsTab(*page));
}

std::optional<std::string> Playthrough::PartyMenuPointerUseTab() {
    // The same mode was already up at the first stage, so this shows a return only when it runs
    // after the Key Items stage.
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    if (page == nullptr || PointerItemsTab(*page).empty())
        return std::nullopt;
    return fmt::format("the Use tab shows the use list again ({}), the tab {} highlighted",
                       Joined(PointerItemsNames(*page)), PointerItemsTab(*page));
}

std::optional<std::string> Playthrough::PartyMenuPointerArrangeOpen() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    // Opening Arrange leaves the page in its use list mode, so the command bar's option list is
    // what tells this stage from the one before.
    if (page == nullptr || !page->commandBar->IsOptionListOpen())
        return std::nullopt;
    std::vector<std::string> labels;
    // Options without a label are skipped, so the count in the report is of labelled orders.
    for (const auto& option : page->commandBar->optionList->options())
        if (option && option->label)
            labels.push_back(option->label->text());
    return fmt::format("Arrange opens its list of {} orders ({})", labels.size(), Joined(labels));
}

std::optional<std::string> Playthrough::PartyMenuPointerSortAsked() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    // A missing page gives a missing popup, and one null test then handles both. The message and
    // its label are tested in turn before the text is read.
    const ButtonPopup* popup = page != nullptr ? page->commandBar->confirmPopup() : nullptr;
    if (popup == nullptr || !popup->message || !popup->message->label)
        return std::nullopt;
    return fmt::format("the page asks before sorting: \"{}\"", popup->message->label->text());
}

std::optional<std::string> Playthrough::PartyMenuPointerSortedByName() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kUseList);
    // The command bar must be idle and its option list closed, so the names are not read while the
    // question or the list of orders is still being dealt with.
    if (page == nullptr || page->commandBar->IsBusy() || page->commandBar->IsOptionListOpen())
        return std::nullopt;
    const std::vector<std::string> names = PointerItemsNames(*page);
    // The order must have changed and must also be ascending. Tonic, Balm turning into Balm, Tonic
    // passes, while a list already in name order at the start never would. The comparison is by
    // character code, so capitals come before small letters, and equal names side by side are
    // allowed.
    if (Joined(names) == pointerItemOrder_ || !std::is_sorted(names.begin(), names.end()))
        return std::nullopt;
    // The old order is copied out first because the next line overwrites it with the sorted one,
    // which the swap check needs.
    const std::string before = pointerItemOrder_;
    pointerItemOrder_ = Joined(names);
    return fmt::format("sorted by name: {} (at first {})", pointerItemOrder_, before);
}

std::optional<std::string> Playthrough::PartyMenuPointerByHand() {
    // Arrange mode is a page mode of its own, so the mode test is enough here. The list's own
    // state is only reported.
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kArrange);
    if (page == nullptr)
        return std::nullopt;
    return fmt::format("the order by hand puts the list in its arrange mode (list state {}) over {}",
                       page->itemList->state(), Joined(PointerItemsNames(*page)));
}

std::optional<std::string> Playthrough::PartyMenuPointerSwapped() {
    const items::ItemMenuController* page = PointerItemsPage(items::ItemMenuController::kArrange);
    // List state 5 holds the check back even if the names already differ, and the page must still
    // be in arrange mode.
    if (page == nullptr || page->itemList->state() == 5)
        return std::nullopt;
    const std::vector<std::string> names = PointerItemsNames(*page);
    // The swap is seen as a change from the order stored after the sort. Balm, Tonic, Salve
    // becoming Salve, Tonic, Balm passes, but swapping two rows of the same name would leave the
    // text equal and not be noticed.
    if (Joined(names) == pointerItemOrder_)
        return std::nullopt;
    return fmt::format("the two clicked rows changed places: {} (before {})", Joined(names),
                       pointerItemOrder_);
}

}  // namespace game

namespace game {

// Several of these checks look for the same screen state, so their order gives them their meaning:
// rows shown, Brann picked, panel opened and cancelled, name changed, name restored.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyMenuPointerRenameStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"rename-screen", "the rename screen",
              "the member page's rename button to show the party's rows", 1800},
             &Playthrough::PartyMenuPointerRenameShown},
            {{"brann-picked", "Brann picked", "a click on Brann's row to select him", 600},
             &Playthrough::PartyMenuPointerBrannPicked},
            {{"name-panel", "the name panel", "the Rename button to open the name panel at Brann's name",
              600},
             &Playthrough::PartyMenuPointerNamePanel},
            {{"entry-cancelled", "the entry cancelled", "the panel's cancel to close it with the name kept",
              600},
             &Playthrough::PartyMenuPointerEntryCancelled},
            {{"renamed", "Brann renamed", "the suggestion and decide to store a new name", 600},
             &Playthrough::PartyMenuPointerRenamed},
            {{"name-reset", "the usual name", "the usual-name button to give him his own name back", 600},
             &Playthrough::PartyMenuPointerNameReset},
            {{"pointer-rename-closed", "the menu closed", "the back buttons to close the screen and the menu",
              900},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyMenuPointerRenameShown() {
    // Only whether a screen was found matters. The screen must be in state 1, the one the row
    // checks share, with Ada selected before any click.
    if (PointerRenameScreen(1, "Ada") == nullptr)
        return std::nullopt;
    std::vector<std::string> names;
    for (const Member& member : Party())
        names.push_back(member.name);
    return fmt::format("the rename screen shows the party's rows ({}), Ada selected", Joined(names));
}

std::optional<std::string> Playthrough::PartyMenuPointerBrannPicked() {
    // Differs from the stage before only in the selected member, so the change from Ada to Brann
    // is the sign that the click was taken.
    if (PointerRenameScreen(1, "Brann") == nullptr)
        return std::nullopt;
    return std::string("the click on his row selects Brann");
}

std::optional<std::string> Playthrough::PartyMenuPointerNamePanel() {
    // The screen is looked up directly because PointerRenameScreen needs a known state, and here
    // the state is left open and put in the report.
    const RenameScreen* screen = eng::FindObjectOfType<RenameScreen>();
    const NameEntryPopup* panel = screen != nullptr ? screen->namePanel() : nullptr;
    if (panel == nullptr || !panel->IsOpen() || screen->selected() == nullptr ||
        screen->selected()->GetName() != "Brann")
        return std::nullopt;
    return fmt::format("the Rename button opens the name panel on Brann (screen state {})",
                       screen->CurrentState());
}

std::optional<std::string> Playthrough::PartyMenuPointerEntryCancelled() {
    const RenameScreen* screen = PointerRenameScreen(1, "Brann");
    // The panel must be gone altogether, not just closed. Brann is also looked up in the party, so
    // a name that had been stored by the cancelled entry would fail here.
    if (screen == nullptr || screen->namePanel() != nullptr || !PartyMenuMember("Brann"))
        return std::nullopt;
    return std::string("the panel's cancel closes it: the screen back on its rows, the name still Brann");
}

// Passes once the second member has a name other than Brann and the name panel is gone from a
// screen that still exists.
std::optional<std::string> Playthrough::PartyMenuPointerRenamed() {
    const std::vector<Member> party = Party();
    // The member is found by position because the new name is not known beforehand. The size test
    // comes first, since party[1] needs at least two members.
    if (party.size() < 2 || party[1].name == "Brann" || eng::FindObjectOfType<RenameScreen>() == nullptr ||
        eng::FindObjectOfType<RenameScreen>()->namePanel() != nullptr)
        return std::nullopt;
    // Kept for PartyMenuPointerNameReset, since the name is no longer in the party once it has
    // been reset.
    renamedTo_ = party[1].name;
    return fmt::format("the suggestion and decide store the second member's new name, {}", renamedTo_);
}

std::optional<std::string> Playthrough::PartyMenuPointerNameReset() {
    const RenameScreen* screen = PointerRenameScreen(1, "Brann");
    // Both the screen's selected member and the party must say Brann. That was also true before
    // the rename, so the check shows a reset only after PartyMenuPointerRenamed has seen the other
    // name.
    if (screen == nullptr || !PartyMenuMember("Brann"))
        return std::nullopt;
    return fmt::format("the usual-name button gives {} his own name back: Brann", renamedTo_);
}

}  // namespace game
