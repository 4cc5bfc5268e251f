// The party screens played deeper. The party split at Mistwood Road's fork (a script with the line `stages
// partyscr-split`): a new game out onto the road, the fork marker's split screen, a member's status page
// asked from the roster, the two parties filled, the roster left downwards for the slots, a member of party 2
// picked on its slot and exchanged with one of party 1, and the split confirmed into the formations. The
// pointer-driven member page's option stones (`stages partyscr-options`): a stone chosen on the option tab,
// its detail page's entry row and title, the stone given to Ada; on Brann the same stone asked for, the swap
// question declined, then answered yes: the stone moves from Ada to Brann. The pointer-driven rename screen's
// typed name (`stages partyscr-rename`): Brann's name panel switched to the text input, a name typed and its
// question declined, then typed again and answered yes. The key-driven status page's party rows (`stages
// partyscr-rows`): the row change's member keys stepping the chosen member forward and back, and a swap
// target left by cancel with the rows as they were. The key-driven member command page (`stages
// partyscr-commands`): its member keys both ways, the option list's cursor moved, an option's page left by
// cancel, and a command's entries. The pointer-driven member detail page (`stages partyscr-detail`): opened
// from the member page on Ada, its arrows stepping to Brann and back and, from the first member, round to
// the last, then closed by the back button onto the member page on the member it stepped to.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/owned/PartySplitScreen.h"
#include "game/menu/party/CharacterStatusPanel.h"
#include "game/menu/party/CommandRowView.h"
#include "game/menu/party/KindAssignScreen.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/KindListScreen.h"
#include "game/menu/party/MemberCategoryScreen.h"
#include "game/menu/party/MemberCommandMenu.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/menu/party/MemberDetailScreen.h"
#include "game/menu/party/MemberDetailView.h"
#include "game/menu/party/MemberOptionDetail.h"
#include "game/menu/party/MemberOptionDetailView.h"
#include "game/menu/party/MemberOptionPicker.h"
#include "game/menu/party/OptionEntryRow.h"
#include "game/menu/party/PartyMemberPanel.h"
#include "game/menu/party/RenameScreen.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/CharacterPicker.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/TextInputService.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The split screen's lines and the fork event's last message.
constexpr const char* kSplitOpened = "Party split: opens for 2 parties";
// PartyScreensConfirmed waits for this line together with both formation lines and the fork's two.
// If the wording changes where the line is written, it has to change here as well.
constexpr const char* kSplitConfirmed = "Party split: confirmed";
constexpr const char* kForkAfter = "Message field.fork.after";
constexpr const char* kForkEnded = "Event 'mistwood_fork' ended";
// The formations the exchanged split gives: Ada and Dorn, then Cela and Brann.
constexpr const char* kFirstFormation = "Character picker: formation 0 holds 1, 4, 0, 0";
// The ids repeat the slots that PartyScreensExchanged demands, {1, 4} and {3, 2}, with 0 for each
// empty place. Another exchange in the play would need both formation lines and that check
// altered.
constexpr const char* kSecondFormation = "Character picker: formation 1 holds 3, 2, 0, 0";

// The character picker's split screen while the picker is open and the screen in that state, or null.
const PartySplitScreen* SplitScreenIn(std::int32_t state) {
    // The picker exists only at times, so HasInstance is asked before Instance(); a missing picker
    // reads as "the split screen isn't up".
    if (!CharacterPicker::HasInstance())
        return nullptr;
    const CharacterPicker* picker = CharacterPicker::Instance().get();
    // An open picker may show another kind of view, which the cast turns into null. While the
    // picker is closed its view isn't read at all.
    const auto* screen = picker != nullptr && picker->IsOpen()
                             ? dynamic_cast<const PartySplitScreen*>(picker->view())
                             : nullptr;
    // Callers tell the stages apart mainly by this state, and a null here makes them return
    // nullopt, that is, not reached yet.
    return screen != nullptr && screen->CurrentState() == state ? screen : nullptr;
}

// A party's slots by the names of the roster's characters ("Ada, Brann"), empty slots left out.
std::string SplitPartyNames(const PartySplitScreen& screen, const StatusPanelController::SlotList& slots) {
    std::vector<std::string> names;
    // An id that finds no roster character is skipped, so {1, 2, 0, 0} reads "Ada, Brann". A party
    // with nobody in it becomes "nobody" and not an empty text.
    for (const std::int32_t id : slots)
        if (const OwnedCharacter* character = screen.RosterCharacter(id))
            names.push_back(character->GetName());
    return names.empty() ? std::string("nobody") : fmt::format("{}", fmt::join(names, ", "));
}

// groupSlots1 and groupSlots2 are printed as parties 1 and 2, in slot order, so an exchange can be
// followed in the text of the stages before and after it.
std::string SplitParties(const PartySplitScreen& screen) {
    return fmt::format("party 1 {}; party 2 {}", SplitPartyNames(screen, screen.groupSlots1),
                       SplitPartyNames(screen, screen.groupSlots2));
}

// The expected ids come by value because they are filled up with zeros to the full slot count:
// with four slots {1, 4} becomes {1, 4, 0, 0}. Places count as well, so {4, 1} would not match.
bool SplitSlotsAre(const StatusPanelController::SlotList& slots, std::vector<std::int32_t> ids) {
    ids.resize(StatusPanelController::kSlotsPerGroup, 0);
    return slots == ids;
}

// The screen has several cursors, and -1 stands for one that isn't there. The result goes into the
// stage texts only; no check is decided by it.
std::int32_t SplitCursorIndex(const eng::Ref<MenuCursor>& cursor) {
    const MenuCursor* shown = cursor.get();
    return shown != nullptr ? shown->Index() : -1;
}

// The option stone the member page's play gives and moves (the picker's second row).
constexpr const char* kOptionStone = "Frost Stone";

