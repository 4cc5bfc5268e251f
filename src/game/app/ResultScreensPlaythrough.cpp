// The shop keeper's counter in Emberford played on keys alone (a script with the line `stages results-shop`):
// the stages of a new game as far as its opening scene, then the key shop of shop 1. Its buy list is turned a
// page down and back up, the Herb Tonic's count is raised to three and lowered to two on the count picker,
// the two are bought; the last row's scroll, a page down again, opens the members' slots for its ability,
// whose cursor steps onto another slot; the slot chosen, the scroll shows its single price and is bought into
// it, and the visit ends by the commands' Leave. One tile right, the smith's shop (shop 4) opens on its gear:
// the option key on the first row turns its description to the gear's figures and back, and that visit ends
// too.
//
// The game over's continue prompt (`stages results-continue`): the playthrough's stages as far as its save in
// slot 1, then a battle lost, the continue prompt on the newest save, its give-up asked and declined, and the
// game continued from slot 1 on the road where it saved.
//
// The shrine's save dialog left by its back button on the pointer interface (`stages results-save-leave`), on
// a save folder whose slot 1 holds the shrine's entrance: the title's Load brings it back, the save point's
// dialog saves into the free slot 2, and its back button asks whether to leave; No keeps the dialog on its
// slot list and, asked again, Yes ends the event.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/app/PlaythroughStage.h"
#include "game/core/MessageKeys.h"
#include "game/event/manager/EventManager.h"
#include "game/menu/items/PointerSaveFlow.h"
#include "game/menu/items/PointerSaveFlowParts.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/title/CommandPanel.h"
#include "game/menu/title/CommandPanelView.h"
#include "game/menu/title/ContinuePromptScreen.h"
#include "game/menu/title/ContinueSlotPanel.h"
#include "game/menu/title/LatestSlotPopup.h"
#include "game/menu/title/MemberSlotPicker.h"
#include "game/menu/title/QuantityPicker.h"
#include "game/menu/title/ShopItemList.h"
#include "game/menu/title/ShopItemRow.h"
#include "game/menu/title/ShopListPanel.h"
#include "game/menu/title/ShopScreen.h"
#include "game/menu/title/TwoOptionPanel.h"
#include "game/menu/title/TwoOptionPanelView.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The text stops before the goods' name, so the check holds whatever the first row sells, but the
// count of 2 is part of it.
constexpr const char* kResultsBoughtTwo = "Shop: bought 2 x ";
constexpr const char* kResultsMemberSelect = "Shop: the member select of ";
constexpr const char* kResultsBoughtInSlot = ", slot ";

// What the counter showed when its list opened: the row the cursor started on and the money.
std::int32_t resultsFirstRow = 0;
// The base of the shop's money checks, taken before anything is bought. With 500 at first, a unit
// price of 20 and a scroll at 100, the checks expect 460 after the two goods and 360 after the
// scroll.
std::int32_t resultsMoneyAtFirst = 0;
// The picker's total while its count is 1. ResultsCountOpen sets it, and the checks of the totals
// for three and two and of the money paid multiply it.
std::int32_t resultsUnitPrice = 0;
// Shared by both scroll purchases: ResultsScrollPriced sets it for the first shop and
// ResultsReplacePriced overwrites it at the smithy. Each purchase check must therefore run after
// its own price stage.
std::int32_t resultsScrollPrice = 0;
// The slot entry the cursor stood on when the members' slots opened; ResultsSlotStepped waits for
// the cursor to be on a different one.
std::int32_t resultsFirstSlot = 0;

// The key shop of shop 1 while it is open in `state`, or null.
title::ShopScreen* ResultsShopIn(std::int32_t state) {
    // The screen has to exist, be open and be in the asked state. A detector that gets null here
    // just waits, so a shop in passing between two states is not taken for a failure.
    title::ShopScreen* shop = eng::FindObjectOfType<title::ShopScreen>();
    return shop != nullptr && shop->isOpen() && shop->state() == state ? shop : nullptr;
}

// The row of the buy list the cursor is on (from 0) and its goods' id, or none while the list has no rows.
struct ResultsRow {
    // Counted from 0; the line of ResultsListPaged adds 1, so index 5 is logged as row 6.
    std::int32_t index = 0;
    std::int32_t id = 0;
};

// Gives nothing for a missing panel or list, a list without rows, a cursor outside the rows, an
// empty row pointer or a row whose id is 0. Callers can thus use the index and id without further
// tests.
std::optional<ResultsRow> ResultsCursorRow(const title::ShopScreen& shop) {
    const title::ShopListPanel* panel = shop.listPanel();
    const title::ShopItemList* list = panel != nullptr ? panel->list.get() : nullptr;
    if (list == nullptr || list->ShownRowCount() == 0)
        return std::nullopt;
    // The cursor's index is checked against both ends of the rows before it is used. The size is
    // cast to a signed number so that the comparison with the signed index stays signed.
    const std::int32_t index = list->CursorIndex();
    const auto& rows = list->itemRows();
    const title::ShopItemRow* row =
        index >= 0 && index < static_cast<std::int32_t>(rows.size()) ? rows[index].get() : nullptr;
    // A row with id 0 counts as having no goods, so the detectors wait instead of recording 0 as
    // the first row's goods.
    if (row == nullptr || row->id() == 0)
        return std::nullopt;
    return ResultsRow{index, row->id()};
}

// The count picker of the buy count while it shows, or null.
const title::QuantityPicker* ResultsBuyPicker() {
    // Both the shop's state and the panel's visibility are asked: the state alone would let a
    // picker through that is not shown on screen.
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kBuyCount);
    const title::QuantityPicker* picker = shop != nullptr ? shop->quantityPanel() : nullptr;
    return picker != nullptr && picker->gameObject()->activeInHierarchy() ? picker : nullptr;
}

