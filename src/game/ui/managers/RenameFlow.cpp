/*
 * Runs a character rename as a state machine: 1 takes the text, 2 asks for confirmation, 3 reports
 * an empty entry, 4 stores the name, 5 cancels and 0 clears the working name. Callbacks of the
 * entry window and the popup move it through RequestState, and End reports back to the caller.
 * name_ carries the text between states, so returning to state 1 offers the latest one. Start has
 * to come first, since it builds the states.
 */
#include "game/ui/managers/RenameFlow.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/hooks/CharacterNameRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterNames.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/TextFilter.h"
#include "game/ui/managers/NameEntryView.h"
#include "game/ui/managers/NameEntryWindow.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

namespace {

std::string RenameText(const char* key) {
    return MessageTable::Instance()->Get(key);
}

}  // namespace

void RenameFlow::Start(const std::shared_ptr<OwnedCharacter>& character, Callback onFinished,
                       bool keepStartNameAsDefault) {
    running_ = true;
    character_ = character;
    name_ = character != nullptr ? character->GetName() : std::string();
    // Kept apart from name_, which changes with each entry, so DefaultName can go back to it.
    startName_ = name_;
    onFinished_ = std::move(onFinished);
    keepStartNameAsDefault_ = keepStartNameAsDefault;
    SetupStates();
    requestedState_ = 1;
    states_->ChangeState(1);
}

// One line per state: enter, per frame.
void RenameFlow::SetupStates() {
    // A new machine for each Start, so no current state is carried over from an earlier rename.
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(0, [this] { ClearedEnter(); });
    states_->AddState(1, [this] { EntryEnter(); });
    states_->AddState(
        2, [this] { ConfirmEnter(); }, [this] { PopupUpdate(); });
    states_->AddState(
        3, [this] { EmptyNameEnter(); }, [this] { PopupUpdate(); });
    states_->AddState(4, [this] { CommitEnter(); });
    states_->AddState(5, [this] { CancelledEnter(); });
}

void RenameFlow::RequestState(std::int32_t state) {
    // Recorded before the change, so Update can compare it with the machine's current key and ask
    // again if they differ.
    requestedState_ = state;
    states_->ChangeState(state);
}

