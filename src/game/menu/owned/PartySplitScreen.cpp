/*
 * Divides the offered characters over up to three parties. Open logs the offer and runs Setup,
 * which prepares the layout; after that the work is split by state: EnterState installs the
 * callbacks, UpdateState runs the state's input, and ExitState removes the clicks. A member moves
 * in two steps, with its id kept in picked and cursor C marking where it came from. Slots are
 * addressed by cell, an index into GetGridEntries' list, and hold character ids, 0 when empty.
 * Finish hands the lists to the receiver before the idle state zeroes them.
 */
#include "game/menu/owned/PartySplitScreen.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/MemberPanelHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/PartySplitEntry.h"
#include "game/menu/owned/PartySplitEntryView.h"
#include "game/menu/owned/PartySplitView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/MenuGuide.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// Used for the log line in Finish: ids are joined as "3, 7, 0", where a 0 is an empty slot; a list
// without elements reads "none".
std::string IdsText(const StatusPanelController::SlotList& ids) {
    return ids.empty() ? std::string("none") : fmt::format("{}", fmt::join(ids, ", "));
}

// The view's entry at a position of a list; null outside it or for a destroyed entry.
PartySplitEntry* EntryAt(const PartySplitView::Entries& entries, std::size_t index) {
    if (index >= entries.size())
        return nullptr;
    PartySplitEntry* entry = entries[index].get();
    return eng::Alive(entry) ? entry : nullptr;
}
}  // namespace

PartySplitScreen::PartySplitScreen()
    : captionKeys{MessageKeys::PartySplitOneParty, MessageKeys::PartySplitTwoParties,
                  MessageKeys::PartySplitThreeParties} {
    repeatTimer.Reset();
}

void PartySplitScreen::Say(const std::string& line) {
    Log::Instance().Write(LogLevel::General, "Party split: " + line);
}

// --- set-up and opening -----------------------------------------------------------------------------------

void PartySplitScreen::Init() {
    StatusPanelController::Init();
    if (PartySplitView* parts = view.get(); eng::Alive(parts))
        parts->ResetAndShow();
    StartCoroutine(WaitAndCloseHost());
}

void PartySplitScreen::OnInit() {
    CreateCursors();
}

void PartySplitScreen::CreateCursors() {
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    // A runs over the roster and B over the slots, while C marks the entry that was picked, in
    // either area. C is dimmed once here and stays so: the state entries below change the dimming
    // of A and B only.
    cursorA = MenuCursor::Create(parts->rosterCursorParent.get(), false);
    cursorC = MenuCursor::Create(parts->slotCursorParent.get(), false);
    cursorB = MenuCursor::Create(parts->slotCursorParent.get(), false);
    if (MenuCursor* marker = cursorC.get(); eng::Alive(marker))
        marker->SetDimmed(true);
}

// The prefab field is a plain component reference, so the cast gives null for a host of another
// type as well as for a missing or destroyed one. Callers test for null.
MenuGuide* PartySplitScreen::StatusPageHost() const {
    eng::MonoBehaviour* host = detailHost.get();
    return eng::Alive(host) ? dynamic_cast<MenuGuide*>(host) : nullptr;
}

eng::Routine PartySplitScreen::WaitAndCloseHost() {
    // The status page's host sets itself up over frames; it starts closed.
    if (MenuGuide* host = StatusPageHost())
        co_yield host->SetupRoutine();
    // The host is looked up again because it may have been destroyed during the frames
    // SetupRoutine took.
    if (MenuGuide* host = StatusPageHost())
        host->CloseGuide();
}

void PartySplitScreen::Setup() {
    Init();
    Hide();
}

void PartySplitScreen::Open(Candidates offered, std::int32_t count, ConfirmAction confirmed,
                            std::function<void()> cancelled, std::optional<RestrictionTable> table,
                            bool flag) {
    // Without a table the optional stays unset; an empty table gives a formation with no entries,
    // so the two cases remain distinct for the base.
    std::optional<InitialGroups> formation;
    if (table) {
        formation.emplace();
        for (const auto& [key, ids] : *table)
            formation->emplace_back(key, ids);
    }
    // The log text reads offered, so it must be built before the list is moved away in the Setup
    // call below.
    std::vector<std::string> names;
    for (const auto& character : offered)
        names.push_back(character != nullptr
                            ? fmt::format("{} ({})", character->GetName(), character->GetId())
                            : std::string("none"));
    Say(fmt::format("opens for {} parties with {} characters: {}", count, offered.size(),
                    fmt::join(names, ", ")));
    Setup(std::move(offered), count, std::move(confirmed), std::move(cancelled), std::move(formation), flag);
}