// Shared by the three count stages. It gives nothing both when the picker is hidden and when it
// shows another count, so a stage waiting for 3 simply goes on waiting while the count is 2.
std::optional<std::string> ResultsPickerAt(std::int32_t count) {
    const title::QuantityPicker* picker = ResultsBuyPicker();
    if (picker == nullptr || picker->count() != count)
        return std::nullopt;
    // The total is logged beside the count, so the log shows the price moving with it: at 20 each,
    // a count of 3 reads as 3 for 60.
    return fmt::format("the count picker shows {} of at most {} for {} (less allowed: {}, more allowed: {})",
                       picker->count(), picker->maximum(), picker->GetTotal(),
                       picker->mayDecrease() ? "yes" : "no", picker->mayIncrease() ? "yes" : "no");
}

// What the smithy's gear row showed before the option key: its figures.
std::string resultsGearFigures;

// A shown text of several lines on one line of the log (its line breaks, \n or \r\n, as a slash).
std::string ResultsOneLine(const std::string& text) {
    // Only \n adds a slash and \r is dropped, so "a\r\nb" and "a\nb" both become "a/b". This is
    // for the log alone; the detectors compare the text as it is shown.
    std::string line;
    for (const char c : text) {
        if (c == '\n')
            line += '/';
        else if (c != '\r')
            line += c;
    }
    return line;
}

// The text the shop's command panel shows for the row under the cursor.
std::string ResultsShownText(const title::ShopScreen& shop) {
    // Each link from the screen to the label may be missing, and a missing one gives an empty
    // text. ResultsSmithyOpen and ResultsGearDescribed read an empty text as nothing shown yet and
    // wait.
    const title::CommandPanel* panel = shop.commandPanel();
    const title::CommandPanelView* parts = panel != nullptr ? panel->view.get() : nullptr;
    const eng::Text* label = parts != nullptr ? parts->descriptionLabel.get() : nullptr;
    return label != nullptr ? label->text() : std::string();
}

// The smithy (shop 4) sells gear: the shop type of its screen.
constexpr std::int32_t kResultsGearShopType = 2;

// The smithy's buy list while it is open with the cursor on its first row.
const title::ShopScreen* ResultsSmithyFirstRow() {
    // The shop type is checked besides the state, because the buy list state is the same in a shop
    // of another type.
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kBuyList);
    if (shop == nullptr || shop->shopType() != kResultsGearShopType)
        return nullptr;
    const std::optional<ResultsRow> row = ResultsCursorRow(*shop);
    // The optional is tested before its index is read, so a list without a usable row gives null
    // as well.
    return row && row->index == 0 ? shop : nullptr;
}

// The smithy's scroll: Sunder (goods 1520) asked to replace the Cleave scroll (goods 30) in Ada's third slot.
constexpr const char* kResultsSunderSlots = "Shop: the member select of Sunder";
// Names both abilities, the one held and the one on sale, so a question about another pair would
// not match.
constexpr const char* kResultsReplaceAsked = "Shop: replace Cleave with Sunder?";
constexpr const char* kResultsSunderBought = "Shop: bought Sunder for Ada, slot 3";
// Compared with the slot picker's recordId when the question is asked, which is how the detector
// knows what the chosen slot holds.
constexpr std::int32_t kResultsCleaveScroll = 30;
// Compared with the slot picker's quantity, which carries the slot's number at the question.
constexpr std::int32_t kResultsThirdSlot = 3;
// Taken anew when the smithy opens, since the purchases in the first shop have already lowered the
// money. The declined question must leave it unchanged, and the purchase must lower it by the
// scroll's price.
std::int32_t resultsMoneyAtSmithy = 0;

// The smithy's replace question while it shows, or null.
const title::TwoOptionPanel* ResultsReplaceQuestion() {
    // A cursor is required as well as a visible panel, because the detectors that use this go on
    // to ask the question for its cursor's index.
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kReplaceConfirm);
    const title::TwoOptionPanel* question = shop != nullptr ? shop->confirmPanel() : nullptr;
    return question != nullptr && question->gameObject()->activeInHierarchy() && question->cursor() != nullptr
               ? question
               : nullptr;
}

// A label that is not set reads as an empty text, so a caption with fewer pieces can still be put
// together.
std::string ResultsTextOf(const eng::Ref<eng::Text>& label) {
    return label ? label->text() : std::string();
}

// The question as it reads (its caption's pieces round the two names) and the option its highlight is on.
std::string ResultsQuestionShown(const title::TwoOptionPanel& question) {
    // Without a view there is nothing to read, and the question is described by an empty text.
    const title::TwoOptionPanelView* parts = question.view.get();
    if (parts == nullptr)
        return std::string();
    // A name sits one level deeper than the caption's pieces, on the label inside an icon view, so
    // both the view and its label are tested.
    const auto name = [](const eng::Ref<IconLabelView>& view) {
        return view && view->label ? view->label->text() : std::string();
    };
    const eng::Text* first = parts->firstOption.get();
    const eng::Text* second = parts->secondOption.get();
    // An option counts as highlighted when the two options' colours differ and the cursor's index
    // is on it. With equal colours, or with one of the texts missing, neither is lit and the line
    // says "neither", so the log tells a moved cursor from a drawn highlight.
    const bool firstLit = first != nullptr && second != nullptr && !(first->color() == second->color()) &&
                          question.CursorIndex() == 0;
    const bool secondLit = first != nullptr && second != nullptr && !(first->color() == second->color()) &&
                           question.CursorIndex() == 1;
    // The five caption pieces are joined with nothing between them, so the spaces round the two
    // names have to come from the pieces themselves.
    return fmt::format("\"{}{}{}{}{}\", options \"{}\" and \"{}\", the cursor and the highlight on \"{}\"",
                       ResultsTextOf(parts->firstPart), name(parts->firstName),
                       ResultsTextOf(parts->secondPart), name(parts->secondName),
                       ResultsTextOf(parts->thirdPart), ResultsTextOf(parts->firstOption),
                       ResultsTextOf(parts->secondOption),
                       firstLit    ? ResultsTextOf(parts->firstOption)
                       : secondLit ? ResultsTextOf(parts->secondOption)
                                   : std::string("neither"));
}

