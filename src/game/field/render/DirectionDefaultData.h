#pragma once

#include "game/field/render/NamedObjectData.h"

namespace game {

// A named object facing the settings' directions, all four (15) without any.
class DirectionDefaultData : public NamedObjectData {
public:
    void Setup(const MapObjectDef& settings) override;
};

}  // namespace game