void PartySplitScreen::Setup(Characters characterList, std::int32_t groups, ConfirmCallback confirm,
                             std::function<void()> cancel, std::optional<InitialGroups> formation,
                             bool mode) {
    // The base takes the arguments first, since the lines below read modeFlag and groupCount for
    // this opening. The moved arguments must not be read afterwards.
    StatusPanelController::Setup(std::move(characterList), groups, std::move(confirm), std::move(cancel),
                                 std::move(formation), mode);
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    if (modeFlag) {
        UiViewUtil::SetText(parts->captionLabel.get(), FixedText::OfKey(kAltCaptionKey));
        UiViewUtil::ShowObject(parts->altLayoutObject.get());
        UiViewUtil::HideObject(parts->normalLayoutObject.get());
        ShowAltNumbers();
    } else {
        // The captions cover 1 to 3 parties: a count of 2 takes captionKeys[1], and a count
        // outside the range gives an empty caption instead of an index past the array.
        const bool known = groupCount >= 1 && groupCount <= 3;
        UiViewUtil::SetText(
            parts->captionLabel.get(),
            known ? FixedText::Get(captionKeys[static_cast<std::size_t>(groupCount - 1)]) : std::string());
        UiViewUtil::HideObject(parts->altLayoutObject.get());
        UiViewUtil::ShowObject(parts->normalLayoutObject.get());
    }
    // An entry's click target gets its cell number, the same index cursor B uses, so that a click
    // can be compared with the cursor. Null places are skipped but still use up a number.
    const std::vector<PartySplitEntry*> grid = GetGridEntries(groupCount);
    for (std::size_t cell = 0; cell < grid.size(); ++cell)
        if (grid[cell] != nullptr)
            if (lists::RowClickTarget* target = grid[cell]->GetClickTarget())
                target->SetIntValue(static_cast<std::int32_t>(cell));
}

// Numbers the alternate layout's twelve slots, once per opening: refreshing changes the figures
// and not the numbers. Setup calls this after it has found the view alive, and the view is used
// without another test.
void PartySplitScreen::ShowAltNumbers() {
    PartySplitView* parts = view.get();
    for (std::size_t j = 0; j < 4; ++j)
        if (PartySplitEntry* entry = EntryAt(parts->altBlock, j)) {
            entry->SetNumber(static_cast<std::int32_t>(j) + 1);
            entry->SetNumberVisible(true);
        }
    // The shared block lists party 2's slots, then party 3's; its numbers run along the rows of both.
    constexpr std::array<std::int32_t, 8> kSharedNumbers{5, 6, 9, 10, 7, 8, 11, 12};
    // Party 3's first slot is index 4 of the block and gets 7, following party 2's 5 and 6 in the
    // first row; the second row goes on with 9 at index 2.
    for (std::size_t j = 0; j < kSharedNumbers.size(); ++j)
        if (PartySplitEntry* entry = EntryAt(parts->sharedBlock, j)) {
            entry->SetNumber(kSharedNumbers[j]);
            entry->SetNumberVisible(true);
        }
}

// --- states -----------------------------------------------------------------------------------------------

void PartySplitScreen::EnterState(std::int32_t state) {
    // kChooseDestination has no case: kStartSlotMove leads straight into it, and the callbacks
    // installed for that state must go on working there. kHoldState has none either, as there is
    // nothing to set up while the status page goes away.
    switch (state) {
        case kIdleState:
            OnEnterIdle();
            break;
        case kBrowseSlots:
        case kStartSlotMove:
        case kPlaceRosterPick:
            EnterSlotState(state);
            break;
        case kBrowseRoster:
            EnterRosterState();
            break;
        case kStatusPage:
            OnEnterDetail();
            break;
        case kConfirm:
            OnEnterConfirm();
            break;
        default:
            break;
    }
}

void PartySplitScreen::UpdateState(std::int32_t state) {
    switch (state) {
        case kBrowseSlots:
            // The grid has two rows, so half the slot count is the width of a row: with 12 slots,
            // cell 8 lies below cell 2.
            RunGridBrowseInput(cursorB.get(), slotCount, slotCount / 2, true, true);
            break;
        case kBrowseRoster:
            RunRosterInput(cursorA.get(), RosterCount(), kRosterRow, true, true);
            break;
        case kChooseDestination:
        case kPlaceRosterPick:
            RunGridPickInput(cursorB.get(), slotCount, slotCount / 2, true, true);
            break;
        case kStatusPage:
            if (MenuGuide* host = StatusPageHost())
                host->StepGuide();
            break;
        case kConfirm:
            if (ChoicePopup* shown = popup())
                shown->Update(true);
            break;
        default:
            break;
    }
}

