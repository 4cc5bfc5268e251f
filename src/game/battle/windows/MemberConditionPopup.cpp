/*
 * Runs a panel with two states, 0 closed and 1 open, and looks the character up among the owned
 * ones on entering the open state.
 */
#include "game/battle/windows/MemberConditionPopup.h"

#include "engine/core/GameObject.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

void MemberConditionPopup::Setup() {
    if (view)
        view->Clear();
    TwoStatePanel::Setup();
}

void MemberConditionPopup::Show(std::int32_t id) {
    // Stored before the state change, because OnEnterOpen searches by this id.
    characterId = id;
    if (view)
        view->gameObject()->SetActive(true);
    RequestState(1);
    stateMachine.ChangeState(1);
}

void MemberConditionPopup::Hide() {
    if (view)
        view->gameObject()->SetActive(false);
    RequestState(0);
    stateMachine.ChangeState(0);
}

void MemberConditionPopup::OnEnterOpen() {
    ConditionDisplay* display = view ? view->GetConditionDisplay() : nullptr;
    if (display == nullptr)
        return;
    // Null entries are skipped, and without a match the display is left as it was.
    for (const auto& character : UserDataManager::Instance().GetCharacters(true)) {
        if (character != nullptr && character->GetCharacterId() == characterId) {
            display->Show(*character, true);
            return;
        }
    }
}

}  // namespace game
