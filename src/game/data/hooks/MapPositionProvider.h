#pragma once

#include "engine/math/Vector.h"
#include "game/data/hooks/RuleProvider.h"

namespace game {

class IFieldMapInfo;
class MapEntityLink;

// Provider base of MapPositionHook: a variant's adjustment of the area map's reference point when no map
// point gives it. The base leaves the position as it is.
class MapPositionProvider : public virtual RuleProvider {
public:
    virtual void AdjustMapPosition(const MapEntityLink* /*link*/, const IFieldMapInfo* /*mapInfo*/,
                                   eng::Vector3& /*position*/) const {}
};

}  // namespace game
