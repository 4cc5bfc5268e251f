/*
 * Runs the member category screen as a state machine: the tabs of the shown member, the entries or
 * options under the chosen tab, and the steps that lead on from them. Open builds the states and
 * prepares the panels, and SetActive then starts or resumes the screen. Panel callbacks mostly
 * store the wanted state in requestedState_ for Update to apply, while ChangeNow switches within
 * the call. Entering a state wires the shared panels for it, so one panel callback can do
 * different work from state to state. memberPosition, tabIndex_ and keepPosition_ carry the place
 * across these changes.
 */
#include "game/menu/party/MemberCategoryScreen.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/hooks/CategoryTabRule.h"
#include "game/data/hooks/EntryListRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/items/RowListView.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/menu/party/CategoryListPanel.h"
#include "game/menu/party/CharacterStatusPanel.h"
#include "game/menu/party/EntryListPanel.h"
#include "game/menu/party/MemberOptionDetail.h"
#include "game/menu/party/MemberOptionPicker.h"
#include "game/menu/party/SlotEntryListPanel.h"
#include "game/menu/party/UseTargetPanel.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CommandEffectRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
bool KeepsOwnList(const OwnedCharacter& character) {
    return ServiceHub::Instance().GetSideHook<EntryListRule>().HasOwnList(character.GetCharacterId());
}
// The option tab and an empty tab list have no record; their id reads as 0.
std::int32_t IdOf(const MasterRecord* record) {
    return record != nullptr ? record->GetId() : 0;
}
}  // namespace

MemberCategoryScreen::MemberCategoryScreen() = default;

void MemberCategoryScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// The registered states hold lambdas that capture this, so they are dropped together with the
// object.
void MemberCategoryScreen::OnDestroy() {
    states_.ClearStates();
}

// Registers the steps of each state, and statesBuilt_ makes a second call do nothing. Of all the
// states, kExtraDetail alone has an update step. kIdle, kRebuild, kExtra and kExtraDetail have no
// exit step, so callbacks wired on entering kExtra or kExtraDetail stay until a later state clears
// or replaces them.
void MemberCategoryScreen::BuildStates() {
    if (statesBuilt_)
        return;
    statesBuilt_ = true;
    states_.AddState(kIdle, [this] { EnterIdle(); });
    states_.AddState(kRebuild, [this] { EnterRebuild(); });
    states_.AddState(
        kList, [this] { EnterList(); }, nullptr, [this] { ExitList(); });
    states_.AddState(
        kTarget, [this] { EnterTarget(); }, nullptr, [this] { ExitTarget(); });
    states_.AddState(kExtra, [this] { EnterExtra(); });
    states_.AddState(
        kExtraDetail, [this] { EnterExtraDetail(); }, [this] { UpdateExtraDetail(); });
    states_.AddState(
        kOptions, [this] { EnterOptions(); }, nullptr, [this] { ExitOptions(); });
    states_.AddState(
        kFirstPick, [this] { EnterFirstPick(); }, nullptr, [this] { ExitFirstPick(); });
    states_.AddState(
        kSecondPick, [this] { EnterSecondPick(); }, nullptr, [this] { ExitSecondPick(); });
}

// Call it once per screen: the button listeners are added, so after a second call one click would
// step two members. The panels are set up before HideAll, which looks at the option detail's
// states, and kIdle is entered last because it touches those same panels.
void MemberCategoryScreen::Open() {
    BuildStates();
    ResetMemberMarks();
    if (CharacterStatusPanel* panel = header.get())
        panel->Init();
    if (CategoryListPanel* view = tabView.get())
        view->Setup();
    if (SlotEntryListPanel* panel = slotPanel.get())
        panel->Setup();
    if (EntryListPanel* panel = entryPanel.get())
        panel->Setup();
    if (MemberOptionPicker* picker = extraPanel.get())
        picker->Initialize();
    if (MemberOptionDetail* detail = extraDetailPanel.get())
        detail->Initialize();
    HideAll();
    if (UseTargetPanel* panel = targetPanel.get())
        panel->Init();
    if (eng::Button* button = previousButton.get())
        button->onClick.AddListener([this] {
            PreviousMember();
            PlaySe(2);
        });
    if (eng::Button* button = nextButton.get())
        button->onClick.AddListener([this] {
            NextMember();
            PlaySe(2);
        });
    memberPosition = 0;
    ChangeNow(kIdle);
}

void MemberCategoryScreen::HideAll() {
    if (SlotEntryListPanel* panel = slotPanel.get())
        panel->gameObject()->SetActive(false);
    if (EntryListPanel* panel = entryPanel.get())
        panel->gameObject()->SetActive(false);
    if (MemberOptionPicker* picker = extraPanel.get())
        picker->gameObject()->SetActive(false);
    // The detail is put back to its state 0 before its object is switched off. The HasStates test
    // lets this run on a detail that has no states yet.
    if (MemberOptionDetail* detail = extraDetailPanel.get()) {
        if (detail->HasStates())
            detail->SetState(0);
        detail->gameObject()->SetActive(false);
    }
}

