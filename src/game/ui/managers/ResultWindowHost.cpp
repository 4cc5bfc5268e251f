#include "game/ui/managers/ResultWindowHost.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

eng::Routine ResultWindowHost::LoadWindowRoutine() {
    co_return;
}

eng::Routine ResultWindowHost::LoadRoutine(std::function<void()> onLoaded) {
    co_yield LoadWindowRoutine();
    if (onLoaded)
        onLoaded();
}

void ResultWindowHost::Show(bool /*secondForm*/) {
    UserDataManager& user = UserDataManager::Instance();
    user.SetVictoryCount(user.GetVictoryCount() + 1);
    UiExtensions::SetObjectActive(windowRoot.get(), true);
}

void ResultWindowHost::Hide() {
    UiExtensions::SetObjectActive(windowRoot.get(), false);
}

}  // namespace game
