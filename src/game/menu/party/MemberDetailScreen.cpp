/*
 * Runs a page that shows one party member at a time, chosen by a key or by a fixed character. Init
 * prepares the parts and the buttons; after that the state machine drives everything, with
 * ShowMember entering the page state and ShowMemberInSubController entering the slot-list state.
 * Button handlers either change the key, which redraws through onMemberChanged, or store a
 * requestedState. The page and the list screen share the key and the status panel, so both resolve
 * the member through ResolveMember before reading the key.
 */
#include "game/menu/party/MemberDetailScreen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MemberDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/items/RowListView.h"
#include "game/menu/party/CharacterListScreen.h"
#include "game/menu/party/CharacterStatusPanel.h"
#include "game/menu/party/MemberDetailView.h"
#include "game/menu/party/MemberScreenBase.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {

// Has to differ from the states the base adds; state 1 is the page that the list screen's cancel
// goes back to.
constexpr std::int32_t kSlotListState = 2;

const MemberDisplayRule& DisplayRule() {
    return ServiceHub::Instance().GetSideHook<MemberDisplayRule>();
}

}  // namespace

void MemberDetailScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void MemberDetailScreen::Init(const std::any& argument, MenuPanelOwner* panelOwner) {
    Initialize(panelOwner);
    ApplyArgs(argument);
    if (MemberDetailView* parts = view.get())
        parts->Show();
    BindButtons();
    if (CharacterListScreen* lists = subController.get()) {
        // Stepped by this page in its slot-list state only.
        lists->set_enabled(false);
        lists->Init(argument);
    }
    if (CharacterStatusPanel* panel = statusPanel.get())
        panel->Init();
}

void MemberDetailScreen::SetupStates() {
    ParameterPanelControllerPlain::SetupStates();
    // Enter, update and exit of the slot-list state. The exit clears onMemberChanged so that no
    // handler set while the lists were open outlives them.
    states()->AddState(
        kSlotListState, [this] { ShowMemberInSubController(); }, [this] { UpdateSubController(); },
        [this] { onMemberChanged = nullptr; });
}

void MemberDetailScreen::SetFixedCharacter(std::shared_ptr<OwnedCharacter> character) {
    fixedCharacter_ = std::move(character);
}

void MemberDetailScreen::BindButtons() {
    const MemberDetailView* parts = view.get();
    if (parts == nullptr)
        return;
    // The handlers capture a Ref and test it on each click, so a click that comes after the page
    // is gone does nothing.
    const eng::Ref<MemberDetailScreen> self(this);
    LabeledButton::BindClick(parts->stepButtonA.get(), [self] {
        if (self)
            self->StepWithSound(false);
    });
    LabeledButton::BindClick(parts->stepButtonB.get(), [self] {
        if (self)
            self->StepWithSound(true);
    });
    if (const LabeledButton* third = parts->thirdButton.get())
        LabeledButton::BindClick(third->button.get(), [self] {
            if (self)
                self->OpenSlotLists();
        });
}

// With a fixed character the key stays put and no sound is played either, because the test comes
// before both.
void MemberDetailScreen::StepWithSound(bool forward) {
    if (fixedMode())
        return;
    if (forward)
        NextMember();
    else
        PreviousMember();
    PlaySe(CommonSe::Confirm);
}

// Only stores the wish to change state. The page itself is hidden later, when the slot-list state
// is entered.
void MemberDetailScreen::OpenSlotLists() {
    requestedState = kSlotListState;
    PlaySe(CommonSe::Confirm);
}

// A fixed character wins over the key and leaves the key untouched. Otherwise an empty key is
// moved on once: if key 1 is empty and NextKey(1) gives 3, then 3 is stored and the member at 3 is
// returned. When that place is empty too the result is null, which callers have to test for.
std::shared_ptr<OwnedCharacter> MemberDetailScreen::ResolveMember() {
    if (fixedCharacter_)
        return fixedCharacter_;
    if (std::shared_ptr<OwnedCharacter> found = MemberScreenBase::MemberAtKey(memberValue()))
        return found;
    StoreMember(MemberScreenBase::NextKey(memberValue()));
    return MemberScreenBase::MemberAtKey(memberValue());
}

void MemberDetailScreen::ShowMember() {
    // Cleared before drawing, so a call of the callback during this first Draw can't start a
    // second one.
    onMemberChanged = nullptr;
    Draw();
    // Redraws in place: the callback must not replace itself while it runs.
    onMemberChanged = [this](std::int32_t) { Draw(); };
}

