/*
 * Runs the party's member list as a set of states over one row per formation slot. Opening shows
 * the panel and sets the mode; entering a state then prepares rows and cursors and replaces the
 * callbacks that keys and clicks share. Picking counts occupied rows only and maps the cursor back
 * to a slot before handing the member on. Row change counts slots, and either toggles a slot's
 * value between 1 and 2 or goes through a target choice to a swap and back. Changes are stored
 * through PartyFacade first, and the rows are rebuilt from the saved formation afterwards.
 */
#include "game/menu/party/PartyMemberPanel.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/options/EquipScreen.h"
#include "game/menu/party/MemberPanelRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The mode whose member is never put to the member-command rule.
constexpr std::int32_t kPanelNoRuleMode = 3;
// These are state numbers, not modes. State 0 has its own enter method; the others are dispatched
// by EnterState, so a new state needs a case there and, if it reads input, in UpdateState.
constexpr std::int32_t kPanelIdle = 0;
constexpr std::int32_t kPanelDisplay = 1;
constexpr std::int32_t kPanelPick = 2;
constexpr std::int32_t kPanelRowChange = 3;
constexpr std::int32_t kPanelSwapTarget = 4;
constexpr std::int32_t kPanelSwapping = 5;

std::int32_t PanelCursorIndex(const MenuCursor* cursor) {
    return cursor != nullptr ? cursor->Index() : 0;
}

// Null stands both for an index outside the list and for a row that could not be made, so callers
// need one check for the two.
MemberPanelRow* PanelRowAt(const PartyMemberPanel::RowRefs& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// A slot counts as empty in three cases: it lies outside the formation, it has no entry, or its
// entry holds character id 0.
bool PanelSlotEmpty(const UserDataManager::EntryList& entries, std::int32_t slot) {
    return slot < 0 || static_cast<std::size_t>(slot) >= entries.size() || entries[slot] == nullptr ||
           entries[slot]->GetIntB() == 0;
}

MessageRequest GuideRequest(std::int32_t key, std::vector<const InputAction*> actions) {
    return MessageRequest(MessageKeys::At(key), 0, std::move(actions));
}

}  // namespace

// --- set-up and rows ------------------------------------------------------------------------------------

void PartyMemberPanel::RegisterPrefabCopiers() {
    // A function-local static is initialised on the first call alone, so calling this again does
    // not register the parts twice.
    static const bool registered = [] {
        MemberPanelRow::RegisterPrefabCopiers();
        // The rows, cursors and states are made when the panel is set up.
        eng::ComponentCopiers::RegisterParts<PartyMemberPanel>({}, &PartyMemberPanel::window,
                                                               &PartyMemberPanel::content);
        return true;
    }();
    (void)registered;
}

void PartyMemberPanel::Setup(GuideHost* guideHost) {
    Initialize(guideHost);
    // Bound after the initialisation because the binding skips rows that do not exist yet.
    BindClicks();
    if (states() != nullptr)
        states()->ChangeState(kPanelIdle);
    requestedState = kPanelIdle;
}

void PartyMemberPanel::BindClicks() {
    // The handler looks onRowClicked up at each click. The rows are therefore bound a single time,
    // and a state changes what a click does by replacing the member.
    BindRowClicks(BaseRows(), [this](std::int32_t index) {
        if (onRowClicked)
            onRowClicked(index);
    });
}

void PartyMemberPanel::SetUpWithHost(GuideHost* guideHost) {
    Setup(guideHost);
    set_enabled(false);
}

void PartyMemberPanel::OpenInMode(std::int32_t mode, std::function<void()> closed) {
    // An empty action is replaced by one that does nothing, so Closed can be called after opening.
    Closed = closed ? std::move(closed) : [] {};
    if (CurrentState() != kPanelIdle)
        RequestState(kPanelIdle);
    // Showing arms the cursor restore, which has to be in place before the mode leads into a state
    // that uses it.
    SetVisible(true);
    SetMode(mode);
}

void PartyMemberPanel::CloseList() {
    if (CurrentState() != kPanelIdle)
        RequestState(kPanelIdle);
    SetVisible(false);
}