// The pointer-driven member page while it shows that member in that state, or null.
const MemberCategoryScreen* OptionScreenIn(std::int32_t state, const std::string& member) {
    // Beyond the page, state and member, both option panels must exist. Callers rely on this and
    // use extraPanel and extraDetailPanel without testing them again.
    const MemberCategoryScreen* screen = Playthrough::MemberCategoryPageIn(state, member);
    return screen != nullptr && screen->extraPanel && screen->extraDetailPanel ? screen : nullptr;
}

// The option detail page while it shows the stone for that member in that state, or null.
const MemberOptionDetail* OptionDetailIn(std::int32_t state, const std::string& member) {
    // Two states are at work: the member page must be in kExtraDetail, and the detail panel inside
    // it must be in the state asked for, such as kBrowse or kConfirmSwap.
    const MemberCategoryScreen* screen = OptionScreenIn(MemberCategoryScreen::kExtraDetail, member);
    const MemberOptionDetail* detail = screen != nullptr ? screen->extraDetailPanel.get() : nullptr;
    // The stone's name is compared too, so the detail page of another option doesn't pass for the
    // Frost Stone's.
    if (detail == nullptr || !detail->gameObject()->activeInHierarchy() || detail->state() != state ||
        detail->kindHolder.nameText != kOptionStone)
        return nullptr;
    return detail;
}

// The id of the option stone of that name the picker lists, or 0.
std::int32_t OptionStoneId(const MemberCategoryScreen& screen, const std::string& name) {
    // The first entry of that name wins. The id is looked up from the list at each check, so no
    // stone id is fixed in this play.
    for (const NamedEntry& entry : screen.extraPanel->entries)
        if (entry.nameText == name)
            return entry.id;
    // 0 is the "not listed" answer that OptionHolderName turns into an empty name.
    return 0;
}

// The name of the member holding the option (a member's stored option), or "".
std::string OptionHolderName(std::int32_t optionId) {
    // This test has to come before the search: a member whose stored option is 0 would otherwise
    // be named as the holder of a stone that wasn't found.
    if (optionId == 0)
        return "";
    // The holder is read from the stored characters, not from the screen, so the stone checks also
    // prove that the gift or the swap reached the user data. The first member with the id is
    // returned.
    for (const auto& character : UserDataManager::Instance().GetCharacters(true))
        if (character != nullptr && character->GetSavedIntB() == optionId)
            return character->GetName();
    return "";
}

// A label that is missing gives an empty text, so a description can be printed without a test at
// each use.
std::string OptionTextOf(const eng::Ref<eng::Text>& text) {
    return text ? text->text() : std::string();
}

}  // namespace

// The list is made on the first call and shared afterwards. Its order carries meaning: the slots
// are browsed in four of the stages, which the checks tell apart by the slots' members, the line
// seen or the state left before.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreensStages() {
    static const std::vector<RoadStage> stages = [] {
        // Unlike the other lists here, this one continues the Mistwood Road walk, because the
        // split screen is opened by the fork marker on that road.
        std::vector<RoadStage> made = MistwoodWalkStages();
        const std::vector<RoadStage> own = {
            {{"split-open", "the split screen", "the fork marker's event to open the party split screen",
              1800},
             &Playthrough::PartyScreensSplitOpen},
            {{"status-asked", "the status page asked",
              "the roster's status key on Ada to ask for her status page and give the roster back", 600},
             &Playthrough::PartyScreensStatusAsked},
            {{"parties-filled", "the parties filled",
              "the four members placed two by two and the roster left downwards for the slots", 900},
             &Playthrough::PartyScreensFilled},
            {{"slot-picked", "a slot picked", "Dorn's slot picked to be moved", 600},
             &Playthrough::PartyScreensSlotPicked},
            {{"slots-exchanged", "the slots exchanged", "Dorn and Brann to trade their slots", 600},
             &Playthrough::PartyScreensExchanged},
            {{"slot-status-asked", "a slot's status page asked",
              "the slots' status key on Dorn to ask for his status page and give the slots back", 600},
             &Playthrough::PartyScreensSlotStatusAsked},
            {{"split-confirmed", "the split confirmed",
              "the split confirmed into the formations and the fork's event ended", 900},
             &Playthrough::PartyScreensConfirmed},
        };
        // Appending keeps the walk's rows in front, so the play reaches the fork before the first
        // split check is due.
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyScreensSplitOpen() {
    // The screen opens on its slots, not on its roster. As later stages stand in the same state,
    // the opening line must have been seen as well.
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseSlots);
    if (screen == nullptr || !Seen(kSplitOpened))
        return std::nullopt;
    // Null candidates are skipped, so the roster text names the characters that can really be
    // placed.
    std::vector<std::string> roster;
    for (const auto& character : screen->candidates)
        if (character != nullptr)
            roster.push_back(character->GetName());
    return fmt::format("the split screen on its slots for {} parties, the roster {}; {}", screen->groupCount,
                       Joined(roster), SplitParties(*screen));
}

std::optional<std::string> Playthrough::PartyScreensStatusAsked() {
    // The state alone wouldn't do, since the roster is browsed before the key is pressed too. The
    // character asked for and the state left behind show that the request was made.
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseRoster);
    // Back on the roster from the hold the closed page leaves the screen in, with the character asked for.
    if (screen == nullptr || screen->chosenCharacter == nullptr ||
        screen->previousState != StatusPanelController::kHoldState)
        return std::nullopt;
    // The name comes from the character the screen holds, and the roster's cursor is cursorA; the
    // slots have cursorB, and the destination is asked with cursorC.
    return fmt::format(
        "{}'s status page asked; the sample's split screen has no status page host, so the "
        "roster is back with its cursor on entry {}",
        screen->chosenCharacter->GetName(), SplitCursorIndex(screen->cursorA));
}