// The shrine's save dialog: its save point's event, the map and tile it is loaded on, and the slot saved.
constexpr const char* kResultsSavePointEvent = "Event 'shrine_save_point' ended";
// Map, tile and facing are handed together to SpotReached once the loaded field is back.
constexpr std::int32_t kResultsShrineMap = 3;
constexpr std::int32_t kResultsShrineX = 8;
constexpr std::int32_t kResultsShrineY = 4;
constexpr std::int32_t kResultsShrineFacing = 4;
// Checked against the slot id of the record the dialog has selected, so a save into another slot
// stops the run instead of passing.
constexpr std::int32_t kResultsSavedSlot = 2;
// Two steps right of the entrance the player faces the save point: facing right.
constexpr std::int32_t kResultsSavePointX = 10;
// Goes with the tile (10, 4): the entrance's x of 8 plus the two steps right, on the same y.
// ResultsSaveLeft expects the player there when the event has ended.
constexpr std::int32_t kResultsFacingRight = 2;

// The pointer save dialog while it is in `state`, or null.
const PointerSaveFlow* ResultsSaveFlowIn(SaveFlowState state) {
    // The state machine is asked for before the current state, so the state is not read from a
    // dialog that has none yet.
    const PointerSaveFlow* flow = eng::FindObjectOfType<PointerSaveFlow>();
    return flow != nullptr && flow->HasStateMachine() && flow->CurrentState() == state ? flow : nullptr;
}

// The save dialog's two-button question while it shows, or null.
const ButtonPopup* ResultsSavePopup(const PointerSaveFlow& flow) {
    // A popup object that exists but is hidden counts as no popup, since the detectors ask whether
    // the question is on screen.
    const ButtonPopup* popup = flow.popup();
    return popup != nullptr && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
}

// The slot list's rows that hold a save.
std::size_t ResultsSavedRows(const PointerSaveFlow& flow) {
    // Without the dialog's parts or its list the count stays 0, the same as for a list with no
    // saves. It is used for the log lines and decides no stage.
    const SaveSlotList* list = flow.parts ? flow.parts->slotList.get() : nullptr;
    std::size_t saved = 0;
    // Counts records, not what is drawn: with saves in slots 1 and 2 it gives 2, however many free
    // rows the list has.
    if (list != nullptr)
        for (const SaveSlotRecord& record : list->records())
            if (SaveSlotList::IsOccupied(record))
                ++saved;
    return saved;
}

// The manager is looked for first, so a game without one counts as having no event running.
bool ResultsEventRunning() {
    return EventManager::HasInstance() && EventManager::Instance()->IsRunning();
}

// The slot's number is part of the text: a prompt opening on another slot does not meet the stage.
constexpr const char* kResultsPromptOpen = "Continue prompt: opens on the newest save, slot 1";
constexpr const char* kResultsAsked = "Continue prompt: asks whether to give up";
constexpr const char* kResultsKept = "Continue prompt: does not give up";
// Logged for the choice to continue, while the next text is for the slot actually restored;
// ResultsContinued asks for both.
constexpr const char* kResultsContinued = "Continue prompt: continue from slot 1";
constexpr const char* kResultsRestored = "Continue: slot 1 restored";
// Where the playthrough saves slot 1: Mistwood Road (map 2) at (37, 4), facing down.
constexpr std::int32_t kResultsRoadMap = 2;
// This tile and facing are where the continued game has to put the player, the proof that slot 1's
// position came back and not just its map.
constexpr std::int32_t kResultsSavedX = 37;
constexpr std::int32_t kResultsSavedY = 4;
constexpr std::int32_t kResultsSavedFacing = 4;

// Whether the continue prompt shows its slot popup (its two options), the question closed.
bool ResultsSlotOptionsShown() {
    // Walks from the screen to its slot panel and popup, and a missing link counts as not shown.
    // False therefore also means that there is no prompt at all, which is why ResultsGiveUpAsked
    // asks for the logged question as well.
    const ContinuePromptScreen* screen = eng::FindObjectOfType<ContinuePromptScreen>();
    const ContinueSlotPanel* panel = screen != nullptr ? screen->slotPanel.get() : nullptr;
    const LatestSlotPopup* popup = panel != nullptr ? panel->Popup() : nullptr;
    return popup != nullptr && popup->gameObject()->activeInHierarchy();
}

// Without a fader nothing covers the screen, so that counts as faded in.
bool ResultsFadedIn() {
    return !UiFader::HasInstance() || UiFader::Instance()->IsTransparent();
}

}  // namespace

// The stages are put together on the first call and kept, so later calls return the same list by
// reference.
const std::vector<Playthrough::RoadStage>& Playthrough::ResultContinueStages() {
    static const std::vector<RoadStage> stages = [] {
        // The playthrough's own stages as far as its save.
        std::vector<RoadStage> made;
        // Stages and detectors are two lists matched by position, so they have to stay in the same
        // order. The loop also ends at the shorter of the two, which keeps both indexes in range.
        const std::vector<PlaythroughStage>& all = PlaythroughStage::All();
        for (std::size_t i = 0; i < all.size() && i < Observers().size(); ++i) {
            made.push_back({all[i], Observers()[i]});
            // The test comes after the stage is added, so the save stage itself is part of the
            // list and the prompt has a slot to open on.
            if (all[i].name == "save")
                break;
        }
        // Adds to the list by reference, so the stages stand in the order of the calls below.
        const auto add = [&made](const char* name, const char* title, const char* waitsFor,
                                 std::int32_t limit, std::optional<std::string> (Playthrough::*detect)()) {
            made.push_back({{name, title, waitsFor, limit}, detect});
        };
        // Has a higher limit than the stages after it, as a whole battle has to be lost before the
        // prompt opens.
        add("results-fallen", "the continue prompt",
            "a battle lost and the continue prompt open on slot 1 with the screen faded in", 3600,
            &Playthrough::ResultsPromptShown);
        add("results-ask", "give up asked", "the prompt's second option to ask whether to give up", 600,
            &Playthrough::ResultsGiveUpAsked);
        add("results-kept", "not given up", "the question's No to bring the prompt's options back", 600,
            &Playthrough::ResultsGiveUpDeclined);
        // Has twice the limit of the two stages before it: the slot is restored and the road
        // loaded, where they wait only for the prompt to change.
        add("results-continued", "continued",
            "the prompt's first option to restore slot 1 and the field to load the road where it saved", 1200,
            &Playthrough::ResultsContinued);
        return made;
    }();
    return stages;
}