void PartySplitScreen::ExitState(std::int32_t state) {
    // The slot-move states are left out because EnterSlotState binds no clicks for them. The
    // status page needs no case either; the clicks went when the browse state was left.
    if (state == kBrowseSlots || state == kBrowseRoster || state == kPlaceRosterPick)
        ClearClickActions();
    else if (state == kConfirm)
        OnExitConfirm();
}

void PartySplitScreen::OnEnterIdle() {
    if (PartySplitView* parts = view.get(); eng::Alive(parts))
        for (const PartySplitView::Entries* entries :
             {&parts->rosterEntries, &parts->partyBlock1, &parts->partyBlock2, &parts->partyBlock3,
              &parts->altBlock, &parts->sharedBlock})
            for (std::size_t i = 0; i < entries->size(); ++i)
                if (PartySplitEntry* entry = EntryAt(*entries, i))
                    entry->SetGraphicVisible(false);
    for (MenuCursor* cursor : {cursorA.get(), cursorB.get()})
        if (eng::Alive(cursor))
            cursor->SetIndex(0);
    // The slot lists are filled with 0, the mark of an empty slot, and the candidates are left
    // alone. Whoever needs the final formation must copy it before this state, as Finish does.
    slotCount = 0;
    for (SlotList* slots : {&groupSlots1, &groupSlots2, &groupSlots3})
        slots->assign(kSlotsPerGroup, 0);
}

void PartySplitScreen::ShowCursor(MenuCursor* shown, MenuCursor* other) {
    UiExtensions::SetComponentActive(shown, true);
    UiExtensions::SetComponentActive(other, false);
}

// Serves three states that differ in what a decision on a cell does: pick it up, choose it as the
// destination, or put the roster pick there. The rest of the set-up is common.
void PartySplitScreen::EnterSlotState(std::int32_t state) {
    MenuCursor* slotCursor = cursorB.get();
    ShowCursor(slotCursor, cursorA.get());
    for (MenuCursor* cursor : {cursorA.get(), slotCursor})
        if (eng::Alive(cursor))
            cursor->SetDimmed(false);
    // C is hidden for browsing; in the other two states it must stay to mark the picked entry.
    if (state == kBrowseSlots)
        UiExtensions::SetComponentActive(cursorC.get(), false);

    onCursorMoved = [this](std::int32_t cell) { OnSlotIndexChanged(cell); };
    onAltAction = [this] { OnConfirmRequest(); };
    // An empty slot gives id 0 and so a null character, which OpenDetailFor answers with the
    // buzzer.
    onAltIndexAction = [this](std::int32_t cell) {
        OpenDetailFor(RosterCharacter(GetSlot(groupCount, cell)));
    };
    if (state == kBrowseSlots) {
        onSelect = [this](std::int32_t cell) { PickSlot(cell); };
        leaveUpAction = [this] { OnLeaveUp(); };
    } else if (state == kStartSlotMove) {
        onSelect = [this](std::int32_t cell) { ChooseDestination(cell); };
    } else {
        onSelect = [this](std::int32_t cell) { PlaceRosterPick(cell); };
    }

    ShowCovers();
    RefreshRoster();
    RefreshParties();
    // The idle state set the count to 0, so it is worked out again before the input in UpdateState
    // uses it. The callback is then run once by hand, because entering the state moves no cursor,
    // and the guide, the details and the cursor's place would otherwise stay those of the last
    // state.
    slotCount = kSlotsPerGroup * groupCount;
    if (eng::Alive(slotCursor))
        onCursorMoved(slotCursor->Index());
    if (state == kBrowseSlots) {
        // While browsing slots, a slot click decides or selects and a roster click changes to the
        // roster. While a roster pick is being placed, the roster gets no clicks, so a click
        // cannot replace the pick halfway.
        InstallSlotClicks(false);
        InstallRosterClicks(true);
    } else if (state == kPlaceRosterPick) {
        InstallSlotClicks(false);
    } else {
        // The move state only prepares; the wait for the destination happens in
        // kChooseDestination.
        RequestState(kChooseDestination);
    }
}

void PartySplitScreen::EnterRosterState() {
    MenuCursor* rosterCursor = cursorA.get();
    ShowCursor(rosterCursor, cursorB.get());
    if (eng::Alive(rosterCursor))
        rosterCursor->SetDimmed(false);
    if (MenuCursor* slotCursor = cursorB.get(); eng::Alive(slotCursor))
        slotCursor->SetDimmed(true);
    UiExtensions::SetComponentActive(cursorC.get(), false);

    onCursorMoved = [this](std::int32_t index) { OnRosterIndexChanged(index); };
    onSelect = [this](std::int32_t index) { PickFromRoster(index); };
    onAltAction = [this] { OnConfirmRequest(); };
    onAltIndexAction = [this](std::int32_t index) {
        OpenDetailFor(index >= 0 && static_cast<std::size_t>(index) < candidates.size()
                          ? candidates[static_cast<std::size_t>(index)].get()
                          : nullptr);
    };
    leaveDownAction = [this] { OnRosterLeaveDown(); };

    if (eng::Alive(rosterCursor))
        onCursorMoved(rosterCursor->Index());
    RefreshRoster();
    RefreshParties();
    InstallRosterClicks(false);
    InstallSlotClicks(true);
}

