#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/event/commands/BootMapPreload.h"

namespace game {

class MainSceneOwner;
class MapPreloadBuilder;

// The boot-map preload of the running game: a preload builder made from the field scene's map builder (the
// maps it builds are ones the scene enters at once), offered to the field scene and updated every frame as a
// task of the main scene root, which it follows: a root that has gone takes the kept preload with it. A load
// step that throws stops the preload (logged with the map): it is done then, without the maps still to come.
class FieldBootMapPreload final : public BootMapPreload {
public:
    // False where the main scene set runs no field scene, or its field has no map builder yet.
    bool Start(const std::vector<std::int32_t>& mapIds) override;
    bool IsKept() const override;
    bool IsLoaded(const std::string& mapName) const override;
    bool IsDone() const override;

    // The kept builder; null before a start.
    const std::shared_ptr<MapPreloadBuilder>& GetBuilder() const;

    // Installs a preload of this kind for the scripts (start-up).
    static void Install();

private:
    std::shared_ptr<MapPreloadBuilder> builder_;
    // Set by the update task when a load step threw.
    std::shared_ptr<bool> failed_;
    const MainSceneOwner* owner_ = nullptr;
};

}  // namespace game
