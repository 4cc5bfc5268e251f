/*
 * Runs a scene change as a coroutine that spreads the work over frames: optional fade, scene
 * request, two waits, load completion, then the owner's callback. Control returns to the scheduler
 * at each yield, so the owner and the fader are tested again before the routine goes on.
 */
#include "game/menu/items/SceneChangeRoutine.h"

#include <utility>

#include "engine/core/Component.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/SoundManager.h"

namespace game::items {

namespace {

// Tested afresh after each wait, because either object can go while the routine is suspended.
bool OwnerAndFaderLive(const eng::Ref<eng::Component>& owner) {
    return owner && UiFader::HasInstance() && UiFader::Instance();
}

}  // namespace

eng::Routine SceneChangeRoutine::Run(eng::Component* owner, bool fade, Owner steps) {
    const eng::Ref<eng::Component> held(owner);
    if (!OwnerAndFaderLive(held))
        co_return;
    if (fade) {
        SoundManager::IfExists(
            [](SoundManager& sounds) { sounds.StopMusicChannel(kMusicChannel, kFadeSeconds); });
        UiFader::Instance()->CrossFadeToColor(kFadeSeconds);
    }
    std::shared_ptr<ParameterSet> parameters;
    // Asked at the moment of the request; without a yes the pointer stays null and changeScene
    // receives null.
    if (steps.passParameter && steps.passParameter()) {
        parameters = std::make_shared<ParameterSet>();
        parameters->SetInt(steps.startModeKey, 1);
    }
    if (steps.changeScene)
        steps.changeScene(std::move(parameters));
    co_yield nullptr;
    while (OwnerAndFaderLive(held) && !SceneRegistry::Instance().IsIdle())
        co_yield nullptr;
    while (OwnerAndFaderLive(held) && !UiFader::Instance()->IsAtTarget())
        co_yield nullptr;
    // Both waits also end when the owner or the fader is gone, so this check keeps CompleteLoad
    // from running in that case.
    if (!OwnerAndFaderLive(held))
        co_return;
    SceneRegistry::Instance().CompleteLoad();
    co_yield nullptr;
    if (!held)
        co_return;
    if (steps.completion)
        steps.completion();
    co_yield nullptr;
}

}  // namespace game::items