void PartySplitScreen::ShowCovers() {
    if (PartySplitView* parts = view.get(); eng::Alive(parts))
        ShowGroupCovers(groupCount, parts->partyCover1.get(), parts->partyCover2.get(),
                        parts->partyCover3.get());
}

// --- entries ----------------------------------------------------------------------------------------------

std::int32_t PartySplitScreen::RosterCount() const {
    return std::min(static_cast<std::int32_t>(candidates.size()), kRosterLimit);
}

// Finds a member by the id a slot holds. Both 0 and an id that is not among the candidates give
// null, so such a slot is drawn without a figure. The pointer belongs to the candidate list.
OwnedCharacter* PartySplitScreen::RosterCharacter(std::int32_t id) const {
    if (id == 0)
        return nullptr;
    const auto found = std::find_if(candidates.begin(), candidates.end(), [id](const auto& character) {
        return character != nullptr && character->GetId() == id;
    });
    return found != candidates.end() ? found->get() : nullptr;
}

// Lists the entries cell by cell: row by row across all parties, two columns per party. With three
// parties, cells 0 and 1 are party 1's top pair, 2 and 3 party 2's, and cell 8 is party 2's third
// entry. GetSlot and SetSlot are given the same cells, so this order must agree with theirs.
std::vector<PartySplitEntry*> PartySplitScreen::GetGridEntries(std::int32_t groups) const {
    std::vector<PartySplitEntry*> grid;
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts))
        return grid;
    const std::int32_t parties = std::clamp(groups, 0, 3);
    // Each party's block for a row of the grid: the normal layout's blocks, or party 1's own block and the
    // shared block's halves in the alternate one.
    const auto blockOf = [&](std::int32_t party) -> std::pair<const PartySplitView::Entries*, std::size_t> {
        if (!modeFlag)
            return {parts->PartyBlock(party), 0};
        if (party == 1)
            return {&parts->altBlock, 0};
        // Party 3 starts halfway through the shared block: cell 10 of three parties is index 4 + 1
        // * 2 + 0 = 6.
        return {&parts->sharedBlock, party == 2 ? 0u : 4u};
    };
    for (std::size_t row = 0; row < 2; ++row)
        for (std::int32_t party = 1; party <= parties; ++party) {
            const auto [block, offset] = blockOf(party);
            // A missing entry is added as null instead of left out, so that the cells after it
            // keep their numbers.
            for (std::size_t column = 0; column < 2; ++column)
                grid.push_back(EntryAt(*block, offset + row * 2 + column));
        }
    return grid;
}

void PartySplitScreen::RefreshRoster() {
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    for (std::size_t i = 0; i < parts->rosterEntries.size(); ++i) {
        PartySplitEntry* entry = EntryAt(parts->rosterEntries, i);
        if (entry == nullptr)
            continue;
        OwnedCharacter* character = i < candidates.size() ? candidates[i].get() : nullptr;
        entry->SetCharacter(character);
        // SetCharacter has just shown the figure, so this must come second: a character already in
        // a party disappears from the roster, though the entry keeps its place and id.
        entry->SetGraphicVisible(character != nullptr && !IsInAnyGroup(character));
        if (lists::RowClickTarget* target = entry->GetClickTarget())
            target->SetIntValue(static_cast<std::int32_t>(i));
    }
}

void PartySplitScreen::RefreshParties() {
    if (modeFlag) {
        RefreshPartiesAlt();
        return;
    }
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    const SlotList* lists[] = {&groupSlots1, &groupSlots2, &groupSlots3};
    for (int party = 1; party <= 3; ++party) {
        const PartySplitView::Entries& block = *parts->PartyBlock(party);
        const SlotList& ids = *lists[party - 1];
        for (std::size_t j = 0; j < block.size(); ++j)
            if (PartySplitEntry* entry = EntryAt(block, j))
                entry->SetCharacter(j < ids.size() ? RosterCharacter(ids[j]) : nullptr);
    }
}