std::optional<std::string> Playthrough::PartyScreensFilled() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseSlots);
    // Both parties must match exactly, Ada and Brann in the first and Cela and Dorn in the second.
    // A roster that is filled but not yet left fails earlier, on the state.
    if (screen == nullptr || !SplitSlotsAre(screen->groupSlots1, {1, 2}) ||
        !SplitSlotsAre(screen->groupSlots2, {3, 4}))
        return std::nullopt;
    return fmt::format("{}; the slots' cursor on cell {}", SplitParties(*screen),
                       SplitCursorIndex(screen->cursorB));
}

std::optional<std::string> Playthrough::PartyScreensSlotPicked() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kChooseDestination);
    // The picked id is looked up in the roster, and a missing screen gives null as well, so the
    // next test covers "no screen" and "nobody picked" at once.
    const OwnedCharacter* picked = screen != nullptr ? screen->RosterCharacter(screen->picked) : nullptr;
    // pickedFromRoster must be false: a member taken from the roster would also lead to a
    // destination, but this stage is about one lifted from a slot.
    if (picked == nullptr || screen->pickedFromRoster)
        return std::nullopt;
    return fmt::format("{} picked on cell {} to be moved; the destination asked", picked->GetName(),
                       SplitCursorIndex(screen->cursorC));
}

std::optional<std::string> Playthrough::PartyScreensExchanged() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseSlots);
    // From {1, 2} and {3, 4}, ids 2 and 4 change places while 1 and 3 stay. A plain move would
    // leave one party with three members and doesn't match.
    if (screen == nullptr || !SplitSlotsAre(screen->groupSlots1, {1, 4}) ||
        !SplitSlotsAre(screen->groupSlots2, {3, 2}))
        return std::nullopt;
    return fmt::format("the two slots traded their members: {}", SplitParties(*screen));
}

std::optional<std::string> Playthrough::PartyScreensSlotStatusAsked() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseSlots);
    // The slots look just as they did after the exchange, so the proof lies elsewhere: Dorn is the
    // character asked for, and the screen came back from its hold state.
    if (screen == nullptr || screen->chosenCharacter == nullptr ||
        screen->chosenCharacter->GetName() != "Dorn" ||
        screen->previousState != StatusPanelController::kHoldState)
        return std::nullopt;
    return fmt::format("Dorn's status page asked from his slot (cell {}); the slots are back, {}",
                       SplitCursorIndex(screen->cursorB), SplitParties(*screen));
}

std::optional<std::string> Playthrough::PartyScreensConfirmed() {
    // This check reads seen lines and not the split screen, so it doesn't depend on the screen
    // still being there. All five lines are needed, the last being the end of the fork's event.
    if (!Seen(kSplitConfirmed) || !Seen(kFirstFormation) || !Seen(kSecondFormation) || !Seen(kForkAfter) ||
        !Seen(kForkEnded))
        return std::nullopt;
    // The names in this text are fixed, which holds because the two formation lines tested above
    // carry exactly those ids.
    return fmt::format(
        "the split confirmed: formation 0 holds Ada and Dorn, formation 1 Cela and Brann; the "
        "parties set off and the fork's event ended; {}",
        DescribeParty(Party()));
}

}  // namespace game

namespace game {

// Built once and then shared. The stone's holder goes from nobody in particular to Ada and then to
// Brann, and the later checks depend on that order; PartyScreensSwapAsked stands in two rows,
// before and after the refusal.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreensOptionStages() {
    static const std::vector<RoadStage> stages = [] {
        // The opening's stages come first, so the menu is asked for only after them.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"option-tab", "the option tab",
              "a click on Members to open the member page on Ada's option tab", 1800},
             &Playthrough::PartyScreensOptionTab},
            {{"option-detail", "the stone's detail", "two clicks on the Frost Stone to open its detail page",
              600},
             &Playthrough::PartyScreensAdaDetail},
            {{"detail-row", "an entry row", "a click on the detail's first entry row to show its entry", 600},
             &Playthrough::PartyScreensDetailRow},
            {{"detail-title", "the title again", "a click on the detail's title to show the stone again",
              600},
             &Playthrough::PartyScreensDetailTitle},
            {{"stone-given", "the stone given", "the give button to give the Frost Stone to Ada", 600},
             &Playthrough::PartyScreensStoneGiven},
            {{"brann-detail", "Brann's detail",
              "the next member's arrow and two clicks on the stone for Brann", 600},
             &Playthrough::PartyScreensBrannDetail},
            {{"swap-asked", "the swap asked", "the give button to ask whether Ada gives the stone up", 600},
             &Playthrough::PartyScreensSwapAsked},
            {{"swap-declined", "the swap declined", "the question's No to keep the stone with Ada", 600},
             &Playthrough::PartyScreensSwapDeclined},
            {{"swap-asked-again", "the swap asked again", "the give button to ask again", 600},
             &Playthrough::PartyScreensSwapAsked},
            {{"stone-moved", "the stone moved", "the question's Yes to move the stone from Ada to Brann",
              600},
             &Playthrough::PartyScreensStoneMoved},
            {{"detail-again", "the detail again", "a click on the Frost Stone to open its detail on Brann",
              600},
             &Playthrough::PartyScreensDetailAgain},
            {{"detail-left", "the detail left",
              "the menu's back button to leave the detail for the option tab", 600},
             &Playthrough::PartyScreensDetailLeft},
            {{"options-menu-closed", "the menu closed", "the back button to close the menu", 600},
             &Playthrough::MenusItemClosed},
        };
        // The own rows keep their order behind the opening's; moving the refusal after the Yes,
        // for example, would have it wait for Ada to hold a stone that Brann already has.
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyScreensOptionTab() {
    const MemberCategoryScreen* screen = OptionScreenIn(MemberCategoryScreen::kExtra, "Ada");
    // An option tab that has no entries yet isn't accepted, so the play doesn't go on to click a
    // stone before the list is filled.
    if (screen == nullptr || screen->extraPanel->entries.empty())
        return std::nullopt;
    std::vector<std::string> stones;
    for (const NamedEntry& entry : screen->extraPanel->entries) {
        // Each entry's id is looked up among the stored characters, so a held stone reads "Frost
        // Stone (held by Ada)" and a free one just by its name.
        const std::string holder = OptionHolderName(entry.id);
        stones.push_back(holder.empty() ? entry.nameText
                                        : fmt::format("{} (held by {})", entry.nameText, holder));
    }
    return fmt::format("Ada's option tab lists {}", fmt::join(stones, ", "));
}