// The logged opening comes with two checks of the screen, so the stage is not met while the fade
// still covers the prompt or before its options are shown.
std::optional<std::string> Playthrough::ResultsPromptShown() {
    if (!Seen(kResultsPromptOpen) || !ResultsFadedIn() || !ResultsSlotOptionsShown())
        return std::nullopt;
    return fmt::format("the battle lost, the continue prompt opens on the newest save (slot 1); {}",
                       DescribeParty(Party()));
}

// The options being hidden is the sign that the question has taken their place; the logged line
// rules out a prompt that is simply not there.
std::optional<std::string> Playthrough::ResultsGiveUpAsked() {
    if (!Seen(kResultsAsked) || ResultsSlotOptionsShown())
        return std::nullopt;
    return std::string("the prompt asks whether to give up, its options hidden behind the question");
}

// The options must be back and nothing continued yet. Without the second test, a prompt that took
// No for its first option could pass as declined.
std::optional<std::string> Playthrough::ResultsGiveUpDeclined() {
    if (!Seen(kResultsKept) || Seen(kResultsContinued) || !ResultsSlotOptionsShown())
        return std::nullopt;
    return std::string("No keeps the game: the prompt's options are back, nothing restored yet");
}

// The choice and the restored slot must both be logged before the field is looked at, because a
// matching position alone would not show that it came from the slot.
std::optional<std::string> Playthrough::ResultsContinued() {
    if (!Seen(kResultsContinued) || !Seen(kResultsRestored))
        return std::nullopt;
    return SpotReached(kResultsRoadMap, kResultsSavedX, kResultsSavedY, kResultsSavedFacing);
}

const std::vector<Playthrough::RoadStage>& Playthrough::ResultSaveLeaveStages() {
    static const std::vector<RoadStage> stages = [] {
        // Starts from the road's stages up to the title, since this play loads a save there
        // instead of starting a new game.
        std::vector<RoadStage> made = RoadStagesThrough("title");
        const auto add = [&made](const char* name, const char* title, const char* waitsFor,
                                 std::int32_t limit, std::optional<std::string> (Playthrough::*detect)()) {
            made.push_back({{name, title, waitsFor, limit}, detect});
        };
        add("results-save-field", "the shrine loaded",
            "the title's Load and the newest slot to bring back the shrine's entrance at (8, 4)", 1800,
            &Playthrough::ResultsSaveField);
        add("results-save-slots", "the save dialog",
            "two steps right, decide at the save point and out of its party panel: the dialog's slot list",
            900, &Playthrough::ResultsSaveSlots);
        // The save, its result and the way back to the list are separate stages, so the log shows
        // at which of them a dialog got stuck.
        add("results-save-saved", "slot 2 saved",
            "a click on slot 2's free row to save there and show the result", 600,
            &Playthrough::ResultsSaveSaved);
        add("results-save-listed", "the slot list again", "the result's OK to go back to the slot list", 600,
            &Playthrough::ResultsSaveListed);
        // This stage and "results-save-asked-again" use the same detector. The stage between them
        // requires the popup to be gone, so the second cannot be met by the first popup still
        // being open.
        add("results-save-leave-asked", "the leave question",
            "the back button to ask in the two-button popup whether to leave", 600,
            &Playthrough::ResultsSaveLeaveAsked);
        add("results-save-stayed", "the dialog kept",
            "the popup's No to close it and keep the dialog on its slot list, the event running", 600,
            &Playthrough::ResultsSaveStayed);
        add("results-save-asked-again", "the leave question again", "the back button to ask once more", 600,
            &Playthrough::ResultsSaveLeaveAsked);
        // Last, because Yes closes the dialog that the stages before it look at.
        add("results-save-left", "the dialog left",
            "the popup's Yes to end the save point's event on the field where it began", 900,
            &Playthrough::ResultsSaveLeft);
        return made;
    }();
    return stages;
}

// The load must be logged and no event may be running before the position is compared, so the
// stage is met only when the field is back in the player's hands.
std::optional<std::string> Playthrough::ResultsSaveField() {
    if (!Seen("Load: slot 1 loaded") || ResultsEventRunning())
        return std::nullopt;
    return SpotReached(kResultsShrineMap, kResultsShrineX, kResultsShrineY, kResultsShrineFacing);
}

// The popup must be hidden, because the slot list alone does not show that the dialog is free to
// take a choice.
std::optional<std::string> Playthrough::ResultsSaveSlots() {
    const PointerSaveFlow* flow = ResultsSaveFlowIn(SaveFlowState::SelectSlot);
    if (flow == nullptr || ResultsSavePopup(*flow) != nullptr || !flow->parts || !flow->parts->slotList)
        return std::nullopt;
    // Logs whether the dialog has saved already, so the same flag can be followed through the
    // later stages, which require it to be set.
    return fmt::format("the save dialog's slot list: {} rows, {} holding a save; saved in it yet: {}",
                       flow->parts->slotList->records().size(), ResultsSavedRows(*flow),
                       flow->saved() ? "yes" : "no");
}

// The saving state and the saved flag are both needed: the state alone could be met before the
// save is done, and the flag alone would hold after the dialog has moved on.
std::optional<std::string> Playthrough::ResultsSaveSaved() {
    const PointerSaveFlow* flow = ResultsSaveFlowIn(SaveFlowState::Saving);
    if (flow == nullptr || !flow->saved() || !flow->parts || !flow->parts->slotList)
        return std::nullopt;
    // Read from the list's selected record, the one the dialog worked on, and not from the click
    // that was meant to choose it.
    const std::int32_t slot = flow->parts->slotList->selectedRecord().slotId;
    if (slot != kResultsSavedSlot) {
        // A wrong slot cannot become right by waiting, so the run is stopped with the reason
        // instead of running into the stage's limit. Nothing is returned afterwards, so the stage
        // does not count as met.
        Stop(fmt::format("failed: the dialog saved into slot {}, not slot 2", slot));
        return std::nullopt;
    }
    return fmt::format("slot {} saved at once (it was free), the result shown; {} rows hold a save", slot,
                       ResultsSavedRows(*flow));
}

