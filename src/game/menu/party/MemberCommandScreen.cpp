/*
 * Runs the member command page as a state machine that leads from the command menu to an entry
 * list or the option list, and on to the target picker, the option page or the sort popup with its
 * two picks. Panel handlers mostly write requestedState_, and Tick applies it after the current
 * state's update. The enter functions reset the panels, attach their own handlers and restore
 * cursors. currentCommandIndex_ and commandEntries_ are shared by these states, while the keep
 * flags say whether a return should restore a cursor. Initialize must come before SetActive and
 * Tick, since it builds the states.
 */
#include "game/menu/party/MemberCommandScreen.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/controllers/MemberScreenCallbacks.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/party/CommandEntryList.h"
#include "game/menu/party/CompactEntryListPanel.h"
#include "game/menu/party/KeyGuidePair.h"
#include "game/menu/party/KindAssignScreen.h"
#include "game/menu/party/KindListScreen.h"
#include "game/menu/party/MemberCommandMenu.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/PartyTargetPicker.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/CommandEffectRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

// A decided command row follows the member screens' row rule: the option row (kind 2) opens the options.
static_assert(CommandEntry::kOptionRow == MemberScreenCallbacks::kSubListKind);
// The result of StateForRow is written straight into requestedState_, so the two sets of numbers
// must agree. Renumbering a state on one side stops the build here instead of opening the wrong
// panel.
static_assert(MemberCommandScreen::kOptions == MemberScreenCallbacks::kSubListState);
static_assert(MemberCommandScreen::kEntries == MemberScreenCallbacks::kEntryState);

namespace {
// Without an input manager no key counts as pressed, so the update functions can call this at any
// time.
bool MemberCommandScreenPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
// Both a missing hook and a null character give false, which leaves the ordinary behaviour in
// force: the option row and sorting stay possible.
bool TestsOwnList(const OwnedCharacter* character) {
    const CommandListHook* hook = ServiceHub::Instance().Hook<CommandListHook>();
    return hook != nullptr && character != nullptr && hook->TestId(character->GetCharacterId());
}
// The keys are passed as pointers to the actions, so the actions must outlive the guide line. The
// option value stays 0 except for the guides that list all four directions, which pass 1.
MessageRequest GuideLine(std::int32_t place, std::vector<const InputAction*> keys, std::int32_t option = 0) {
    return MessageRequest(MessageKeys::At(place), option, std::move(keys));
}
}  // namespace

void MemberCommandScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// The registered functions capture this as a raw pointer, so they are dropped before the screen
// goes away.
void MemberCommandScreen::OnDestroy() {
    states_.ClearStates();
}

// The commands, sort and pick states have no exit function. The list and menu handlers they attach
// stay in place until a later enter function clears or replaces them.
void MemberCommandScreen::BuildStates() {
    states_.AddState(kIdle, [this] { EnterIdle(); });
    states_.AddState(
        kCommands, [this] { EnterCommands(); }, [this] { UpdateCommands(); });
    states_.AddState(
        kEntries, [this] { EnterEntries(); }, [this] { UpdateEntries(); }, [this] { ExitEntries(); });
    states_.AddState(
        kOptions, [this] { EnterOptions(); }, [this] { UpdateOptions(); }, [this] { ExitOptions(); });
    states_.AddState(
        kOptionDetail, [this] { EnterOptionPage(); }, [this] { UpdateOptionPage(); },
        [this] { ExitOptionPage(); });
    states_.AddState(
        kPicker, [this] { EnterPicker(); }, [this] { UpdatePicker(); }, [this] { ExitPicker(); });
    states_.AddState(
        kSortMenu, [this] { EnterSortMenu(); }, [this] { UpdateSortMenu(); });
    states_.AddState(
        kFirstPick, [this] { EnterFirstPick(); }, [this] { UpdateFirstPick(); });
    states_.AddState(
        kSecondPick, [this] { EnterSecondPick(); }, [this] { UpdateSecondPick(); });
}

// The host is kept as a raw pointer and may be null; later uses test it. Both lists are switched
// on after their setup, and the change to kIdle at the end hides them again through EnterIdle.
// BuildStates therefore has to come before that change.
void MemberCommandScreen::Initialize(MenuGuideHost* host) {
    host_ = host;
    if (KeyGuidePair* guide = switchGuide.get())
        guide->Init();
    BuildStates();
    if (MemberCommandMenu* menu = commandMenu.get())
        menu->Initialize();
    if (CommandEntryList* list = entryList.get()) {
        list->Setup();
        list->gameObject()->SetActive(true);
    }
    if (CompactEntryListPanel* compact = compactList.get()) {
        compact->Setup();
        compact->gameObject()->SetActive(true);
    }
    if (KindListScreen* options = optionList.get())
        options->Setup();
    if (PartyTargetPicker* picker = targetPicker.get()) {
        picker->Initialize();
        picker->gameObject()->SetActive(false);
    }
    if (SortKindPopup* popup = sortMenu.get())
        popup->Initialize();
    if (MemberStatusPanel* panel = statusPanel.get())
        panel->Clear();
    ResetSortMenu();
    memberPosition = 0;
    currentCommandIndex_ = 0;
    states_.ChangeState(kIdle);
    // Matches the state just entered, so the first Tick finds nothing to switch.
    requestedState_ = kIdle;
}