std::optional<std::string> Playthrough::PartyScreensOptionDetailShown(const std::string& member) {
    const MemberOptionDetail* detail = OptionDetailIn(MemberOptionDetail::kBrowse, member);
    // The lit title marks the page as showing the stone itself and not one of its entries.
    // PartyScreensAdaDetail, PartyScreensBrannDetail and PartyScreensDetailAgain all end in this
    // test.
    if (detail == nullptr || !detail->titleHighlighted())
        return std::nullopt;
    std::vector<std::string> rows;
    // Rows that are switched off are left out, so the text lists the entries in view and not spare
    // rows the panel keeps.
    for (const auto& row : detail->view->rows)
        if (row && row->gameObject()->activeSelf())
            rows.push_back(OptionTextOf(row->view->nameLabel->label));
    // A stone may be free, in which case the detail has no holder and the text says "nobody". Who
    // holds it isn't judged here; callers that care test it first.
    const std::string holder = detail->holder() != nullptr ? detail->holder()->GetName() : "nobody";
    return fmt::format("{}'s detail of the {}: held by {}, its entries {}, its button {}", member,
                       kOptionStone, holder, fmt::join(rows, ", "), OptionTextOf(detail->view->actionLabel));
}

// No holder is demanded on Ada's page, unlike on Brann's, where the coming swap depends on it.
std::optional<std::string> Playthrough::PartyScreensAdaDetail() {
    return PartyScreensOptionDetailShown("Ada");
}

std::optional<std::string> Playthrough::PartyScreensDetailRow() {
    const MemberOptionDetail* detail = OptionDetailIn(MemberOptionDetail::kBrowse, "Ada");
    // The title must have gone dark and the first row be lit, so a page with both lit doesn't
    // pass. The empty test stands before front(), which must not be called on an empty vector.
    if (detail == nullptr || detail->titleHighlighted() || detail->view->rows.empty() ||
        !detail->view->rows.front()->highlighted())
        return std::nullopt;
    return fmt::format("the first entry row lit, its description '{}' and its cost {}",
                       OptionTextOf(detail->view->description), OptionTextOf(detail->view->costNumber));
}

std::optional<std::string> Playthrough::PartyScreensDetailTitle() {
    const MemberOptionDetail* detail = OptionDetailIn(MemberOptionDetail::kBrowse, "Ada");
    // The title alone isn't enough: the loop below also wants every row dark, so the stage fails
    // while the entry clicked before is still lit.
    if (detail == nullptr || !detail->titleHighlighted())
        return std::nullopt;
    for (const auto& row : detail->view->rows)
        if (row && row->highlighted())
            return std::nullopt;
    return fmt::format("the title lit again, the stone's description '{}'",
                       OptionTextOf(detail->view->description));
}

std::optional<std::string> Playthrough::PartyScreensStoneHeldOnTab(const std::string& member) {
    const MemberCategoryScreen* screen = OptionScreenIn(MemberCategoryScreen::kExtra, member);
    // The name leads to an id, the id to a holder, and the holder's name is compared. If the stone
    // isn't listed, the id is 0 and the holder "", which matches neither Ada nor Brann.
    if (screen == nullptr || OptionHolderName(OptionStoneId(*screen, kOptionStone)) != member)
        return std::nullopt;
    // The stored option of every member goes into the text, not just the holder's, so after the
    // swap it also shows what the former holder is left with.
    std::vector<std::string> held;
    for (const auto& character : UserDataManager::Instance().GetCharacters(true))
        if (character != nullptr)
            held.push_back(fmt::format("{} {}", character->GetName(), character->GetSavedIntB()));
    return fmt::format("the {} held by {} on the option tab again; the members' stones {}", kOptionStone,
                       member, fmt::join(held, ", "));
}

// The page has to be back on the option tab, in kExtra: giving a free stone ends the detail
// without a question.
std::optional<std::string> Playthrough::PartyScreensStoneGiven() {
    return PartyScreensStoneHeldOnTab("Ada");
}

std::optional<std::string> Playthrough::PartyScreensBrannDetail() {
    const MemberOptionDetail* detail = OptionDetailIn(MemberOptionDetail::kBrowse, "Brann");
    // Ada must be the holder while the page is on Brann. That is the situation in which the give
    // button leads to the swap question the next stage waits for.
    if (detail == nullptr || detail->holder() == nullptr || detail->holder()->GetName() != "Ada")
        return std::nullopt;
    return PartyScreensOptionDetailShown("Brann");
}

std::optional<std::string> Playthrough::PartyScreensSwapAsked() {
    const MemberOptionDetail* detail = OptionDetailIn(MemberOptionDetail::kConfirmSwap, "Brann");
    // The state and an existing popup are both required, and the holder is needed for the text.
    // The check reads the same before and after the refusal, so it serves both rows of the list.
    if (detail == nullptr || detail->popup() == nullptr || detail->holder() == nullptr)
        return std::nullopt;
    return fmt::format("the swap question over the detail: the stone is {}'s", detail->holder()->GetName());
}

std::optional<std::string> Playthrough::PartyScreensSwapDeclined() {
    const MemberOptionDetail* detail = OptionDetailIn(MemberOptionDetail::kBrowse, "Brann");
    // The popup must be gone and the detail back in kBrowse. Ownership is looked up in the stored
    // characters by the stone's id, so the refusal is proved on the data and not just on the page.
    if (detail == nullptr || detail->popup() != nullptr || OptionHolderName(detail->kindHolder.id) != "Ada")
        return std::nullopt;
    return fmt::format("the question closed, the {} still Ada's", kOptionStone);
}

