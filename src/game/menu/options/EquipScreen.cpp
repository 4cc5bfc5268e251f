/*
 * Runs the equipment screen as a state machine that moves between the choice row, the slot panel,
 * the candidate list and a notice popup. Set-up is a coroutine that must build the states and wire
 * the widgets' callbacks before the screen can be driven. Those callbacks mostly just store a
 * wanted state in requestedState_; Tick updates the current state first and then makes the change,
 * so a widget is not switched away in the middle of its own callback. The member index and slot
 * kind carry the selection from one state to the next, and the member index is taken back from the
 * slot panel at the end of a Tick. Each visible state also puts up its own key guide, unless a
 * hosting owner keeps that for itself.
 */
#include "game/menu/options/EquipScreen.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/options/EquipCandidateList.h"
#include "game/menu/options/EquipScreenRules.h"
#include "game/menu/options/EquipSlotPanel.h"
#include "game/menu/options/EquipViews.h"
#include "game/menu/options/StatCompareList.h"
#include "game/menu/options/TabChoiceRow.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/EquipmentOptimiser.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::options {

namespace {

constexpr const char* kEquipScreenPrefabGroup = "ui_menu_window";
constexpr std::int32_t kCancelSound = 902;
// The kind a member's class must be allowed for the choice row to offer anything; OnMemberChanged
// also sends a member who fails this test back to the choice row.
constexpr std::int32_t kGatingKind = 3;
// The notice's texts by the value of option 26, and its one option.
constexpr std::int32_t kNoticeFirstPlace = 608;
constexpr std::int32_t kNoticeSecondPlace = 607;
constexpr std::int32_t kNoticeOkPlace = 226;
// The key guide's texts.
constexpr std::int32_t kGuideClose = 214;
constexpr std::int32_t kGuideSelect = 225;
constexpr std::int32_t kGuideDecide = 215;
constexpr std::int32_t kGuideBack = 9;
constexpr std::int32_t kGuidePage = 211;
constexpr std::int32_t kGuideCaption = MessageKeys::GuideCaptionToggle;

// Builds one key guide entry: a text, the input slots shown with it and the option given to the
// request. The request keeps pointers to the actions, not copies, so the objects FromSlot refers
// to must outlive the guide.
MessageRequest Guide(std::int32_t place, std::initializer_list<int> slots, std::int32_t option = 0) {
    std::vector<const InputAction*> actions;
    for (int slot : slots)
        actions.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), option, std::move(actions));
}

}  // namespace

// --- the layout
// ---------------------------------------------------------------------------------------------

