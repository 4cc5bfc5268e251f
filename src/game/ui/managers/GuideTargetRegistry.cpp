/*
 * Finds guide targets by screen number in the one registry the engine keeps.
 */
#include "game/ui/managers/GuideTargetRegistry.h"

#include "engine/core/Engine.h"

namespace game {

GuideTargetRegistry& GuideTargetRegistry::Instance() {
    return eng::Engine::Current().Service<GuideTargetRegistry>();
}

const std::vector<GuideTarget>& GuideTargetRegistry::Get(std::int32_t key) const {
    // Shared empty result, so looking up an unknown key adds nothing.
    static const std::vector<GuideTarget> kNone;
    const auto found = targets_.find(key);
    return found != targets_.end() ? found->second : kNone;
}

}  // namespace game