// The same check as for the gift with the other name: the stored option has to be Brann's and the
// page back on his option tab.
std::optional<std::string> Playthrough::PartyScreensStoneMoved() {
    return PartyScreensStoneHeldOnTab("Brann");
}

std::optional<std::string> Playthrough::PartyScreensDetailAgain() {
    const MemberOptionDetail* detail = OptionDetailIn(MemberOptionDetail::kBrowse, "Brann");
    // This differs from PartyScreensBrannDetail in the holder alone: Ada before the swap, Brann
    // after it. The comparison shows that the detail page has taken in the new owner.
    if (detail == nullptr || detail->holder() == nullptr || detail->holder()->GetName() != "Brann")
        return std::nullopt;
    return PartyScreensOptionDetailShown("Brann");
}

std::optional<std::string> Playthrough::PartyScreensDetailLeft() {
    const MemberCategoryScreen* screen = OptionScreenIn(MemberCategoryScreen::kExtra, "Brann");
    // The panel object still exists and is only switched off, so its active flag is read.
    // OptionScreenIn has already made sure that it isn't null.
    if (screen == nullptr || screen->extraDetailPanel->gameObject()->activeSelf())
        return std::nullopt;
    return fmt::format("the detail closed by the back button, Brann's option tab again, the {} still his",
                       kOptionStone);
}

}  // namespace game

namespace game {

namespace {

// The name the rename play types after Brann's own (the keys O and R).
constexpr const char* kTypedName = "Brannor";

// The rename screen while it is shown with Brann selected, or null.
const RenameScreen* TypedNameScreen() {
    const RenameScreen* screen = eng::FindObjectOfType<RenameScreen>();
    // A selected member is required because the checks read selected()->GetName() for their texts
    // without a further test.
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy() || screen->selected() == nullptr)
        return nullptr;
    return screen;
}

// The name asked about in the rename screen's question, or "" while none is up.
std::string TypedNameAsked(const RenameScreen& screen) {
    const ButtonPopup* popup = screen.popup();
    // The popup is tested with eng::Alive before its message is read, so a question that has
    // already been taken down counts as none. A popup without a message or label gives "" too.
    if (popup == nullptr || !eng::Alive(popup) || !popup->message || !popup->message->label)
        return "";
    return popup->message->label->text();
}

}  // namespace

// The rows for the text input and the name question stand twice, once for the No and once for the
// Yes. Their checks are the same both times, so only the order tells the two rounds apart.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreensRenameStages() {
    static const std::vector<RoadStage> stages = [] {
        // The pointer rename play's way to Brann's name panel, then the typed name.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // Three rows are taken by name from the pointer rename play. They have to come before the
        // typed name, because the text input is opened from the name panel they lead to; renaming
        // one of them there means changing it here.
        AppendRowsNamed(made, PartyMenuPointerRenameStages(),
                        {"rename-screen", "brann-picked", "name-panel"});
        const std::vector<RoadStage> own = {
            {{"text-input", "the text input", "the panel's text input button to open the keyboard popup",
              600},
             &Playthrough::PartyScreensTextInput},
            {{"name-asked", "the name asked", "two letters typed and Return to ask about the typed name",
              600},
             &Playthrough::PartyScreensNameAsked},
            {{"name-declined", "the name declined", "the question's No to keep Brann's name", 600},
             &Playthrough::PartyScreensNameDeclined},
            {{"text-input-again", "the text input again", "Rename and the text input button again", 600},
             &Playthrough::PartyScreensTextInput},
            {{"name-asked-again", "the name asked again", "the same letters and Return", 600},
             &Playthrough::PartyScreensNameAsked},
            {{"name-typed", "the typed name", "the question's Yes to store the typed name", 600},
             &Playthrough::PartyScreensNameTyped},
            {{"rename-menu-closed", "the menu closed", "the back buttons to close the screen and the menu",
              900},
             &Playthrough::MenusItemClosed},
        };
        // The typed name goes in last, after the three borrowed rows, and the list is then kept
        // for later calls.
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyScreensTextInput() {
    const RenameScreen* screen = TypedNameScreen();
    // Two things are asked at once: the rename screen in its state 3 and the input service busy.
    // HasInstance stands before Instance(), as the service may not have been made yet.
    if (screen == nullptr || screen->CurrentState() != 3 || !TextInputService::HasInstance() ||
        !TextInputService::Instance()->IsBusy())
        return std::nullopt;
    return fmt::format("the text input waits for {}'s new name over the name panel",
                       screen->selected()->GetName());
}

std::optional<std::string> Playthrough::PartyScreensNameAsked() {
    const RenameScreen* screen = TypedNameScreen();
    // The question's label has to hold exactly "Brannor". While no question is up the text is "",
    // which can't match, so no separate test for the popup is needed.
    if (screen == nullptr || TypedNameAsked(*screen) != kTypedName)
        return std::nullopt;
    return fmt::format("the question asks about {} for {}", kTypedName, screen->selected()->GetName());
}

std::optional<std::string> Playthrough::PartyScreensNameDeclined() {
    const RenameScreen* screen = TypedNameScreen();
    // Question and name panel must both be gone and the screen in state 1. Looking up a member
    // named Brann then shows that the refusal left the stored name alone.
    if (screen == nullptr || screen->CurrentState() != 1 || screen->popup() != nullptr ||
        screen->namePanel() != nullptr || !PartyMenuMember("Brann"))
        return std::nullopt;
    return std::string(
        "the question and the name panel closed, the screen on its rows, the name still Brann");
}

std::optional<std::string> Playthrough::PartyScreensNameTyped() {
    const RenameScreen* screen = TypedNameScreen();
    // The screen's state is the same as after the refusal; the difference is that a member named
    // "Brannor" must be found, which can't be true before the Yes has stored the name.
    if (screen == nullptr || screen->CurrentState() != 1 || screen->popup() != nullptr ||
        !PartyMenuMember(kTypedName))
        return std::nullopt;
    return fmt::format("the typed name stored: the second member is {}", kTypedName);
}

}  // namespace game