// The host's own parts are shown exactly when this page is not. The state changes here at once and
// does not wait for Tick, so the page is already filled when the call returns.
void MemberCommandScreen::SetActive(bool active) {
    // The page shows with its page and hides with it (its panels are then out of sight and reach).
    gameObject()->SetActive(active);
    keepCommandCursor_ = false;
    if (!active)
        ShowMemberSwitchHints(false);
    if (host_ != nullptr)
        host_->SetPartsVisible(!active);
    const std::int32_t target = active ? kCommands : kIdle;
    states_.ChangeState(target);
    // Replaces any request still waiting. If the page were hidden while kEntries was requested,
    // the next Tick would otherwise open the entry list again.
    requestedState_ = target;
}

// When the member at the given position is refused by the rule, the search goes forward to the
// next allowed one. If there is none, StepMember plays sound 4 and the given position stays.
void MemberCommandScreen::Open(std::int32_t position) {
    memberPosition = position;
    if (!AllowsMember(kMemberRuleKind, CurrentMember().get()))
        NextMember();
}

// Updating first lets a request made by a handler take effect in the same frame. For example, a
// cancel in the picker writes kEntries during UpdatePicker, and the comparison then finds kPicker
// against kEntries and changes state. A request for the state already current does nothing, so a
// state that must be entered anew needs a direct ChangeState.
void MemberCommandScreen::Tick() {
    states_.Update();
    if (!states_.HasCurrentState() || states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

int MemberCommandScreen::AddCloseRequestedHandler(Handler handler) {
    closedHandlers_.emplace_back(nextToken_, std::move(handler));
    // The stored token and the returned one are the same number, as the increment happens after
    // the value is read. With nextToken_ at 5, the handler is stored under 5, 5 is returned and
    // the next one gets 6.
    return nextToken_++;
}

void MemberCommandScreen::RemoveCloseRequestedHandler(int token) {
    std::erase_if(closedHandlers_, [token](const auto& entry) { return entry.first == token; });
}

void MemberCommandScreen::ShowMemberSwitchHints(bool shown) {
    if (KeyGuidePair* guide = switchGuide.get()) {
        if (shown)
            guide->ShowBoth();
        else
            guide->HideBoth();
    }
    if (MemberStatusPanel* panel = statusPanel.get())
        panel->SetSwitchHintVisible(shown);
}

// Looks at the state that is running and not at the requested one, so after a decide in the menu
// this still answers true until Tick has made the change.
bool MemberCommandScreen::CanLeave() const {
    const std::int32_t current = states_.CurrentKey();
    return current == kIdle || current == kCommands;
}

void MemberCommandScreen::RefreshStatus() {
    if (MemberStatusPanel* panel = statusPanel.get())
        panel->SetCharacter(CurrentMember());
}

// Without an overlay layer or a guide object, a request for the top leaves the guide where it is.
// Going back is left to the host, which knows the guide's normal place.
void MemberCommandScreen::SetGuideOnTop(bool onTop) {
    if (host_ == nullptr)
        return;
    PrefabFactory* layers = PrefabFactory::HasInstance() ? PrefabFactory::Instance().get() : nullptr;
    eng::GameObject* guide = host_->GetKeyGuideObject();
    if (onTop && guide != nullptr && layers != nullptr && layers->OverlayLayer)
        guide->transform()->SetParent(layers->OverlayLayer->transform(), false);
    else if (!onTop)
        host_->AttachGuide();
}

void MemberCommandScreen::ResetView() {
    currentCommandIndex_ = 0;
    ResetSortMenu();
}

void MemberCommandScreen::RaiseClosed() {
    // Iterates over a copy, because a handler may add or remove handlers and would invalidate the
    // loop over the member. A handler removed during the round is therefore still called in it.
    // pageAction_ runs after them all.
    const auto handlers = closedHandlers_;
    for (const auto& [token, handler] : handlers)
        if (handler)
            handler();
    if (pageAction_)
        pageAction_();
}

// --- members ------------------------------------------------------------------------------------------

MemberCommandScreen::CharacterPtr MemberCommandScreen::GetCharacterAt(std::int32_t position) const {
    return MemberAt(position);
}

void MemberCommandScreen::NextMember() {
    StepMember(true);
}

void MemberCommandScreen::PreviousMember() {
    StepMember(false);
}

// The new position is stored before the report, since the handlers attached in this class ignore
// their argument and lead to states that look up the current member. With no allowed member to go
// to, nothing changes except for the refusal sound.
void MemberCommandScreen::StepMember(bool forward) {
    const std::optional<std::int32_t> position = FindAllowedMember(forward, kMemberRuleKind);
    if (!position) {
        PlaySe(4);
        return;
    }
    memberPosition = *position;
    ReportMemberChanged();
}

// memberSwitching_ is set by the commands and entries states; in the latter a filter hook can turn
// it off. If both keys are pressed in one frame, the previous member wins.
void MemberCommandScreen::UpdateMemberKeys() {
    if (!memberSwitching_)
        return;
    if (MemberCommandScreenPressed(InputAction::SubAction1))
        PreviousMember();
    else if (MemberCommandScreenPressed(InputAction::SubAction2))
        NextMember();
}

// --- commands -----------------------------------------------------------------------------------------

std::int32_t MemberCommandScreen::GetPanelMode(const CommandEntry* entry) {
    // The results double as sort keys for BuildCommandEntries: the option row gives 1, the learned
    // command 2, any other command 3, and a null or unknown entry 99, which puts it last.
    if (entry == nullptr)
        return 99;
    if (entry->kind == CommandEntry::kOptionRow)
        return 1;
    if (entry->kind == CommandEntry::kCommand)
        return entry->record != nullptr && entry->record->GetId() == kLearnedCommand ? 2 : 3;
    return 99;
}

std::vector<CommandEntry> MemberCommandScreen::BuildCommandEntries(const OwnedCharacter& character) {
    std::vector<CommandEntry> entries;
    // The option row appears when the user has option sources and the list hook does not claim
    // this character. It carries no record, so code that reads an entry's record must expect null.
    if (!UserDataManager::Instance().OptionSourceIds().empty() && !TestsOwnList(&character))
        entries.push_back({CommandEntry::kOptionRow, nullptr});
    for (const MasterRecord* command : ShownCategories(character))
        entries.push_back({CommandEntry::kCommand, command});
    // A stable sort keeps the commands with equal keys in the order ShownCategories gave them.
    // With A, B and the learned command L behind the option row, the keys are 1, 3, 3, 2 and the
    // result is option row, L, A, B.
    std::stable_sort(entries.begin(), entries.end(), [](const CommandEntry& a, const CommandEntry& b) {
        return GetPanelMode(&a) < GetPanelMode(&b);
    });
    return entries;
}

// The pointer leads into commandEntries_ and is valid until that vector is next rebuilt. A
// negative index, one past the end or an empty list gives null.
const CommandEntry* MemberCommandScreen::CurrentCommand() const {
    if (currentCommandIndex_ < 0 || static_cast<std::size_t>(currentCommandIndex_) >= commandEntries_.size())
        return nullptr;
    return &commandEntries_[static_cast<std::size_t>(currentCommandIndex_)];
}

const MasterRecord* MemberCommandScreen::CurrentCommandRecord() const {
    const CommandEntry* entry = CurrentCommand();
    return entry != nullptr ? entry->record : nullptr;
}

// The option row has no record and so gives 0, the same as no row at all. Its cursor memory uses
// kOptionMemoryKey for that reason and not this id.
std::int32_t MemberCommandScreen::CurrentCommandId() const {
    const MasterRecord* record = CurrentCommandRecord();
    return record != nullptr ? record->GetId() : 0;
}

// The status panel, sort popup and guide pair are not counted: the page works without them, and
// the code that uses them tests them on the spot.
bool MemberCommandScreen::IsAnyPanelMissing() const {
    return !commandMenu || !entryList || !compactList || !optionList || !targetPicker || !optionPage;
}

bool MemberCommandScreen::UsesCompactList() const {
    const MasterRecord* record = CurrentCommandRecord();
    return record != nullptr && record->GetInt(kCommandKindColumn) == kCompactKind;
}

// The list is picked by the current command, so currentCommandIndex_ must not change between a
// decide in the list and the end of the picker, which reads the same entry again.
std::shared_ptr<IdPairRecord> MemberCommandScreen::CurrentListEntry() const {
    if (UsesCompactList())
        return compactList ? compactList->decided : nullptr;
    return entryList ? entryList->decided : nullptr;
}

bool MemberCommandScreen::ReportMissingPanel() const {
    if (!IsAnyPanelMissing())
        return false;
    // A prefab without one of the screen's panels: the state shows nothing and takes no input.
    eng::Debug::LogError("MemberCommandScreen: a panel of the screen is missing; the state stays empty");
    return true;
}

// Covers the two lists, the command menu, the picker's decide and cancel, and the member change.
// An enter function must attach its own handlers after this call. The option list, option page and
// sort popup are not touched and are handled where they are used.
void MemberCommandScreen::ClearPanelCallbacks() {
    if (CommandEntryList* list = entryList.get()) {
        list->onIndexChanged = nullptr;
        list->onDecide = nullptr;
        list->onCancel = nullptr;
    }
    if (CompactEntryListPanel* compact = compactList.get()) {
        compact->onIndexChanged = nullptr;
        compact->onDecide = nullptr;
        compact->onCancel = nullptr;
    }
    if (MemberCommandMenu* menu = commandMenu.get()) {
        menu->onIndexChanged = nullptr;
        menu->onDecide = nullptr;
        menu->onCancel = nullptr;
    }
    if (PartyTargetPicker* picker = targetPicker.get()) {
        picker->onDecide = nullptr;
        picker->onCancel = nullptr;
    }
    onMemberChanged = nullptr;
}

// commandEntries_ must already belong to this character, and the menu must exist, which callers
// make sure of through ReportMissingPanel. rowsValue is 1 while the menu is being browsed and 0
// when it merely stands beside another panel. The part A and part C calls undo the swap made by
// EnterPicker.
void MemberCommandScreen::SetCommandMenu(const CharacterPtr& character, std::int32_t rowsValue) {
    MemberCommandMenu* menu = commandMenu.get();
    menu->SetHeaderMode(0);
    menu->SetCharacter(character, commandEntries_);
    menu->SetWindowPartCVisible(false);
    menu->SetWindowPartAVisible(true);
    menu->SetRowsInteractable(rowsValue);
}

// Everything is hidden first, so exactly the panel matching the current row can be seen
// afterwards, or none when there is no row. It runs on each row change in the commands state and
// once on entering it.
void MemberCommandScreen::ShowEntryPreview(const CharacterPtr& character) {
    CommandEntryList* list = entryList.get();
    list->gameObject()->SetActive(false);
    compactList->gameObject()->SetActive(false);
    if (KindListScreen* options = optionList.get())
        options->gameObject()->SetActive(false);
    const CommandEntry* entry = CurrentCommand();
    if (entry != nullptr && entry->kind == CommandEntry::kOptionRow && optionList && character != nullptr) {
        FillOptionList(character);
        optionList->SetArrowsVisible(false);
        return;
    }
    if (entry == nullptr || entry->kind != CommandEntry::kCommand)
        return;
    // The preview shows the rows only: no cursor, no cost, no description.
    if (UsesCompactList()) {
        compactList->gameObject()->SetActive(true);
        compactList->SetData(character, entry->record);
        compactList->SetCursorVisible(false);
        return;
    }
    list->gameObject()->SetActive(true);
    list->SetData(character, entry->record);
    list->SetHasEntriesPart(false);
}

void MemberCommandScreen::ShowEntryPanelFocused(const CharacterPtr& character) {
    CommandEntryList* list = entryList.get();
    const std::int32_t commandId = CurrentCommandId();
    const std::int32_t characterId = character != nullptr ? character->GetId() : 0;
    // The two ids are captured by value, so a position is stored under the command and member this
    // panel was opened for, even if the current member has changed by then.
    const auto remember = [this, commandId, characterId](std::int32_t index) {
        RememberSub(commandId, characterId, index);
    };
    // The flag is handed to GetRememberedIndex by the next EnterCommands, which then clears it, so
    // it serves one return.
    const auto cancel = [this] {
        keepCommandCursor_ = true;
        requestedState_ = kCommands;
    };
    if (UsesCompactList()) {
        CompactEntryListPanel* compact = compactList.get();
        SetGuide(BuildEntryGuide());
        list->gameObject()->SetActive(false);
        compact->gameObject()->SetActive(true);
        compact->SetData(character, CurrentCommandRecord());
        compact->SetCursorVisible(true);
        compact->CopyCursorToSecond(false);
        compact->SetRowsValue(1);
        // Handlers are attached after SetData. EnterEntries cleared the old ones beforehand, so
        // nothing that filling does to the cursor can overwrite the remembered position, which is
        // read and applied last.
        compact->onIndexChanged = remember;
        compact->onDecide = [this](const auto&) { OnEntryDecided(); };
        compact->onCancel = cancel;
        compact->SetIndex(GetRememberedSubIndex(commandId, characterId, keepEntryCursor_));
        return;
    }
    compactList->gameObject()->SetActive(false);
    // The learned command's guide may begin with a sort line. It asks OffersSort at this point,
    // before SetData below has run for this visit.
    SetGuide(commandId == kLearnedCommand ? BuildSortableEntryGuide(false) : BuildEntryGuide());
    ResetSortMenu();
    list->gameObject()->SetActive(true);
    list->SetData(character, CurrentCommandRecord());
    list->UndimCursors();
    list->SetFirstCursorDimmed(false);
    list->SetSecondCursorDimmed(false);
    list->SetHasEntriesPart(true);
    list->SyncSecondCursor(false);
    list->SetRowsInteractable(1);
    list->onIndexChanged = remember;
    list->onDecide = [this](const auto&) { OnEntryDecided(); };
    list->onCancel = cancel;
    list->SetCursorIndex(GetRememberedSubIndex(commandId, characterId, keepEntryCursor_));
}

// --- state 0 and 1 --------------------------------------------------------------------------------------

void MemberCommandScreen::EnterIdle() {
    // Every panel is tested here because this state does not go through ReportMissingPanel:
    // Initialize enters it even when the prefab lacks some of them.
    if (CommandEntryList* list = entryList.get())
        list->gameObject()->SetActive(false);
    if (CompactEntryListPanel* compact = compactList.get())
        compact->gameObject()->SetActive(false);
    if (PartyTargetPicker* picker = targetPicker.get())
        picker->gameObject()->SetActive(false);
    if (KindListScreen* list = optionList.get())
        list->gameObject()->SetActive(false);
    if (KindAssignScreen* page = optionPage.get())
        page->gameObject()->SetActive(false);
    SetSortMenuVisible(false);
    onMemberChanged = nullptr;
    currentCommandIndex_ = 0;
}

void MemberCommandScreen::EnterCommands() {
    if (ReportMissingPanel())
        return;
    memberSwitching_ = true;
    ShowMemberSwitchHints(true);
    // The old handlers go first: filling the menu below could otherwise call the previous
    // onIndexChanged, which holds the former member and would write under that member's id.
    ClearPanelCallbacks();
    SetGuide(BuildCommandGuide());
    targetPicker->Close();
    commandMenu->gameObject()->SetActive(true);
    const CharacterPtr character = CurrentMember();
    if (MemberStatusPanel* panel = statusPanel.get())
        panel->SetCharacter(character);
    const std::int32_t characterId = character != nullptr ? character->GetId() : 0;
    // Read into a local before SelectRow, because the handler attached below stores the row again
    // through Remember.
    const std::int32_t remembered = GetRememberedIndex(characterId, keepCommandCursor_);
    // A missing member gives an empty list, for which the menu shows its empty row. This must
    // precede SetCommandMenu, which passes commandEntries_ on.
    commandEntries_ = character != nullptr ? BuildCommandEntries(*character) : std::vector<CommandEntry>{};
    SetCommandMenu(character, 1);
    MemberCommandMenu* menu = commandMenu.get();
    menu->state = MemberCommandMenu::kBrowsing;
    menu->SetCursorDimmed(false);
    // The shared pointer in the capture keeps the character alive for as long as the handler is
    // attached. The index is stored before the preview, which finds its row through
    // currentCommandIndex_.
    menu->onIndexChanged = [this, characterId, character](std::int32_t index) {
        Remember(characterId, index);
        currentCommandIndex_ = index;
        ShowEntryPreview(character);
    };
    // The member may have fewer commands than when the row was remembered: a remembered 4 with
    // three entries falls back to row 0.
    menu->SelectRow(remembered < static_cast<std::int32_t>(commandEntries_.size()) ? remembered : 0);
    menu->onDecide = [this](std::int32_t index) {
        currentCommandIndex_ = index;
        const CommandEntry* entry = CurrentCommand();
        requestedState_ = MemberScreenCallbacks::StateForRow(entry != nullptr ? entry->kind : 0);
    };
    menu->onCancel = [this] { RaiseClosed(); };
    onMemberChanged = [this](std::int32_t) {
        PlaySe(2);
        // The screen is already in kCommands, so a mere request would be ignored by Tick. The
        // direct change runs EnterCommands again for the new member.
        states_.ChangeState(kCommands);
        requestedState_ = kCommands;
    };
    // Shown once directly, so the panel is right whether or not SelectRow reported a change. The
    // preview's rows are switched off afterwards, leaving input to the command menu.
    ShowEntryPreview(character);
    keepCommandCursor_ = false;
    entryList->SetRowsInteractable(0);
    compactList->SetRowsValue(0);
}

// The menu goes first and may request another state. The check that follows keeps a decide and a
// member key pressed in the same frame from both taking effect.
void MemberCommandScreen::UpdateCommands() {
    if (MemberCommandMenu* menu = commandMenu.get();
        menu != nullptr && menu->state == MemberCommandMenu::kBrowsing)
        menu->UpdateInput();
    // The menu's own input may have left the state already.
    if (states_.CurrentKey() == kCommands && requestedState_ == kCommands)
        UpdateMemberKeys();
}

// --- states 3 and 4: the option list and page ------------------------------------------------------------

void MemberCommandScreen::EnterOptions() {
    if (ReportMissingPanel())
        return;
    KindListScreen* list = optionList.get();
    const CharacterPtr character = CurrentMember();
    if (character == nullptr) {
        eng::Debug::LogError("MemberCommandScreen: no member to open the option list for");
        PlaySe(4);
        requestedState_ = kCommands;
        return;
    }
    ClearPanelCallbacks();
    entryList->gameObject()->SetActive(false);
    compactList->gameObject()->SetActive(false);
    // The member's commands beside the list, as they stand now (a given option may have brought one).
    if (MemberCommandMenu* menu = commandMenu.get()) {
        // The rows are off and the handlers are cleared, so selecting the row here marks the
        // current command without storing a position or drawing a preview.
        SetCommandMenu(character, 0);
        menu->SelectRow(currentCommandIndex_);
        menu->SetCursorDimmed(true);
    }
    SetGuide(BuildEntryGuide());
    FillOptionList(character);
    const std::int32_t characterId = character->GetId();
    list->onIndexChanged = [this, characterId](std::int32_t index) {
        RememberSub(kOptionMemoryKey, characterId, index);
    };
    list->decideAction = [this, list] {
        const NamedEntry* entry = list->Selected();
        if (!MemberScreenCallbacks::Check(entry != nullptr && entry->present,
                                          [this](std::int32_t id) { PlaySe(id); }))
            return;
        // The choice is copied, since Selected points to an entry of the list, which is filled
        // again on return. EnterOptionPage reads this copy.
        chosenOption_ = *entry;
        requestedState_ = kOptionDetail;
    };
    list->cancelAction = [this] {
        PlaySe(902);
        keepCommandCursor_ = true;
        requestedState_ = kCommands;
    };
    // A new member may have other commands, so the page goes back to the command menu. A request
    // is enough here, as the current state is kOptions and Tick will see a difference.
    onMemberChanged = [this](std::int32_t) {
        PlaySe(2);
        requestedState_ = kCommands;
    };
    // A remembered position past a shorter list falls back to the first option.
    const std::int32_t remembered = GetRememberedSubIndex(kOptionMemoryKey, characterId, keepOptionCursor_);
    list->Select(remembered < static_cast<std::int32_t>(list->entries.size()) ? remembered : 0);
    keepOptionCursor_ = false;
}

// Shared by the preview and the options state, so both show the same content. The present ids are
// copied into a vector, while the offered ids come from OfferedOptionIds.
void MemberCommandScreen::FillOptionList(const CharacterPtr& character) {
    const UserDataManager::IdList& present = UserDataManager::Instance().OptionSourceIds();
    const std::vector<std::int32_t> all = OfferedOptionIds();
    optionList->Open(character, UserDataManager::Instance().GetCharacters(true),
                     std::vector<std::int32_t>(present.begin(), present.end()), all);
}

void MemberCommandScreen::UpdateOptions() {
    if (KindListScreen* list = optionList.get())
        list->Tick();
    if (states_.CurrentKey() == kOptions && requestedState_ == kOptions)
        UpdateMemberKeys();
}

// The handlers merely write requests, so when Tick brings the change they have returned by the
// time they are cleared here.
void MemberCommandScreen::ExitOptions() {
    if (KindListScreen* list = optionList.get()) {
        list->decideAction = nullptr;
        list->cancelAction = nullptr;
        list->onIndexChanged = nullptr;
    }
    onMemberChanged = nullptr;
}

void MemberCommandScreen::EnterOptionPage() {
    if (ReportMissingPanel())
        return;
    KindAssignScreen* page = optionPage.get();
    const CharacterPtr character = CurrentMember();
    // Nothing chosen: back to the list.
    if (character == nullptr || !chosenOption_) {
        PlaySe(4);
        keepOptionCursor_ = true;
        requestedState_ = kOptions;
        return;
    }
    if (KindListScreen* list = optionList.get())
        list->gameObject()->SetActive(false);
    // The guide's decide line depends on whether the member already holds the chosen option, which
    // is the case when its id equals the saved value.
    SetGuide(BuildOptionGuide(chosenOption_->id == character->GetSavedIntB()));
    // Setup runs on the first opening; later visits find the states in place and reuse the page.
    if (!page->HasStates())
        page->Setup();
    // The entries are rebuilt here because EnterOptions shows commandEntries_ as it finds it.
    // Without this the menu beside the list would still have the commands from before the change.
    page->onChanged = [this] {
        RefreshStatus();
        if (const CharacterPtr member = CurrentMember())
            commandEntries_ = BuildCommandEntries(*member);
        keepOptionCursor_ = true;
        requestedState_ = kOptions;
    };
    page->onClosed = [this] {
        keepOptionCursor_ = true;
        requestedState_ = kOptions;
    };
    page->Open(character, UserDataManager::Instance().GetCharacters(true), *chosenOption_);
}

void MemberCommandScreen::UpdateOptionPage() {
    if (KindAssignScreen* page = optionPage.get())
        page->Tick();
}

void MemberCommandScreen::ExitOptionPage() {
    if (KindAssignScreen* page = optionPage.get()) {
        page->onChanged = nullptr;
        page->onClosed = nullptr;
        // A page that was refused for want of a choice may never have been set up, so its state is
        // reset only if it has any. Clearing chosenOption_ below means the next visit needs a new
        // decide.
        if (page->HasStates())
            page->SetState(0);
        page->gameObject()->SetActive(false);
    }
    chosenOption_.reset();
}

// --- state 2 ---------------------------------------------------------------------------------------------

void MemberCommandScreen::EnterEntries() {
    if (ReportMissingPanel())
        return;
    const MemberFilterHook* filter = ServiceHub::Instance().Hook<MemberFilterHook>();
    // With no filter hook the member may be changed freely; otherwise the hook decides by command
    // id. The hints follow the same value, so the keys are not advertised while they are ignored.
    memberSwitching_ = filter == nullptr || filter->AllowsMode(CurrentCommandId());
    ShowMemberSwitchHints(memberSwitching_);
    SetSortMenuVisible(false);
    targetPicker->Close();
    const CharacterPtr character = CurrentMember();
    ClearPanelCallbacks();
    SetCommandMenu(character, 0);
    // State 0 stops the menu's own input while the list has it; EnterCommands sets it back. The
    // row is selected again because SetCommandMenu has just refilled the menu.
    commandMenu->state = 0;
    commandMenu->SelectRow(currentCommandIndex_);
    commandMenu->SetCursorDimmed(true);
    if (MemberStatusPanel* panel = statusPanel.get())
        panel->SetCharacter(character);
    ShowEntryPanelFocused(character);
    onMemberChanged = [this](std::int32_t) {
        PlaySe(2);
        requestedState_ = kCommands;
    };
    // Cleared after ShowEntryPanelFocused has used it, so it holds for this one return from the
    // picker.
    keepEntryCursor_ = false;
}

bool MemberCommandScreen::OffersSort() const {
    const CommandEntryList* list = entryList.get();
    if (list == nullptr || CurrentCommandId() != kLearnedCommand || TestsOwnList(list->owner.get()))
        return false;
    // Arranging works on the member's learned entries of the command: without that list nothing is offered.
    return list->GetCachedEntries() != nullptr;
}

// The list is updated first, and nothing else is read if it has asked to leave. The sort key comes
// before the member keys and ends the frame when it is accepted.
void MemberCommandScreen::UpdateEntries() {
    if (UsesCompactList())
        compactList->Update(false, false);
    else
        entryList->UpdateInput(false, false);
    if (states_.CurrentKey() != kEntries || requestedState_ != kEntries)
        return;
    if (MemberCommandScreenPressed(InputAction::Option2) && OffersSort()) {
        requestedState_ = kSortMenu;
        PlaySe(2);
        return;
    }
    UpdateMemberKeys();
}

void MemberCommandScreen::ExitEntries() {
    onMemberChanged = nullptr;
}

// An entry the member cannot use is dropped here without a sound or a state change. One with an
// immediate effect is used on the spot and the list stays open; the others go on to the picker,
// which reads the decided entry again through CurrentListEntry.
void MemberCommandScreen::OnEntryDecided() {
    const CharacterPtr member = CurrentMember();
    const std::shared_ptr<IdPairRecord> entry = CurrentListEntry();
    if (member == nullptr || entry == nullptr || entry->GetFirst() == nullptr)
        return;
    const MasterRecord* record = entry->GetFirst();
    const std::int32_t secondId = entry->GetSecond() != nullptr ? entry->GetSecond()->GetId() : 0;
    if (!CharacterCommandUser::CanUseEntry(member.get(), record, secondId))
        return;
    const MasterRecord* effect = FindEntryEffect(*record);
    if (effect == nullptr) {
        // An entry that names no effect record is refused rather than read.
        PlaySe(4);
        return;
    }
    if (effect->GetInt(1) == kImmediateEffect) {
        // The field's menu owner takes the effect's value: what the use opens next is its business.
        UseAtOnce(member->GetId(), *record, *effect, [this](bool paid) { PlaySe(paid ? 2 : 4); });
        return;
    }
    PlaySe(2);
    requestedState_ = kPicker;
}

// --- states 5 to 8 ----------------------------------------------------------------------------------------

void MemberCommandScreen::EnterPicker() {
    if (ReportMissingPanel())
        return;
    ShowMemberSwitchHints(false);
    ClearPanelCallbacks();
    SetGuide(BuildCommandGuide());
    SetSortMenuVisible(false);
    // Swaps the window's parts so that the entry's name and cost can stand there while a target is
    // chosen. SetCommandMenu puts them back on the return to the entries.
    commandMenu->SetWindowPartCVisible(true);
    commandMenu->SetWindowPartAVisible(false);
    if (KindAssignScreen* page = optionPage.get())
        page->gameObject()->SetActive(false);
    const std::shared_ptr<IdPairRecord> entry = CurrentListEntry();
    if (entry != nullptr)
        commandMenu->ShowEntryHeader(*entry);
    entryList->gameObject()->SetActive(false);
    compactList->gameObject()->SetActive(false);
    const CharacterPtr actor = CurrentMember();
    // Index i of this vector is party position i. Nothing is filtered, so the order matches the
    // party's.
    std::vector<CharacterPtr> party;
    const UserDataManager& store = UserDataManager::Instance();
    for (std::size_t i = 0; i < store.GetPartyEntries().size(); ++i)
        party.push_back(store.GetPartyCharacterAt(static_cast<std::int32_t>(i)));
    PartyTargetPicker* picker = targetPicker.get();
    picker->Open(actor, entry, party);
    picker->RefreshRows();
    if (MemberStatusPanel* panel = statusPanel.get())
        panel->SetCharacter(actor);
    picker->SetCursorVisible(true);
    picker->ResetCursor();
    picker->onDecide = [this] { OnPickerDecided(); };
    picker->onCancel = [this] {
        keepEntryCursor_ = true;
        requestedState_ = kEntries;
    };
    picker->onGuide = [this](std::vector<MessageRequest> guide) { SetGuide(std::move(guide)); };
}

void MemberCommandScreen::UpdatePicker() {
    targetPicker->Tick();
}

void MemberCommandScreen::ExitPicker() {
    if (PartyTargetPicker* picker = targetPicker.get()) {
        picker->onDecide = nullptr;
        picker->onCancel = nullptr;
    }
}

// Applies the entry to the picked targets, then asks whether the member can pay for it again.
// While that holds, the picker stays open for another use; otherwise the screen returns to the
// entry list with its cursor kept. The member is fetched again first, so the panel and the check
// use the values after the use.
void MemberCommandScreen::OnPickerDecided() {
    const CharacterPtr actor = CurrentMember();
    const std::shared_ptr<IdPairRecord> entry = CurrentListEntry();
    std::vector<std::int32_t> ids;
    for (const CharacterPtr& target : targetPicker->targets)
        if (target != nullptr)
            ids.push_back(target->GetId());
    targetPicker->ApplyToTargets(actor, entry, ids);
    const CharacterPtr after = CurrentMember();
    if (MemberStatusPanel* panel = statusPanel.get())
        panel->SetCharacter(after);
    const std::int32_t entryId =
        entry != nullptr && entry->GetFirst() != nullptr ? entry->GetFirst()->GetId() : 0;
    if (after == nullptr || !CommandEffectRules::CanPay(*after, entryId)) {
        keepEntryCursor_ = true;
        requestedState_ = kEntries;
    }
}

void MemberCommandScreen::EnterSortMenu() {
    targetPicker->Close();
    SetSortMenuVisible(false);
    entryList->gameObject()->SetActive(true);
    SetSortMenuVisible(true);
    if (SortKindPopup* popup = sortMenu.get())
        popup->Open();
    SetGuide(BuildSortMenuGuide());
    // The entry list stays visible behind the popup but loses its handlers, so a decide or cancel
    // on it cannot change the state. The popup's own are attached afterwards.
    ClearPanelCallbacks();
    if (SortKindPopup* popup = sortMenu.get()) {
        popup->onDecide = [this](std::int32_t kind) { OnSortChosen(kind); };
        popup->onCancel = [this] { requestedState_ = kEntries; };
    }
}

// Sorting by hand starts the two picks from the first row. For other kinds the list takes the
// table SortByKind returns, and a null result leaves the present order; in both cases the entry
// list opens again.
void MemberCommandScreen::OnSortChosen(std::int32_t kind) {
    if (kind == SortKindPopup::kByHand) {
        entryCursorIndex_ = 0;
        requestedState_ = kFirstPick;
        return;
    }
    CommandEntryList* list = entryList.get();
    const OwnedCharacter::PairList* learned = list->GetCachedEntries();
    if (list->owner != nullptr && learned != nullptr) {
        const auto* table = SortKindPopup::SortByKind(list->owner->GetId(), kind, list->category, *learned);
        if (table != nullptr)
            list->SetLearnedEntries(*table);
    }
    requestedState_ = kEntries;
}

void MemberCommandScreen::EnterFirstPick() {
    SetGuide(BuildSortableEntryGuide(true));
    targetPicker->Close();
    SetSortMenuVisible(false);
    CommandEntryList* list = entryList.get();
    list->gameObject()->SetActive(true);
    ClearPanelCallbacks();
    // Both picks track the cursor in entryCursorIndex_ and not through RememberSub, so arranging
    // does not alter the position remembered for the command.
    list->onIndexChanged = [this](std::int32_t index) { entryCursorIndex_ = index; };
    list->onDecide = [this](const auto& entry) {
        firstSwapEntry_ = entry;
        requestedState_ = kSecondPick;
    };
    list->onCancel = [this] { requestedState_ = kEntries; };
    // ClearPanelCallbacks does not reach the popup, so its handlers are dropped here now that it
    // is hidden.
    if (SortKindPopup* popup = sortMenu.get()) {
        popup->onDecide = nullptr;
        popup->onCancel = nullptr;
    }
    commandMenu->SetHeaderMode(1);
    // Filling the list again shows the order after an exchange when this state is entered from the
    // second pick. The cursor is set afterwards, at the row where that pick ended or at 0 when
    // coming from the popup.
    list->SetData(UserDataManager::Instance().GetPartyCharacterAt(memberPosition), CurrentCommandRecord());
    list->SetFirstCursorDimmed(false);
    list->SetSecondCursorDimmed(false);
    list->SetHasEntriesPart(true);
    list->SyncSecondCursor(false);
    list->SetCursorIndex(entryCursorIndex_);
    keepEntryCursor_ = false;
}

void MemberCommandScreen::UpdateFirstPick() {
    // The flags tell the list how far arranging has gone: both false in the entries state, the
    // first true here, both true in the second pick.
    entryList->UpdateInput(true, false);
}

// All three list handlers are replaced, so nothing has to be cleared, and the list still holds the
// data the first pick gave it. The first cursor is dimmed to mark the chosen entry while the
// second one moves.
void MemberCommandScreen::EnterSecondPick() {
    CommandEntryList* list = entryList.get();
    list->onIndexChanged = [this](std::int32_t index) { entryCursorIndex_ = index; };
    list->onDecide = [this](const auto& entry) {
        secondSwapEntry_ = entry;
        CommandEntryList* shown = entryList.get();
        const OwnedCharacter::PairList* learned = shown->GetCachedEntries();
        // Without an owner or learned entries no exchange is made. The screen goes back to the
        // first pick in either case, so several pairs can be exchanged in a row until a cancel
        // there leaves for the entries.
        if (shown->owner != nullptr && learned != nullptr)
            SortKindPopup::SortWithExchange(shown->owner->GetId(), SortKindPopup::kByHand, shown->category,
                                            *learned, firstSwapEntry_, secondSwapEntry_);
        requestedState_ = kFirstPick;
    };
    list->onCancel = [this] { requestedState_ = kFirstPick; };
    list->SetCursorIndex(entryCursorIndex_);
    list->SetFirstCursorDimmed(true);
    list->SetHasEntriesPart(true);
    list->SyncSecondCursor(true);
    list->SetSecondCursorDimmed(false);
}

void MemberCommandScreen::UpdateSecondPick() {
    entryList->UpdateInput(true, true);
}

// --- guides -----------------------------------------------------------------------------------------------

void MemberCommandScreen::SetGuide(std::vector<MessageRequest> guide) {
    // The copy has to be taken before the vector is moved to the host. Without a host the guide is
    // just kept.
    guide_ = guide;
    if (host_ != nullptr)
        host_->SetKeyGuide(std::move(guide));
}

std::vector<MessageRequest> MemberCommandScreen::BuildCommandGuide() const {
    return {GuideLine(MessageKeys::GuideClose, {&InputAction::FromSlot(3)}),
            GuideLine(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
            GuideLine(MessageKeys::GuideDecide, {&InputAction::Decide}),
            GuideLine(MessageKeys::Back, {&InputAction::Cancel})};
}

std::vector<MessageRequest> MemberCommandScreen::BuildEntryGuide() const {
    return {GuideLine(MessageKeys::GuideClose, {&InputAction::FromSlot(3)}),
            GuideLine(MessageKeys::GuideSelect,
                      {&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right}, 1),
            GuideLine(MessageKeys::GuideDecide, {&InputAction::Decide}),
            GuideLine(MessageKeys::Back, {&InputAction::Cancel})};
}

// The sort line, when offered, goes before the usual entry lines. The first pick passes true, as
// arranging is already under way there. The vector from BuildEntryGuide lives until the loop ends,
// so its requests can be moved out.
std::vector<MessageRequest> MemberCommandScreen::BuildSortableEntryGuide(bool withoutSort) const {
    std::vector<MessageRequest> guide;
    if (!withoutSort && OffersSort())
        guide.push_back(GuideLine(MessageKeys::ItemCommandArrange, {&InputAction::FromSlot(4)}));
    for (MessageRequest& request : BuildEntryGuide())
        guide.push_back(std::move(request));
    return guide;
}

// Unlike the entry guide, the decide line comes last here, and its text differs for an option the
// member already holds.
std::vector<MessageRequest> MemberCommandScreen::BuildOptionGuide(bool held) const {
    return {GuideLine(MessageKeys::GuideClose, {&InputAction::FromSlot(3)}),
            GuideLine(MessageKeys::GuideSelect,
                      {&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right}, 1),
            GuideLine(MessageKeys::Back, {&InputAction::Cancel}),
            GuideLine(held ? kHeldOptionGuidePlace : MessageKeys::GuideConfirm, {&InputAction::Decide})};
}

std::vector<MessageRequest> MemberCommandScreen::BuildSortMenuGuide() const {
    return {GuideLine(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
            GuideLine(MessageKeys::GuideDecide, {&InputAction::Decide}),
            GuideLine(MessageKeys::Back, {&InputAction::Cancel})};
}

}  // namespace game
