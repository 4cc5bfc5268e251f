/*
 * Answers whether the title can go on and holds the action that continues it in one shared slot,
 * which SetContinueAction replaces and the static reset clears.
 */
#include "game/system/scenes/StartupState.h"

#include <utility>

#include "engine/core/StaticReset.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHostD.h"

namespace game {

namespace {
std::function<void()>& ContinueSlot() {
    static std::function<void()> action;
    ENG_REGISTER_STATIC_RESET([] { action = nullptr; });
    return action;
}
}  // namespace

bool StartupState::IsReady() {
    const auto loading = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerE>();
    return loading != nullptr && SceneSetHostD::IsLoadingSequenceDone() && loading->sceneFlag;
}

std::function<void()> StartupState::ContinueAction() {
    // A copy, so the returned function keeps the action installed at this moment; a later
    // SetContinueAction does not change it.
    const std::function<void()> installed = ContinueSlot();
    return [installed] {
        if (installed)
            installed();
    };
}

void StartupState::SetContinueAction(std::function<void()> action) {
    ContinueSlot() = std::move(action);
}

}  // namespace game
