#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/core/Seam.h"
#include "game/state/party/ItemEffectHandler.h"

namespace game {

// The party rules' call to the effect handlers, which live above them: the handler of a handler kind (an
// effect kind's int 1) with the effect's three parameters and the flag. Empty, or answering null, gives no
// handler, so an item whose effects all need one is not usable and nothing of it is consumed. Start-up fills
// it with the battle side's field effects (SavedCharacterEffect: the restoring kind). Main thread only.
struct ItemUseSeams : Seam<ItemUseSeams> {
    std::function<std::unique_ptr<ItemEffectHandler>(std::int32_t kind, std::int32_t a, std::int32_t b,
                                                     std::int32_t c, std::int32_t flag)>
        createHandler;
};

}  // namespace game