void PartySplitScreen::RefreshPartiesAlt() {
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    for (std::size_t j = 0; j < parts->altBlock.size(); ++j)
        if (PartySplitEntry* entry = EntryAt(parts->altBlock, j))
            entry->SetCharacter(j < groupSlots1.size() ? RosterCharacter(groupSlots1[j]) : nullptr);
    // Joined in this order the lists match the shared block: with four slots in party 2, party 3's
    // first slot lands at index 4, the offset GetGridEntries uses.
    SlotList shared = groupSlots2;
    shared.insert(shared.end(), groupSlots3.begin(), groupSlots3.end());
    for (std::size_t j = 0; j < parts->sharedBlock.size(); ++j)
        if (PartySplitEntry* entry = EntryAt(parts->sharedBlock, j))
            entry->SetCharacter(j < shared.size() ? RosterCharacter(shared[j]) : nullptr);
}

// --- index changes, details and guides --------------------------------------------------------------------

void PartySplitScreen::OnRosterIndexChanged(std::int32_t index) {
    MenuCursor* rosterCursor = cursorA.get();
    if (eng::Alive(rosterCursor))
        rosterCursor->SetIndex(index);
    PartySplitView* parts = view.get();
    // A negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // position; the character lookup below treats it as nobody.
    if (eng::Alive(parts))
        if (PartySplitEntry* entry =
                EntryAt(parts->rosterEntries, static_cast<std::size_t>(std::max(index, 0))))
            if (PartySplitEntryView* entryView = entry->entryView.get(); eng::Alive(entryView))
                FollowSelected(entryView->GetAnchorA(), entryView->GetAnchorB(), rosterCursor);
    OwnedCharacter* character = index >= 0 && static_cast<std::size_t>(index) < candidates.size()
                                    ? candidates[static_cast<std::size_t>(index)].get()
                                    : nullptr;
    // A character already placed in a party counts as absent here, in line with its hidden figure:
    // no details and no status entry in the guide.
    const bool selectable = character != nullptr && !IsInAnyGroup(character);
    ShowAreaGuide(selectable);
    ShowDetails(selectable ? character : nullptr);
}

void PartySplitScreen::OnSlotIndexChanged(std::int32_t cell) {
    MenuCursor* slotCursor = cursorB.get();
    if (eng::Alive(slotCursor))
        slotCursor->SetIndex(cell);
    OwnedCharacter* character = RosterCharacter(GetSlot(groupCount, cell));
    ShowAreaGuide(character != nullptr);
    ShowDetails(character);
    const std::vector<PartySplitEntry*> grid = GetGridEntries(groupCount);
    if (cell >= 0 && static_cast<std::size_t>(cell) < grid.size() &&
        grid[static_cast<std::size_t>(cell)] != nullptr)
        if (PartySplitEntryView* entryView = grid[static_cast<std::size_t>(cell)]->entryView.get();
            eng::Alive(entryView))
            FollowSelected(entryView->GetAnchorA(), entryView->GetAnchorB(), slotCursor);
}

void PartySplitScreen::ShowDetails(OwnedCharacter* character) {
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    // With nobody to show, the parts are hidden and the labels keep their old text until the next
    // character.
    const bool shown = character != nullptr;
    for (eng::GameObject* part :
         {parts->detailPart1.get(), parts->detailPart2.get(), parts->detailPart3.get()})
        UiExtensions::SetObjectActive(part, shown);
    if (!shown)
        return;
    if (ConditionDisplay* display = parts->conditionDisplay.get(); eng::Alive(display))
        ShowRecord(character, display, parts->recordLabel1.get(), parts->recordLabel2.get(),
                   parts->recordLabel3.get(), parts->recordLabel4.get(), parts->optionalValue1.get(),
                   parts->optionalValue2.get(), parts->recordLabel5.get(), parts->recordNameLabel.get());
    // The member rule decides whether the character shows the second value pair (shown without a rule).
    const MemberPanelHook* rule = ServiceHub::Instance().Hook<MemberPanelHook>();
    // This comes after ShowRecord, which is given the two optional values as well, so the rule has
    // the last word on whether they are seen.
    const bool optional = rule == nullptr || rule->TestB(character->GetId());
    for (eng::Text* label : {parts->optionalCaption1.get(), parts->optionalCaption2.get(),
                             parts->optionalValue1.get(), parts->optionalValue2.get()})
        UiExtensions::SetComponentActive(label, optional);
}

void PartySplitScreen::ShowAreaGuide(bool selectable) {
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts) || !eng::Alive(parts->keyGuide.get()))
        return;
    std::vector<MessageRequest> requests{
        MessageRequest(MessageKeys::At(MessageKeys::GuideSelect), 1,
                       {&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right}),
        MessageRequest(MessageKeys::At(MessageKeys::GuideDecide), 0, {&InputAction::Decide}),
        MessageRequest(MessageKeys::At(MessageKeys::OptionApply), 0, {&InputAction::Option1})};
    if (selectable)
        requests.emplace_back(kStatusGuideKey, 0, std::vector<const InputAction*>{&InputAction::Option2});
    parts->keyGuide->SetEntries(std::move(requests));
}