// Hiding notes the current member, and showing compares character ids with that note. For the same
// member the current state is entered again, so the step is kept and its panels are filled afresh;
// for another member, or with no note yet, the tabs are rebuilt. Hidden in kFirstPick on character
// 10 and shown on 10 again, the screen is back in kFirstPick; shown on character 11 it goes
// through kRebuild to the list or the options.
void MemberCategoryScreen::SetActive(bool shown) {
    SetArrowButtonsVisible(shown);
    if (!shown) {
        suspendedCharacter_ = CurrentMember();
        return;
    }
    const CharacterPtr member = CurrentMember();
    const bool same = member != nullptr && suspendedCharacter_ != nullptr &&
                      member->GetCharacterId() == suspendedCharacter_->GetCharacterId();
    if (same && states_.HasCurrentState()) {
        const std::int32_t current = states_.CurrentKey();
        states_.ChangeState(current);
        requestedState_ = current;
    } else {
        ChangeNow(kRebuild);
    }
    // A member the rule does not allow is passed over at once. When no other member is allowed
    // either, StepMember refuses and the position stays.
    if (!AllowsMember(kMemberRuleKind, member.get()))
        NextMember();
}

// Uses ChangeNow, so the rebuild happens within this call and replaces any step still requested
// for the former member.
void MemberCategoryScreen::OnMemberEvent(std::int32_t key) {
    optionsOpened_ = false;
    memberPosition = key;
    RefreshMemberMarks();
    ChangeNow(kRebuild);
}

// Goes one step back and returns true when the request was used. An option detail with a
// cancelAction handles it itself; without one the screen asks for kExtra. From kSecondPick it
// takes two cancels to reach the list, first to kFirstPick and then to kList. These steps are
// requests that the next Update applies, whereas a leave request is raised within the call.
bool MemberCategoryScreen::OnCancel() {
    if (state() == kExtraDetail && extraDetailPanel && extraDetailPanel->cancelAction) {
        extraDetailPanel->cancelAction();
        return true;
    }
    switch (state()) {
        case kList:
        case kExtra:
            RaiseLeaveRequested();
            return true;
        case kExtraDetail:
            requestedState_ = kExtra;
            return true;
        case kTarget:
        case kOptions:
        case kFirstPick:
            requestedState_ = kList;
            return true;
        case kSecondPick:
            requestedState_ = kFirstPick;
            return true;
        default:
            return false;
    }
}