namespace game {

namespace {

// The panel's row change and its swap target (its states 3 and 4).
constexpr std::int32_t kRowsRowChange = 3;
// The swap target is a state of its own, which PartyScreensRowsSwapTarget waits for; leaving it by
// cancel has to bring the panel back to 3.
constexpr std::int32_t kRowsSwapTarget = 4;

// The status page's party member panel while it is in that state, or null.
const PartyMemberPanel* RowsPanelIn(std::int32_t state) {
    // The menu is looked for anew at each check, and no panel pointer is kept between stages, so a
    // menu that was closed or built again isn't reached through an old pointer.
    if (!MenuOverlayController::HasInstance() || !MenuOverlayController::Instance())
        return nullptr;
    const auto* menu = dynamic_cast<const GuideHost*>(MenuOverlayController::Instance()->guideHost());
    if (menu == nullptr || !menu->topPanel)
        return nullptr;
    // The list in the top panel may be of another kind; the cast then gives null, and the state
    // isn't read.
    const auto* panel = dynamic_cast<const PartyMemberPanel*>(menu->topPanel->memberList.get());
    return panel != nullptr && panel->CurrentState() == state ? panel : nullptr;
}

// The chosen member of the rows: the field's leader slot and the member seated there.
std::string RowsChosenMember() {
    // The chosen member is the field's leader slot and not a cursor on the panel. The member is
    // looked up by that slot, and an empty one reads "nobody".
    const std::int32_t slot = FieldLocationState::Instance().location.leaderSlot;
    const auto member = UserDataManager::Instance().GetPartyCharacterAt(slot);
    return fmt::format("slot {} ({})", slot, member != nullptr ? member->GetName() : "nobody");
}

// The party's formation as the rows show it: each slot's member and battle row ("Ada 1, Brann 1").
std::string RowsFormation() {
    std::vector<std::string> seats;
    for (const auto& entry : UserDataManager::Instance().GetPartyEntries()) {
        // GetIntB holds the id of the seated character, and 0 marks an empty seat, which is left
        // out. The later seats then move up in the text, so a place in the line isn't always a
        // slot number.
        if (entry == nullptr || entry->GetIntB() == 0)
            continue;
        // A seat whose id fits none of the characters keeps "?", so it still shows in the line and
        // in comparisons.
        std::string name = "?";
        for (const auto& character : UserDataManager::Instance().GetCharacters(true))
            if (character != nullptr && character->GetId() == entry->GetIntB())
                name = character->GetName();
        // GetIntA is the battle row: Ada in the back row reads "Ada 2".
        seats.push_back(fmt::format("{} {}", name, entry->GetIntA()));
    }
    // The ", " between the seats is part of what other checks compare: the PartyScreens3 checks
    // look for beginnings such as "Ada 1, Cela", so a new format here would break them.
    return fmt::format("{}", fmt::join(seats, ", "));
}

}  // namespace

// Made once and shared. The first three checks save the formation as they pass, and the check
// after the cancel compares with what the last of them saved, so these rows can't be reordered
// freely.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreensRowStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"rows-change", "the row change", "the status page to open the party rows' row change", 1800},
             &Playthrough::PartyScreensRowChange},
            {{"rows-next", "the next member", "the next-member key to choose Brann's row", 600},
             &Playthrough::PartyScreensRowsNext},
            {{"rows-previous", "the previous member", "the previous-member key to choose Ada's row again",
              600},
             &Playthrough::PartyScreensRowsPrevious},
            {{"rows-swap-target", "the swap target", "decide to hold Ada's row and ask for its partner", 600},
             &Playthrough::PartyScreensRowsSwapTarget},
            {{"rows-target-left", "the swap target left",
              "cancel to leave the swap target for the row change", 600},
             &Playthrough::PartyScreensRowsTargetLeft},
            {{"rows-menu-closed", "the menu closed", "cancel twice to leave the rows and close the menu",
              600},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyScreensRowsChosen(std::int32_t state, std::int32_t slot) {
    // The panel has to be in the state asked for and the leader slot be the one expected. Until
    // both hold nothing is saved, so a check that fails leaves the last good formation in place.
    if (RowsPanelIn(state) == nullptr || FieldLocationState::Instance().location.leaderSlot != slot)
        return std::nullopt;
    // Saving the formation is a lasting effect of a check that passes. PartyScreensRowsTargetLeft
    // compares with it later, and the row checks in PartyScreens3Playthrough.cpp read it straight
    // after this call.
    partyScreensFormation_ = RowsFormation();
    return fmt::format("the rows' chosen member {}; the formation {}", RowsChosenMember(),
                       partyScreensFormation_);
}

std::optional<std::string> Playthrough::PartyScreensRowChange() {
    return PartyScreensRowsChosen(kRowsRowChange, 0);
}

// The next-member key moves the chosen slot from 0 to 1 while the panel stays in its row change.
std::optional<std::string> Playthrough::PartyScreensRowsNext() {
    return PartyScreensRowsChosen(kRowsRowChange, 1);
}

// The test is the same as for the row change's opening, and it shows a step back only because the
// stage before had to see slot 1.
std::optional<std::string> Playthrough::PartyScreensRowsPrevious() {
    return PartyScreensRowsChosen(kRowsRowChange, 0);
}

std::optional<std::string> Playthrough::PartyScreensRowsSwapTarget() {
    // Nothing is saved here, on purpose of the comparison that follows: partyScreensFormation_
    // keeps the formation from before the row was held.
    if (RowsPanelIn(kRowsSwapTarget) == nullptr)
        return std::nullopt;
    return fmt::format("Ada's row held, the second cursor asks for its partner; the chosen member {}",
                       RowsChosenMember());
}

std::optional<std::string> Playthrough::PartyScreensRowsTargetLeft() {
    // The formation is built anew and compared as text with the saved one. If "Ada 1, Brann 1" had
    // become "Brann 1, Ada 1", the lines would differ and the stage would not be reached.
    if (RowsPanelIn(kRowsRowChange) == nullptr || RowsFormation() != partyScreensFormation_)
        return std::nullopt;
    return fmt::format("the row change again, the formation as it was: {}", partyScreensFormation_);
}

}  // namespace game

