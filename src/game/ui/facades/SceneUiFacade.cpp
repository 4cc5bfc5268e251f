/*
 * Reads and writes the two slots of SceneUiSingleton, the held object and the signal callback,
 * which the two SetTarget overloads fill independently.
 */
#include "game/ui/facades/SceneUiFacade.h"

#include <utility>

#include "game/ui/managers/SceneUiSingleton.h"

namespace game {

SceneUiFacade& SceneUiFacade::Instance() {
    static SceneUiFacade instance;
    return instance;
}

// Only the held object counts: a callback set on its own does not make the scene UI busy.
bool SceneUiFacade::IsBusy() const {
    return static_cast<bool>(SceneUiSingleton::Instance()->held);
}

void SceneUiFacade::SetTarget(eng::Object* target) {
    SceneUiSingleton::Instance()->held = target;
}

void SceneUiFacade::SetTarget(std::function<void()> callback) {
    SceneUiSingleton::Instance()->signal = std::move(callback);
}

void SceneUiFacade::Signal() {
    // A copy runs, so a callback may clear itself.
    if (const std::function<void()> callback = SceneUiSingleton::Instance()->signal)
        callback();
}

void SceneUiFacade::Clear() {
    SceneUiSingleton::Instance()->held = nullptr;
    SceneUiSingleton::Instance()->signal = nullptr;
}

}  // namespace game