void PartySplitScreen::ShowConfirmGuide() {
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts) || !eng::Alive(parts->keyGuide.get()))
        return;
    parts->keyGuide->SetEntries(
        {MessageRequest(MessageKeys::At(MessageKeys::GuideSelect), 0,
                        {&InputAction::Left, &InputAction::Right}),
         MessageRequest(MessageKeys::At(MessageKeys::GuideDecide), 0, {&InputAction::Decide}),
         MessageRequest(MessageKeys::At(MessageKeys::Back), 0, {&InputAction::Cancel})});
}

void PartySplitScreen::OnLeaveUp() {
    // The first entry of the roster's bottom row; an empty roster has none and takes the first place.
    const auto n = static_cast<std::int32_t>(candidates.size());
    // Rounds up to whole rows: kRosterRow + 1 candidates make 2 rows and the index becomes
    // kRosterRow, the second row's first entry. For no candidates the result would be -kRosterRow,
    // which the max turns into 0.
    const std::int32_t rows = (n + kRosterRow - 1) / kRosterRow;
    if (MenuCursor* rosterCursor = cursorA.get(); eng::Alive(rosterCursor))
        rosterCursor->SetIndex(std::max(kRosterRow * rows - kRosterRow, 0));
    RequestState(kBrowseRoster);
    PlaySe(kDecideSound);
}

void PartySplitScreen::OnRosterLeaveDown() {
    RequestState(kBrowseSlots);
    PlaySe(kDecideSound);
}

// --- clicks -----------------------------------------------------------------------------------------------

void PartySplitScreen::InstallSlotClicks(bool leaveOnClick) {
    // A slot click from the roster does what moving down out of the roster does, hence
    // leaveDownAction for the slots and leaveUpAction for the roster.
    BindClicks(GetGridEntries(groupCount), cursorB, leaveOnClick ? &leaveDownAction : nullptr);
}

void PartySplitScreen::InstallRosterClicks(bool leaveOnClick) {
    BindClicks(RosterEntries(), cursorA, leaveOnClick ? &leaveUpAction : nullptr);
}

// The handlers outlive this call: they keep the address of the leave action and a reference to the
// cursor field, so callers must pass members of the screen, never locals. In return, a later
// change of the action or cursor is seen at the next click. Without a leave action the clicks
// belong to the active area.
void PartySplitScreen::BindClicks(const std::vector<PartySplitEntry*>& entries,
                                  const eng::Ref<MenuCursor>& cursor, const std::function<void()>* leave) {
    for (PartySplitEntry* entry : entries) {
        lists::RowClickTarget* target = entry != nullptr ? entry->GetClickTarget() : nullptr;
        if (target == nullptr)
            continue;
        if (leave != nullptr)
            // A click in the other area leaves for this one, onto the clicked entry.
            target->onClick = [leave, &cursor](std::int32_t index) {
                if (*leave)
                    (*leave)();
                // Moving the cursor comes after the leave action, because OnLeaveUp puts the
                // roster cursor on its bottom row and would overwrite the clicked index.
                if (MenuCursor* moved = cursor.get(); eng::Alive(moved))
                    moved->SetIndex(index);
            };
        else
            // A click on the entry under the cursor decides; on another it selects that one.
            target->onClick = [this, &cursor](std::int32_t index) {
                MenuCursor* current = cursor.get();
                if (eng::Alive(current) && current->Index() == index) {
                    if (onSelect)
                        onSelect(index);
                } else {
                    OnCursorMoved(index);
                }
            };
    }
}

std::vector<PartySplitEntry*> PartySplitScreen::RosterEntries() const {
    std::vector<PartySplitEntry*> entries;
    if (PartySplitView* parts = view.get(); eng::Alive(parts))
        for (std::size_t i = 0; i < parts->rosterEntries.size(); ++i)
            entries.push_back(EntryAt(parts->rosterEntries, i));
    return entries;
}

// Covers both areas, as a browse state binds both. A handler left behind would run the select or
// leave action for a state that is no longer active.
void PartySplitScreen::ClearClickActions() {
    std::vector<PartySplitEntry*> entries = GetGridEntries(groupCount);
    const std::vector<PartySplitEntry*> roster = RosterEntries();
    entries.insert(entries.end(), roster.begin(), roster.end());
    for (PartySplitEntry* entry : entries)
        if (lists::RowClickTarget* target = entry != nullptr ? entry->GetClickTarget() : nullptr)
            target->onClick = nullptr;
}

// --- picking and placing ----------------------------------------------------------------------------------