namespace game {

const MemberCommandScreen* Playthrough::MemberCommandPageIn(std::int32_t state, const std::string& member) {
    // The page is searched for at each call, and it must be active with its parents and in the
    // state asked for before its member is looked at.
    const MemberCommandScreen* screen = eng::FindObjectOfType<MemberCommandScreen>();
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy() || screen->state() != state)
        return nullptr;
    // The member is found through the page's own position and compared by name, so callers can
    // wait for "Dorn" without knowing his slot.
    const auto shown = screen->GetCharacterAt(screen->memberPosition);
    return shown != nullptr && shown->GetName() == member ? screen : nullptr;
}

// Entries and menu rows run side by side under the same index, and a command is described from
// both: the id comes from the entry, and whether it is offered comes from the row.
std::vector<std::string> Playthrough::CommandPageRows(const MemberCommandScreen& screen) {
    std::vector<std::string> rows;
    const MemberCommandMenu* menu = screen.commandMenu.get();
    const std::vector<CommandEntry>& entries = screen.commandEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The option row and entries without a record are passed over; the index still counts
        // them, which keeps the later entries on their own menu rows.
        if (entries[i].kind != CommandEntry::kCommand || entries[i].record == nullptr)
            continue;
        // The menu may be missing or have fewer rows than there are entries, so the index is
        // checked against its size first. A command without a row is left out of the result.
        const CommandRowView* row = menu != nullptr && i < menu->rows.size() ? menu->rows[i].get() : nullptr;
        if (row == nullptr)
            continue;
        rows.push_back(fmt::format("command {} {}", entries[i].record->GetId(),
                                   row->enabled() ? "offered" : "held back"));
    }
    return rows;
}

// OptionScreenIn, a free function, calls this without a Playthrough object, so it has to stay
// static. It differs from MemberCommandPageIn in asking the page itself for its current member.
const MemberCategoryScreen* Playthrough::MemberCategoryPageIn(std::int32_t state, const std::string& member) {
    const MemberCategoryScreen* screen = eng::FindObjectOfType<MemberCategoryScreen>();
    if (screen == nullptr || !screen->gameObject()->activeInHierarchy() || screen->state() != state)
        return nullptr;
    const auto shown = screen->CurrentMember();
    return shown != nullptr && shown->GetName() == member ? screen : nullptr;
}

// PartyScreensCommandPage stands in two rows, for the opening and for the step back onto Ada. The
// row on Dorn between them is what makes the second one show a step.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreensCommandStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"cmd-page", "the command page", "Abilities to open the member command page on Ada", 1800},
             &Playthrough::PartyScreensCommandPage},
            {{"cmd-previous", "the previous member", "the previous-member key to step back to Dorn", 600},
             &Playthrough::PartyScreensCommandPrevious},
            {{"cmd-next", "the next member", "the next-member key to step on to Ada again", 600},
             &Playthrough::PartyScreensCommandPage},
            {{"cmd-option-moved", "the option list's cursor", "the option row and Right to the second option",
              600},
             &Playthrough::PartyScreensCommandOptionMoved},
            {{"cmd-option-page", "the option's page", "decide to open the second option's page", 600},
             &Playthrough::PartyScreensCommandOptionPage},
            {{"cmd-option-left", "the option's page left", "cancel to leave the page for the option list",
              600},
             &Playthrough::PartyScreensCommandOptionLeft},
            {{"cmd-entries", "a command's entries", "cancel, Down to Arts and decide to list its entries",
              600},
             &Playthrough::PartyScreensCommandEntries},
            {{"cmd-menu-closed", "the menu closed", "cancel and the menu key to close the menu", 600},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyScreensCommandShows(std::int32_t state,
                                                                 const std::string& member) {
    // State and member are both left to MemberCommandPageIn, so one function serves Ada, Brann and
    // Dorn, and the other play's checks as well.
    const MemberCommandScreen* screen = MemberCommandPageIn(state, member);
    if (screen == nullptr)
        return std::nullopt;
    std::vector<std::string> rows;
    // The option row is recognised by its kind before the record is asked for; of the rest, an
    // entry without a record reads "none". Every entry gives one text, so the places in the list
    // match the cursor's row number.
    for (const CommandEntry& entry : screen->commandEntries())
        rows.push_back(entry.kind == CommandEntry::kOptionRow ? "the option row"
                       : entry.record != nullptr ? fmt::format("command {}", entry.record->GetId())
                                                 : "none");
    return fmt::format("the command page on {} (slot {}), its rows {}, the cursor on row {}", member,
                       screen->memberPosition, fmt::join(rows, ", "), screen->currentCommandIndex());
}

std::optional<std::string> Playthrough::PartyScreensCommandPage() {
    return PartyScreensCommandShows(MemberCommandScreen::kCommands, "Ada");
}

// Stepping back from Ada, the first member, leads round to Dorn, so this stage also shows that the
// previous-member key wraps.
std::optional<std::string> Playthrough::PartyScreensCommandPrevious() {
    return PartyScreensCommandShows(MemberCommandScreen::kCommands, "Dorn");
}

std::optional<std::string> Playthrough::PartyScreensCommandOptionMoved() {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kOptions, "Ada");
    const KindListScreen* list = screen != nullptr ? screen->optionList.get() : nullptr;
    // A missing page, a missing list and a list without a selection all end as null here, so the
    // one test below covers the three cases.
    const NamedEntry* selected = list != nullptr ? list->Selected() : nullptr;
    // The index counts from zero, so 1 is the second option, the one whose page the next stage
    // opens.
    if (selected == nullptr || list->index() != 1)
        return std::nullopt;
    return fmt::format("the option list's cursor on its second option, the {}", selected->nameText);
}

