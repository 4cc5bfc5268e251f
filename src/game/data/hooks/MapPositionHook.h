#pragma once

#include <string>

#include "game/data/hooks/MapPositionProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The area map's position override, held beside the hub's slots: forwards to the installed provider, which
// may change the position in place; without one the position stays as it is.
class MapPositionHook final : public SideHookOf<MapPositionProvider> {
public:
    std::string Name() const override { return "MapPositionHook"; }
    void AdjustMapPosition(const MapEntityLink* link, const IFieldMapInfo* mapInfo,
                           eng::Vector3& position) const {
        if (Provider() != nullptr)
            Provider()->AdjustMapPosition(link, mapInfo, position);
    }
};

}  // namespace game