void MemberCategoryScreen::Update() {
    // The state's own update runs first, so a change it requests is applied in the same frame. A
    // request for the state already current does nothing here; entering a state again needs
    // ChangeNow.
    states_.Update();
    if (!states_.HasCurrentState() || states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

// The request is stored before the change because entering a state may call ChangeNow itself. With
// kRebuild leading to kList, the inner call leaves kList in requestedState_; stored afterwards,
// kRebuild would overwrite it and the next Update would rebuild again.
void MemberCategoryScreen::ChangeNow(std::int32_t key) {
    requestedState_ = key;
    states_.ChangeState(key);
}

void MemberCategoryScreen::ResetToIdle() {
    ChangeNow(kIdle);
    if (SlotEntryListPanel* panel = slotPanel.get())
        panel->UpdateCursorVisibility();
    if (EntryListPanel* panel = entryPanel.get())
        panel->SelectFirstEntry();
}

// Returns the token that removes the handler. The counter moves on with each call and is not
// turned back by a removal, so an old token does not come to name a newer handler.
int MemberCategoryScreen::AddLeaveRequestedHandler(std::function<void()> handler) {
    leaveHandlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void MemberCategoryScreen::RemoveLeaveRequestedHandler(int token) {
    std::erase_if(leaveHandlers_, [token](const auto& entry) { return entry.first == token; });
}

void MemberCategoryScreen::RaiseLeaveRequested() {
    // Works on a copy, so a handler may add or remove handlers while the loop runs. One removed
    // during the loop is still called this time, and one added is first called on the next
    // request.
    const auto handlers = leaveHandlers_;
    for (const auto& [token, handler] : handlers)
        if (handler)
            handler();
}

// --- members ------------------------------------------------------------------------------------------

void MemberCategoryScreen::NextMember() {
    StepMember(true);
}

void MemberCategoryScreen::PreviousMember() {
    StepMember(false);
}

// Without an allowed member in that direction, sound 4 plays and nothing changes. Otherwise the
// position is written first, since the marks and whoever hears of the change read the member from
// it.
void MemberCategoryScreen::StepMember(bool forward) {
    const std::optional<std::int32_t> position = FindAllowedMember(forward, kMemberRuleKind);
    if (!position) {
        PlaySe(4);
        return;
    }
    memberPosition = *position;
    RefreshMemberMarks();
    ReportMemberChanged();
}

// In formation order there is one mark for each stored member position, and memberPosition is the
// row to highlight. In the other case, or without a marks view, the base class does the work.
void MemberCategoryScreen::RefreshMemberMarks() {
    items::RowListView* marks = memberMarks.get();
    if (marks == nullptr || !UsesFormationOrder()) {
        MemberScreenBase::RefreshMemberMarks();
        return;
    }
    marks->ShowRows(static_cast<std::int32_t>(UserDataManager::Instance().GetMemberPositions().size()));
    marks->HighlightRow(memberPosition);
}

std::int32_t MemberCategoryScreen::GetRememberedTab(std::int32_t characterId, bool force) const {
    return GetRememberedIndex(characterId, force);
}

// --- tabs ---------------------------------------------------------------------------------------------

std::vector<CategoryTab> MemberCategoryScreen::BuildTabs(const OwnedCharacter& character) {
    // The option tab, when there is one, comes first, so it moves the categories by one. Three
    // categories take indexes 1 to 3 with it and 0 to 2 without it. An index remembered earlier
    // can therefore lie past the end, which is why the states check it against tabs_.
    std::vector<CategoryTab> built;
    if (!UserDataManager::Instance().OptionSourceIds().empty() && !KeepsOwnList(character))
        built.push_back({CategoryTab::kExtra, nullptr});
    for (const MasterRecord* category : ShownCategories(character))
        built.push_back({CategoryTab::kCategory, category});
    return built;
}

// Null for an index outside the list. The result points into tabs_, so it must not be kept across
// a rebuild of the tabs.
const CategoryTab* MemberCategoryScreen::CurrentTab() const {
    if (tabIndex_ < 0 || static_cast<std::size_t>(tabIndex_) >= tabs_.size())
        return nullptr;
    return &tabs_[static_cast<std::size_t>(tabIndex_)];
}

// Null on the option tab as well as without a tab, so a caller cannot tell the two apart from this
// alone.
const MasterRecord* MemberCategoryScreen::CurrentRecord() const {
    const CategoryTab* tab = CurrentTab();
    return tab != nullptr ? tab->record : nullptr;
}

bool MemberCategoryScreen::UsesEntryList() const {
    const MasterRecord* record = CurrentRecord();
    return record != nullptr && record->GetInt(kCategoryKindColumn) == kEntryListKind;
}

// The category's kind picks the panel whose last decided entry counts. No record means the slot
// panel.
MemberCategoryScreen::EntryPtr MemberCategoryScreen::GetSelectedEntry(
    const MasterRecord* categoryRecord) const {
    if (categoryRecord != nullptr && categoryRecord->GetInt(kCategoryKindColumn) == kEntryListKind)
        return entryPanel ? entryPanel->decided : nullptr;
    return slotPanel ? slotPanel->decided : nullptr;
}

// The header, the arrow buttons and the marks are left out, so code that uses them tests them for
// null itself.
bool MemberCategoryScreen::IsAnyPanelMissing() const {
    return !tabView || !slotPanel || !entryPanel || !targetPanel || !extraPanel || !extraDetailPanel;
}

// A state that shows panels calls this first and stops on true. After a false result it may use
// the six panels without testing them, as ShowTabView and ShowTab do.
bool MemberCategoryScreen::ReportMissingPanel() const {
    if (!IsAnyPanelMissing())
        return false;
    eng::Debug::LogError("MemberCategoryScreen: a panel of the screen is missing; the state stays empty");
    return true;
}

// The tab view's callbacks are not touched here; the states overwrite those themselves.
// onMemberChanged is cleared too, so a state that should follow member steps has to set it after
// this call.
void MemberCategoryScreen::ClearCallbacks() {
    if (SlotEntryListPanel* panel = slotPanel.get()) {
        panel->onIndexChanged = nullptr;
        panel->onDecide = nullptr;
        panel->onPointerSelect = nullptr;
    }
    if (EntryListPanel* panel = entryPanel.get()) {
        panel->onIndexChanged = nullptr;
        panel->onDecide = nullptr;
        panel->onPointerSelect = nullptr;
    }
    if (MemberOptionPicker* picker = extraPanel.get()) {
        picker->decideCallback = nullptr;
        picker->onIndexChanged = nullptr;
    }
    if (MemberOptionDetail* detail = extraDetailPanel.get()) {
        detail->onChanged = nullptr;
        detail->onClosed = nullptr;
    }
    onMemberChanged = nullptr;
}

void MemberCategoryScreen::SetArrowButtonsVisible(bool shown) {
    for (eng::Button* button : {previousButton.get(), nextButton.get()})
        if (button != nullptr)
            button->gameObject()->SetActive(shown);
}

void MemberCategoryScreen::SetArrowButtonsInteractable(bool on) {
    for (eng::Button* button : {previousButton.get(), nextButton.get()})
        if (button != nullptr)
            button->set_interactable(on);
}

void MemberCategoryScreen::ShowHeader() {
    if (CharacterStatusPanel* panel = header.get()) {
        panel->SetVisible(true);
        panel->Show(CurrentMember(), false);
    }
}

// Expects the tab view to exist and tabs_ to be filled. The tabs are handed over before the
// selection, because the selected index refers to them.
void MemberCategoryScreen::ShowTabView(std::int32_t selected) {
    CategoryListPanel* view = tabView.get();
    view->gameObject()->SetActive(true);
    view->SetTabs(CurrentMember().get(), tabs_);
    view->SelectTab(selected);
    view->SetTabsEnabled(true);
}

// The choice is remembered under the member's character id, and EnterRebuild reads it back when
// that member is shown again.
void MemberCategoryScreen::OnTabChosen(std::int32_t index) {
    if (const CharacterPtr member = CurrentMember())
        Remember(member->GetCharacterId(), index);
    tabIndex_ = index;
    const CategoryTab* tab = CurrentTab();
    const std::int32_t next = tab != nullptr && tab->kind == CategoryTab::kExtra ? kExtra : kList;
    // Going from one category tab to another stays in kList, and Update ignores a request for the
    // current state, so the list would keep the old tab's entries. ChangeNow enters kList again.
    // BuildTabs adds at most one option tab, so kExtra needs no such case.
    if (next == kList && state() == kList)
        ChangeNow(kList);
    else
        requestedState_ = next;
}

// --- states 0 and 1 -----------------------------------------------------------------------------------

void MemberCategoryScreen::EnterIdle() {
    SetArrowButtonsInteractable(true);
    if (CategoryListPanel* view = tabView.get())
        view->gameObject()->SetActive(true);
    if (SlotEntryListPanel* panel = slotPanel.get())
        panel->gameObject()->SetActive(false);
    if (EntryListPanel* panel = entryPanel.get())
        panel->gameObject()->SetActive(false);
    if (CharacterStatusPanel* panel = header.get())
        panel->SetVisible(true);
    if (UseTargetPanel* panel = targetPanel.get())
        panel->Close();
    // In idle a step to another member moves the position and the marks without starting a rebuild
    // through this callback.
    onMemberChanged = nullptr;
    tabIndex_ = 0;
}

// A passing state that draws nothing: it builds the tabs, finds the remembered one and moves
// straight on to kList or kExtra. A remembered index of 4 in a list of three tabs falls back to 0,
// and so does a missing member.
void MemberCategoryScreen::EnterRebuild() {
    const CharacterPtr member = CurrentMember();
    tabs_ = member != nullptr ? BuildTabs(*member) : std::vector<CategoryTab>{};
    tabIndex_ = member != nullptr ? GetRememberedTab(member->GetCharacterId(), false) : 0;
    if (tabIndex_ < 0 || static_cast<std::size_t>(tabIndex_) >= tabs_.size())
        tabIndex_ = 0;
    const CategoryTab* tab = CurrentTab();
    ChangeNow(tab != nullptr && tab->kind == CategoryTab::kExtra ? kExtra : kList);
}

// --- state 2 ------------------------------------------------------------------------------------------

void MemberCategoryScreen::EnterList() {
    if (ReportMissingPanel())
        return;
    // Callbacks of the former state go before any panel is filled, so filling them cannot run old
    // handlers. Those this state needs are set again below and in ShowTab.
    ClearCallbacks();
    targetPanel->Close();
    HideAll();
    SetArrowButtonsInteractable(true);
    ShowHeader();
    const CharacterPtr member = CurrentMember();
    tabs_ = member != nullptr ? BuildTabs(*member) : std::vector<CategoryTab>{};
    // The tabs were built anew just above and may be fewer than when the index was chosen.
    if (tabIndex_ < 0 || static_cast<std::size_t>(tabIndex_) >= tabs_.size())
        tabIndex_ = 0;
    // Asked after the index check, so the rule gets the id of the category that is really shown.
    SetArrowButtonsVisible(
        ServiceHub::Instance().GetSideHook<CategoryTabRule>().ShowArrows(IdOf(CurrentRecord())));
    ShowTabView(tabIndex_);
    slotPanel->ShowSecondCursor(false);
    tabView->onTabChosen = [this](std::int32_t index) { OnTabChosen(index); };
    tabView->onTabFlag = [this](bool open) {
        optionsOpened_ = true;
        ChangeNow(open ? kOptions : kList);
    };
    tabView->onTabAction = [this] { ChangeNow(kList); };
    onMemberChanged = [this](std::int32_t) { ChangeNow(kRebuild); };
    ShowTab();
}

void MemberCategoryScreen::ShowTab() {
    const CharacterPtr member = CurrentMember();
    const MasterRecord* record = CurrentRecord();
    tabView->SetOptionTitle(false);
    tabView->CloseOptionPanel();
    // Nothing to list: the option button goes off, and keepPosition_ stays set for the next
    // showing that has a record.
    if (member == nullptr || record == nullptr) {
        tabView->SetOptionButtonInteractable(false);
        return;
    }
    const std::int32_t characterId = member->GetCharacterId();
    // Read before the panel is filled and selected, since index changes write to the same memory.
    // keepPosition_ is set on the way to the target panel and after a second pick; it counts for
    // one showing and is then cleared.
    const std::int32_t remembered = GetRememberedSubIndex(record->GetId(), characterId, keepPosition_);
    keepPosition_ = false;
    if (UsesEntryList()) {
        tabView->SetOptionButtonInteractable(false);
        EntryListPanel* panel = entryPanel.get();
        panel->gameObject()->SetActive(true);
        panel->SetData(member, record);
        panel->ShowCurrentHighlight(true);
        // Depends on SetData above having filled the entries; the extra part goes off for an empty
        // list.
        if (eng::GameObject* part = panel->extra.get())
            part->SetActive(!panel->entries.empty());
        panel->ShowSecondCursor(false);
        // The category and character ids are captured by value, so an index is filed under the
        // list it came from even if the tab or member has changed since. The callback is set
        // before Select, so a change raised by Select is remembered too.
        panel->onIndexChanged = [this, characterId, id = record->GetId()](std::int32_t index) {
            RememberSub(id, characterId, index);
            entryPanel->UpdateHeaderState();
        };
        panel->onDecide = [this](const EntryPtr& entry) { OnEntryDecided(entry); };
        panel->Select(remembered, 0);
        return;
    }
    // Sorting and rearranging are offered for one category alone, and not to a character that
    // keeps its own list.
    tabView->SetOptionButtonInteractable(record->GetId() == kLearnedCategory && !KeepsOwnList(*member));
    SlotEntryListPanel* panel = slotPanel.get();
    panel->HideCursors();
    panel->gameObject()->SetActive(true);
    panel->SetData(member, record);
    panel->ShowCurrentHighlight(true);
    panel->onIndexChanged = [this, characterId, id = record->GetId()](std::int32_t index) {
        RememberSub(id, characterId, index);
    };
    panel->onDecide = [this](const EntryPtr& entry) { OnEntryDecided(entry); };
    panel->onPointerSelect = nullptr;
    panel->Select(remembered, 0);
    panel->UpdateCursorVisibility();
}

// After this, deciding an entry or stepping the member no longer reaches the list state. The index
// callbacks stay until another state replaces or clears them.
void MemberCategoryScreen::ExitList() {
    if (SlotEntryListPanel* panel = slotPanel.get())
        panel->onDecide = nullptr;
    if (EntryListPanel* panel = entryPanel.get())
        panel->onDecide = nullptr;
    onMemberChanged = nullptr;
}

// Serves both list panels. An entry with an immediate effect is used from here and the state stays
// kList; another one leads to kTarget. The entry is not passed on: EnterTarget reads the deciding
// panel's entry again. A missing member, entry or record ends the call without a sound.
void MemberCategoryScreen::OnEntryDecided(const EntryPtr& entry) {
    const CharacterPtr member = CurrentMember();
    if (member == nullptr || entry == nullptr || entry->GetFirst() == nullptr)
        return;
    const MasterRecord* record = entry->GetFirst();
    const MasterRecord* effect = FindEntryEffect(*record);
    if (effect == nullptr) {
        // An entry that names no effect record is refused rather than read.
        PlaySe(4);
        return;
    }
    if (effect->GetInt(1) == kImmediateEffect) {
        // Used at once: the cost paid, the page left and the menu's owner told the effect's value.
        UseAtOnce(member->GetId(), *record, *effect, [this](bool paid) {
            PlaySe(paid ? 2 : 4);
            if (paid)
                RaiseLeaveRequested();
        });
        return;
    }
    PlaySe(2);
    requestedState_ = kTarget;
}

// --- state 5 ------------------------------------------------------------------------------------------

void MemberCategoryScreen::EnterTarget() {
    if (ReportMissingPanel())
        return;
    // Coming back from the target panel, the list is to open on the entry that was used.
    keepPosition_ = true;
    slotPanel->gameObject()->SetActive(false);
    entryPanel->gameObject()->SetActive(false);
    if (CharacterStatusPanel* panel = header.get())
        panel->SetVisible(false);
    extraPanel->gameObject()->SetActive(false);
    extraDetailPanel->gameObject()->SetActive(false);
    tabView->SetTabsEnabled(false);
    tabView->SetOptionButtonInteractable(false);
    // The list panels are switched off by now, but their decided entry is still read, so it must
    // outlast the hiding.
    const EntryPtr entry = GetSelectedEntry(CurrentRecord());
    std::vector<CharacterPtr> party;
    const UserDataManager& store = UserDataManager::Instance();
    for (std::size_t i = 0; i < store.GetPartyEntries().size(); ++i)
        party.push_back(store.GetPartyCharacterAt(static_cast<std::int32_t>(i)));
    UseTargetPanel* panel = targetPanel.get();
    panel->Open(CurrentMember(), entry, party);
    // The index is taken from the panel after Open, so the panel and not this state settles where
    // the cursor starts.
    panel->MoveCursor(panel->cursor(), 0);
    if (entry != nullptr)
        panel->ShowEntry(*entry);
    panel->SetCursorVisible(true);
    panel->onConfirm = [this] { OnUseConfirmed(); };
}

void MemberCategoryScreen::ExitTarget() {
    // Stops a late confirm from using the entry again once the target state has been left.
    if (UseTargetPanel* panel = targetPanel.get())
        panel->onConfirm = nullptr;
}

void MemberCategoryScreen::OnUseConfirmed() {
    const CharacterPtr actor = CurrentMember();
    const EntryPtr entry = GetSelectedEntry(CurrentRecord());
    // Empty places among the targets are skipped, so the id list can be shorter than the target
    // list.
    std::vector<std::int32_t> ids;
    for (const CharacterPtr& target : targetPanel->targets)
        if (target != nullptr)
            ids.push_back(target->GetId());
    targetPanel->UseOnTargets(actor, entry, ids);
    // Read again after the use, so the header and the cost test below see the member as it is now.
    const CharacterPtr after = CurrentMember();
    if (CharacterStatusPanel* panel = header.get())
        panel->Show(after, false);
    const std::int32_t entryId =
        entry != nullptr && entry->GetFirst() != nullptr ? entry->GetFirst()->GetId() : 0;
    // The target panel stays up while the member can pay for another use. With enough for two
    // uses, the first confirm leaves the state alone and the second asks for kList. Without an
    // entry the cost is asked for id 0.
    if (after == nullptr || !CommandEffectRules::CanPay(*after, entryId))
        requestedState_ = kList;
}

// --- states 3 and 4 -----------------------------------------------------------------------------------

void MemberCategoryScreen::EnterExtra() {
    if (ReportMissingPanel())
        return;
    // The same order as in EnterList: old callbacks off, other panels hidden, tabs rebuilt and
    // checked, then the new callbacks. Member steps lead to kRebuild here as well.
    ClearCallbacks();
    slotPanel->gameObject()->SetActive(false);
    entryPanel->gameObject()->SetActive(false);
    SetArrowButtonsInteractable(true);
    SetArrowButtonsVisible(true);
    ShowHeader();
    extraDetailPanel->gameObject()->SetActive(false);
    targetPanel->Close();
    tabView->SetOptionTitle(false);
    tabView->CloseOptionPanel();
    slotPanel->ShowSecondCursor(false);
    const CharacterPtr member = CurrentMember();
    tabs_ = member != nullptr ? BuildTabs(*member) : std::vector<CategoryTab>{};
    if (tabIndex_ < 0 || static_cast<std::size_t>(tabIndex_) >= tabs_.size())
        tabIndex_ = 0;
    ShowTabView(tabIndex_);
    tabView->SetOptionButtonInteractable(false);
    tabView->onTabChosen = [this](std::int32_t index) { OnTabChosen(index); };
    onMemberChanged = [this](std::int32_t) { ChangeNow(kRebuild); };
    if (member == nullptr)
        return;
    const UserDataManager::IdList& present = UserDataManager::Instance().OptionSourceIds();
    MemberOptionPicker* picker = extraPanel.get();
    picker->gameObject()->SetActive(true);
    picker->Open(member, UserDataManager::Instance().GetCharacters(true), OfferedOptionIds(),
                 std::vector<std::int32_t>(present.begin(), present.end()));
    const std::int32_t characterId = member->GetCharacterId();
    picker->decideCallback = [this] { OnExtraDecided(); };
    // The option tab has no category record, so its position is remembered under kExtraMemoryKey
    // in place of a category id.
    picker->onIndexChanged = [this, characterId](std::int32_t index) {
        RememberSub(kExtraMemoryKey, characterId, index);
    };
    const std::int32_t remembered = GetRememberedSubIndex(kExtraMemoryKey, characterId, keepPosition_);
    // Selected after Open has filled the entries, because the remembered index is checked against
    // their number. Index 7 in a list of five options becomes 0.
    picker->Select(remembered < static_cast<std::int32_t>(picker->entries.size()) ? remembered : 0);
    keepPosition_ = false;
}

void MemberCategoryScreen::OnExtraDecided() {
    // No option chosen (an empty list) or one the party lacks: refused (sound 4), the list stays.
    if (extraPanel && extraPanel->AcceptCurrentOption() && extraPanel->GetSelectedEntry() != nullptr)
        requestedState_ = kExtraDetail;
}

void MemberCategoryScreen::EnterExtraDetail() {
    if (ReportMissingPanel())
        return;
    const NamedEntry* chosen = extraPanel->GetSelectedEntry();
    const CharacterPtr member = CurrentMember();
    // Without a chosen option or a member the state is left again: kExtra is requested and sound 4
    // plays.
    if (chosen == nullptr || member == nullptr) {
        PlaySe(4);
        requestedState_ = kExtra;
        return;
    }
    // The pointer leads into the picker's data, so the option is copied before the picker is
    // hidden and the detail opened.
    const NamedEntry option = *chosen;
    ClearCallbacks();
    slotPanel->gameObject()->SetActive(false);
    entryPanel->gameObject()->SetActive(false);
    extraPanel->gameObject()->SetActive(false);
    tabs_ = BuildTabs(*member);
    // An option was chosen, so the option tab is the one in use, and BuildTabs puts it at index 0.
    tabIndex_ = 0;
    ShowTabView(0);
    tabView->SetOptionButtonInteractable(false);
    // The member cannot be stepped with the arrows while an option's detail is up; EnterExtra
    // makes them usable again.
    SetArrowButtonsInteractable(false);
    MemberOptionDetail* detail = extraDetailPanel.get();
    detail->gameObject()->SetActive(true);
    // Runs for a change and for a plain close alike. The header is redrawn and the tabs are built
    // again, as either may differ after the option was applied, and keepPosition_ brings the
    // option list back to the same option.
    const auto done = [this] {
        ShowHeader();
        if (const CharacterPtr shown = CurrentMember())
            tabs_ = BuildTabs(*shown);
        tabIndex_ = 0;
        tabView->SetTabs(CurrentMember().get(), tabs_);
        tabView->SelectTab(0);
        keepPosition_ = true;
        requestedState_ = kExtra;
    };
    detail->onChanged = done;
    detail->onClosed = done;
    detail->Open(member, UserDataManager::Instance().GetCharacters(true), option);
}

// Drives the detail from the state machine, so it ticks while kExtraDetail is current and not
// otherwise.
void MemberCategoryScreen::UpdateExtraDetail() {
    if (MemberOptionDetail* detail = extraDetailPanel.get())
        detail->Tick();
}

// --- states 6 to 8 ------------------------------------------------------------------------------------

void MemberCategoryScreen::EnterOptions() {
    // A new visit to the options starts rearranging from the first row.
    rearrangePosition_ = 0;
    SetArrowButtonsInteractable(true);
    tabView->onTabValue = [this](std::int32_t kind) { OnOptionValue(kind, false); };
    // The list stays in view under the options, so its handlers are removed to keep a click there
    // from deciding or remembering anything.
    slotPanel->onIndexChanged = nullptr;
    slotPanel->onDecide = nullptr;
    slotPanel->onPointerSelect = nullptr;
}

// Drops the option handlers on leaving. EnterFirstPick therefore sets onTabValue anew, and
// EnterList does the same for onTabFlag.
void MemberCategoryScreen::ExitOptions() {
    if (CategoryListPanel* view = tabView.get()) {
        view->onTabValue = nullptr;
        view->onTabFlag = nullptr;
    }
}

// Rearranging leads to kFirstPick, while another kind sorts the entries and leads back to kList.
// The second pick passes true to keep the row reached so far; the options and the first pick pass
// false and start from row 0.
void MemberCategoryScreen::OnOptionValue(std::int32_t kind, bool keepRearrangePosition) {
    if (kind == CategoryListPanel::kRearrangeKind) {
        keepPosition_ = false;
        if (!keepRearrangePosition)
            rearrangePosition_ = 0;
        requestedState_ = kFirstPick;
    } else {
        SlotEntryListPanel* panel = slotPanel.get();
        const CharacterPtr member = CurrentMember();
        const SlotEntryListPanel::EntryList* cached = panel->GetCachedEntries();
        // The sorted entries replace the panel's cache before the list is requested. A null
        // result, or a panel with nothing cached, leaves the order as it was.
        if (member != nullptr && cached != nullptr) {
            const auto* sorted = SortKindPopup::SortByKind(member->GetId(), kind, panel->category, *cached);
            if (sorted != nullptr)
                panel->ReplaceCache(*sorted);
        }
        requestedState_ = kList;
    }
    tabView->onTabFlag = [this](bool open) {
        if (!open)
            requestedState_ = kList;
    };
    tabView->onTabAction = [this] { requestedState_ = kList; };
}

// The first half of a swap: no entry is held yet, and onDecide is off so that a click picks an
// entry and does not use it. This state is entered again after each second pick.
void MemberCategoryScreen::EnterFirstPick() {
    SetArrowButtonsInteractable(false);
    tabView->SetOptionTitle(true);
    tabView->CloseOptionPanel();
    pickedEntry_.reset();
    SlotEntryListPanel* panel = slotPanel.get();
    panel->HideCursors();
    panel->ShowSecondCursor(false);
    panel->gameObject()->SetActive(true);
    panel->SetData(CurrentMember(), CurrentRecord());
    panel->ShowCurrentHighlight(false);
    // Moves while rearranging go to rearrangePosition_ and not to the remembered list position.
    panel->onIndexChanged = [this](std::int32_t index) { rearrangePosition_ = index; };
    panel->onPointerSelect = [this](const EntryPtr& entry) { OnPointerSelect(entry); };
    panel->onDecide = nullptr;
    tabView->onTabChosen = [this](std::int32_t index) { OnTabChosen(index); };
    tabView->onTabValue = [this](std::int32_t kind) { OnOptionValue(kind, false); };
    tabView->onTabAction = [this] { requestedState_ = kList; };
    // After a swap this is the row of the second pick, so the next swap goes on from there. The
    // selection follows SetData, which fills the rows.
    panel->Select(rearrangePosition_, 0);
    panel->MarkRow(rearrangePosition_, true);
    panel->SetHeaderEnabled(false);
}

// The tab handler is dropped along with the pick handler; EnterSecondPick sets both again for its
// own use.
void MemberCategoryScreen::ExitFirstPick() {
    if (SlotEntryListPanel* panel = slotPanel.get())
        panel->onPointerSelect = nullptr;
    if (CategoryListPanel* view = tabView.get())
        view->onTabChosen = nullptr;
}

// The second half of a swap. The list is not filled again, so the rows and the first pick stay as
// they were while the second cursor shows.
void MemberCategoryScreen::EnterSecondPick() {
    SlotEntryListPanel* panel = slotPanel.get();
    panel->ShowSecondCursor(true);
    panel->ShowCurrentHighlight(true);
    panel->ShowCursor(true);
    panel->onIndexChanged = [this](std::int32_t index) { rearrangePosition_ = index; };
    panel->onPointerSelect = [this](const EntryPtr& entry) { OnPointerSelect(entry); };
    panel->onDecide = nullptr;
    tabView->onTabChosen = [this](std::int32_t index) { OnTabChosen(index); };
    // Choosing to rearrange again from here keeps the row, unlike in the first pick.
    tabView->onTabValue = [this](std::int32_t kind) { OnOptionValue(kind, true); };
    panel->SetHeaderEnabled(false);
}

void MemberCategoryScreen::ExitSecondPick() {
    if (SlotEntryListPanel* panel = slotPanel.get())
        panel->onPointerSelect = nullptr;
    // Leaving by a cancel or a tab choice also forgets the first pick, so it cannot take part in a
    // later swap.
    pickedEntry_.reset();
}

// One handler for both picks, told apart by the state. The first click holds the entry and asks
// for kSecondPick; the second swaps it with the held one and asks for kFirstPick, ready for
// another pair.
void MemberCategoryScreen::OnPointerSelect(const EntryPtr& entry) {
    PlaySe(2);
    if (state() == kFirstPick) {
        pickedEntry_ = entry;
        requestedState_ = kSecondPick;
        return;
    }
    if (state() != kSecondPick)
        return;
    keepPosition_ = true;
    const CharacterPtr member = CurrentMember();
    SlotEntryListPanel* panel = slotPanel.get();
    const auto* cached = panel->GetCachedEntries();
    // The records are compared and not the entry objects, so two entries for one record count as
    // the same. Picking the same entry twice drops the pick without a swap.
    const bool same =
        entry != nullptr && pickedEntry_ != nullptr && entry->GetFirst() == pickedEntry_->GetFirst();
    if (!same && member != nullptr && cached != nullptr) {
        // The swap is stored on the member's own entries (as the key page's), then shown.
        const auto* swapped = SortKindPopup::SortWithExchange(member->GetId(), SortKindPopup::kByHand,
                                                              panel->category, *cached, pickedEntry_, entry);
        if (swapped != nullptr)
            panel->ReplaceCache(*swapped);
    }
    // Cleared after the exchange, which still needs the held entry.
    pickedEntry_.reset();
    requestedState_ = kFirstPick;
}

}  // namespace game
