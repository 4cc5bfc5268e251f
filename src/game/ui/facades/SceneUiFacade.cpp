#include "game/ui/facades/SceneUiFacade.h"

#include "game/ui/managers/SceneUiSingleton.h"

namespace game {

SceneUiFacade& SceneUiFacade::Instance() {
    static SceneUiFacade instance;
    return instance;
}

bool SceneUiFacade::IsBusy() const {
    return static_cast<bool>(SceneUiSingleton::Instance()->held);
}

void SceneUiFacade::SetTarget(eng::Object* target) {
    SceneUiSingleton::Instance()->held = target;
}

void SceneUiFacade::Clear() {
    SceneUiSingleton::Instance()->held = nullptr;
}

}  // namespace game