void EquipScreenLayout::Initialize() {
    // The caption is hidden while its text and colour are reset, and shown again only at the end.
    UiExtensions::SetComponentActive(caption.get(), false);
    UiExtensions::SetTextSafe(caption.get(), "");
    UiExtensions::SetColorSafe(caption.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    if (choiceRowParent) {
        // Switching off first gives a real change from inactive to active even when the parent was
        // already on.
        choiceRowParent->SetActive(false);
        choiceRowParent->SetActive(true);
    }
    UiExtensions::SetComponentActive(caption.get(), true);
}

// The same clean-up as Initialize, but it leaves the caption hidden and the row's parent switched
// off.
void EquipScreenLayout::Reset() {
    UiExtensions::SetComponentActive(caption.get(), false);
    UiExtensions::SetTextSafe(caption.get(), "");
    UiExtensions::SetColorSafe(caption.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    if (choiceRowParent)
        choiceRowParent->SetActive(false);
}

// --- set-up
// -------------------------------------------------------------------------------------------------

eng::Routine EquipScreen::SetupRoutine(MenuGuideHost* guideHost, std::int32_t openValue) {
    return Setup(guideHost, false, openValue);
}

eng::Routine EquipScreen::SetupRoutineHosted(MenuGuideHost* outerPanel, std::int32_t openValue) {
    return Setup(outerPanel, true, openValue);
}

// Both public routines end up here and differ only in the hosted flag. Control is handed back
// after each step, so the building need not happen in one go. The stat list and the caption label
// come before the panel and the candidate list, because the label's raw pointer is passed to both
// of them.
eng::Routine EquipScreen::Setup(MenuGuideHost* owner, bool hosted, std::int32_t openValue) {
    guide_ = owner;
    // A hosted screen leaves the owner's flag and parts alone in SetShown, puts up no guide for
    // the choice row or the slots, and drops the close entry from the candidate guide.
    hosted_ = hosted;
    openValue_ = openValue;
    BuildStates();
    layout.Initialize();
    co_yield nullptr;
    CreateStatList();
    co_yield nullptr;
    CreateCaptionLabel();
    co_yield nullptr;
    SetupChoiceRow();
    co_yield nullptr;
    SetupSlotPanel();
    co_yield nullptr;
    SetupCandidateList();
    co_yield nullptr;
    memberIndex_ = 0;
    // Set-up ends in idle, which draws nothing; SetShown(true) then opens the choice row, with or
    // without cursor memory.
    RequestState(kIdle);
}

// Idle has no enter or update step. The other states call back into this object through a captured
// this, so the machine must not outlive the screen; it is owned here for that reason.
void EquipScreen::BuildStates() {
    states_ = std::make_unique<StateMachine<int>>();
    states_->AddState(kIdle);
    states_->AddState(
        kChoice, [this] { EnterChoice(); }, [this] { UpdateChoice(); });
    states_->AddState(
        kSlots, [this] { EnterSlots(); }, [this] { UpdateSlots(); });
    states_->AddState(
        kCandidates, [this] { EnterCandidates(); }, [this] { UpdateCandidates(); });
    states_->AddState(
        kNotice, [this] { EnterNotice(); }, [this] { UpdateNotice(); });
}

void EquipScreen::CreateStatList() {
    // A list that is already assigned is kept, otherwise one is copied from the prefab. The copy
    // may come back null, which is why every later use of the list checks it.
    if (!statList)
        statList = CopyNamedPrefabPart<StatCompareList>(kEquipScreenPrefabGroup, kStatListKey,
                                                        layout.prefabParent.get());
    if (statList)
        statList->Setup();
}

void EquipScreen::CreateCaptionLabel() {
    if (!captionLabel)
        captionLabel = CopyNamedPrefabPart<ItemCaptionLabel>(kEquipScreenPrefabGroup, kCaptionLabelKey,
                                                             layout.prefabParent.get());
    if (captionLabel)
        captionLabel->Clear();
}

void EquipScreen::SetupChoiceRow() {
    // The choice row and the slot panel are required: the state methods use them without a null
    // check, so set-up stops here with an exception instead.
    if (!choiceRow)
        throw eng::NullReferenceException("EquipScreen: no choice row");
    choiceRow->Build(layout.choiceRowParent ? layout.choiceRowParent.get() : choiceRow->gameObject());
    choiceRow->onDecide = [this](std::int32_t id) { OnChoiceDecided(id); };
    choiceRow->onCancel = [this] { OnChoiceCancelled(); };
}

void EquipScreen::SetupSlotPanel() {
    if (!slotPanel)
        throw eng::NullReferenceException("EquipScreen: no slot panel");
    // The callback looks statList up when it runs, not when it is made, so a list that is missing
    // or replaced later is handled.
    slotPanel->Initialize(captionLabel.get(), [this](const OwnedCharacter& character) {
        if (statList)
            statList->ShowCurrent(character);
    });
    slotPanel->onSlotChosen = [this](std::int32_t index, std::int32_t kind) { OnSlotChosen(index, kind); };
    // Only the wish is stored. When the panel reports this from its own Tick, the change follows
    // in the same EquipScreen::Tick, after the panel has returned.
    slotPanel->onClose = [this] { requestedState_ = kChoice; };
    slotPanel->onRowFocused = [this](const std::shared_ptr<OwnedItem>& item) {
        // The handler belongs to the current state and is null on the choice row, where a focused
        // row must not change the guide. It gets true only when the item has both a parameter text
        // and a description; an empty slot gives false.
        if (focusHandler_)
            focusHandler_(item != nullptr && HasText(item->GetParameterText()) &&
                          HasText(item->GetDescription()));
    };
    slotPanel->onMemberChanged = [this](std::int32_t index) { OnMemberChanged(index); };
}

void EquipScreen::SetupCandidateList() {
    // Unlike the choice row and the slot panel, the candidate list may be missing; the states that
    // use it then skip it.
    if (!candidateList)
        return;
    candidateList->Initialize(
        captionLabel.get(),
        [this](const OwnedCharacter& character, const OwnedItem& item, std::int32_t kind) {
            if (statList)
                statList->ShowComparison(character, item, kind);
        },
        hosted_, openValue_);
    candidateList->onItemFitted = [this](std::int32_t before, std::int32_t candidate) {
        OnCandidateApplied(before, candidate);
    };
    candidateList->onRowFocused = [this](const EquipCandidate& candidate) {
        // The same test as for the slot rows, made on the candidate's prepared texts: the guide
        // offers the caption toggle only when there are two texts to toggle between.
        if (focusHandler_)
            focusHandler_(HasText(candidate.statsText) && HasText(candidate.description));
    };
}

// --- the frame
// ----------------------------------------------------------------------------------------------

void EquipScreen::RequestState(int state) {
    // Changes state at once, where the callbacks only set requestedState_ and wait for Tick.
    // Storing the request as well keeps the next Tick from switching back to an older one. Before
    // the states are built only the request is kept.
    requestedState_ = state;
    if (states_)
        states_->ChangeState(state);
}

void EquipScreen::Tick() {
    if (!states_)
        return;
    // The update comes first because it is what sets requestedState_. For example, a slot chosen
    // in UpdateSlots requests kCandidates, and EnterCandidates runs within this same Tick.
    states_->Update();
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
    // Copied last, so the enter methods above still see the index a callback has just stored. From
    // here on the panel's index wins, so a value set from outside lasts only if the panel has been
    // told of it too.
    if (slotPanel)
        memberIndex_ = slotPanel->memberIndex();
}

// Hiding keeps the state machine as it is, so that showing can return to it. A screen with its own
// guide takes the flag and the parts away from the guide's owner while shown and gives them back
// when hidden.
void EquipScreen::SetShown(bool shown) {
    gameObject()->SetActive(shown);
    if (!shown) {
        if (guide_ != nullptr && !hosted_) {
            guide_->SetFlag(true);
            guide_->SetPartsVisible(true);
        }
        return;
    }
    if (guide_ != nullptr && !hosted_) {
        guide_->SetFlag(false);
        guide_->SetPartsVisible(false);
    }
    const bool memory = ConfigManager::Instance().IsCursorMemoryOn();
    // With cursor memory on, a screen that has left idle comes back where it was. An idle screen,
    // or one with memory off, starts afresh at the choice row below.
    if ((!states_ || state() != kIdle) && memory) {
        if (!states_) {
            requestedState_ = kChoice;
        } else if (state() == kCandidates) {
            // The candidate list is not resumed: the screen steps back to the slots, from which
            // the list is filled again when a slot is chosen.
            if (choiceRow)
                choiceRow->ResetCursor(true);
            requestedState_ = kSlots;
        } else {
            // Asking for the current state drops any change that was still waiting when the screen
            // was hidden.
            requestedState_ = state();
        }
        return;
    }
    if (choiceRow)
        choiceRow->ResetCursor(false);
    if (slotPanel)
        slotPanel->Resume();
    RequestState(kChoice);
}

void EquipScreen::SetMember(const EquipMemberArgs& args) {
    // Only stores the index. RefreshSlotPanel must pass it on to the panel before the next Tick,
    // which otherwise puts the panel's own index back.
    memberIndex_ = args.value;
}

void EquipScreen::RefreshSlotPanel() {
    if (!slotPanel)
        return;
    slotPanel->SetHeaderFrameVisible(MemberSwitchAllowed());
    slotPanel->ShowMember(memberIndex_);
}

void EquipScreen::ResetChoiceCursor() {
    if (choiceRow)
        choiceRow->ResetCursor(false);
}

bool EquipScreen::IsNotInNotice() const {
    // True before set-up as well, when there is no state to ask.
    return !states_ || state() != kNotice;
}

// --- state 1: the choice row
// --------------------------------------------------------------------------------

void EquipScreen::ApplyChoiceAvailability() {
    // The index goes through a local and is stored back, so a correction made by ResolveMember is
    // kept even when no character is found.
    std::int32_t index = memberIndex_;
    const std::shared_ptr<OwnedCharacter> character = ResolveMember(index);
    memberIndex_ = index;
    if (character == nullptr || !choiceRow)
        return;
    const EquipScreenRules& rules = EquipScreenRules::Current();
    const std::int32_t classId = rules.classId(*character);
    // Three outcomes: a class without the gating kind has items 1, 2 and 3 disabled; a restricted
    // class keeps item 1 alone, so it can be equipped by hand but not automatically; any other
    // class gets all three.
    if (!rules.allowsKind(kGatingKind, classId)) {
        for (std::int32_t id : {1, 2, 3})
            choiceRow->SetItemEnabled(id, false);
        return;
    }
    const bool restricted = rules.isRestricted(classId);
    choiceRow->SetItemEnabled(1, true);
    choiceRow->SetItemEnabled(2, !restricted);
    choiceRow->SetItemEnabled(3, !restricted);
}

// Shared by the choice row, which shows the panel as a passive display (no cursor, no clicks), and
// the slot layout, which makes it usable.
void EquipScreen::ShowSlotPanelAsIn(bool cursorShown, bool clicks) {
    slotPanel->gameObject()->SetActive(true);
    slotPanel->SetCursorVisible(cursorShown);
    slotPanel->SetRowClicksEnabled(clicks);
    slotPanel->PlayHeaderOpen();
}

void EquipScreen::EnterChoice() {
    if (candidateList)
        candidateList->gameObject()->SetActive(false);
    choiceRow->SetClicksEnabled(true);
    choiceRow->ResetCursor(false);
    choiceRow->MarkItem(0, true);
    ShowSlotPanelAsIn(false, false);
    slotPanel->ColourRowsByAvailability();
    if (captionLabel) {
        captionLabel->enabled = false;
        captionLabel->SetText("", false);
    }
    // Cleared before the guide is set, so a row focus reported later by the panel cannot replace
    // the choice guide.
    focusHandler_ = nullptr;
    ShowChoiceGuide();
    if (statList)
        statList->ResetRows();
    ApplyChoiceAvailability();
}

void EquipScreen::UpdateChoice() {
    choiceRow->Tick();
    if (MemberSwitchAllowed())
        slotPanel->UpdateMemberSwitch();
}

// Item 1 leads on to the slots. Items 2 and 3 re-equip the member on the spot and stay in this
// state, so the cursor is reset for the next choice.
void EquipScreen::OnChoiceDecided(std::int32_t id) {
    switch (id) {
        case 1:
            choiceRow->MarkItem(1, true);
            requestedState_ = kSlots;
            break;
        case 2:
        case 3:
            choiceRow->MarkItem(id, false);
            choiceRow->ResetCursor(true);
            RunAutoEquip(id == 3);
            break;
        default:
            break;
    }
}

void EquipScreen::RunAutoEquip(bool bySlotKinds) {
    const std::shared_ptr<OwnedCharacter> character = MemberAt(memberIndex_);
    if (character == nullptr)
        return;
    // Item 3 works by slot kinds; item 2 uses one of two other routines, picked by the current
    // rules. All of them take the character's id and work on the stored data.
    if (bySlotKinds)
        EquipmentOptimiser::OptimizeEquipmentBySlotKinds(character->GetId());
    else if (EquipScreenRules::Current().usesAutoEquipRoutineA())
        EquipmentOptimiser::OptimizeEquipmentById(character->GetId());
    else
        EquipmentOptimiser::OptimizeEquipmentAlt(character->GetId());
    // The member is read again: the re-equipping changed the stored character, not this copy.
    if (const std::shared_ptr<OwnedCharacter> equipped = MemberAt(memberIndex_))
        LogEquipment(*equipped);
    // The panel still shows the old equipment, so it is filled again for the same member.
    slotPanel->ShowMember(memberIndex_);
    if (!bySlotKinds && captionLabel)
        captionLabel->SetText("", false);
}

void EquipScreen::LogEquipment(const OwnedCharacter& character) {
    // What the re-equipping chose, slot by slot (an empty slot holds no item or the item 0).
    std::string slots;
    // Builds a list such as "1 Sword, 4 Ring": an empty slot between the two is skipped, and the
    // comma goes only before an entry that is not the first. With no item at all the line says
    // "nothing".
    for (const auto& [slot, item] : character.Equipment()) {
        if (item == nullptr || item->GetItemId() == 0)
            continue;
        slots += (slots.empty() ? "" : ", ") + std::to_string(slot) + " " + item->GetPlainName();
    }
    Log::Instance().Write(LogLevel::General, "Equip: " + character.GetName() + " equipped automatically: " +
                                                 (slots.empty() ? std::string("nothing") : slots));
}

void EquipScreen::OnChoiceCancelled() {
    choiceRow->MarkItem(0, true);
    // Where members can be switched, leaving reports no member. Otherwise the rules decide: either
    // the commands are enabled again and the closed handlers run, without the left handlers or the
    // page action, or the left handlers get the current member.
    if (!MemberSwitchAllowed()) {
        if (EquipScreenRules::Current().leaveReopensMenu()) {
            if (reenableCommands)
                reenableCommands();
            // Runs from a copy in order of id, so a handler may remove itself; one removed by an
            // earlier handler still runs this time.
            for (const auto& [id, handler] : std::map(closedHandlers_))
                if (handler)
                    handler();
        } else {
            RaiseLeft(CreateMemberArgs(MemberAt(memberIndex_), memberIndex_, 0));
        }
        return;
    }
    RaiseLeft(std::nullopt);
}

void EquipScreen::RaiseLeft(const std::optional<EquipMemberArgs>& args) {
    // Handlers may add or remove handlers: they run from a copy.
    for (const auto& [id, handler] : std::map(leftHandlers_))
        if (handler)
            handler(args);
    // Runs after the handlers, and also when there are none.
    if (pageAction_)
        pageAction_();
}

// --- state 2: the slot panel
// --------------------------------------------------------------------------------

void EquipScreen::EnterSlots() {
    // Set before the layout is built, so that a row focused while the panel is being filled
    // already brings up the slot guide.
    focusHandler_ = [this](bool both) { ShowSlotGuide(both); };
    ShowSlotLayout();
}

// Kept apart from EnterSlots because the notice uses it too: the slot panel, already showing the
// newly fitted item, stands behind the popup.
void EquipScreen::ShowSlotLayout() {
    if (candidateList)
        candidateList->gameObject()->SetActive(false);
    choiceRow->SetClicksEnabled(false);
    choiceRow->MarkItem(1, true);
    if (captionLabel)
        captionLabel->enabled = true;
    ShowSlotPanelAsIn(true, true);
    slotPanel->ChooseInitialRow(memberIndex_);
    slotPanel->ShowMember(memberIndex_);
    slotPanel->MoveCursorToCurrent();
    if (statList)
        statList->ResetRows();
}

void EquipScreen::UpdateSlots() {
    slotPanel->Tick();
    if (MemberSwitchAllowed())
        slotPanel->UpdateMemberSwitch();
}

void EquipScreen::OnSlotChosen(std::int32_t index, std::int32_t kind) {
    // Both values are stored for EnterCandidates, which hands them to the list's ShowFor.
    memberIndex_ = index;
    slotKind_ = kind;
    requestedState_ = kCandidates;
}

void EquipScreen::OnMemberChanged(std::int32_t index) {
    memberIndex_ = index;
    // The new member may be of another class, so the choice items are worked out again even while
    // the slots are open.
    ApplyChoiceAvailability();
    const std::shared_ptr<OwnedCharacter> character = MemberAt(memberIndex_);
    const EquipScreenRules& rules = EquipScreenRules::Current();
    // The slots cannot stay open for a class without the gating kind. On the choice row this asks
    // for the state already in force and changes nothing.
    if (character != nullptr && !rules.allowsKind(kGatingKind, rules.classId(*character)))
        requestedState_ = kChoice;
}

// --- state 3: the candidate list
// ----------------------------------------------------------------------------

void EquipScreen::EnterCandidates() {
    focusHandler_ = [this](bool both) { ShowCandidateGuide(both); };
    choiceRow->SetClicksEnabled(false);
    if (captionLabel)
        captionLabel->enabled = true;
    slotPanel->gameObject()->SetActive(false);
    slotPanel->SetRowClicksEnabled(false);
    if (candidateList) {
        candidateList->gameObject()->SetActive(true);
        // The list's object is switched on before it is filled for the member and slot kind.
        candidateList->ShowFor(memberIndex_, slotKind_);
    }
    if (statList)
        statList->ShowNewColumn();
}

void EquipScreen::UpdateCandidates() {
    if (candidateList)
        candidateList->Tick();
    // The list leaves cancelling to this screen, and this also works without a list. It is read
    // after the list's tick, so when an item is fitted and cancel pressed in one frame, the later
    // request for the slots stands.
    if (PressedAt(2)) {
        PlayEquipSe(kCancelSound);
        requestedState_ = kSlots;
    }
}

void EquipScreen::OnCandidateApplied(std::int32_t before, std::int32_t candidate) {
    std::int32_t index = memberIndex_;
    const std::shared_ptr<OwnedCharacter> character = ResolveMember(index);
    memberIndex_ = index;
    const EquipScreenRules& rules = EquipScreenRules::Current();
    // A restricted class goes straight back to the slots. For others the notice comes up if either
    // the item taken off or the one put on needs it, so removing such an item triggers it as well.
    if (character != nullptr && rules.isRestricted(rules.classId(*character)))
        requestedState_ = kSlots;
    else if (rules.needsNotice(before) || rules.needsNotice(candidate))
        requestedState_ = kNotice;
    else
        requestedState_ = kSlots;
}

// --- state 4: the notice
// ------------------------------------------------------------------------------------

void EquipScreen::EnterNotice() {
    ShowSlotLayout();
    // Must follow ShowSlotLayout: rows focused there still reach the handler left by the previous
    // state, whose guide would otherwise remain instead of this one.
    ShowNoticeGuide();
    MoveGuideToPopupLayer(true);
    // A popup that is still open is kept, so entering again does not stack a second one.
    if (notice_ || !PrefabFactory::HasInstance())
        return;
    ChoicePopup* popup = PrefabFactory::Instance()->Create<ChoicePopup>();
    if (popup == nullptr)
        return;
    notice_ = popup;
    const std::int32_t option = ConfigManager::Instance().GetSavedSettingValue();
    // Value 0 takes the first text and 1 the second; any other value gives an empty message, which
    // stays hidden while the popup still opens with its one option.
    const std::string message = option == 0   ? PlaceText(kNoticeFirstPlace)
                                : option == 1 ? PlaceText(kNoticeSecondPlace)
                                              : std::string();
    popup->SetMessage("");
    popup->SetMessage(message);
    // Emptying hid the message, and the popup leaves a hidden message hidden: a notice with a text shows it.
    if (!message.empty())
        UiExtensions::SetComponentActive(popup->message.get(), true);
    popup->SetFirstOption(PlaceText(kNoticeOkPlace), [this] { OnNoticeClosed(); });
    popup->SetSecondOptionVisible(false);
    popup->Open();
}

void EquipScreen::UpdateNotice() {
    if (ChoicePopup* popup = notice_.get())
        popup->Update(true);
}

void EquipScreen::OnNoticeClosed() {
    if (ChoicePopup* popup = notice_.get())
        popup->HideAndDestroy();
    // Clearing the reference lets the next notice create a new popup.
    notice_ = nullptr;
    requestedState_ = kSlots;
    MoveGuideToPopupLayer(false);
}

// --- key guides
// ---------------------------------------------------------------------------------------------

void EquipScreen::SetGuide(std::vector<MessageRequest> requests, bool standaloneOnly) {
    // With standaloneOnly set, a hosted screen leaves the owner's guide untouched. The choice and
    // slot guides ask for this; the candidate and notice guides are shown even when hosted.
    if (guide_ == nullptr || (standaloneOnly && hosted_))
        return;
    guide_->SetKeyGuide(std::move(requests));
}

void EquipScreen::ShowChoiceGuide() {
    SetGuide({Guide(kGuideClose, {3}), Guide(kGuideSelect, {7, 8}), Guide(kGuideDecide, {1}),
              Guide(kGuideBack, {2})},
             true);
}

void EquipScreen::ShowSlotGuide(bool both) {
    // The order of the list is the order of the entries: five with the caption toggle, four
    // without it.
    std::vector<MessageRequest> list{Guide(kGuideClose, {3})};
    if (both)
        list.push_back(Guide(kGuideCaption, {4}));
    list.push_back(Guide(kGuideSelect, {5, 6, 7, 8}, 1));
    list.push_back(Guide(kGuideDecide, {1}));
    list.push_back(Guide(kGuideBack, {2}));
    SetGuide(std::move(list), true);
}

void EquipScreen::ShowCandidateGuide(bool both) {
    // From four entries (hosted, one text or none) to six (standalone, both texts). The paging
    // entry is found only here, since the candidate list is what moves by pages.
    std::vector<MessageRequest> list;
    if (!hosted_)
        list.push_back(Guide(kGuideClose, {3}));
    list.push_back(Guide(kGuidePage, {13, 14}));
    if (both)
        list.push_back(Guide(kGuideCaption, {4}));
    list.push_back(Guide(kGuideSelect, {5, 6}));
    list.push_back(Guide(kGuideDecide, {1}));
    list.push_back(Guide(kGuideBack, {2}));
    SetGuide(std::move(list), false);
}

void EquipScreen::ShowNoticeGuide() {
    SetGuide({Guide(kGuideDecide, {1}), Guide(kGuideBack, {2})}, false);
}

// While the notice is open the guide's object hangs under the prefab factory, where the popup is
// made; afterwards its owner attaches it again. EnterNotice and OnNoticeClosed must stay paired
// for this.
void EquipScreen::MoveGuideToPopupLayer(bool toPopup) {
    if (guide_ == nullptr)
        return;
    if (toPopup) {
        if (eng::GameObject* object = guide_->GetKeyGuideObject();
            object != nullptr && PrefabFactory::HasInstance())
            PrefabFactory::Instance()->AttachChild(object);
    } else {
        guide_->AttachGuide();
    }
}

// --- events
// -------------------------------------------------------------------------------------------------

int EquipScreen::AddClosedHandler(std::function<void()> handler) {
    // The three kinds of handler share one counter, so an id is unique among them all. The id
    // returned is the one just used, and the counter then moves on.
    closedHandlers_[nextHandlerId_] = std::move(handler);
    return nextHandlerId_++;
}

void EquipScreen::RemoveClosedHandler(int id) {
    // An unknown or already removed id is ignored, as in the other two remove methods.
    closedHandlers_.erase(id);
}

int EquipScreen::AddMemberHandler(std::function<void(const EquipMemberArgs&)> handler) {
    memberHandlers_[nextHandlerId_] = std::move(handler);
    return nextHandlerId_++;
}

void EquipScreen::RemoveMemberHandler(int id) {
    memberHandlers_.erase(id);
}

int EquipScreen::AddLeftHandler(LeftHandler handler) {
    leftHandlers_[nextHandlerId_] = std::move(handler);
    return nextHandlerId_++;
}

void EquipScreen::RemoveLeftHandler(int id) {
    leftHandlers_.erase(id);
}

EquipMemberArgs EquipScreen::CreateMemberArgs(std::shared_ptr<OwnedCharacter> character, std::int32_t index,
                                              std::int32_t flag) {
    EquipMemberArgs args;
    // The character may be null when no member is found at the index, so receivers must check it;
    // the index is passed on either way.
    args.argument = std::move(character);
    args.value = index;
    args.mode = flag;
    return args;
}

}  // namespace game::options
