#include "game/ui/managers/MenuPanelManager.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace game {

MenuPanelManager& MenuPanelManager::Instance() {
    static std::unique_ptr<MenuPanelManager> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<MenuPanelManager>();
    return *instance;
}

}  // namespace game