void PartySplitScreen::PickFromRoster(std::int32_t index) {
    OwnedCharacter* character = index >= 0 && static_cast<std::size_t>(index) < candidates.size()
                                    ? candidates[static_cast<std::size_t>(index)].get()
                                    : nullptr;
    // Refusing members who already have a slot keeps a character from standing in two places at
    // once.
    if (character == nullptr || IsInAnyGroup(character)) {
        PlaySe(kBuzzerSound);
        return;
    }
    PlaySe(kDecideSound);
    PartySplitView* parts = view.get();
    MenuCursor* marker = cursorC.get();
    if (eng::Alive(parts))
        if (PartySplitEntry* entry = EntryAt(parts->rosterEntries, static_cast<std::size_t>(index)))
            if (PartySplitEntryView* entryView = entry->entryView.get(); eng::Alive(entryView))
                FollowSelected(entryView->GetAnchorA(), entryView->GetAnchorB(), marker);
    UiExtensions::SetComponentActive(marker, true);
    picked = character->GetId();
    pickedFromRoster = true;
    RequestState(kPlaceRosterPick);
}

void PartySplitScreen::PlaceRosterPick(std::int32_t cell) {
    // Members of the initial formation hold their slot against a roster pick. Another member there
    // is simply overwritten: it is in no party afterwards, and the roster shows it again when its
    // state is entered.
    if (IsInInitialGroups(GetSlot(groupCount, cell))) {
        PlaySe(kBuzzerSound);
        return;
    }
    if (picked != 0) {
        SetSlot(groupCount, cell, picked);
        UiExtensions::SetComponentActive(cursorC.get(), false);
        picked = 0;
    }
    PlaySe(kDecideSound);
    RequestState(kBrowseRoster);
}

void PartySplitScreen::PickSlot(std::int32_t cell) {
    const std::int32_t id = GetSlot(groupCount, cell);
    if (IsInInitialGroups(id)) {
        PlaySe(kBuzzerSound);
        return;
    }
    PlaySe(kDecideSound);
    RequestState(kStartSlotMove);
    pickedFromRoster = false;
    picked = id;
    MenuCursor* marker = cursorC.get();
    const std::vector<PartySplitEntry*> grid = GetGridEntries(groupCount);
    if (cell >= 0 && static_cast<std::size_t>(cell) < grid.size() &&
        grid[static_cast<std::size_t>(cell)] != nullptr)
        if (PartySplitEntryView* entryView = grid[static_cast<std::size_t>(cell)]->entryView.get();
            eng::Alive(entryView))
            FollowSelected(entryView->GetAnchorA(), entryView->GetAnchorB(), marker);
    // ChooseDestination reads the origin cell back from the marker's index, so the marker must not
    // be moved in between.
    if (eng::Alive(marker))
        marker->SetIndex(cell);
    UiExtensions::SetComponentActive(marker, true);
}

void PartySplitScreen::ChooseDestination(std::int32_t cell) {
    const std::int32_t destination = GetSlot(groupCount, cell);
    const std::int32_t chosen = picked;
    MenuCursor* marker = cursorC.get();
    // With 7 picked from cell 2, choosing a cell 5 that holds 9 puts 7 in cell 5 and 9 in cell 2;
    // an empty cell 5 leaves cell 2 empty. Choosing cell 2 again finds the picked id itself and
    // takes 7 out of the party.
    if (destination == chosen) {
        SetSlot(groupCount, cell, 0);
    } else {
        // The two slots exchange their members (an initial member at the destination moves too).
        SetSlot(groupCount, cell, chosen);
        if (eng::Alive(marker))
            SetSlot(groupCount, marker->Index(), destination);
    }
    picked = 0;
    UiExtensions::SetComponentActive(marker, false);
    PlaySe(kDecideSound);
    RefreshRoster();
    RefreshParties();
    RequestState(kBrowseSlots);
}

// --- confirming -------------------------------------------------------------------------------------------

void PartySplitScreen::OnConfirmRequest() {
    // The normal layout needs its parties accepted by IsAvailable and finishes at once. The
    // alternate layout asks about party 1 alone and puts the question in a popup first.
    if (!modeFlag && IsAvailable(groupCount)) {
        PlaySe(kDecideSound);
        Finish();
    } else if (modeFlag && IsAvailable(1)) {
        PlaySe(kDecideSound);
        RequestState(kConfirm);
    } else {
        PlaySe(kBuzzerSound);
    }
}

void PartySplitScreen::Finish() {
    // The receiver gets copies: entering the idle state below empties the screen's own lists.
    const SlotList first = groupSlots1;
    const SlotList second = groupSlots2;
    const SlotList third = groupSlots3;
    Say(fmt::format("confirmed: party 1 holds {}; party 2 holds {}; party 3 holds {}", IdsText(first),
                    IdsText(second), IdsText(third)));
    if (onConfirm)
        onConfirm(first, second, third);
    SetState(kIdleState);
}