// Same state as in ResultsSaveSlots; the saved flag is what tells the list after the save from the
// list before it.
std::optional<std::string> Playthrough::ResultsSaveListed() {
    const PointerSaveFlow* flow = ResultsSaveFlowIn(SaveFlowState::SelectSlot);
    if (flow == nullptr || !flow->saved() || ResultsSavePopup(*flow) != nullptr)
        return std::nullopt;
    return fmt::format("the slot list again, {} rows holding a save", ResultsSavedRows(*flow));
}

// Needs the dialog's leave state and a popup on screen, so the caption is not judged before the
// popup shows.
std::optional<std::string> Playthrough::ResultsSaveLeaveAsked() {
    const PointerSaveFlow* flow = ResultsSaveFlowIn(SaveFlowState::ConfirmLeave);
    const ButtonPopup* popup = flow != nullptr ? ResultsSavePopup(*flow) : nullptr;
    if (popup == nullptr)
        return std::nullopt;
    const std::string caption = popup->caption ? popup->caption->text() : std::string();
    // Compared with the game's own text for the key and not with words written here, so the check
    // holds when that text is changed. A caption that is not set reads as empty.
    if (caption != FixedText::Get(MessageKeys::ConfirmLeave)) {
        Stop(fmt::format("failed: the leave question reads \"{}\"", caption));
        return std::nullopt;
    }
    return fmt::format("the popup asks \"{}\" over the slot list", caption);
}

// No must undo just the question: the dialog is back in its slot list state, the popup is hidden
// and the save point's event goes on.
std::optional<std::string> Playthrough::ResultsSaveStayed() {
    const PointerSaveFlow* flow = ResultsSaveFlowIn(SaveFlowState::SelectSlot);
    if (flow == nullptr || ResultsSavePopup(*flow) != nullptr || !ResultsEventRunning())
        return std::nullopt;
    if (Seen(kResultsSavePointEvent)) {
        Stop("failed: the leave question's No ended the save point's event");
        return std::nullopt;
    }
    return fmt::format("No: the popup closed, the slot list kept ({} rows holding a save), the event running",
                       ResultsSavedRows(*flow));
}

// Asks for this event's own end in the log and for no event running, then for the tile in front of
// the save point. The player should stand at (10, 4) facing right, as when the dialog was opened.
std::optional<std::string> Playthrough::ResultsSaveLeft() {
    if (!Seen(kResultsSavePointEvent) || ResultsEventRunning())
        return std::nullopt;
    return SpotReached(kResultsShrineMap, kResultsSavePointX, kResultsShrineY, kResultsFacingRight);
}

// The order matters beyond the script: the detectors hand values on, such as the first row, the
// prices, the money and the gear's figures. A stage that reads one has to stay behind the stage
// that records it.
const std::vector<Playthrough::RoadStage>& Playthrough::ResultShopStages() {
    static const std::vector<RoadStage> stages = [] {
        // Goes as far as the opening scene, so the shop is met with a new game's money.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const auto add = [&made](const char* name, const char* title, const char* waitsFor,
                                 std::int32_t limit, std::optional<std::string> (Playthrough::*detect)()) {
            made.push_back({{name, title, waitsFor, limit}, detect});
        };
        add("results-shop", "the shop's buy list", "the shop keeper's event to open shop 1 on its buy list",
            1800, &Playthrough::ResultsShopOpen);
        add("results-paged", "the list a page down", "the buy list's cursor a page down from its first row",
            600, &Playthrough::ResultsListPaged);
        add("results-top", "the list back up", "the buy list's cursor a page up, back on its first row", 600,
            &Playthrough::ResultsListTop);
        add("results-count", "the count picker", "the count picker of the first row's goods to show 1", 600,
            &Playthrough::ResultsCountOpen);
        // Three is reached first and then lowered to two, so both directions of the picker are
        // seen before anything is paid.
        add("results-raised", "the count raised", "the count picker to show 3 after two steps up", 600,
            &Playthrough::ResultsCountRaised);
        add("results-lowered", "the count lowered", "the count picker to show 2 after a step down", 600,
            &Playthrough::ResultsCountLowered);
        add("results-bought", "the two bought", "the count of 2 bought and the buy list back", 600,
            &Playthrough::ResultsBought);
        // The scroll is on the last row, so the page down is made again after the cursor went back
        // to the top for the first purchase.
        add("results-members", "the member select",
            "the last row's scroll (a page down again) to open the members' slots for its ability", 600,
            &Playthrough::ResultsMembersShown);
        add("results-slot", "another slot", "the slot cursor a step up onto another of the member's slots",
            600, &Playthrough::ResultsSlotStepped);
        // The empty slot matters: a filled one would bring up the replace question first, which
        // the smithy's stages cover.
        add("results-scroll", "the scroll's price",
            "the slot chosen (an empty one: no question) and the scroll's single price in place of a count",
            600, &Playthrough::ResultsScrollPriced);
        add("results-scroll-bought", "the scroll bought", "the scroll bought and the buy list back", 600,
            &Playthrough::ResultsScrollBought);
        add("results-left", "the shop left", "the commands' Leave to end the visit and the event", 900,
            &Playthrough::ResultsShopLeft);
        // The smithy's first stage also records its money and the gear's figures, which the stages
        // down to "results-replaced" compare with.
        add("results-smithy", "the smithy's gear",
            "a tile right and decide at the smith: the smithy's buy list, its first row's figures shown",
            1200, &Playthrough::ResultsSmithyOpen);
        add("results-described", "the gear's description",
            "the option key to show the gear row's description in place of its figures", 600,
            &Playthrough::ResultsGearDescribed);
        add("results-figures", "the figures back", "the option key again to bring the figures back", 600,
            &Playthrough::ResultsGearFiguresBack);
        add("results-sunder-slots", "the smithy's scroll",
            "three rows down to the Sunder scroll and decide: the members' slots for its ability", 600,
            &Playthrough::ResultsSunderSlots);
        // The question opens on Cancel, its second option (index 1), so a decide pressed too early
        // declines instead of overwriting.
        add("results-replace-asked", "the replace question",
            "a slot up onto the third, which holds Cleave, and decide: the question, its cursor on Cancel",
            600, &Playthrough::ResultsReplaceAsked);
        // Shares its detector with "results-replace-pointed": the first time the cursor gets to
        // Overwrite by a key, the second time by a click. The two stages between them see it on
        // Cancel or the question closed.
        add("results-replace-yes", "the cursor on Overwrite",
            "Left to move the question's cursor onto its first option, Overwrite", 600,
            &Playthrough::ResultsReplaceOnYes);
        add("results-replace-no", "the cursor back on Cancel",
            "Right to bring the question's cursor back to its second option, Cancel", 600,
            &Playthrough::ResultsReplaceOnNo);
        add("results-replace-declined", "the slot kept",
            "decide on Cancel: the question closed, the members' slots back and nothing paid", 600,
            &Playthrough::ResultsReplaceDeclined);
        // Everything up to the question is done again because Cancel went back to the slots; this
        // time it is accepted.
        add("results-replace-again", "the question again",
            "a slot up onto the third again and decide: the question back, its cursor on Cancel", 600,
            &Playthrough::ResultsReplaceAgain);
        add("results-replace-pointed", "Overwrite pointed at",
            "a click on the question's first option, Overwrite, to move its cursor there", 600,
            &Playthrough::ResultsReplaceOnYes);
        // The first click moves the cursor and the second one chooses, so they are two stages.
        add("results-replace-priced", "the replacing price",
            "a second click on Overwrite: the scroll's single price in place of the question", 600,
            &Playthrough::ResultsReplacePriced);
        add("results-replaced", "Cleave replaced", "decide buys Sunder into the third slot over Cleave", 600,
            &Playthrough::ResultsReplaced);
        add("results-smithy-left", "the smithy left", "the commands' Leave to end the smith's visit", 900,
            &Playthrough::ResultsSmithyLeft);
        return made;
    }();
    return stages;
}

