#include "game/menu/party/KindAssignScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

namespace {
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
std::string Text(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : MessageKeys::At(place);
}
}  // namespace

void KindAssignScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void KindAssignScreen::Setup() {
    Init();
    UiExtensions::SetObjectActive(holderMark.get(), false);
}

void KindAssignScreen::Open(CharacterPtr character, std::vector<CharacterPtr> all, NamedEntry option) {
    character_ = std::move(character);
    characters = std::move(all);
    kindHolder = std::move(option);
    gameObject()->SetActive(true);
    SetState(1);
}

void KindAssignScreen::ClosePopup() {
    if (ChoicePopup* open = popup_.get())
        open->HideAndDestroy();
    popup_ = nullptr;
}

void KindAssignScreen::Refresh() {
    ClosePopup();
    holder_ = nullptr;
    for (const CharacterPtr& each : characters)
        if (each != nullptr && kindHolder.id != 0 && each->GetSavedIntB() == kindHolder.id) {
            holder_ = each;
            break;
        }
    UiExtensions::SetTextSafe(header.get(), kindHolder.nameText);
    UiExtensions::SetTextSafe(description.get(), kindHolder.descriptionText);
    UiExtensions::SetObjectActive(holderMark.get(), holder_ != nullptr);
}

void KindAssignScreen::UpdateFirst() {
    if (Pressed(InputAction::Decide))
        OnDecide();
    else if (Pressed(InputAction::Cancel)) {
        PlaySe(902);
        if (onClosed)
            onClosed();
    }
}

void KindAssignScreen::OnDecide() {
    PlaySe(2);
    const bool ownOrNone =
        holder_ == nullptr || (character_ != nullptr && holder_->GetId() == character_->GetId());
    pendingState = ownOrNone ? 3 : 2;
}

void KindAssignScreen::ShowConfirm() {
    if (!popup_) {
        if (!PrefabFactory::HasInstance())
            throw eng::NullReferenceException("KindAssignScreen: no prefab factory to make the popup");
        popup_ = PrefabFactory::Instance()->Create<ChoicePopup>();
        if (!popup_)
            throw eng::NullReferenceException("KindAssignScreen: the choice popup prefab is not loaded");
    }
    const std::string holderName = holder_ != nullptr ? holder_->GetName() : std::string();
    if (MessageTable::HasInstance()) {
        MessageTable& messages = *MessageTable::Instance();
        messages.SetVariable(kOptionVariable, kindHolder.nameText);
        messages.SetVariable(kHolderVariable, holderName);
        messages.SetVariable(kMemberVariable, character_ != nullptr ? character_->GetName() : std::string());
    }
    ChoicePopup* made = popup_.get();
    made->SetCaption(holderName);
    made->SetMessage(Text(kTakeQuestionPlace));
    made->SetFirstOption(Text(kYesPlace), [this] { OnConfirmYes(); });
    made->SetSecondOption(Text(kNoPlace), [this] { OnConfirmNo(); });
    made->SetFirstOptionVisible(true);
    made->SetSecondOptionVisible(true);
    made->SetCursor(0);
    made->Open();
}

void KindAssignScreen::UpdateSecond() {
    if (ChoicePopup* open = popup_.get())
        open->Update(false);
}

void KindAssignScreen::OnConfirmYes() {
    PlaySe(2);
    ClosePopup();
    if (holder_ != nullptr)
        ResetCharacter(*holder_);
    holder_ = nullptr;
    pendingState = 3;
}

void KindAssignScreen::OnConfirmNo() {
    PlaySe(902);
    ClosePopup();
    pendingState = 1;
}

void KindAssignScreen::Apply() {
    if (character_ != nullptr) {
        if (holder_ != nullptr && holder_->GetId() == character_->GetId())
            ResetCharacter(*character_);
        else if (holder_ == nullptr)
            ApplyKindToCharacter(*character_);
        // The store hands out fresh objects: the page goes on with those.
        characters = UserDataManager::Instance().GetCharacters(true);
        const std::int32_t id = character_->GetId();
        const auto found = std::find_if(characters.begin(), characters.end(), [id](const CharacterPtr& each) {
            return each != nullptr && each->GetId() == id;
        });
        if (found != characters.end())
            character_ = *found;
    }
    if (onChanged)
        onChanged();
    pendingState = 1;
}

}  // namespace game