void PartyMemberPanel::CreateRows() {
    eng::GameObject* parent = content ? content.get() : gameObject();
    const std::int32_t count = ConfigManager::GetPartyLimit();
    // A row that could not be made still takes its place as an empty reference, so row i keeps
    // matching formation slot i.
    for (std::int32_t i = 0; i < count; ++i)
        rows.emplace_back(CreateRow(parent));
    // CreateRow turns the trail on for each row, so the last one is switched off here.
    if (MemberPanelRow* last = rows.empty() ? nullptr : rows.back().get())
        last->SetTrailVisible(false);
}

MemberPanelRow* PartyMemberPanel::CreateRow(eng::GameObject* parent) {
    MemberPanelRow::RegisterPrefabCopiers();
    auto* row = CopyNamedPrefabPart<MemberPanelRow>(kRowGroup, kRowKey, parent);
    if (row == nullptr)
        return nullptr;
    row->BindButtons();
    row->SetTrailVisible(true);
    // Rows start inactive and BuildRows activates those that have a formation slot. ActiveRows
    // relies on this to leave out the surplus ones.
    row->gameObject()->SetActive(false);
    return row;
}

PartyListController::RowList PartyMemberPanel::BaseRows() const {
    RowList list;
    // Missing rows are kept as empty references, so an index into this list is still a slot
    // number.
    for (const eng::Ref<MemberPanelRow>& row : rows)
        list.emplace_back(row.get());
    return list;
}

PartyMemberPanel::RowRefs PartyMemberPanel::ActiveRows() const {
    RowRefs list;
    // The row's own active flag is tested, not its parents', so the list stays filled while the
    // window is hidden.
    for (const eng::Ref<MemberPanelRow>& row : rows)
        if (row && row->gameObject()->activeSelf())
            list.push_back(row);
    return list;
}

// Empty slots are left out, so an index here is not a slot number: with members in slots 0, 2 and
// 3, index 1 is slot 2. Rows must have been built first, since the members are read from them.
PartyMemberPanel::RowRefs PartyMemberPanel::OccupiedRows() const {
    RowRefs list;
    for (const eng::Ref<MemberPanelRow>& row : ActiveRows())
        if (row->character() != nullptr)
            list.push_back(row);
    return list;
}

// Refills the rows from the saved formation, one per entry. It reads stored data only, so a change
// has to be stored before this is called.
void PartyMemberPanel::BuildRows(bool showRowMarkers) {
    const UserDataManager& data = UserDataManager::Instance();
    const UserDataManager::EntryList entries = data.GetPartyEntries();
    const std::vector<CharacterPtr> characters = data.GetCharacters(false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Id 0 or a missing entry leaves the member null; the row is still activated and shows an
        // empty slot.
        const std::int32_t id = entries[i] != nullptr ? entries[i]->GetIntB() : 0;
        CharacterPtr found;
        if (id != 0)
            for (const CharacterPtr& character : characters)
                if (character != nullptr && character->GetId() == id) {
                    found = character;
                    break;
                }
        MemberPanelRow* row = PanelRowAt(rows, static_cast<std::int32_t>(i));
        if (row == nullptr)
            continue;
        row->gameObject()->SetActive(true);
        row->SetMember(found);
        row->SetRowPosition(entries[i] != nullptr ? entries[i]->GetIntA() : 0);
        row->SetTrailVisible(true);
        if (showRowMarkers)
            row->ShowRowMarkers();
        else
            row->HideRowMarkers();
    }
    FollowSelectedMember(BaseRows(), characters);
    // The loop has turned the trails on again, so the last row's is switched off when each row has
    // an entry. With 5 rows and 4 entries the loop did not reach the last row.
    if (!rows.empty() && rows.size() == entries.size())
        if (MemberPanelRow* last = rows.back().get())
            last->SetTrailVisible(false);
}

void PartyMemberPanel::SetRowsState(std::int32_t value, bool occupiedOnly) {
    for (const eng::Ref<MemberPanelRow>& row : rows)
        if (row)
            row->SetStateValue(occupiedOnly && row->character() == nullptr ? 0 : value);
}