// Waits for the cursor on the first row before recording it, as the paging stages measure from
// there. Both the goods' id and the money must be taken here, ahead of the first purchase.
std::optional<std::string> Playthrough::ResultsShopOpen() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kBuyList);
    const std::optional<ResultsRow> row = shop != nullptr ? ResultsCursorRow(*shop) : std::nullopt;
    if (!row || row->index != 0)
        return std::nullopt;
    resultsFirstRow = row->id;
    resultsMoneyAtFirst = UserDataManager::Instance().GetMoney();
    return fmt::format("the buy list of {} goods, the cursor on its first row (goods {}); money {}",
                       shop->entries().size(), resultsFirstRow, resultsMoneyAtFirst);
}

// Accepts whichever row the cursor lands on other than the first, so the check does not depend on
// how many rows make a page.
std::optional<std::string> Playthrough::ResultsListPaged() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kBuyList);
    const std::optional<ResultsRow> row = shop != nullptr ? ResultsCursorRow(*shop) : std::nullopt;
    if (!row || row->index == 0)
        return std::nullopt;
    return fmt::format("the cursor a page down on row {} (goods {})", row->index + 1, row->id);
}

// The goods' id is compared besides the index, so a first row that now shows other goods after
// scrolling does not pass as the one the list opened on.
std::optional<std::string> Playthrough::ResultsListTop() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kBuyList);
    const std::optional<ResultsRow> row = shop != nullptr ? ResultsCursorRow(*shop) : std::nullopt;
    if (!row || row->index != 0 || row->id != resultsFirstRow)
        return std::nullopt;
    return fmt::format("the cursor back on the first row (goods {})", row->id);
}

// At a count of 1 the total is the price of one, so it is kept as the unit price. Taken at another
// count, it would throw off the later checks of totals and money.
std::optional<std::string> Playthrough::ResultsCountOpen() {
    const title::QuantityPicker* picker = ResultsBuyPicker();
    if (picker == nullptr || picker->count() != 1)
        return std::nullopt;
    resultsUnitPrice = picker->GetTotal();
    return ResultsPickerAt(1);
}

// The total is judged only when the count is 3. At a unit price of 20, three must show 60; a count
// still at 2 is no failure and falls through to ResultsPickerAt, which goes on waiting.
std::optional<std::string> Playthrough::ResultsCountRaised() {
    const title::QuantityPicker* picker = ResultsBuyPicker();
    if (picker != nullptr && picker->count() == 3 && picker->GetTotal() != 3 * resultsUnitPrice) {
        Stop(fmt::format("failed: three at {} each are shown costing {}", resultsUnitPrice,
                         picker->GetTotal()));
        return std::nullopt;
    }
    return ResultsPickerAt(3);
}

// The same check for the way down: at 20 each, the total must have gone back from 60 to 40. It
// shows that the price follows a lowered count too.
std::optional<std::string> Playthrough::ResultsCountLowered() {
    const title::QuantityPicker* picker = ResultsBuyPicker();
    if (picker != nullptr && picker->count() == 2 && picker->GetTotal() != 2 * resultsUnitPrice) {
        Stop(
            fmt::format("failed: two at {} each are shown costing {}", resultsUnitPrice, picker->GetTotal()));
        return std::nullopt;
    }
    return ResultsPickerAt(2);
}

// The purchase must be logged and the buy list back before the money is compared, so it is not
// read in the middle of the purchase.
std::optional<std::string> Playthrough::ResultsBought() {
    if (ResultsShopIn(title::ShopScreen::kBuyList) == nullptr || !Seen(kResultsBoughtTwo))
        return std::nullopt;
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    // Compared exactly: with 500 at first and a unit price of 20, two bought must leave 460. More
    // or less than that stops the run.
    if (money != resultsMoneyAtFirst - 2 * resultsUnitPrice) {
        Stop(fmt::format("failed: two at {} each left money {} of {}", resultsUnitPrice, money,
                         resultsMoneyAtFirst));
        return std::nullopt;
    }
    return fmt::format("two bought for {}: money {} -> {}", 2 * resultsUnitPrice, resultsMoneyAtFirst, money);
}

