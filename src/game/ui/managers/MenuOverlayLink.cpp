#include "game/ui/managers/MenuOverlayLink.h"

#include "engine/core/StaticReset.h"

namespace game {

std::function<void()>& MenuOverlayLink::fieldAction() {
    static std::function<void()> action;
    ENG_REGISTER_STATIC_RESET([] { action = nullptr; });
    return action;
}

IMenuOverlayHandler*& MenuOverlayLink::fieldHandler() {
    static IMenuOverlayHandler* handler = nullptr;
    ENG_REGISTER_STATIC_RESET([] { handler = nullptr; });
    return handler;
}

}  // namespace game