// --- operations -----------------------------------------------------------------------------------------

void PartyMemberPanel::SetVisible(bool visible) {
    if (window)
        window->SetActive(visible);
    PartyListControllerKeys::SetShown(visible);
}

void PartyMemberPanel::MoveCursorTo(const RowRefs& list, std::int32_t index, MenuCursor* cursor) {
    if (cursor == nullptr)
        return;
    // The index is set before the row is looked up: when the row is missing the cursor still has
    // the new index, but it is neither placed nor remembered.
    cursor->SetIndex(index);
    MemberPanelRow* row = PanelRowAt(list, index);
    if (row == nullptr)
        return;
    ParentCursor(row->FirstAnchor(), row->SecondAnchor(), cursor);
    // The remembered index is kept per mode and counts within the list passed in, which for
    // picking means occupied rows and not slots.
    RememberCursor(mode_, index);
}

// One row gets the value and the others get 0, so calling it with (0, 0) clears the arrow
// everywhere.
void PartyMemberPanel::ShowToggleArrow(std::int32_t index, std::int32_t value) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (MemberPanelRow* row = rows[i].get())
            row->SetToggleArrow(static_cast<std::int32_t>(i) == index ? value : 0);
}

void PartyMemberPanel::ResetCursors() {
    for (MenuCursor* cursor : {firstCursor(), secondCursor()})
        if (cursor != nullptr) {
            cursor->SetIndex(0);
            if (MemberPanelRow* row = PanelRowAt(rows, 0))
                ParentCursor(row->FirstAnchor(), row->SecondAnchor(), cursor);
        }
    HideCursors();
}

void PartyMemberPanel::ResetRowPositions() {
    for (const eng::Ref<MemberPanelRow>& row : rows)
        if (row)
            row->ResetPortraitPosition();
}

void PartyMemberPanel::ToggleMemberRow() {
    const std::int32_t slot = PanelCursorIndex(firstCursor());
    MemberPanelRow* row = PanelRowAt(rows, slot);
    std::int32_t value = 0;
    if (row != nullptr && row->character() != nullptr)
        for (const auto& entry : UserDataManager::Instance().GetPartyEntries())
            if (entry != nullptr && entry->GetIntB() == row->character()->GetId()) {
                value = entry->GetIntA();
                break;
            }
    // Value 1 becomes 2 and anything else becomes 1. That covers 2 and also the 0 left when the
    // row has no member.
    const std::int32_t toggled = value == 1 ? 2 : 1;
    if (row != nullptr) {
        // The portrait is put at the anchor of the old value, the second for 2, before the new
        // value is stored and the rows are rebuilt from it.
        if (value == 2)
            row->PlacePortraitAtSecondAnchor();
        else
            row->PlacePortraitAtFirstAnchor();
    }
    PartyFacade::Instance().SetSlotValue(slot, toggled);
    BuildRows(true);
}

