#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

class OwnedCharacter;

// What an entry does to a saved character when a member uses it in the menus: whether it would act on the
// target, and the effect itself. Their owner (the effect handlers the battle builds over a saved character)
// is not wired yet: empty, every target is accepted and nothing but the cost changes. Main thread only.
struct CommandEffectSeams : Seam<CommandEffectSeams> {
    std::function<bool(std::int32_t entryId, const OwnedCharacter& actor, const OwnedCharacter& target)>
        canApply;
    std::function<void(std::int32_t entryId, OwnedCharacter& actor, OwnedCharacter& target)> apply;
};

}  // namespace game