void MemberDetailScreen::Draw() {
    // Undoes what the slot-list state did: the list screen is hidden and the page root, switched
    // off there, comes back on.
    if (CharacterListScreen* lists = subController.get())
        lists->Hide();
    MemberDetailView* parts = view.get();
    if (parts != nullptr)
        UiExtensions::SetObjectActive(parts->pageRoot.get(), true);
    // Comes before ShowPageMarks because it may move the key, and the marks highlight whatever key
    // is current.
    const std::shared_ptr<OwnedCharacter> character = ResolveMember();
    ShowPageMarks();
    if (!character)
        return;
    if (CharacterStatusPanel* panel = statusPanel.get())
        panel->Show(character, true);
    FillRowsBare(character.get());
    if (parts == nullptr)
        return;
    RecordTextParts::ShowListedNames(*character, parts->recordTexts);
    // The capped value is read before RefreshCappedValue is called, so this text holds the value
    // as it stood before that call. Keep the two lines in this order.
    UiExtensions::SetTextSafe(parts->cappedValueText.get(), std::to_string(character->GetCappedValue()));
    UiExtensions::SetTextSafe(parts->refreshedValueText.get(),
                              std::to_string(character->RefreshCappedValue()));
    ShowNameText(character->GetKindId());
    ShowValueKeyText(character->GetKindId());
    UiExtensions::SetObjectActive(parts->ruleObjectA.get(), DisplayRule().IsPartShown(character.get()));
    // A fixed character never gets the button, whatever the formation says, since the list screen
    // is opened by key.
    const bool third = !fixedMode() && MemberScreenBase::OpensSlotLists(*character);
    if (const LabeledButton* button = parts->thirdButton.get())
        UiExtensions::SetObjectActive(button->gameObject(), third);
    // Settles the two extra captions, which the view's Show switches on without a condition.
    const bool extra = !UserDataManager::Instance().IntListB().empty();
    UiExtensions::SetComponentActive(parts->extraCaptionA.get(), extra);
    UiExtensions::SetComponentActive(parts->extraCaptionB.get(), extra);
    for (const eng::Ref<eng::Button>& step : {parts->stepButtonA, parts->stepButtonB})
        if (const eng::Button* button = step.get())
            UiExtensions::SetObjectActive(button->gameObject(), !fixedMode());
}

void MemberDetailScreen::ShowPageMarks() {
    items::RowListView* marks = pageMarks.get();
    if (marks == nullptr)
        return;
    // A single mark, always lit, because there is nobody to step to.
    if (fixedMode()) {
        marks->ShowRows(1);
        marks->HighlightRow(0);
        return;
    }
    const UserDataManager& store = UserDataManager::Instance();
    if (MemberScreenBase::UsesFormationOrder()) {
        marks->ShowRows(static_cast<std::int32_t>(store.GetMemberPositions().size()));
        // In formation order the key is itself the row index, so it needs no lookup.
        marks->HighlightRow(memberValue());
        return;
    }
    // Here the key is a slot number, and slots may have gaps. With occupied slots 0, 2 and 5 and
    // key 5, three marks are shown and the one at index 2 is lit. A key that isn't in the list
    // lights the first mark.
    const std::vector<std::int32_t> slots = store.GetOccupiedSlots();
    const auto at = std::find(slots.begin(), slots.end(), memberValue());
    marks->ShowRows(static_cast<std::int32_t>(slots.size()));
    marks->HighlightRow(at != slots.end() ? static_cast<std::int32_t>(at - slots.begin()) : 0);
}

void MemberDetailScreen::ShowMemberInSubController() {
    CharacterListScreen* lists = subController.get();
    if (MemberDetailView* parts = view.get())
        UiExtensions::SetObjectActive(parts->pageRoot.get(), false);
    // Resolved before OpenAt, so that the lists open at the key as it stands after an empty place
    // was skipped.
    const std::shared_ptr<OwnedCharacter> character = ResolveMember();
    if (lists != nullptr)
        lists->OpenAt(memberValue());
    if (CharacterStatusPanel* panel = statusPanel.get(); panel != nullptr && character)
        panel->Show(character, true);
    if (lists != nullptr)
        lists->onCancel = [self = eng::Ref<MemberDetailScreen>(this)] {
            if (self)
                self->requestedState = 1;
        };
    // Stepping inside the lists must not call Draw, which would hide the list screen and show the
    // page root again. ShowMember sets the callback anew on the way back.
    onMemberChanged = nullptr;
}

void MemberDetailScreen::UpdateSubController() {
    if (CharacterListScreen* lists = subController.get())
        lists->Update();
}

void MemberDetailScreen::NextMember() {
    SetMember(MemberScreenBase::NextKey(memberValue()));
}

void MemberDetailScreen::PreviousMember() {
    SetMember(MemberScreenBase::PreviousKey(memberValue()));
}

void MemberDetailScreen::ShowValueKeyText(std::int32_t value) {
    if (MemberDetailView* parts = view.get())
        UiExtensions::SetTextSafe(parts->valueKeyText.get(), RecordTextParts::RuleText(value));
}

void MemberDetailScreen::ShowNameText(std::int32_t id) {
    if (MemberDetailView* parts = view.get())
        UiExtensions::SetTextSafe(parts->nameText.get(), RecordTextParts::JobName(id));
}

}  // namespace game