std::vector<MessageRequest> PartyMemberPanel::BuildGuidePick() {
    return {GuideRequest(MessageKeys::GuideClose, {&InputAction::Option1}),
            GuideRequest(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
            GuideRequest(MessageKeys::GuideDecide, {&InputAction::Decide}),
            GuideRequest(MessageKeys::Back, {&InputAction::Cancel})};
}

std::vector<MessageRequest> PartyMemberPanel::BuildGuideDefault() {
    return {GuideRequest(MessageKeys::GuideClose, {&InputAction::Option1}),
            GuideRequest(MessageKeys::GuideMemberStatus, {&InputAction::Right}),
            GuideRequest(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
            GuideRequest(MessageKeys::GuideDecide, {&InputAction::Decide}),
            GuideRequest(MessageKeys::Back, {&InputAction::Cancel})};
}

std::vector<MessageRequest> PartyMemberPanel::BuildGuideRowChange() {
    return {GuideRequest(MessageKeys::GuideClose, {&InputAction::Option1}),
            GuideRequest(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
            GuideRequest(MessageKeys::GuideChangeRow, {&InputAction::Left, &InputAction::Right}),
            GuideRequest(MessageKeys::GuideDecide, {&InputAction::Decide}),
            GuideRequest(MessageKeys::Back, {&InputAction::Cancel})};
}

void PartyMemberPanel::SetGuideForMode() {
    GuideHost* guide = host();
    if (guide == nullptr)
        return;
    // Modes and states are numbered apart: mode 3 gets the picking guide here, although state 3 is
    // the row change.
    if (mode_ >= 1 && mode_ <= 4)
        guide->SetKeyGuide(BuildGuidePick());
    else if (mode_ == 5)
        guide->SetKeyGuide(BuildGuideRowChange());
    else
        guide->SetKeyGuide(BuildGuideDefault());
}

void PartyMemberPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Each enter method calls this before setting its own callbacks, so a key that the new state does
// not use does nothing. The callbacks ask for a change through requestedState and do not enter a
// state themselves, as that would reassign a std::function that is still running.
void PartyMemberPanel::ClearInputs() {
    onRowClicked = nullptr;
    onDecide = nullptr;
    onCursorMoved = nullptr;
    onCancel = nullptr;
    onSideLeft = nullptr;
    onSideRight = nullptr;
    onExtraFirst = nullptr;
    onExtraSecond = nullptr;
}

// --- states ---------------------------------------------------------------------------------------------

void PartyMemberPanel::EnterState0() {
    BuildRows(false);
    HideCursors();
    SetRowsState(0, false);
    SetRowsSelected(BaseRows(), -1, false);
    ClearInputs();
}

void PartyMemberPanel::EnterState(std::int32_t state) {
    switch (state) {
        case kPanelDisplay:
            EnterDisplay();
            break;
        case kPanelPick:
            EnterPick();
            break;
        case kPanelRowChange:
            EnterRowChange();
            break;
        case kPanelSwapTarget:
            EnterSwapTarget();
            break;
        case kPanelSwapping:
            EnterSwapping();
            break;
        default:
            break;
    }
}

void PartyMemberPanel::UpdateState(std::int32_t state) {
    // Display and swapping have no case, so they take no input here. The row change reads its own
    // keys because left and right have a meaning there.
    switch (state) {
        case kPanelPick:
            // The count has to match the list in which the state places its cursor: occupied rows
            // for picking, active rows for the swap target, where an empty slot may be chosen too.
            HandleListInput(static_cast<std::int32_t>(OccupiedRows().size()), firstCursor());
            break;
        case kPanelRowChange:
            HandleRowChangeInput();
            break;
        case kPanelSwapTarget:
            HandleListInput(static_cast<std::int32_t>(ActiveRows().size()), secondCursor());
            break;
        default:
            break;
    }
}

void PartyMemberPanel::ExitState(std::int32_t state) {
    // Swapping slides the portraits, so their positions are put back however the state is left.
    if (state == kPanelSwapping)
        ResetRowPositions();
}

void PartyMemberPanel::EnterDisplay() {
    BuildRows(false);
    SetRowsState(0, false);
    const RowList all = BaseRows();
    SelectCurrentRow(all);
    FollowSelectedMember(all, {});
    HideCursors();
    ShowToggleArrow(0, 0);
    ClearInputs();
}

void PartyMemberPanel::RestorePickIndex() {
    if (!restorePending())
        return;
    const auto remembered = rememberedRows().find(mode_);
    std::int32_t index = 0;
    // The remembered row counts only while the configuration switch is on; otherwise the cursor
    // starts at 0.
    if (ConfigManager::Instance().GetSwitch2() && remembered != rememberedRows().end())
        index = remembered->second;
    std::int32_t occupied = 0;
    for (const auto& entry : UserDataManager::Instance().GetPartyEntries())
        if (entry != nullptr && entry->GetIntB() != 0)
            ++occupied;
    // The party may have shrunk since: a remembered index of 4 with three occupied slots falls
    // back to 0.
    if (index < 0 || index >= occupied)
        index = 0;
    // The base's restore uses the request up; the pick list counts occupied slots only.
    PartyListControllerKeys::RestoreCursor();
    // Set after the base's restore, so that this index is the one that stays.
    if (MenuCursor* first = firstCursor())
        first->SetIndex(index);
}

// A state of one lit cursor: its guide shown (the guide's flag cleared), the first cursor shown and lit, the
// second hidden; gives the first cursor.
MenuCursor* PartyMemberPanel::ShowSingleCursor(std::vector<MessageRequest> guideRequests) {
    if (GuideHost* guide = host()) {
        guide->SetKeyGuide(std::move(guideRequests));
        guide->SetFlag(false);
    }
    MenuCursor* first = firstCursor();
    SetCursorShown(first, true);
    SetCursorShown(secondCursor(), false);
    SetCursorDimmed(first, false);
    SetCursorDimmed(secondCursor(), false);
    return first;
}

void PartyMemberPanel::EnterPick() {
    MenuCursor* first = ShowSingleCursor(BuildGuidePick());
    // The index is restored before MoveCursorTo below reads it, and the rows are built before
    // OccupiedRows is asked for them.
    RestorePickIndex();
    BuildRows(false);
    SetRowsState(1, true);
    const RowList all = BaseRows();
    SelectCurrentRow(all);
    FollowSelectedMember(all, {});
    MoveCursorTo(OccupiedRows(), PanelCursorIndex(first), first);
    ShowToggleArrow(0, 0);

    ClearInputs();
    onRowClicked = [this](std::int32_t clicked) {
        std::int32_t index = clicked;
        // Clicks report a slot, while the cursor counts occupied rows, so one is taken off for
        // each empty row before the clicked one. With members in slots 0, 2 and 3, a click on slot
        // 3 gives index 2.
        for (std::int32_t i = 0; i < clicked && static_cast<std::size_t>(i) < rows.size(); ++i)
            if (rows[i] && rows[i]->character() == nullptr)
                --index;
        // A click on the row under the cursor decides; a click elsewhere just moves the cursor
        // there.
        if (index == PanelCursorIndex(firstCursor())) {
            if (onDecide)
                onDecide(index);
        } else if (onCursorMoved) {
            onCursorMoved(index);
        }
    };
    onCursorMoved = [this](std::int32_t index) {
        MoveCursorTo(OccupiedRows(), index, firstCursor());
        PlaySe(kMoveSound);
    };
    onDecide = [this](std::int32_t index) { DecidePick(index); };
    onCancel = [this] {
        PlaySe(kCancelSound);
        if (Closed)
            Closed();
        // Written after Closed has run, so idle replaces any state that the action may have
        // requested.
        requestedState = kPanelIdle;
    };
}

void PartyMemberPanel::DecidePick(std::int32_t index) {
    const RowRefs occupied = OccupiedRows();
    MemberPanelRow* row = PanelRowAt(occupied, index);
    if (row == nullptr || row->character() == nullptr)
        return;
    const std::int32_t id = row->character()->GetId();
    std::int32_t slot = 0;
    // The cursor's index counts occupied rows, so the slot is found again through the character's
    // id. With members in slots 0, 2 and 3, index 1 leads to slot 2.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->character() != nullptr && rows[i]->character()->GetId() == id) {
            slot = static_cast<std::int32_t>(i);
            break;
        }
    CharacterPtr member = UserDataManager::Instance().GetPartyCharacterAt(slot);
    const ServiceHub& hub = ServiceHub::Instance();
    if (mode_ != kPanelNoRuleMode) {
        const MemberFilterHook* rule = hub.Hook<MemberFilterHook>();
        // Without a rule hook the choice is allowed. A refusal plays its sound and leaves the
        // panel picking.
        if (rule != nullptr && !rule->AllowsAction(mode_, member != nullptr ? member->GetId() : 0)) {
            PlaySe(kRefuseSound);
            return;
        }
    }
    const PlayModeHook* roster = hub.Hook<PlayModeHook>();
    // With the formation roster in use the listener gets the index among occupied rows, otherwise
    // the slot: 1 or 2 for the second member when slot 1 is empty.
    const std::int32_t chosen = roster != nullptr && roster->UsesFormationRoster() ? index : slot;
    if (MemberChosen)
        MemberChosen(options::EquipScreen::CreateMemberArgs(std::move(member), chosen, 0));
    PlaySe(kMoveSound);
}

void PartyMemberPanel::EnterRowChange() {
    MenuCursor* first = ShowSingleCursor(BuildGuideRowChange());
    RestoreCursor();
    const UserDataManager& data = UserDataManager::Instance();
    // Slot 0 is where a cursor without a remembered row starts, so if it is empty the cursor goes
    // on to the next occupied slot.
    if (first != nullptr && first->Index() == 0 && PanelSlotEmpty(data.GetPartyEntries(), 0))
        first->SetIndex(data.NextOccupiedSlot(0));
    SetRowsState(1, false);
    BuildRows(true);
    const RowList all = BaseRows();
    SelectCurrentRow(all);
    FollowSelectedMember(all, {});
    // The full row list is used here, so the cursor's index is the slot number that toggling and
    // swapping need.
    MoveCursorTo(rows, PanelCursorIndex(first), first);
    ShowToggleArrow(PanelCursorIndex(first), 1);

    ClearInputs();
    onRowClicked = [this](std::int32_t clicked) {
        if (clicked == PanelCursorIndex(firstCursor())) {
            if (onDecide)
                onDecide(clicked);
        } else if (onCursorMoved) {
            onCursorMoved(clicked);
        }
    };
    onCursorMoved = [this](std::int32_t index) {
        MoveCursorTo(rows, index, firstCursor());
        ShowToggleArrow(index, 1);
        PlaySe(kMoveSound);
    };
    onDecide = [this](std::int32_t) {
        PlaySe(kMoveSound);
        // The first cursor stays on its row, dimmed, and its index is the one the next states read
        // as the row chosen first.
        SetCursorDimmed(firstCursor(), true);
        requestedState = kPanelSwapTarget;
    };
    onCancel = [this] {
        PlaySe(kCancelSound);
        if (Closed)
            Closed();
        requestedState = kPanelIdle;
    };
    onExtraFirst = [this] {
        PlaySe(kMoveSound);
        SelectPreviousMember(BaseRows());
    };
    onExtraSecond = [this] {
        PlaySe(kMoveSound);
        SelectNextMember(BaseRows());
    };
    // A slot without a formation entry takes neither side.
    const auto sideToggle = [this](std::int32_t keptRow) {
        // The formation is read at each press, because an earlier toggle may have changed it.
        const UserDataManager::EntryList entries = UserDataManager::Instance().GetPartyEntries();
        const std::int32_t slot = PanelCursorIndex(firstCursor());
        if (slot < 0 || static_cast<std::size_t>(slot) >= entries.size() || entries[slot] == nullptr ||
            entries[slot]->GetIntA() == keptRow)
            return;
        PlaySe(kMoveSound);
        ToggleMemberRow();
    };
    // Left asks for value 1 and right for value 2. On a slot that already has the value the key
    // does nothing and plays no sound.
    onSideLeft = [sideToggle] { sideToggle(1); };
    onSideRight = [sideToggle] { sideToggle(2); };
}

void PartyMemberPanel::HandleRowChangeInput() {
    MenuCursor* cursor = firstCursor();
    const auto count = static_cast<std::int32_t>(ActiveRows().size());
    const auto moved = [this](std::int32_t index) { NotifyCursorMoved(index); };
    TickRepeat({&InputAction::Up, &InputAction::Down}, [&] {
        if (cursor == nullptr || count <= 0)
            return;
        // Up wins when both directions are held.
        if (Held(InputAction::Up))
            cursor->Prev(moved, count, true);
        else if (Held(InputAction::Down))
            cursor->Next(moved, count, true);
    });
    const auto fire = [](const Callback& callback) {
        if (callback)
            callback();
    };
    // One action at most runs per step, in this order, so Decide wins over a Cancel pressed at the
    // same time.
    if (Pressed(InputAction::Decide)) {
        if (onDecide)
            onDecide(PanelCursorIndex(cursor));
    } else if (Pressed(InputAction::SubAction1)) {
        fire(onExtraFirst);
    } else if (Pressed(InputAction::SubAction2)) {
        fire(onExtraSecond);
    } else if (Pressed(InputAction::Left)) {
        fire(onSideLeft);
    } else if (Pressed(InputAction::Right)) {
        fire(onSideRight);
    } else if (Pressed(InputAction::Cancel)) {
        fire(onCancel);
    }
}

void PartyMemberPanel::EnterSwapTarget() {
    if (GuideHost* guide = host())
        guide->SetKeyGuide(BuildGuidePick());
    const RowRefs list = ActiveRows();
    MenuCursor* first = firstCursor();
    MenuCursor* second = secondCursor();
    SetCursorShown(first, true);
    SetCursorShown(second, true);
    SetCursorDimmed(first, true);
    SetCursorDimmed(second, false);
    for (const eng::Ref<MemberPanelRow>& row : list)
        row->SetStateValue(1);
    const RowList all = BaseRows();
    SelectCurrentRow(all);
    FollowSelectedMember(all, {});
    const std::int32_t index = PanelCursorIndex(first);
    // The second cursor starts on the first one's row, so deciding without moving toggles that row
    // instead of swapping.
    if (second != nullptr)
        second->SetIndex(index);
    MoveCursorTo(list, index, first);
    MoveCursorTo(list, index, second);

    ClearInputs();
    onRowClicked = [this](std::int32_t clicked) {
        if (clicked == PanelCursorIndex(secondCursor())) {
            if (onDecide)
                onDecide(clicked);
        } else if (onCursorMoved) {
            onCursorMoved(clicked);
        }
    };
    // The callback keeps its own copy of the list, so moves go through the rows that were active
    // on entry.
    onCursorMoved = [this, list](std::int32_t moved) {
        MoveCursorTo(list, moved, secondCursor());
        // The arrow appears just while both cursors are on the same row, the case in which
        // deciding toggles it.
        ShowToggleArrow(moved, moved == PanelCursorIndex(firstCursor()) ? 1 : 0);
        PlaySe(kMoveSound);
    };
    onDecide = [this](std::int32_t) {
        if (PanelCursorIndex(secondCursor()) == PanelCursorIndex(firstCursor())) {
            ToggleMemberRow();
            requestedState = kPanelRowChange;
        } else {
            requestedState = kPanelSwapping;
        }
        PlaySe(kMoveSound);
    };
    onCancel = [this] {
        PlaySe(kCancelSound);
        // Cancel goes one step back to the row change and does not call Closed.
        requestedState = kPanelRowChange;
    };
}

void PartyMemberPanel::EnterSwapping() {
    HideCursors();
    SetCursorDimmed(firstCursor(), false);
    SetCursorDimmed(secondCursor(), false);
    SetRowsState(0, false);
    // Hiding the cursors does not change their indices, which still name the two slots.
    const std::int32_t from = PanelCursorIndex(secondCursor());
    const std::int32_t to = PanelCursorIndex(firstCursor());
    auto middle = [this] { BuildRows(false); };
    auto end = [this, from] {
        // The first cursor follows the member chosen first: with the first cursor on slot 1 and
        // the second on slot 3, the member moves to slot 3 and the cursor is set to 3.
        if (MenuCursor* first = firstCursor())
            first->SetIndex(from);
        requestedState = kPanelRowChange;
    };
    ClearInputs();
    if (gameObject()->activeInHierarchy()) {
        // Both steps are moved into the routine, so this branch must return before the direct
        // calls below use them.
        StartCoroutine(CreateSwapRoutine(BaseRows(), from, to, true, std::move(middle), std::move(end)));
        return;
    }
    // A hidden panel cannot run the slides: the places swap at once and the row change comes back.
    PartyFacade::Instance().SwapEntries(from, to, true);
    // The rebuild has to follow the swap, since it reads the new formation; the last step then
    // asks for the row change.
    middle();
    end();
}

}  // namespace game