std::optional<std::string> Playthrough::ResultsMembersShown() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kMemberSelect);
    const title::MemberSlotPicker* picker = shop != nullptr ? shop->slotPanel() : nullptr;
    const MenuCursor* cursor = picker != nullptr ? picker->cursor() : nullptr;
    // The cursor is null when the shop or the picker is, so testing it first also covers the uses
    // of both below.
    if (cursor == nullptr || !picker->active() || !Seen(kResultsMemberSelect))
        return std::nullopt;
    // Kept so that the next stage can tell that the cursor has moved, whichever entry it started
    // on.
    resultsFirstSlot = cursor->Index();
    return fmt::format("the members' slots for goods {}: {} slots, the cursor on slot entry {}",
                       shop->selectedId(), picker->entries().size(), resultsFirstSlot);
}

// Accepts a move to whatever entry differs from the first, so the stage does not depend on how the
// entries are laid out or on wrapping at an end.
std::optional<std::string> Playthrough::ResultsSlotStepped() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kMemberSelect);
    const title::MemberSlotPicker* picker = shop != nullptr ? shop->slotPanel() : nullptr;
    const MenuCursor* cursor = picker != nullptr ? picker->cursor() : nullptr;
    if (cursor == nullptr || cursor->Index() == resultsFirstSlot)
        return std::nullopt;
    return fmt::format("the cursor from slot entry {} to {}", resultsFirstSlot, cursor->Index());
}

// A maximum of 1 belongs to the check: it tells the single price from a count picker that could
// still be raised.
std::optional<std::string> Playthrough::ResultsScrollPriced() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kSinglePurchase);
    const title::QuantityPicker* picker = shop != nullptr ? shop->singlePanel() : nullptr;
    if (picker == nullptr || !picker->gameObject()->activeInHierarchy() || picker->maximum() != 1)
        return std::nullopt;
    resultsScrollPrice = picker->GetTotal();
    // The answer is turned round on purpose: the line says "no count to raise", so a picker that
    // may not increase gives "yes".
    return fmt::format("the single price of goods {}: {} for one (no count to raise: {})", shop->selectedId(),
                       resultsScrollPrice, picker->mayIncrease() ? "no" : "yes");
}

std::optional<std::string> Playthrough::ResultsScrollBought() {
    if (ResultsShopIn(title::ShopScreen::kBuyList) == nullptr || !Seen(kResultsBoughtInSlot))
        return std::nullopt;
    // What the first purchase left is worked out again from the recorded values: 500 less 2 x 20
    // is 460. A scroll at 100 must then leave 360.
    const std::int32_t before = resultsMoneyAtFirst - 2 * resultsUnitPrice;
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    if (money != before - resultsScrollPrice) {
        Stop(fmt::format("failed: the scroll at {} left money {} of {}", resultsScrollPrice, money, before));
        return std::nullopt;
    }
    return fmt::format("the scroll bought for {}: money {} -> {}", resultsScrollPrice, before, money);
}

// Three signs have to agree: no event runs, the shop's event has logged its end and the screen is
// closed. The smithy's stages need the player free to walk on.
std::optional<std::string> Playthrough::ResultsShopLeft() {
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    if (!idle || !Seen(fmt::format("Event '{}' ended", kShopEvent)))
        return std::nullopt;
    // The screen object may still exist after the visit; only an open one keeps the stage waiting.
    const title::ShopScreen* shop = eng::FindObjectOfType<title::ShopScreen>();
    if (shop != nullptr && shop->isOpen())
        return std::nullopt;
    return fmt::format("the visit over and the shop closed; money {}",
                       UserDataManager::Instance().GetMoney());
}

// The logged opening names the smithy and its type, which the screen alone does not, and the text
// must be there because an empty one could not serve as the figures to compare with.
std::optional<std::string> Playthrough::ResultsSmithyOpen() {
    const title::ShopScreen* shop = ResultsSmithyFirstRow();
    if (shop == nullptr || !Seen("Smithy' opened, shop type 2"))
        return std::nullopt;
    const std::string shown = ResultsShownText(*shop);
    if (shown.empty())
        return std::nullopt;
    // Kept as shown, line breaks included, so the later comparisons are with the label's exact
    // text; ResultsOneLine is applied for the log only.
    resultsGearFigures = shown;
    resultsMoneyAtSmithy = UserDataManager::Instance().GetMoney();
    // The row can be read without a test here, since ResultsSmithyFirstRow gives a shop only when
    // its cursor row exists.
    return fmt::format("the smithy's buy list, the cursor on goods {}, its figures shown: \"{}\"",
                       ResultsCursorRow(*shop)->id, ResultsOneLine(shown));
}

// What the description says is not checked, only that a text is shown and that it differs from the
// figures. An empty label in between keeps the stage waiting.
std::optional<std::string> Playthrough::ResultsGearDescribed() {
    const title::ShopScreen* shop = ResultsSmithyFirstRow();
    if (shop == nullptr)
        return std::nullopt;
    const std::string shown = ResultsShownText(*shop);
    if (shown.empty() || shown == resultsGearFigures)
        return std::nullopt;
    return fmt::format("the row's description in place of its figures: \"{}\"", ResultsOneLine(shown));
}

// The text must equal the recorded figures exactly, which shows that the option key switches back
// and not on to a third text. The cursor must still be on the first row, as the figures belong to
// that row's gear.
std::optional<std::string> Playthrough::ResultsGearFiguresBack() {
    const title::ShopScreen* shop = ResultsSmithyFirstRow();
    if (shop == nullptr || ResultsShownText(*shop) != resultsGearFigures)
        return std::nullopt;
    return fmt::format("the figures back: \"{}\"", ResultsOneLine(resultsGearFigures));
}