ChoicePopup* PartySplitScreen::popup() const {
    ChoicePopup* shown = popup_.get();
    return eng::Alive(shown) ? shown : nullptr;
}

ChoicePopup* PartySplitScreen::CreatePopup() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ChoicePopup>() : nullptr;
}

void PartySplitScreen::OnEnterConfirm() {
    if (popup() == nullptr)
        popup_ = CreatePopup();
    ChoicePopup* shown = popup();
    if (shown == nullptr) {
        Log::Instance().WriteWarning(LogLevel::General, "Party split: no confirmation popup could be made");
        // Without a popup nobody could answer, so the screen goes back instead of staying in the
        // confirm state.
        RequestState(previousState);
        return;
    }
    shown->SetMessage("");
    shown->SetCaption(FixedText::Get(MessageKeys::PartySplitConfirm));
    shown->SetFirstOption(FixedText::Get(MessageKeys::OverwriteYes), [this] { OnConfirmYes(); });
    shown->SetSecondOption(FixedText::Get(MessageKeys::OverwriteNo), [this] { OnConfirmNo(); });
    shown->SetCursor(1);
    shown->Open();
    ShowConfirmGuide();
    // The guide stays above the popup while it asks.
    if (PartySplitView* parts = view.get();
        eng::Alive(parts) && eng::Alive(parts->keyGuide.get()) && PrefabFactory::HasInstance())
        PrefabFactory::Instance()->AttachChild(parts->keyGuide->gameObject());
}

// Undoes the move of the guide made in OnEnterConfirm. ExitState calls it whichever answer was
// given; if no popup was made, the guide is still at home and stays there.
void PartySplitScreen::OnExitConfirm() {
    PartySplitView* parts = view.get();
    if (!eng::Alive(parts) || !eng::Alive(parts->keyGuide.get()) || !eng::Alive(parts->guideHome.get()))
        return;
    parts->keyGuide->transform()->SetParent(parts->guideHome->transform(), false);
}

void PartySplitScreen::ClosePopup() {
    if (ChoicePopup* shown = popup())
        shown->HideAndDestroy();
    // Clearing the reference makes the next confirmation create a fresh popup.
    popup_ = nullptr;
}

void PartySplitScreen::OnConfirmYes() {
    ClosePopup();
    Finish();
}

void PartySplitScreen::OnConfirmNo() {
    ClosePopup();
    RequestState(previousState);
}

// --- the status page --------------------------------------------------------------------------------------

void PartySplitScreen::OpenDetailFor(OwnedCharacter* character) {
    if (character == nullptr) {
        PlaySe(kBuzzerSound);
        return;
    }
    // The callers hand over a plain pointer, while the page is given the candidate list's own
    // handle, so the matching element is looked up. Both callers take the pointer from that list.
    chosenCharacter = nullptr;
    for (const auto& candidate : candidates)
        if (candidate.get() == character)
            chosenCharacter = candidate;
    PlaySe(kDecideSound);
    RequestState(kStatusPage);
}

void PartySplitScreen::OnEnterDetail() {
    if (PartySplitView* parts = view.get(); eng::Alive(parts))
        UiViewUtil::HideObject(parts->returnPart.get());
    StartCoroutine(InvokeThenYield([this] { OpenMemberDetail(); }));
}

void PartySplitScreen::OpenMemberDetail() {
    MenuGuide* host = StatusPageHost();
    if (host == nullptr) {
        // Without the page's host the page cannot open: the screen goes back at once.
        Log::Instance().WriteWarning(LogLevel::General,
                                     "Party split: no status page host; the page stays closed");
        OnMemberDetailClosed();
        return;
    }
    // The host closes itself on input action 2 by asking for a close, which ends the page here.
    host->SetCloseRequestHandler([this] {
        if (MenuGuide* shown = StatusPageHost())
            shown->CloseGuide();
        OnMemberDetailClosed();
    });
    // The handler has to be in place before the page opens, as it is the way back to this screen;
    // without it the screen would stay in kStatusPage.
    host->OpenFor(0);
    host->OpenWith(kStatusPageValue, chosenCharacter);
}

void PartySplitScreen::OnMemberDetailClosed() {
    // kHoldState has no case in UpdateState, so the screen runs no input of its own until
    // ResumeAfterDetail has shown the hidden part and asked for the earlier state.
    SetState(kHoldState);
    StartCoroutine(InvokeThenYield([this] { ResumeAfterDetail(); }));
}

void PartySplitScreen::ResumeAfterDetail() {
    if (PartySplitView* parts = view.get(); eng::Alive(parts))
        UiViewUtil::ShowObject(parts->returnPart.get());
    RequestState(previousState);
}

}  // namespace game