void RenameFlow::Update() {
    if (!running_ || !states_)
        return;
    states_->Update();
    // The state's update can run a popup callback that ends the flow, so running_ is read again
    // before any further change.
    if (running_ && states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

std::int32_t RenameFlow::CurrentState() const {
    // Before the first Start this answers 0, the same number as the cleared state.
    return states_ ? states_->CurrentKey() : 0;
}

void RenameFlow::ClearedEnter() {
    name_.clear();
}

void RenameFlow::EntryEnter() {
    NameEntryView* entry = MakeNameEntry();
    entry_ = entry;
    // A null entry casts to null, so the one check below covers a window that could not be made.
    entryComponent_ = dynamic_cast<eng::Component*>(entry);
    if (nameEntry() == nullptr) {
        eng::Debug::LogError(TypeName() +
                             ": no name-entry window can be made; the rename ends with the name kept");
        // Ending through End still runs the finish callback, so the caller is not left waiting; no
        // name is stored, as only state 4 does that.
        End();
        return;
    }
    entry->Setup(*character_, name_);
    entry->SetTitle(RenameText(kEntryTitleA) + RenameText(kEntryTitleB));
    // Both callbacks are in place before Show, so the window has them from the moment it opens.
    entry->SetCallbacks([this](const std::string& text) { OnEntryFinished(text); },
                        [this] { OnEntryCancelled(); });
    entry->Show();
}

void RenameFlow::OnEntryFinished(const std::string& text) {
    if (NameEntryView* entry = nameEntry())
        entry->Close();
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(kDecideSound);
    else
        eng::Debug::LogWarning(TypeName() + ": no sound manager for the decide sound");
    // The empty text is not copied to name_; state 3 puts the default there, and state 1 then
    // opens with it.
    if (text.empty()) {
        RequestState(3);
        return;
    }
    name_ = text;
    RequestState(2);
}

void RenameFlow::OnEntryCancelled() {
    if (NameEntryView* entry = nameEntry())
        entry->Close();
    RequestState(5);
}

void RenameFlow::ConfirmEnter() {
    const std::string reference =
        ServiceHub::Instance().GetSideHook<CharacterNameRule>().ReferenceName(character_->GetCharacterId());
    // The reference name is exempt from the cut, so it is kept whole even if it is wider than
    // kNameWidth. Any other text is cut before the popup shows it, so the player confirms exactly
    // what state 4 stores.
    if (name_ != reference)
        name_ = TextFilter::Truncate(name_, kNameWidth);
    ChoicePopup& popup = RequirePopup();
    popup.SetMessage(name_);
    popup.SetCaption(RenameText(kConfirmTitleA) + RenameText(kConfirmTitleB));
    popup.SetFirstOptionVisible(true);
    popup.SetSecondOptionVisible(true);
    popup.SetFirstOption(RenameText(kAcceptOption), [this] {
        ClosePopup();
        RequestState(4);
    });
    popup.SetSecondOption(RenameText(kReenterOption), [this] {
        ClosePopup();
        // name_ is kept, so the entry opens again with the text just shown, including any cut made
        // to it.
        RequestState(1);
    });
    popup.SetCursor(0);
    popup.Open();
    popup.SetKeyGuide(
        {MessageRequest(kGuideSelect, 0, {&InputAction::FromSlot(7), &InputAction::FromSlot(8)}),
         MessageRequest(kGuideDecide, 0, {&InputAction::FromSlot(1)}),
         MessageRequest(kGuideBack, 0, {&InputAction::FromSlot(2)})});
}

void RenameFlow::EmptyNameEnter() {
    // Only the working name changes here: if the player cancels the reopened entry, state 5 ends
    // the flow without storing the default.
    name_ = DefaultName();
    ChoicePopup& popup = RequirePopup();
    popup.SetMessage("");
    popup.SetCaption(RenameText(kEmptyTitle));
    popup.SetFirstOption(
        RenameText(kOkOption),
        [this] {
            ClosePopup();
            RequestState(1);
        },
        true);
    // There is nothing to choose, so the second option loses its text and action and is hidden;
    // the first leads back to the entry.
    popup.SetSecondOption("", nullptr);
    popup.SetSecondOptionVisible(false);
    popup.SetCursor(0);
    popup.Open();
    popup.SetKeyGuide({MessageRequest(kGuideDecide, 0, {&InputAction::FromSlot(1)}),
                       MessageRequest(kGuideBack, 0, {&InputAction::FromSlot(2)})});
}

std::string RenameFlow::DefaultName() const {
    if (keepStartNameAsDefault_)
        return startName_;
    const CharacterRecord& record = MasterData::GetRequired<CharacterRecord>(character_->GetCharacterId());
    return MessageTable::Instance()->Get(record.GetNameKey(), true);
}

void RenameFlow::CommitEnter() {
    // The owned character is addressed by its own id here, not by the character id used for the
    // master record and the reference name.
    CharacterNames::SetByQuery(character_->GetId(), name_);
    End();
}

// The entry was cancelled: the character keeps its name and the flow ends.
void RenameFlow::CancelledEnter() {
    End();
}

void RenameFlow::End() {
    running_ = false;
    // The callback is moved to a local and running_ is already false, so the callback may call
    // Start again: the new run's flag and callback are not overwritten afterwards.
    if (Callback done = std::move(onFinished_))
        done();
}

void RenameFlow::PopupUpdate() {
    // The popup is gone once an option has closed it, while the state may still get an update.
    if (popup_)
        popup_->Update(true);
}

void RenameFlow::ClosePopup() {
    if (popup_)
        popup_->HideAndDestroy();
    // Cleared so that RequirePopup makes a new popup for the next state instead of handing out the
    // one being destroyed.
    popup_ = nullptr;
}

ChoicePopup& RenameFlow::RequirePopup() {
    if (!popup_)
        popup_ = MakePopup();
    if (!popup_)
        throw eng::NullReferenceException(TypeName() + ": the choice popup cannot be made");
    return *popup_;
}

ChoicePopup* RenameFlow::MakePopup() {
    // Needs the ChoicePopup prefab to be registered in the factory; otherwise null comes back and
    // RequirePopup throws.
    return PrefabFactory::Instance()->Create<ChoicePopup>();
}

NameEntryView* RenameFlow::MakeNameEntry() {
    // One window on the flow's own object, made the first time and used again after.
    if (gameObject() == nullptr)
        return nullptr;
    if (NameEntryWindow* window = gameObject()->GetComponent<NameEntryWindow>())
        return window;
    return gameObject()->AddComponent<NameEntryWindow>();
}

}  // namespace game