std::optional<std::string> Playthrough::ResultsSunderSlots() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kMemberSelect);
    const title::MemberSlotPicker* picker = shop != nullptr ? shop->slotPanel() : nullptr;
    const MenuCursor* cursor = picker != nullptr ? picker->cursor() : nullptr;
    // The shop type and the scroll's name in the log tie this to the smithy, because the first
    // shop's scroll opened the same member select state.
    if (cursor == nullptr || !picker->active() || shop->shopType() != kResultsGearShopType ||
        !Seen(kResultsSunderSlots))
        return std::nullopt;
    return fmt::format("the smithy's members' slots for goods {}: the cursor on slot entry {}",
                       shop->selectedId(), cursor->Index());
}

// Looks the shop up again beside the question because the slot picker, which knows the chosen slot
// and what it holds, hangs on the screen and not on the question.
std::optional<std::string> Playthrough::ResultsReplaceAsked() {
    const title::TwoOptionPanel* question = ResultsReplaceQuestion();
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kReplaceConfirm);
    const title::MemberSlotPicker* picker = shop != nullptr ? shop->slotPanel() : nullptr;
    if (question == nullptr || picker == nullptr || question->CursorIndex() != 1 ||
        !Seen(kResultsReplaceAsked))
        return std::nullopt;
    // Both the goods held and the slot's number have to match. A question about another slot means
    // the cursor went astray, and going on would overwrite the wrong ability, so the run is
    // stopped here.
    if (picker->recordId != kResultsCleaveScroll || picker->quantity != kResultsThirdSlot) {
        Stop(fmt::format("failed: the question asks about slot {} holding goods {}", picker->quantity,
                         picker->recordId));
        return std::nullopt;
    }
    return fmt::format("slot {} holds goods {}; the question reads {}", picker->quantity, picker->recordId,
                       ResultsQuestionShown(*question));
}

// Index 0 is the first option, Overwrite. Serves the move by key and the move by click, as it
// looks at where the cursor is and not at how it got there.
std::optional<std::string> Playthrough::ResultsReplaceOnYes() {
    const title::TwoOptionPanel* question = ResultsReplaceQuestion();
    if (question == nullptr || question->CursorIndex() != 0)
        return std::nullopt;
    return ResultsQuestionShown(*question);
}

// Follows a stage that had the cursor on index 0, so index 1 here means that it has moved back.
std::optional<std::string> Playthrough::ResultsReplaceOnNo() {
    const title::TwoOptionPanel* question = ResultsReplaceQuestion();
    if (question == nullptr || question->CursorIndex() != 1)
        return std::nullopt;
    return ResultsQuestionShown(*question);
}

// The slot picker must be active again and the question gone; a panel that does not exist counts
// as closed too.
std::optional<std::string> Playthrough::ResultsReplaceDeclined() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kMemberSelect);
    const title::MemberSlotPicker* picker = shop != nullptr ? shop->slotPanel() : nullptr;
    const title::TwoOptionPanel* question = shop != nullptr ? shop->confirmPanel() : nullptr;
    if (picker == nullptr || !picker->active() ||
        (question != nullptr && question->gameObject()->activeInHierarchy()))
        return std::nullopt;
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    // Cancel must cost nothing, so the money has to be just what it was when the smithy opened.
    // The logged purchase is asked as well, which would catch a scroll handed over without being
    // paid for.
    if (money != resultsMoneyAtSmithy || Seen(kResultsSunderBought)) {
        Stop(fmt::format("failed: Cancel bought the scroll (money {} of {})", money, resultsMoneyAtSmithy));
        return std::nullopt;
    }
    return fmt::format(
        "the question closed, the members' slots back with the cursor on slot entry {}; money {}",
        picker->cursor() != nullptr ? picker->cursor()->Index() : 0, money);
}

// Makes the same test as ResultsReplaceOnNo. It means a new question here because the stage before
// required the old one to be closed, and it shows that the cursor starts on Cancel once more.
std::optional<std::string> Playthrough::ResultsReplaceAgain() {
    const title::TwoOptionPanel* question = ResultsReplaceQuestion();
    if (question == nullptr || question->CursorIndex() != 1)
        return std::nullopt;
    return ResultsQuestionShown(*question);
}

std::optional<std::string> Playthrough::ResultsReplacePriced() {
    const title::ShopScreen* shop = ResultsShopIn(title::ShopScreen::kSinglePurchase);
    const title::QuantityPicker* picker = shop != nullptr ? shop->singlePanel() : nullptr;
    if (picker == nullptr || !picker->gameObject()->activeInHierarchy() || picker->maximum() != 1)
        return std::nullopt;
    // Replaces the first shop's scroll price, whose purchase has been checked by now;
    // ResultsReplaced needs Sunder's.
    resultsScrollPrice = picker->GetTotal();
    return fmt::format("Overwrite: the single price of goods {}: {} for one", shop->selectedId(),
                       resultsScrollPrice);
}

// The text awaited names the buyer and the slot, so a purchase into another slot does not meet the
// stage.
std::optional<std::string> Playthrough::ResultsReplaced() {
    if (ResultsShopIn(title::ShopScreen::kBuyList) == nullptr || !Seen(kResultsSunderBought))
        return std::nullopt;
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    // Counts from the smithy's own starting money. If that was 360 and Sunder costs 150, then 210
    // must be left: the declined question took nothing, and Cleave brings nothing back.
    if (money != resultsMoneyAtSmithy - resultsScrollPrice) {
        Stop(fmt::format("failed: Sunder at {} left money {} of {}", resultsScrollPrice, money,
                         resultsMoneyAtSmithy));
        return std::nullopt;
    }
    return fmt::format("Sunder bought into slot 3 over Cleave for {}: money {} -> {}", resultsScrollPrice,
                       resultsMoneyAtSmithy, money);
}

// Waits for the smithy's own event to log its end, as the first shop's visit ended with the same
// idle state and closed screen.
std::optional<std::string> Playthrough::ResultsSmithyLeft() {
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    const title::ShopScreen* shop = eng::FindObjectOfType<title::ShopScreen>();
    if (!idle || (shop != nullptr && shop->isOpen()) || !Seen("Event 'emberford_smithy' ended"))
        return std::nullopt;
    return fmt::format("the smith's visit over and the shop closed; money {}",
                       UserDataManager::Instance().GetMoney());
}

}  // namespace game
