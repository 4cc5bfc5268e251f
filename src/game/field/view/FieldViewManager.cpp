/*
 * Builds the one holder on first use and fills its render target from the camera manager; the
 * start-up routine finishes without suspending.
 */
#include "game/field/view/FieldViewManager.h"

#include <memory>

#include <fmt/format.h>
#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/field/actors/CameraManager.h"

namespace game {

FieldViewManager& FieldViewManager::Instance() {
    static std::unique_ptr<FieldViewManager> instance;
    // The reset empties the pointer, so the next call builds a fresh holder. A reference kept from
    // before the reset must not be used after it.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<FieldViewManager>();
    return *instance;
}

void FieldViewManager::Init() {
    // Cleared first, so a repeated call that finds no camera does not keep the earlier target.
    renderTarget_ = nullptr;
    initialized_ = false;
    if (CameraManager::HasInstance()) {
        const auto& manager = CameraManager::Instance();
        if (manager && manager->cameras.size() > 13) {
            if (eng::Camera* camera = manager->GetCamera13().get())
                renderTarget_ = camera->targetTexture();
        }
    }
    initialized_ = true;
    Log::Instance().Write(LogLevel::General, fmt::format("FieldViewManager: initialised ({})",
                                                         renderTarget_ ? "with the map graphics target"
                                                                       : "without a map graphics target"));
}

eng::Routine FieldViewManager::StartupRoutine() {
    co_return;
}

}  // namespace game