std::optional<std::string> Playthrough::PartyScreensCommandOptionPage() {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kOptionDetail, "Ada");
    // The state isn't taken alone: the option's page must exist and be active in the scene too, so
    // the stage waits until it can be seen.
    if (screen == nullptr || !screen->optionPage || !screen->optionPage->gameObject()->activeInHierarchy())
        return std::nullopt;
    return std::string("the second option's page over the commands");
}

std::optional<std::string> Playthrough::PartyScreensCommandOptionLeft() {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kOptions, "Ada");
    const KindListScreen* list = screen != nullptr ? screen->optionList.get() : nullptr;
    // The page must be switched off and the list's cursor still on index 1, which shows that
    // opening the page and leaving it by cancel did not move the cursor.
    if (list == nullptr || list->index() != 1 || screen->optionPage->gameObject()->activeSelf())
        return std::nullopt;
    return std::string("the page closed by cancel, the option list again on its second option");
}

std::optional<std::string> Playthrough::PartyScreensCommandEntries() {
    // kEntries on Ada is enough here. The row is put into the text for the reader and isn't
    // compared with the one for Arts.
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kEntries, "Ada");
    if (screen == nullptr)
        return std::nullopt;
    return fmt::format("Ada's command on row {} lists its entries", screen->currentCommandIndex());
}

}  // namespace game

namespace game {

namespace {

// The member detail page while it is shown (its state 1) with a character in its status header, or null.
const MemberDetailScreen* DetailPageShown() {
    const MemberDetailScreen* page = eng::FindObjectOfType<MemberDetailScreen>();
    // The status panel and its character are part of the test because PartyScreensDetailShows
    // reads the character's name directly; a page that is open but not yet filled counts as not
    // shown.
    if (page == nullptr || !page->gameObject()->activeInHierarchy() || page->CurrentState() != 1 ||
        !page->statusPanel || page->statusPanel->character() == nullptr)
        return nullptr;
    return page;
}

// A missing label reads "none", so it can be told from a label that is there but empty.
std::string DetailText(const eng::Ref<eng::Text>& text) {
    const eng::Text* shown = text.get();
    return shown != nullptr ? shown->text() : std::string("none");
}

}  // namespace

// PartyScreensDetailAda checks both the opening and the step back from Brann. The second previous
// arrow then starts from Ada, and the close must come after it, since the last check expects Dorn
// on the member page.
const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreensDetailStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"detail-page", "the detail page",
              "a click on Members, then on the member page's details button to open Ada's detail page", 1800},
             &Playthrough::PartyScreensDetailAda},
            {{"detail-next", "the next member", "the detail page's next arrow to step to Brann", 600},
             &Playthrough::PartyScreensDetailBrann},
            {{"detail-previous", "the previous member", "the previous arrow to step back to Ada", 600},
             &Playthrough::PartyScreensDetailAda},
            {{"detail-wrapped", "the last member",
              "the previous arrow again, from the first member round to Dorn", 600},
             &Playthrough::PartyScreensDetailDorn},
            {{"detail-closed", "the detail closed",
              "the menu's back button to close the detail page onto the member page", 600},
             &Playthrough::PartyScreensDetailClosed},
            {{"detail-menu-closed", "the menu closed", "the back button to close the menu", 600},
             &Playthrough::MenusItemClosed},
        };
        // The own rows follow the opening's in the order written, and each step of the arrows
        // starts from the member the row before it has confirmed.
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyScreensDetailShows(const std::string& member) {
    const MemberDetailScreen* page = DetailPageShown();
    // The name is read from the status header, so the step counts once the header shows the new
    // member and not when the arrow is pressed.
    if (page == nullptr || page->statusPanel->character()->GetName() != member)
        return std::nullopt;
    const MemberDetailView* view = page->view.get();
    // The two values are extra information: without a view the stage still passes, with a shorter
    // text.
    if (view == nullptr)
        return fmt::format("the detail page on {} (slot {})", member, page->memberValue());
    return fmt::format("the detail page on {} (slot {}), its values {} and {}", member, page->memberValue(),
                       DetailText(view->cappedValueText), DetailText(view->refreshedValueText));
}

std::optional<std::string> Playthrough::PartyScreensDetailAda() {
    return PartyScreensDetailShows("Ada");
}

std::optional<std::string> Playthrough::PartyScreensDetailBrann() {
    return PartyScreensDetailShows("Brann");
}

// From Ada the previous arrow goes round to the end of the party, so Dorn here proves the wrap and
// not a step between neighbours.
std::optional<std::string> Playthrough::PartyScreensDetailDorn() {
    return PartyScreensDetailShows("Dorn");
}

std::optional<std::string> Playthrough::PartyScreensDetailClosed() {
    // Both pages are searched for, since the close is only complete when the detail page is gone
    // and the member page is active in the scene again.
    const MemberDetailScreen* page = eng::FindObjectOfType<MemberDetailScreen>();
    const MemberCategoryScreen* screen = eng::FindObjectOfType<MemberCategoryScreen>();
    // The search finds active objects only: a closed page is not found.
    if ((page != nullptr && page->gameObject()->activeSelf()) || screen == nullptr ||
        !screen->gameObject()->activeInHierarchy())
        return std::nullopt;
    // The member page was opened on Ada, so finding Dorn there shows that it took over the member
    // the arrows had reached.
    const auto shown = screen->CurrentMember();
    if (shown == nullptr || shown->GetName() != "Dorn")
        return std::nullopt;
    return fmt::format("the detail page closed, the member page on Dorn (position {})",
                       screen->memberPosition);
}

}  // namespace game
